#include "platform/native/sqlite_preferences.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <system_error>

namespace pelunix {

namespace {
constexpr int kKindInt = 0;
constexpr int kKindString = 1;

int exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// The file itself is bad, as opposed to a place the game may not write to.
bool damaged(int rc) {
  rc &= 0xff;
  return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
}

// A path as an SQLite URI: the characters that mean something in a URI are escaped.
std::string fileUri(const std::string& path, const char* query) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static const char* hex = "0123456789ABCDEF";
      uri += '%';
      uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
      uri += hex[static_cast<unsigned char>(c) & 0xF];
    } else {
      uri += c;
    }
  }
  return uri + "?" + query;
}
}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, Logger log)
    : path_(std::move(path)), log_(std::move(log)) {
  const int rc = openWritable();
  if (rc == SQLITE_OK && healthy()) {
    std::vector<Row> rows;
    if (readRows("SELECT key, kind, ival, sval FROM prefs", rows) == SQLITE_DONE) {
      for (auto& r : rows) seed(std::move(r.key), std::move(r.value));
      return;
    }
  }
  if (rc == SQLITE_OK || damaged(rc)) {
    replaceDamaged(rc == SQLITE_OK ? salvage() : std::vector<Row>{},
                   rc == SQLITE_OK ? "damaged" : "unreadable");
    return;
  }
  // Opened, but not for writing: a read-only file or folder.
  close();
  readWithoutWriting();
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  if (db_) flush();
  close();
}

