#pragma once
// POST /feedback: the game's feedback form. The body is the form's two fields, e-mail first,
// form-encoded; a report is kept when it holds a message. Answers:
//   204 kept; 400 no message; 413 body over kMaxReportBytes; 415 not a form body;
//   429 this address has sent kReportsPerMinute reports in the last minute; 503 not kept.
#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace pelunix::serve {

class FeedbackStore;

inline constexpr std::size_t kMaxReportBytes = 16 * 1024;
inline constexpr std::size_t kReportsPerMinute = 5;

// How many reports each address has sent lately, over a sliding window.
class ReportLimit {
 public:
  using Clock = std::chrono::steady_clock;
  ReportLimit(std::size_t perWindow, Clock::duration window) : per_(perWindow), window_(window) {}
  // True, and counted, when the address may send one more report now.
  bool take(const std::string& address, Clock::time_point now);

 private:
  std::size_t per_;
  Clock::duration window_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::deque<Clock::time_point>> sent_;
};

// Adds the route to the server. `store` may be null: every report is then answered 503.
void addFeedbackRoute(httplib::Server& server, FeedbackStore* store, ReportLimit& limit);

}  // namespace pelunix::serve
