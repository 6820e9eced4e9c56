/*
 * Turns the game's device calls into plain C calls that JavaScript can take, with text as char
 * pointers and flags as 0 or 1. Most methods keep nothing and pass straight through. Posts make a
 * round trip instead: post gives out an id, answered stores the page's status under it, and answer
 * hands that status to the game once. Screen loads and sounds go to the view feed rather than to
 * the page.
 */
#include "web_device.h"

#include <string>

#include "platform/view_feed.h"

// Implemented in device_library.js; strings are UTF-8.
extern "C" {
// C linkage keeps these names unmangled, so they can be matched by name to the JavaScript library.
// The argument lists on both sides have to be changed together.
void pelunix_js_vibrate(int ms);
void pelunix_js_vibrate_pattern(const double* pattern, int count, int repeat);
void pelunix_js_gyroscope(int on);
void pelunix_js_cancel_notifications();
void pelunix_js_notify(const char* title, const char* text, double delay, const char* icon);
void pelunix_js_share(const char* file, const char* subject, const char* text);
void pelunix_js_share_text(const char* headline, const char* subject, const char* text);
int pelunix_js_capture(const char* file, int x, int y, int width, int height, int framed);
int pelunix_js_has_gyroscope();
int pelunix_js_gyroscope_on();
int pelunix_js_reachability();
void pelunix_js_post(int id, const char* url, const char* contentType, const char* body);
void pelunix_js_open(const char* url);
void pelunix_js_toast(const char* text, double seconds, const char* position);
void pelunix_js_keep_awake();
void pelunix_js_quit();
void pelunix_js_frame_rate(int fps);
void pelunix_js_now(int* fields);
void pelunix_js_log(const char* text);
void pelunix_js_share_link(const char* subject, const char* text, const char* fragment);
void pelunix_js_show_code(const char* object, const char* fragment);
void pelunix_js_clear_fragment();
int pelunix_js_can_speak(const char* language);
void pelunix_js_speak(const char* text, const char* language);
void pelunix_js_stop_speaking();
int pelunix_js_speaking();
}