int SqlitePreferenceStore::openWritable() {
  int rc =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return rc;
  // SQLite quietly opens a write-protected file read-only.
  if (sqlite3_db_readonly(db_, "main") == 1) return SQLITE_READONLY;
  sqlite3_busy_timeout(db_, 2000);
  // WAL with NORMAL sync: a committed frame survives the process being killed.
  if ((rc = exec(db_, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return rc;
  if ((rc = exec(db_, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return rc;
  if ((rc = exec(db_,
                 "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
                 "NOT NULL, ival INTEGER, sval TEXT)")) != SQLITE_OK) {
    return rc;
  }
  if ((rc = sqlite3_prepare_v2(db_,
                               "INSERT INTO prefs(key, kind, ival, sval) VALUES(?1, ?2, ?3, ?4) "
                               "ON CONFLICT(key) DO UPDATE SET kind=?2, ival=?3, sval=?4",
                               -1, &upsert_, nullptr)) != SQLITE_OK) {
    return rc;
  }
  return sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key=?1", -1, &erase_, nullptr);
}

int SqlitePreferenceStore::openReadOnly() {
  // Through the WAL files when they are there; without them a read-only folder cannot hold
  // the WAL index, and the file is read as it stands on disk.
  int rc = SQLITE_CANTOPEN;
  for (const char* query : {"mode=ro", "immutable=1"}) {
    close();
    rc = sqlite3_open_v2(fileUri(path_, query).c_str(), &db_,
                         SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) continue;
    rc = exec(db_, "SELECT count(*) FROM sqlite_schema");
    if (rc == SQLITE_OK || damaged(rc)) return rc;
  }
  return rc;
}

bool SqlitePreferenceStore::healthy() {
  sqlite3_stmt* q = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &q, nullptr) != SQLITE_OK) return false;
  bool ok = sqlite3_step(q) == SQLITE_ROW;
  if (ok) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    ok = text && std::string_view(text) == "ok";
  }
  sqlite3_finalize(q);
  return ok;
}

int SqlitePreferenceStore::readRows(const char* sql, std::vector<Row>& out) {
  sqlite3_stmt* q = nullptr;
  const int rc = sqlite3_prepare_v2(db_, sql, -1, &q, nullptr);
  if (rc != SQLITE_OK) return rc;
  return readRows(q, out);
}

int SqlitePreferenceStore::readRows(sqlite3_stmt* q, std::vector<Row>& out) {
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    if (!k) continue;
    std::string key(k, static_cast<size_t>(sqlite3_column_bytes(q, 0)));
    const int kind = sqlite3_column_int(q, 1);
    // A row of an unknown kind or a malformed value reads as missing.
    if (kind == kKindInt && sqlite3_column_type(q, 2) == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(q, 2);
      if (v >= INT32_MIN && v <= INT32_MAX)
        out.push_back({std::move(key), PrefValue{static_cast<int32_t>(v)}});
    } else if (kind == kKindString && sqlite3_column_type(q, 3) == SQLITE_TEXT) {
      const auto* s = reinterpret_cast<const char*>(sqlite3_column_text(q, 3));
      out.push_back({std::move(key),
                     PrefValue{std::string(s, static_cast<size_t>(sqlite3_column_bytes(q, 3)))}});
    }
  }
  sqlite3_finalize(q);
  return rc;
}

std::vector<SqlitePreferenceStore::Row> SqlitePreferenceStore::salvage() {
  // The table read from both ends: a bad page stops a scan, and the other scan reaches the
  // rows behind it. The table is read in rowid order, never through a (possibly damaged)
  // index.
  std::map<std::string, PrefValue> kept;
  for (const char* sql :
       {"SELECT key, kind, ival, sval FROM prefs NOT INDEXED ORDER BY rowid",
        "SELECT key, kind, ival, sval FROM prefs NOT INDEXED ORDER BY rowid DESC"}) {
    std::vector<Row> rows;
    readRows(sql, rows);
    for (auto& r : rows) kept.try_emplace(std::move(r.key), std::move(r.value));
  }
  std::vector<Row> out;
  for (auto& [key, value] : kept) out.push_back({key, std::move(value)});
  return out;
}

void SqlitePreferenceStore::replaceDamaged(const std::vector<Row>& rows, const std::string& why) {
  close();
  salvaged_ = rows.size();
  for (const auto& r : rows) seed(r.key, r.value);
  if (!moveAside(why)) {
    // Kept where it is; what could be read plays on, and nothing is written over it.
    if (log_)
      log_("preference store " + why + ": keeping " + std::to_string(rows.size()) +
           " rows in memory; changes will not be kept");
    return;
  }
  int rc = openWritable();
  std::vector<Change> back;
  for (const auto& r : rows) back.push_back({r.key, r.value});
  if (rc != SQLITE_OK || !write(back)) {
    close();
    if (log_) log_("preference store unavailable: " + path_ + "; keeping preferences in memory");
    return;
  }
  if (log_)
    log_("preference store: " + std::to_string(rows.size()) + " rows salvaged into " + path_);
}

void SqlitePreferenceStore::readWithoutWriting() {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(path_, ec)) {
    if (log_)
      log_("preference store cannot be created: " + path_ + "; keeping preferences in memory");
    return;
  }
  const int rc = openReadOnly();
  std::vector<Row> rows;
  if (rc == SQLITE_OK && healthy() &&
      readRows("SELECT key, kind, ival, sval FROM prefs", rows) == SQLITE_DONE) {
    for (auto& r : rows) seed(std::move(r.key), std::move(r.value));
  } else if (rc == SQLITE_OK || damaged(rc)) {
    rows = rc == SQLITE_OK ? salvage() : std::vector<Row>{};
    salvaged_ = rows.size();
    for (auto& r : rows) seed(std::move(r.key), std::move(r.value));
  }
  close();
  if (log_)
    log_("preference store is read-only: " + path_ + "; read " + std::to_string(rows.size()) +
         " values, changes will not be kept");
}

void SqlitePreferenceStore::close() {
  locked_ = false;  // closing rolls back what was not committed
  if (upsert_) sqlite3_finalize(upsert_);
  if (erase_) sqlite3_finalize(erase_);
  upsert_ = erase_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool SqlitePreferenceStore::moveAside(const std::string& why) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(path_, ec)) return true;
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  std::string target = path_ + ".damaged-" + std::to_string(stamp);
  for (int n = 1; fs::exists(target, ec); ++n) {
    target = path_ + ".damaged-" + std::to_string(stamp) + "-" + std::to_string(n);
  }
  fs::rename(path_, target, ec);
  if (ec) {
    if (log_) log_("preference store " + why + " and could not be moved aside: " + ec.message());
    return false;
  }
  for (const char* side : {"-wal", "-shm"}) {
    fs::rename(path_ + side, target + side, ec);
  }
  movedAside_ = target;
  if (log_) log_("preference store " + why + "; moved aside to " + target);
  return true;
}

