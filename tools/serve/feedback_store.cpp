/*
 * Keeps feedback reports in an SQLite table, up to a number of reports and bytes, and prints them
 * as one JSON object per line. open makes the table if needed and counts what it holds; add then
 * checks the caps against running totals under a mutex, without asking the database again.
 * listFeedback uses a read-only connection of its own, so another process can run it beside the
 * server.
 */
#include "feedback_store.h"

#include <sqlite3.h>

#include <ctime>

#include "platform/json_text.h"

namespace pelunix::serve {

namespace {
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS reports ("
    " id INTEGER PRIMARY KEY,"
    " received TEXT NOT NULL,"
    " email TEXT NOT NULL,"
    " message TEXT NOT NULL)";

std::string lastError(sqlite3* db) {
  // SQLite owns the message, so it is copied here and must be fetched before the connection is
  // closed. The handle is null when SQLite had no memory to make one.
  return db ? sqlite3_errmsg(db) : "out of memory";
}

std::string column(sqlite3_stmt* st, int i) {
  const auto* text = sqlite3_column_text(st, i);
  // The byte count is used so that a NUL inside a message does not cut it short.
  return text ? std::string(reinterpret_cast<const char*>(text),
                            static_cast<std::size_t>(sqlite3_column_bytes(st, i)))
              : std::string();
}
}  // namespace

std::unique_ptr<FeedbackStore> FeedbackStore::open(const std::string& file, StoreCaps caps,
                                                   std::string& error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
          SQLITE_OK ||
      sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    error = lastError(db);
    // A failed open usually still leaves a handle that has to be closed; closing null does
    // nothing.
    sqlite3_close(db);
    return nullptr;
  }
  // Another process may be listing the reports while the server writes one.
  sqlite3_busy_timeout(db, 2000);
  sqlite3_stmt* st = nullptr;
  // The cast to BLOB makes length count bytes, as add does: "é" is 2, where the length of the text
  // would be 1. Over an empty table sum is NULL, which coalesce turns into 0.
  bool counted = sqlite3_prepare_v2(db,
                                    "SELECT count(*), coalesce(sum(length(CAST(email AS BLOB)) +"
                                    " length(CAST(message AS BLOB))), 0) FROM reports",
                                    -1, &st, nullptr) == SQLITE_OK &&
                 sqlite3_step(st) == SQLITE_ROW;
  const auto reports = counted ? static_cast<std::size_t>(sqlite3_column_int64(st, 0)) : 0;
  const auto bytes = counted ? static_cast<std::size_t>(sqlite3_column_int64(st, 1)) : 0;
  sqlite3_finalize(st);
  if (!counted) {
    error = lastError(db);
    sqlite3_close(db);
    return nullptr;
  }
  return std::unique_ptr<FeedbackStore>(new FeedbackStore(db, caps, reports, bytes));
}

FeedbackStore::~FeedbackStore() {
  sqlite3_close(db_);
}

FeedbackStore::Added FeedbackStore::add(std::string_view time, std::string_view email,
                                        std::string_view message) {
  std::lock_guard<std::mutex> lock(mutex_);
  const std::size_t size = email.size() + message.size();
  // The size is compared with the cap first, since caps_.bytes - size would otherwise wrap round
  // to a huge number. With a cap of 100 and 90 bytes used, 10 more fit and 11 do not.
  if (reports_ >= caps_.reports || size > caps_.bytes || bytes_ > caps_.bytes - size)
    return Added::Full;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "INSERT INTO reports (received, email, message) VALUES (?, ?, ?)", -1,
                         &st, nullptr) != SQLITE_OK)
    return Added::Failed;
  const std::string_view values[] = {time, email, message};
  bool ok = true;
  // Parameters are numbered from 1, though columns are read from 0.
  for (int i = 0; i < 3; ++i)
    ok = ok && sqlite3_bind_text(st, i + 1, values[i].data(), static_cast<int>(values[i].size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
  ok = ok && sqlite3_step(st) == SQLITE_DONE;
  sqlite3_finalize(st);
  if (!ok) return Added::Failed;
  // The totals grow only once the row is stored, so a failed insert uses up no room.
  ++reports_;
  bytes_ += size;
  return Added::Kept;
}

bool listFeedback(const std::string& file, std::ostream& out, std::string& error) {
  sqlite3* db = nullptr;
  // Opened read-only, a missing file is an error and is not created.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    error = lastError(db);
    sqlite3_close(db);
    return false;
  }
  sqlite3_busy_timeout(db, 2000);
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT id, received, email, message FROM reports ORDER BY id", -1,
                         &st, nullptr) != SQLITE_OK) {
    error = lastError(db);
    sqlite3_close(db);
    return false;
  }
  int r;
  while ((r = sqlite3_step(st)) == SQLITE_ROW) {
    std::string line = "{\"id\":" + std::to_string(sqlite3_column_int64(st, 0)) + ",\"time\":";
    json::appendQuoted(line, column(st, 1));
    line += ",\"email\":";
    json::appendQuoted(line, column(st, 2));
    line += ",\"message\":";
    json::appendQuoted(line, column(st, 3));
    line += "}\n";
    out << line;
  }
  // The loop also ends on an error; lines printed before it stay in the output, and the result is
  // false.
  const bool ok = r == SQLITE_DONE;
  if (!ok) error = lastError(db);
  sqlite3_finalize(st);
  sqlite3_close(db);
  return ok;
}

std::string utcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  // gmtime_r fills a local, where gmtime would use a buffer shared between threads; add's lock is
  // not held yet when the time is taken.
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return text;
}

}  // namespace pelunix::serve
