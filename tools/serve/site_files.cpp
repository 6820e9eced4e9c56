/*
 * Finds, opens and reads the files of the site. SiteFolder::open turns a request path into a
 * SiteFile that owns the descriptor and carries the identity taken from that same descriptor.
 * FileCache compares this identity with the one it stored and reads the file again only when they
 * differ. The root has to be set before the first open, since paths are joined to it and checked
 * against it.
 */
#include "site_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <map>

namespace pelunix::serve {

namespace {

// Types by extension. The ones marked compressed are those make-dist packs.
struct TypeOf {
  std::string type;
  bool compressed;
};
// The transparent comparison (std::less<>) lets find take a string_view without building a string
// for each lookup.
const std::map<std::string, TypeOf, std::less<>>& types() {
  static const std::map<std::string, TypeOf, std::less<>> table = {
      {"wasm", {"application/wasm", true}},
      {"webmanifest", {"application/manifest+json", true}},
      {"mjs", {"text/javascript", true}},
      {"js", {"text/javascript", true}},
      {"css", {"text/css", true}},
      {"svg", {"image/svg+xml", true}},
      {"txt", {"text/plain; charset=utf-8", true}},
      {"html", {"text/html; charset=utf-8", true}},
      {"json", {"application/json", false}},
      {"png", {"image/png", false}},
      {"ico", {"image/x-icon", false}},
      {"crt", {"application/x-x509-ca-cert", false}}};
  return table;
}

const TypeOf* typeOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  // No dot, or only a leading one (".hidden"), counts as no extension. Otherwise the last dot
  // decides: "app.min.js" is looked up as "js". Case matters, so "JS" is not found.
  if (dot == std::string_view::npos || dot == 0) return nullptr;
  const auto it = types().find(name.substr(dot + 1));
  return it == types().end() ? nullptr : &it->second;
}

// A path made only of plain names: no "..", no empty or "." parts, no backslash or NUL.
bool plainPath(std::string_view rel) {
  if (rel.empty() || rel.find('\\') != std::string_view::npos ||
      rel.find('\0') != std::string_view::npos)
    return false;
  std::size_t start = 0;
  for (;;) {
    // Without a further slash find gives npos, the largest value, so min picks the end of the
    // path. "js/app.js" is checked as "js", then "app.js"; "js/" fails on its empty last part.
    const std::size_t end = std::min(rel.find('/', start), rel.size());
    const std::string_view part = rel.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == rel.size()) return true;
    start = end + 1;
  }
}

}  // namespace

SiteFile::~SiteFile() {
  if (fd_ >= 0) ::close(fd_);
}

SiteFile& SiteFile::operator=(SiteFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.fd_;
    size_ = other.size_;
    id_ = std::move(other.id_);
    // Gives up the other object's hold on the descriptor; otherwise both destructors would close
    // it.
    other.fd_ = -1;
  }
  return *this;
}

bool SiteFile::readAll(std::string& out) const {
  out.resize(static_cast<std::size_t>(size_));
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = ::pread(fd_, out.data() + done, out.size() - done, static_cast<off_t>(done));
    // A signal interrupted the read before any byte came, so it is simply tried again.
    if (n < 0 && errno == EINTR) continue;
    // Zero means the file has become shorter than when it was opened. Failing here keeps the zero
    // bytes that resize put in from being sent as content.
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool SiteFolder::setRoot(const std::filesystem::path& dir) {
  std::error_code ec;
  // The canonical form matters: open compares real paths with this one as text.
  root_ = std::filesystem::canonical(dir, ec);
  return !ec && std::filesystem::is_directory(root_, ec);
}

std::optional<SiteFile> SiteFolder::open(std::string_view path) const {
  if (path.empty() || path.front() != '/') return std::nullopt;
  const std::string_view rel = path.substr(1);
  if (!plainPath(rel)) return std::nullopt;
  const std::string joined = (root_ / std::string(rel)).string();
  // The real path, every symlink resolved, must still be inside the folder.
  char real[PATH_MAX];
  if (!::realpath(joined.c_str(), real)) return std::nullopt;
  // The slash at the end keeps out a neighbour whose name merely starts the same: for "/srv/site",
  // the path "/srv/site-old/a" does not match.
  const std::string inside = root_.string() + "/";
  if (std::string_view(real).substr(0, inside.size()) != inside) return std::nullopt;
  // Never block on a FIFO or a device, and never follow a link swapped in since.
  const int fd = ::open(real, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  // Asks the open descriptor and not the path, so the check and the identity belong to the very
  // file that will be read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  return SiteFile(fd, {real, st.st_dev, st.st_ino, st.st_size,
                       st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec});
}

std::shared_ptr<const std::string> FileCache::bytes(const SiteFile& file) {
  const SiteFile::Identity& id = file.identity();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = entries_.find(id.path);
    if (it != entries_.end() && it->second.identity == id) return it->second.bytes;
  }
  // Read without the lock, so a slow disk does not hold up other files. Two callers may then read
  // the same file at once; the later one replaces the entry, and bytes already handed out live on
  // through their shared pointers.
  auto read = std::make_shared<std::string>();
  // A failed read is not stored, so the next request tries again.
  if (!file.readAll(*read)) return nullptr;
  std::shared_ptr<const std::string> bytes = std::move(read);
  std::lock_guard<std::mutex> lock(mutex_);
  entries_[id.path] = Entry{id, bytes};
  return bytes;
}

const std::string& contentType(std::string_view path) {
  static const std::string kBytes = "application/octet-stream";
  const TypeOf* t = typeOf(path);
  return t ? t->type : kBytes;
}

bool mayHaveCompressedCopy(std::string_view path) {
  const TypeOf* t = typeOf(path);
  return t && t->compressed;
}

}  // namespace pelunix::serve
