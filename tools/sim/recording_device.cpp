#include "recording_device.h"

#include <ctime>

#include "json.h"

namespace pelunix::sim {

std::vector<std::string> RecordingDevice::takeEvents() {
  auto out = std::move(events_);
  events_.clear();
  return out;
}

namespace {
Obj event(std::string_view name) {
  return std::move(Obj().str("event", name));
}
}  // namespace

void RecordingDevice::vibrate(int32_t ms) {
  events_.push_back(event("vibrate").num("ms", ms).done());
}

void RecordingDevice::vibratePattern(const std::vector<int64_t>& pattern, int repeat) {
  std::vector<std::string> items;
  for (auto p : pattern) items.push_back(number(static_cast<double>(p)));
  events_.push_back(event("vibrate").raw("pattern", array(items)).num("repeat", repeat).done());
}

void RecordingDevice::cancelAllNotifications() {
  events_.push_back(event("notifyCancelAll").done());
}

void RecordingDevice::sendNotification(const Notification& n) {
  std::vector<std::string> color = {number(n.color.r), number(n.color.g), number(n.color.b),
                                    number(n.color.a)};
  events_.push_back(event("notify")
                        .str("title", n.title)
                        .str("text", n.text)
                        .num("delay", n.delaySeconds)
                        .raw("color", array(color))
                        .str("icon", n.icon)
                        .done());
}

void RecordingDevice::share(const std::string& file, const std::string& subject,
                            const std::string& text) {
  events_.push_back(
      event("share").str("file", file).str("subject", subject).str("text", text).done());
}

void RecordingDevice::shareText(const std::string& headline, const std::string& subject,
                                const std::string& text) {
  events_.push_back(event("shareText")
                        .str("headline", headline)
                        .str("subject", subject)
                        .str("text", text)
                        .done());
}

void RecordingDevice::shareLink(const std::string& subject, const std::string& text,
                                const std::string& fragment) {
  events_.push_back(event("shareLink")
                        .str("subject", subject)
                        .str("text", text)
                        .str("fragment", fragment)
                        .done());
}

void RecordingDevice::showCode(const std::string& object, const std::string& fragment) {
  events_.push_back(event("code").str("object", object).str("fragment", fragment).done());
}

void RecordingDevice::clearOpenedFragment() {
  fragment.clear();
  events_.push_back(event("linkCleared").done());
}

bool RecordingDevice::capture(const std::string& file, int width, int height) {
  events_.push_back(
      event("capture").str("file", file).num("width", width).num("height", height).done());
  return true;
}

void RecordingDevice::post(const std::string& url, const std::string& contentType,
                           const std::string& body) {
  events_.push_back(
      event("post").str("url", url).str("contentType", contentType).str("body", body).done());
}

void RecordingDevice::openUrl(const std::string& url) {
  events_.push_back(event("open").str("url", url).done());
}

void RecordingDevice::toast(const std::string& text, double seconds, const std::string& position) {
  events_.push_back(
      event("toast").str("text", text).num("seconds", seconds).str("position", position).done());
}

void RecordingDevice::keepAwake() {
  events_.push_back(event("keepAwake").done());
}

void RecordingDevice::quit() {
  quitRequested = true;
  events_.push_back(event("quit").done());
}

void RecordingDevice::setFrameRate(int fps) {
  events_.push_back(event("frameRate").num("fps", fps).done());
}

void RecordingDevice::screenLoaded(int index) {
  events_.push_back(event("screen").num("index", index).done());
}

void RecordingDevice::playSound(const std::string& source, const std::string& clip) {
  events_.push_back(event("sound").str("source", source).str("clip", clip).done());
}

void RecordingDevice::log(const std::string& text) {
  events_.push_back(event("log").str("text", text).done());
}

LocalDateTime RecordingDevice::localDateTime() {
  // The set date and time, running on with the app's real time.
  std::tm tm{};
  tm.tm_year = clockBase.year - 1900;
  tm.tm_mon = clockBase.month - 1;
  tm.tm_mday = clockBase.day;
  tm.tm_hour = clockBase.hour;
  tm.tm_min = clockBase.minute;
  const double elapsed = realTime ? realTime() - clockBaseRealTime : 0;
  tm.tm_sec = static_cast<int>(elapsed);
  timegm(&tm);  // normalizes the fields and fills the weekday
  LocalDateTime out;
  out.year = tm.tm_year + 1900;
  out.month = tm.tm_mon + 1;
  out.day = tm.tm_mday;
  out.hour = tm.tm_hour;
  out.minute = tm.tm_min;
  out.weekday = tm.tm_wday;
  return out;
}

}  // namespace pelunix::sim
