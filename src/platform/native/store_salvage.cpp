#include "platform/native/store_salvage.h"

#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

namespace pelunix::store_file {

namespace {

namespace fs = std::filesystem;

constexpr int kKindInt = 0;
constexpr int kKindString = 1;
constexpr const char* kScanForward =
    "SELECT key, kind, ival, sval FROM prefs NOT INDEXED ORDER BY rowid";
constexpr const char* kScanBackward =
    "SELECT key, kind, ival, sval FROM prefs NOT INDEXED ORDER BY rowid DESC";

std::optional<std::string> readAll(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

bool writeAll(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// A folder of this process's own under the system's temporary folder, gone with the object.
class Scratch {
 public:
  Scratch() {
    std::error_code ec;
    std::string name = (fs::temp_directory_path(ec) / "pelunix-store-XXXXXX").string();
    if (!ec && ::mkdtemp(name.data())) dir_ = name;
  }
  ~Scratch() {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  bool ok() const { return !dir_.empty(); }
  std::string file() const { return dir_ + "/store.sqlite"; }
  // The copy (and its WAL, when one is given) in place of the last one.
  bool put(const std::string& bytes, const std::optional<std::string>& wal) {
    std::error_code ec;
    for (const char* side : {"-wal", "-shm", "-journal"}) fs::remove(file() + side, ec);
    return writeAll(file(), bytes) && (!wal || writeAll(file() + "-wal", *wal));
  }

 private:
  std::string dir_;
};

sqlite3* openCopy(const std::string& file) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

// The table from both ends: a bad page stops a scan, and the other scan reaches the rows
// behind it; never through a (possibly damaged) index. How many rows were new.
size_t scanBothWays(sqlite3* db, std::map<std::string, PrefValue>& kept) {
  size_t added = 0;
  for (const char* sql : {kScanForward, kScanBackward}) {
    Rows rows;
    readRows(db, sql, rows);
    for (auto& [key, value] : rows) added += kept.try_emplace(key, std::move(value)).second;
  }
  return added;
}

uint32_t be16(const std::string& b, size_t at) {
  return (static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 8) |
         static_cast<uint8_t>(b[at + 1]);
}
uint32_t be32(const std::string& b, size_t at) {
  return (be16(b, at) << 16) | be16(b, at + 2);
}
void put32(std::string& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (24 - 8 * i)) & 0xff);
}

bool validPageSize(uint32_t size) {
  return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

// The page size the header names, or 0 when the field is damaged.
uint32_t headerPageSize(const std::string& b) {
  if (b.size() < 100) return 0;
  uint32_t size = be16(b, 16);
  if (size == 1) size = 65536;
  return validPageSize(size) ? size : 0;
}

// The file with the header's fields as the game writes them: its own page size, no WAL, the
// page count taken from the file's length, the newest schema format, UTF-8. A page cut short
// is left out: what it held past the cut would read as zeros inside a value.
std::string repairedHeader(std::string b, uint32_t pageSize) {
  b.resize(b.size() / pageSize * pageSize);
  if (b.empty()) return b;
  std::memcpy(b.data(), "SQLite format 3", 16);  // with its NUL
  b[16] = static_cast<char>(pageSize == 65536 ? 0 : pageSize >> 8);
  b[17] = static_cast<char>(pageSize == 65536 ? 1 : pageSize & 0xff);
  b[18] = b[19] = 1;
  if (static_cast<uint8_t>(b[20]) > 64) b[20] = 0;
  b[21] = 64;
  b[22] = 32;
  b[23] = 32;
  put32(b, 28, 0);
  put32(b, 44, 4);
  put32(b, 56, 1);
  return b;
}

// SQLite's variable-length integer at b[at..end).
bool varint(const std::string& b, size_t& at, size_t end, uint64_t& v) {
  v = 0;
  for (int i = 0; i < 9; ++i) {
    if (at >= end) return false;
    const auto c = static_cast<uint8_t>(b[at++]);
    if (i == 8) {
      v = (v << 8) | c;
      return true;
    }
    v = (v << 7) | (c & 0x7f);
    if (!(c & 0x80)) return true;
  }
  return true;
}

// One record of the game's table (key, kind, ival, sval) as a row, or nothing.
std::optional<std::pair<std::string, PrefValue>> gameRow(const std::string& p) {
  size_t at = 0;
  uint64_t headerLength = 0;
  if (!varint(p, at, p.size(), headerLength) || headerLength > p.size()) return std::nullopt;
  std::vector<uint64_t> types;
  while (at < headerLength) {
    uint64_t t = 0;
    if (!varint(p, at, headerLength, t)) return std::nullopt;
    types.push_back(t);
  }
  if (types.size() != 4) return std::nullopt;
  struct Column {
    bool isInt = false, isText = false;
    int64_t i = 0;
    std::string text;
  };
  Column cols[4];
  size_t body = headerLength;
  for (size_t c = 0; c < 4; ++c) {
    const uint64_t t = types[c];
    static const size_t intBytes[] = {0, 1, 2, 3, 4, 6, 8};
    if (t >= 1 && t <= 6) {
      const size_t n = intBytes[t];
      if (body + n > p.size()) return std::nullopt;
      int64_t v = static_cast<int8_t>(p[body]);  // the sign from the first byte
      for (size_t k = 1; k < n; ++k) v = v * 256 + static_cast<uint8_t>(p[body + k]);
      cols[c].isInt = true;
      cols[c].i = v;
      body += n;
    } else if (t == 8 || t == 9) {
      cols[c].isInt = true;
      cols[c].i = t == 9;
    } else if (t == 7) {
      body += 8;
    } else if (t >= 12) {
      const size_t n = static_cast<size_t>((t - 12) / 2);
      if (n > p.size() || body + n > p.size()) return std::nullopt;
      if (t % 2) {
        cols[c].isText = true;
        cols[c].text = p.substr(body, n);
      }
      body += n;
    } else if (t != 0) {
      return std::nullopt;
    }
  }
  if (!cols[0].isText || !cols[1].isInt) return std::nullopt;
  if (cols[1].i == kKindInt && cols[2].isInt && cols[2].i >= INT32_MIN && cols[2].i <= INT32_MAX)
    return std::pair{cols[0].text, PrefValue{static_cast<int32_t>(cols[2].i)}};
  if (cols[1].i == kKindString && cols[3].isText)
    return std::pair{cols[0].text, PrefValue{cols[3].text}};
  return std::nullopt;
}

// Every record on the file's table leaf pages, with their overflow pages, whatever points at
// them (or no longer does): the rows of a tree whose root or inner pages are gone.
std::multimap<std::string, PrefValue> leafCells(const std::string& b, uint32_t pageSize) {
  std::multimap<std::string, PrefValue> found;
  const size_t pages = b.size() / pageSize;
  const uint32_t reserved = b.size() >= 100 ? static_cast<uint8_t>(b[20]) : 0;
  if (reserved + 480 > pageSize) return found;
  const uint64_t usable = pageSize - reserved;
  for (size_t page = 1; page <= pages; ++page) {
    const size_t base = (page - 1) * pageSize;
    const size_t header = base + (page == 1 ? 100 : 0);
    const size_t end = base + usable;
    if (static_cast<uint8_t>(b[header]) != 0x0D) continue;
    const uint32_t cells = be16(b, header + 3);
    for (uint32_t i = 0; i < cells; ++i) {
      const size_t pointer = header + 8 + 2 * size_t{i};
      if (pointer + 2 > end) break;
      size_t at = base + be16(b, pointer);
      uint64_t length = 0, rowid = 0;
      if (at >= end || !varint(b, at, end, length) || !varint(b, at, end, rowid)) continue;
      if (length > b.size()) continue;
      std::string payload;
      const uint64_t mostLocal = usable - 35;
      if (length <= mostLocal) {
        if (at + length > end) continue;
        payload = b.substr(at, length);
      } else {
        const uint64_t least = (usable - 12) * 32 / 255 - 23;
        const uint64_t k = least + (length - least) % (usable - 4);
        const uint64_t local = k <= mostLocal ? k : least;
        if (at + local + 4 > end) continue;
        payload = b.substr(at, local);
        uint32_t next = be32(b, at + local);
        for (size_t hops = 0; payload.size() < length && next >= 1 && next <= pages && hops < pages;
             ++hops) {
          const size_t overflow = (size_t{next} - 1) * pageSize;
          next = be32(b, overflow);
          payload.append(
              b, overflow + 4,
              static_cast<size_t>(std::min<uint64_t>(usable - 4, length - payload.size())));
        }
        if (payload.size() < length) continue;
      }
      if (auto row = gameRow(payload)) found.emplace(std::move(row->first), std::move(row->second));
    }
  }
  return found;
}

}  // namespace

int readRows(sqlite3_stmt* q, Rows& out) {
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    if (!k) continue;
    std::string key(k, static_cast<size_t>(sqlite3_column_bytes(q, 0)));
    const int kind = sqlite3_column_int(q, 1);
    if (kind == kKindInt && sqlite3_column_type(q, 2) == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(q, 2);
      if (v >= INT32_MIN && v <= INT32_MAX)
        out.emplace_back(std::move(key), PrefValue{static_cast<int32_t>(v)});
    } else if (kind == kKindString && sqlite3_column_type(q, 3) == SQLITE_TEXT) {
      const auto* s = reinterpret_cast<const char*>(sqlite3_column_text(q, 3));
      out.emplace_back(std::move(key),
                       PrefValue{std::string(s, static_cast<size_t>(sqlite3_column_bytes(q, 3)))});
    }
  }
  sqlite3_finalize(q);
  return rc;
}

int readRows(sqlite3* db, const char* sql, Rows& out) {
  sqlite3_stmt* q = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql, -1, &q, nullptr);
  if (rc != SQLITE_OK) return rc;
  return readRows(q, out);
}

std::optional<Rows> readHealthy(const std::string& path) {
  const auto bytes = readAll(path);
  Scratch scratch;
  if (!bytes || !scratch.ok() || !scratch.put(*bytes, readAll(path + "-wal"))) return std::nullopt;
  sqlite3* db = openCopy(scratch.file());
  if (!db) return std::nullopt;
  std::optional<Rows> out;
  Rows check;
  sqlite3_stmt* q = nullptr;
  bool ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &q, nullptr) == SQLITE_OK &&
            sqlite3_step(q) == SQLITE_ROW && sqlite3_column_text(q, 0) &&
            std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))) == "ok";
  sqlite3_finalize(q);
  Rows rows;
  if (ok && readRows(db, "SELECT key, kind, ival, sval FROM prefs", rows) == SQLITE_DONE)
    out = std::move(rows);
  sqlite3_close(db);
  return out;
}

