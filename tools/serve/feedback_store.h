#pragma once
// The players' feedback reports, kept in an SQLite file: one row a report with the time it
// arrived (UTC), the e-mail address as typed (maybe empty) and the message.
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

struct sqlite3;

namespace pelunix::serve {

class FeedbackStore {
 public:
  // Opens the file, making it and its table when missing; null with `error` set otherwise.
  static std::unique_ptr<FeedbackStore> open(const std::string& file, std::string& error);
  ~FeedbackStore();
  FeedbackStore(const FeedbackStore&) = delete;
  FeedbackStore& operator=(const FeedbackStore&) = delete;

  // False when the report could not be written (full disk, read-only file).
  bool add(std::string_view time, std::string_view email, std::string_view message);

 private:
  explicit FeedbackStore(sqlite3* db) : db_(db) {}
  sqlite3* db_;
  std::mutex mutex_;
};

// Prints every report of the file as one JSON line, oldest first:
//   {"id":1,"time":"2026-12-24T20:15:03Z","email":"ana@mail.com","message":"..."}
// Returns false with `error` set when the file is missing or is not a report file.
bool listFeedback(const std::string& file, std::ostream& out, std::string& error);

// The current time as "YYYY-MM-DDTHH:MM:SSZ".
std::string utcNow();

}  // namespace pelunix::serve
