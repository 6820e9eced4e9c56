#pragma once
// The players' feedback reports, kept in an SQLite file: one row a report with the time it
// arrived (UTC), the e-mail address as typed (maybe empty) and the message.
#include <cstddef>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>

struct sqlite3;

namespace pelunix::serve {

// How much the file may hold, so that a flood of reports cannot fill the disk.
struct StoreCaps {
  std::size_t reports = 5000;
  std::size_t bytes = 16 * 1024 * 1024;  // e-mail and message text of every report
};

class FeedbackStore {
 public:
  // Opens the file, making it and its table when missing; null with `error` set otherwise.
  // The reports already in the file count against `caps`.
  static std::unique_ptr<FeedbackStore> open(const std::string& file, StoreCaps caps,
                                             std::string& error);
  ~FeedbackStore();
  FeedbackStore(const FeedbackStore&) = delete;
  FeedbackStore& operator=(const FeedbackStore&) = delete;

  enum class Added { Kept, Full, Failed };
  // Full when the report would take the file past its caps (nothing is written); Failed when
  // it could not be written (full disk, read-only file).
  Added add(std::string_view time, std::string_view email, std::string_view message);

 private:
  FeedbackStore(sqlite3* db, StoreCaps caps, std::size_t reports, std::size_t bytes)
      : db_(db), caps_(caps), reports_(reports), bytes_(bytes) {}
  sqlite3* db_;
  StoreCaps caps_;
  std::size_t reports_, bytes_;  // what the file holds
  std::mutex mutex_;
};

// Prints every report of the file as one JSON line, oldest first:
//   {"id":1,"time":"2026-12-24T20:15:03Z","email":"ana@mail.com","message":"..."}
// Returns false with `error` set when the file is missing or is not a report file.
bool listFeedback(const std::string& file, std::ostream& out, std::string& error);

// The current time as "YYYY-MM-DDTHH:MM:SSZ".
std::string utcNow();

}  // namespace pelunix::serve