Rows salvage(const std::string& path) {
  std::map<std::string, PrefValue> kept;
  const auto bytes = readAll(path);
  Scratch scratch;
  if (!bytes || !scratch.ok()) return {};
  auto scanCopy = [&](const std::string& file, const std::optional<std::string>& wal) {
    size_t added = 0;
    if (!scratch.put(file, wal)) return added;
    if (sqlite3* db = openCopy(scratch.file())) {
      added = scanBothWays(db, kept);
      sqlite3_close(db);
    }
    return added;
  };
  // As it stands, with its WAL (and without a page cut short).
  std::string whole = *bytes;
  if (const uint32_t named = headerPageSize(whole)) whole.resize(whole.size() / named * named);
  scanCopy(whole, readAll(path + "-wal"));
  if (bytes->size() < 100) return {kept.begin(), kept.end()};
  // With the header's fields the game writes: the page size it names, or when that field is
  // damaged the size that reads the most.
  std::vector<uint32_t> sizes;
  if (const uint32_t named = headerPageSize(*bytes)) {
    sizes.push_back(named);
  } else {
    sizes = {4096, 1024, 2048, 8192, 16384, 32768, 65536, 512};
  }
  uint32_t pageSize = sizes.front();
  if (sizes.size() == 1) {
    scanCopy(repairedHeader(*bytes, pageSize), std::nullopt);
  } else {
    size_t most = 0;
    for (uint32_t s : sizes) {
      std::map<std::string, PrefValue> before = kept;
      const size_t found = scanCopy(repairedHeader(*bytes, s), std::nullopt);
      kept = std::move(before);
      if (found > most) {
        most = found;
        pageSize = s;
      }
    }
    scanCopy(repairedHeader(*bytes, pageSize), std::nullopt);
  }
  // The leaf pages themselves, for the keys still missing; a key found with two different
  // values (an old copy of its page) is left out.
  const std::multimap<std::string, PrefValue> cells =
      leafCells(repairedHeader(*bytes, pageSize), pageSize);
  for (auto it = cells.begin(); it != cells.end();) {
    auto last = cells.upper_bound(it->first);
    const bool oneValue =
        std::all_of(it, last, [&](const auto& cell) { return cell.second == it->second; });
    if (oneValue) kept.try_emplace(it->first, it->second);
    it = last;
  }
  return {kept.begin(), kept.end()};
}

}  // namespace pelunix::store_file
