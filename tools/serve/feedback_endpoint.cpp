#include "feedback_endpoint.h"

#include <algorithm>
#include <cctype>

#include "feedback_store.h"
#include "form_fields.h"
#include "platform/utf8.h"

namespace pelunix::serve {

namespace {
// The media type without its parameters ("; charset=UTF-8"), in lower case.
std::string mediaType(const std::string& header) {
  std::string type = header.substr(0, header.find(';'));
  type.erase(
      std::remove_if(type.begin(), type.end(), [](unsigned char c) { return std::isspace(c); }),
      type.end());
  std::transform(type.begin(), type.end(), type.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return type;
}

// Spaces, line breaks and NULs alone are no message.
bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(),
                     [](unsigned char c) { return c == '\0' || std::isspace(c); });
}

}  // namespace

bool ReportLimit::take(const std::string& address, Clock::time_point now) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Addresses that have been quiet for a whole window are forgotten, so that a flood from
  // many addresses does not keep growing the table.
  if (sent_.size() > 1024) {
    for (auto it = sent_.begin(); it != sent_.end();)
      it = now - it->second.back() >= window_ ? sent_.erase(it) : std::next(it);
  }
  auto& times = sent_[address];
  while (!times.empty() && now - times.front() >= window_) times.pop_front();
  if (times.size() >= per_) return false;
  times.push_back(now);
  return true;
}

FeedbackDesk::FeedbackDesk(FeedbackStore* store, ReportRates rates)
    : store_(store),
      perAddress_(rates.perAddress, std::chrono::minutes(1)),
      everyone_(rates.everyone, std::chrono::minutes(1)) {}

FeedbackAnswer FeedbackDesk::take(std::string_view contentType, std::string_view body,
                                  const std::string& address) {
  if (!isFormBody(contentType)) return {415, std::string(kNotAForm), {}};
  const std::vector<FormField> fields = formFields(body);
  // Bytes that are not UTF-8 are read as the game reads them, so the listing is valid text.
  const std::string email = validUtf8(formValue(fields, "email", 0));
  const std::string message = validUtf8(formValue(fields, "message", 1));
  if (blank(message)) return {400, "The report has no message\n", {}};
  const auto now = ReportLimit::Clock::now();
  if (!perAddress_.take(address, now))
    return {429, "Too many reports: try again in a minute\n", "60"};
  if (!everyone_.take(std::string(), now))
    return {503, "Too many reports just now: try again in a minute\n", "60"};
  if (!store_) return {503, "The report could not be kept\n", {}};
  switch (store_->add(utcNow(), email, message)) {
    case FeedbackStore::Added::Kept:
      return {};
    case FeedbackStore::Added::Full:
      return {503, "No room for more reports\n", "3600"};
    case FeedbackStore::Added::Failed:
      break;
  }
  return {503, "The report could not be kept\n", {}};
}

bool isFormBody(std::string_view contentType) {
  return mediaType(std::string(contentType)) == "application/x-www-form-urlencoded";
}

}  // namespace pelunix::serve
