#pragma once
// POST /feedback: the game's feedback form. The body is form-encoded: the fields "email" and
// "message", or (as the game sends them) two unnamed fields, e-mail first. A report is kept
// when its message holds more than spaces, line breaks and NULs. Answers:
//   204 kept; 400 no message; 413 body over kMaxReportBytes; 415 not a form body;
//   429 this address has sent its share of reports in the last minute;
//   503 not kept: every address together has sent their share this minute, the file is full
//   (both with Retry-After), or the file cannot be written.
#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace pelunix::serve {

class FeedbackStore;

// The form takes 2000 characters: as UTF-8, up to four bytes each, and form-encoded, three
// characters a byte, with room for the e-mail.
inline constexpr std::size_t kMaxReportBytes = 32 * 1024;

inline constexpr std::string_view kNotAForm =
    "Send the form as application/x-www-form-urlencoded\n";

// True for a form body's media type (its parameters aside).
bool isFormBody(std::string_view contentType);

// How many reports a minute the server takes, from one address and from all of them.
struct ReportRates {
  std::size_t perAddress = 5;
  std::size_t everyone = 60;
};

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

struct FeedbackAnswer {
  int status = 204;
  std::string text;        // the answer's body, plain text
  std::string retryAfter;  // seconds, when the client may try again later
};

// Where reports arrive, whatever carries them: the rates, then the store. `store` may be
// null: every report is then answered 503.
class FeedbackDesk {
 public:
  FeedbackDesk(FeedbackStore* store, ReportRates rates);
  // A whole body (at most kMaxReportBytes) from `address`.
  FeedbackAnswer take(std::string_view contentType, std::string_view body,
                      const std::string& address);

 private:
  FeedbackStore* store_;
  ReportLimit perAddress_;
  ReportLimit everyone_;
};

}  // namespace pelunix::serve
