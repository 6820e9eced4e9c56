#include "platform/native/sqlite_preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <system_error>

#include "platform/native/store_salvage.h"

namespace pelunix {

namespace {
constexpr int kKindInt = 0;
constexpr int kKindString = 1;
namespace fs = std::filesystem;

int exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Whether this process may write `path` (its effective user, as SQLite would be).
bool writable(const std::string& path) {
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::string folderOf(const std::string& path) {
  const auto parent = fs::path(path).parent_path();
  return parent.empty() ? "." : parent.string();
}
}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::string path, Logger log)
    : path_(std::move(path)), log_(std::move(log)) {
  // A FIFO would hold the open forever, and a device or a folder is no store: refused at once.
  struct stat st {};
  if (::stat(path_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (log_) log_("preference store is not a file: " + path_ + "; keeping preferences in memory");
    return;
  }
  // A read-only -shm left by another program's read-only open would refuse every write.
  const std::string shm = path_ + "-shm";
  std::error_code ec;
  if (fs::exists(shm, ec) && !writable(shm) && writable(folderOf(path_)) && writable(path_))
    fs::remove(shm, ec);
  const int rc = openWritable();
  if (rc == SQLITE_OK && healthy()) {
    Rows rows;
    if (store_file::readRows(db_, "SELECT key, kind, ival, sval FROM prefs", rows) == SQLITE_DONE) {
      seedAll(rows);
      return;
    }
  }
  // The file is bad, as opposed to a place the game may not write to: SQLite finds it
  // damaged, not a database, of a format it does not know, or will not write a file that
  // the game may write.
  const int base = rc & 0xff;
  const bool mayWrite = fs::exists(path_, ec) && writable(path_) && writable(folderOf(path_));
  if (rc == SQLITE_OK || base == SQLITE_CORRUPT || base == SQLITE_NOTADB ||
      (mayWrite && (base == SQLITE_ERROR || base == SQLITE_READONLY))) {
    replaceDamaged(rc == SQLITE_OK ? "damaged" : "unreadable");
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
  // Still a file SQLite will write: a format byte that only allows reading shows at the first
  // write, here one that is rolled back.
  if ((rc = exec(db_, "BEGIN IMMEDIATE")) != SQLITE_OK) return rc;
  rc = exec(db_, "PRAGMA user_version = 0");
  exec(db_, "ROLLBACK");
  if (rc != SQLITE_OK) return rc;
  return sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key=?1", -1, &erase_, nullptr);
}

bool SqlitePreferenceStore::healthy() {
  sqlite3_stmt* q = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &q, nullptr) != SQLITE_OK) return false;
  bool ok = sqlite3_step(q) == SQLITE_ROW;
  // quick_check answers with the single row "ok" or with rows describing problems, so the first
  // row decides.
  if (ok) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    ok = text && std::string_view(text) == "ok";
  }
  sqlite3_finalize(q);
  return ok;
}

void SqlitePreferenceStore::seedAll(const Rows& rows) {
  for (const auto& [key, value] : rows) {
    if (!seed(key, value) && log_)
      log_("preference too long to be the game's, dropped: " + key + " (" +
           std::to_string(std::get<std::string>(value).size()) + " bytes)");
  }
}

void SqlitePreferenceStore::replaceDamaged(const std::string& why) {
  close();
  const Rows rows = store_file::salvage(path_);
  salvaged_ = rows.size();
  seedAll(rows);
  if (!moveAside(why)) {
    // Kept where it is; what could be read plays on, and nothing is written over it.
    if (log_)
      log_("preference store " + why + ": keeping " + std::to_string(rows.size()) +
           " rows in memory; changes will not be kept");
    return;
  }
  int rc = openWritable();
  std::vector<Change> back;
  for (const auto& [key, value] : rows) back.push_back({key, value});
  if (rc != SQLITE_OK || !write(back)) {
    close();
    if (log_) log_("preference store unavailable: " + path_ + "; keeping preferences in memory");
    return;
  }
  if (log_)
    log_("preference store: " + std::to_string(rows.size()) + " rows salvaged into " + path_);
}

void SqlitePreferenceStore::readWithoutWriting() {
  std::error_code ec;
  if (!fs::exists(path_, ec)) {
    if (log_)
      log_("preference store cannot be created: " + path_ + "; keeping preferences in memory");
    return;
  }
  // Read through a private copy with its WAL: nothing is created beside the file (a -shm
  // made here would refuse writes once the file is writable again), and a read-only folder
  // still gives the WAL's committed values.
  Rows rows;
  if (auto healthy = store_file::readHealthy(path_)) {
    rows = std::move(*healthy);
  } else {
    rows = store_file::salvage(path_);
    salvaged_ = rows.size();
  }
  seedAll(rows);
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
  Rows rows;
  if (store_file::readRows(q, rows) != SQLITE_DONE) return std::nullopt;
  return rows;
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
