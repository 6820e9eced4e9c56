#include "platform/native/sqlite_preferences.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <system_error>

namespace pelunix {

namespace {
constexpr int kKindInt = 0;
constexpr int kKindString = 1;

bool exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}
}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, Logger log)
    : path_(std::move(path)), log_(std::move(log)) {
  if (open() && loadAll()) return;
  close();
  moveAside(db_ ? "unreadable" : "damaged");
  if (!open() || !loadAll()) {
    close();
    if (log_) log_("preference store unavailable: " + path_ + "; keeping preferences in memory");
  }
}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  commit();
  close();
}

bool SqlitePreferenceStore::open() {
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  // WAL with NORMAL sync: a committed frame survives the process being killed.
  if (!exec(db_, "PRAGMA journal_mode=WAL") || !exec(db_, "PRAGMA synchronous=NORMAL")) {
    return false;
  }
  if (!exec(db_,
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
            "NULL, ival INTEGER, sval TEXT)")) {
    return false;
  }
  if (sqlite3_prepare_v2(db_,
                         "INSERT INTO prefs(key, kind, ival, sval) VALUES(?1, ?2, ?3, ?4) "
                         "ON CONFLICT(key) DO UPDATE SET kind=?2, ival=?3, sval=?4",
                         -1, &upsert_, nullptr) != SQLITE_OK) {
    return false;
  }
  return sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key=?1", -1, &erase_, nullptr) ==
         SQLITE_OK;
}

bool SqlitePreferenceStore::loadAll() {
  sqlite3_stmt* q = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, ival, sval FROM prefs", -1, &q, nullptr) !=
      SQLITE_OK) {
    return false;
  }
  int rc;
  while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    if (!k) continue;
    std::string key(k, static_cast<size_t>(sqlite3_column_bytes(q, 0)));
    const int kind = sqlite3_column_int(q, 1);
    // A row of an unknown kind or a malformed value reads as missing.
    if (kind == kKindInt && sqlite3_column_type(q, 2) == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(q, 2);
      if (v >= INT32_MIN && v <= INT32_MAX) seed(std::move(key), PrefValue{static_cast<int32_t>(v)});
    } else if (kind == kKindString && sqlite3_column_type(q, 3) == SQLITE_TEXT) {
      const auto* s = reinterpret_cast<const char*>(sqlite3_column_text(q, 3));
      seed(std::move(key), PrefValue{std::string(s, static_cast<size_t>(sqlite3_column_bytes(q, 3)))});
    }
  }
  sqlite3_finalize(q);
  return rc == SQLITE_DONE;
}

void SqlitePreferenceStore::close() {
  if (upsert_) sqlite3_finalize(upsert_);
  if (erase_) sqlite3_finalize(erase_);
  upsert_ = erase_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void SqlitePreferenceStore::moveAside(const std::string& why) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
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
    return;
  }
  for (const char* side : {"-wal", "-shm"}) {
    fs::rename(path_ + side, target + side, ec);
  }
  movedAside_ = target;
  if (log_) log_("preference store " + why + "; moved aside to " + target + ", starting empty");
}

void SqlitePreferenceStore::persist(const std::vector<Change>& changes) {
  if (!db_) return;
  exec(db_, "BEGIN IMMEDIATE");
  for (const auto& c : changes) {
    if (!c.value) {
      sqlite3_bind_text(erase_, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
      sqlite3_step(erase_);
      sqlite3_reset(erase_);
      continue;
    }
    sqlite3_bind_text(upsert_, 1, c.key.data(), static_cast<int>(c.key.size()), SQLITE_STATIC);
    if (const auto* i = std::get_if<int32_t>(&*c.value)) {
      sqlite3_bind_int(upsert_, 2, kKindInt);
      sqlite3_bind_int(upsert_, 3, *i);
      sqlite3_bind_null(upsert_, 4);
    } else {
      const auto& s = std::get<std::string>(*c.value);
      sqlite3_bind_int(upsert_, 2, kKindString);
      sqlite3_bind_null(upsert_, 3);
      sqlite3_bind_text(upsert_, 4, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
  }
  if (!exec(db_, "COMMIT")) {
    exec(db_, "ROLLBACK");
    if (log_) log_("preference store: a frame's writes could not be saved");
  }
}

}  // namespace pelunix