namespace pelunix {

void WebDevice::vibrate(int32_t ms) {
  pelunix_js_vibrate(ms);
}

void WebDevice::vibratePattern(const std::vector<int64_t>& pattern, int repeat) {
  // JavaScript numbers are doubles, so the 64-bit values are converted first; whole numbers stay
  // exact up to 2^53. The copy dies when this method returns, so the pattern must be read during
  // the call.
  std::vector<double> ms(pattern.begin(), pattern.end());
  pelunix_js_vibrate_pattern(ms.data(), static_cast<int>(ms.size()), repeat);
}

void WebDevice::enableGyroscope(bool on) {
  pelunix_js_gyroscope(on ? 1 : 0);
}

void WebDevice::cancelAllNotifications() {
  pelunix_js_cancel_notifications();
}

void WebDevice::sendNotification(const Notification& n) {
  // The pointers belong to the caller's notification, so a delayed one needs its text copied
  // before this call returns.
  pelunix_js_notify(n.title.c_str(), n.text.c_str(), n.delaySeconds, n.icon.c_str());
}

void WebDevice::share(const std::string& file, const std::string& subject,
                      const std::string& text) {
  pelunix_js_share(file.c_str(), subject.c_str(), text.c_str());
}

void WebDevice::shareText(const std::string& headline, const std::string& subject,
                          const std::string& text) {
  pelunix_js_share_text(headline.c_str(), subject.c_str(), text.c_str());
}

void WebDevice::shareLink(const std::string& subject, const std::string& text,
                          const std::string& fragment) {
  pelunix_js_share_link(subject.c_str(), text.c_str(), fragment.c_str());
}

void WebDevice::showCode(const std::string& object, const std::string& fragment) {
  pelunix_js_show_code(object.c_str(), fragment.c_str());
}

void WebDevice::clearOpenedFragment() {
  // openedFragment answers from this copy, so clearing only the page's side would leave the old
  // link visible to the game.
  fragment.clear();
  pelunix_js_clear_fragment();
}

bool WebDevice::capture(const std::string& file, int width, int height) {
  return pelunix_js_capture(file.c_str(), 0, 0, width, height, 0) != 0;
}

bool WebDevice::captureArea(const std::string& file, int x, int y, int width, int height) {
  // The final 1 marks an area. Without it, an area starting at 0, 0 would look the same as a call
  // from capture.
  return pelunix_js_capture(file.c_str(), x, y, width, height, 1) != 0;
}

bool WebDevice::hasGyroscope() {
  return pelunix_js_has_gyroscope() != 0;
}
bool WebDevice::gyroscopeOn() {
  return pelunix_js_gyroscope_on() != 0;
}

Reachability WebDevice::reachability() {
  switch (pelunix_js_reachability()) {
    case 1:
      return Reachability::Wifi;
    case 2:
      return Reachability::Mobile;
    // Any code other than 1 or 2 counts as no connection.
    default:
      return Reachability::None;
  }
}

int32_t WebDevice::post(const std::string& url, const std::string& contentType,
                        const std::string& body) {
  // Counts up before the call, so the first id is 1 and an answer arriving during the call already
  // passes the range check in answered.
  const int32_t id = ++lastPost_;
  pelunix_js_post(id, url.c_str(), contentType.c_str(), body.c_str());
  return id;
}

void WebDevice::answered(int32_t request, int32_t status) {
  // Accepts only ids that were given out: after two posts, 1 and 2 are stored, while 0 and 3 are
  // dropped. A repeated answer replaces one still waiting.
  if (request > 0 && request <= lastPost_) answers_[request] = status;
}

// Empty means no answer is waiting, either because none has come yet or because it was already
// taken.
std::optional<int32_t> WebDevice::answer(int32_t request) {
  auto it = answers_.find(request);
  if (it == answers_.end()) return std::nullopt;
  // Copied out first, because erasing the entry invalidates the iterator.
  const int32_t status = it->second;
  answers_.erase(it);
  return status;
}

void WebDevice::openUrl(const std::string& url) {
  pelunix_js_open(url.c_str());
}

void WebDevice::toast(const std::string& text, double seconds, const std::string& position) {
  pelunix_js_toast(text.c_str(), seconds, position.c_str());
}

void WebDevice::keepAwake() {
  pelunix_js_keep_awake();
}

void WebDevice::quit() {
  pelunix_js_quit();
}

void WebDevice::setFrameRate(int fps) {
  pelunix_js_frame_rate(fps);
}

void WebDevice::screenLoaded(int index) {
  (void)index;
  // The feed starts afresh whichever screen was loaded; the index plays no part.
  feed_.restart();
}

void WebDevice::playSound(const std::string& source, const std::string& clip) {
  feed_.soundPlayed(source, clip);
}

bool WebDevice::canSpeak(const std::string& language) {
  return pelunix_js_can_speak(language.c_str()) != 0;
}

void WebDevice::speak(const std::string& text, const std::string& language) {
  pelunix_js_speak(text.c_str(), language.c_str());
}

void WebDevice::stopSpeaking() {
  pelunix_js_stop_speaking();
}

bool WebDevice::speaking() {
  return pelunix_js_speaking() != 0;
}

LocalDateTime WebDevice::localDateTime() {
  // Preset so that a field the page leaves unwritten still holds a defined value. The six go into
  // LocalDateTime in array order, so the page must write them in the order of its members.
  int f[6] = {2026, 1, 1, 12, 0, 4};
  pelunix_js_now(f);
  return {f[0], f[1], f[2], f[3], f[4], f[5]};
}

void WebDevice::log(const std::string& text) {
  pelunix_js_log(text.c_str());
}

}  // namespace pelunix
