/*
 * Looks up content files by path, first in the sorted embedded table, then in a map of files added
 * at run time. addPack() parses a whole pack before copying its new files into that map. The mutex
 * guards only the map.
 */
#include <algorithm>
#include <charconv>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "content/embedded.h"

namespace pelunix::content {

namespace {
constexpr std::string_view kPackHeader = "PELUNIX-PACK 1\n";

struct Added {
  std::mutex lock;
  std::map<std::string, std::string, std::less<>> files;
};
Added& added() {
  static Added a;
  return a;
}

// Reads one line (without its "\n") from `in` at `pos`.
std::optional<std::string_view> line(std::string_view in, size_t& pos) {
  const size_t end = in.find('\n', pos);
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view out = in.substr(pos, end - pos);
  pos = end + 1;
  return out;
}
}  // namespace

std::optional<std::string_view> findFile(std::string_view path) {
  const auto files = embeddedFiles();
  auto it = std::lower_bound(files.begin(), files.end(), path,
                             [](const EmbeddedFile& f, std::string_view p) { return f.path < p; });
  if (it != files.end() && it->path == path) return it->bytes;
  Added& a = added();
  std::lock_guard<std::mutex> guard(a.lock);
  // Stored strings are never changed or erased, so this view stays valid after the lock is
  // released.
  if (auto f = a.files.find(path); f != a.files.end()) return std::string_view(f->second);
  return std::nullopt;
}

int addPack(std::string_view pack) {
  if (pack.substr(0, kPackHeader.size()) != kPackHeader) return 0;
  // Read the whole pack first: a damaged one adds nothing.
  std::vector<std::pair<std::string_view, std::string_view>> files;
  size_t pos = kPackHeader.size();
  while (pos < pack.size()) {
    auto path = line(pack, pos);
    auto length = line(pack, pos);
    if (!path || !length || path->empty()) return 0;
    size_t n = 0;
    const auto [end, err] = std::from_chars(length->data(), length->data() + length->size(), n);
    // The length must be digits to its end, so "12x" is refused. pos never exceeds the pack size
    // here, so the subtraction cannot wrap, while pos + n could overflow.
    if (err != std::errc() || end != length->data() + length->size() || n > pack.size() - pos)
      return 0;
    files.emplace_back(*path, pack.substr(pos, n));
    pos += n;
  }
  int count = 0;
  for (const auto& [path, bytes] : files) {
    // findFile() locks the same non-recursive mutex, so it must run before the guard below is
    // taken. When a pack repeats a path, the first copy wins.
    if (findFile(path)) continue;
    Added& a = added();
    std::lock_guard<std::mutex> guard(a.lock);
    a.files.emplace(std::string(path), std::string(bytes));
    ++count;
  }
  return count;
}

}  // namespace pelunix::content