bool SqlitePreferenceStore::lockForFrame() {
  if (locked_) return true;
  locked_ = exec(db_, "BEGIN IMMEDIATE") == SQLITE_OK;
  return locked_;
}

std::optional<PreferenceStore::Rows> SqlitePreferenceStore::reread(std::string_view prefix,
                                                                   std::string_view mark) {
  // The lock is held to the frame's commit: no other process writes between this read and
  // the writes that depend on it.
  if (!db_ || prefix.empty() || !lockForFrame()) return std::nullopt;
  // The keys from the prefix up to (not including) the prefix with its last byte raised.
  std::string upto(prefix);
  upto.back() = static_cast<char>(upto.back() + 1);
  sqlite3_stmt* q = nullptr;
  if (sqlite3_prepare_v2(db_,
                         "SELECT key, kind, ival, sval FROM prefs WHERE (key >= ?1 AND key < ?2) "
                         "OR key = ?3",
                         -1, &q, nullptr) != SQLITE_OK)
    return std::nullopt;
  sqlite3_bind_text(q, 1, prefix.data(), static_cast<int>(prefix.size()), SQLITE_STATIC);
  sqlite3_bind_text(q, 2, upto.data(), static_cast<int>(upto.size()), SQLITE_STATIC);
  sqlite3_bind_text(q, 3, mark.data(), static_cast<int>(mark.size()), SQLITE_STATIC);
  std::vector<Row> rows;
  if (readRows(q, rows) != SQLITE_DONE) return std::nullopt;
  Rows out;
  for (auto& r : rows) out.emplace_back(std::move(r.key), std::move(r.value));
  return out;
}

void SqlitePreferenceStore::idle() {
  if (!locked_) return;
  locked_ = false;
  exec(db_, "COMMIT");
}

bool SqlitePreferenceStore::write(const std::vector<Change>& changes) {
  if (!lockForFrame()) {
    fail("the store is locked by another copy of the game");
    return false;
  }
  locked_ = false;  // the commit or the rollback below ends the transaction
  bool ok = true;
  for (const auto& c : changes) {
    sqlite3_stmt* q = c.value ? upsert_ : erase_;
    sqlite3_bind_text(q, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
    if (!c.value) {
      // only the key
    } else if (const auto* i = std::get_if<int32_t>(&*c.value)) {
      sqlite3_bind_int(q, 2, kKindInt);
      sqlite3_bind_int(q, 3, *i);
      sqlite3_bind_null(q, 4);
    } else {
      const auto& s = std::get<std::string>(*c.value);
      sqlite3_bind_int(q, 2, kKindString);
      sqlite3_bind_null(q, 3);
      sqlite3_bind_text(q, 4, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    ok = sqlite3_step(q) == SQLITE_DONE;
    sqlite3_reset(q);
    sqlite3_clear_bindings(q);
    if (!ok) break;
  }
  if (ok && exec(db_, "COMMIT") == SQLITE_OK) return true;
  fail("a frame's writes could not be saved yet");
  exec(db_, "ROLLBACK");
  return false;
}

void SqlitePreferenceStore::fail(const std::string& what) {
  if (log_) log_("preference store: " + what + ": " + sqlite3_errmsg(db_));
}

bool SqlitePreferenceStore::persist(const std::vector<Change>& changes) {
  // Without a file the values last in memory, and the player hears once that they will not
  // be kept; a frame the file refuses waits for the next commit.
  if (db_) return write(changes);
  changesNotKept();
  return true;
}

}  // namespace pelunix
