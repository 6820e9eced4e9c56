/*
 * Stands in for a real device: most requests from the game become a Record appended to one list,
 * and nothing is shown, played or sent. The list is read in two ways: takeEvents turns it into
 * JSON lines and empties it, while vibrations, logs, opened and pendingNotifications look through
 * it and leave it alone. These therefore see only what came after the last takeEvents or clear.
 * Posts also have a table of their own, where an answer waits until the game collects it.
 */
#include "recording_device.h"

#include <algorithm>
#include <ctime>

#include "json.h"

namespace pelunix::sim {

namespace {

Obj event(std::string_view name) {
  // The calls on Obj return a reference to the temporary, so it is moved into the result before
  // the temporary ends. Setting the name here makes "event" the first key of each line.
  return std::move(Obj().str("event", name));
}

// Joins several lambdas into one object whose call operators form one overload set, so std::visit
// picks the lambda by the type of the record.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
// Lets the compiler work out the lambda types from the braces in `line`.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// There is no catch-all lambda: a kind added to Record without one here does not compile. Keys
// come out in the order of the calls, so reordering them changes the printed line.
std::string line(const Record& r) {
  using namespace record;
  return std::visit(
      Overloaded{
          [](const Vibrate& v) { return event("vibrate").num("ms", v.ms).done(); },
          [](const VibratePattern& v) {
            std::vector<std::string> items;
            for (auto p : v.pattern) items.push_back(number(static_cast<double>(p)));
            // The pattern is already JSON text, hence raw: str would quote it, and the reader
            // would get a string in place of an array.
            return event("vibrate").raw("pattern", array(items)).num("repeat", v.repeat).done();
          },
          [](const CancelNotifications&) { return event("notifyCancelAll").done(); },
          [](const Notify& v) {
            const Notification& n = v.notification;
            // An array in the order red, green, blue, alpha.
            std::vector<std::string> color = {number(n.color.r), number(n.color.g),
                                              number(n.color.b), number(n.color.a)};
            return event("notify")
                .str("title", n.title)
                .str("text", n.text)
                .num("delay", n.delaySeconds)
                .raw("color", array(color))
                .str("icon", n.icon)
                .done();
          },
          [](const Share& v) {
            return event("share")
                .str("file", v.file)
                .str("subject", v.subject)
                .str("text", v.text)
                .done();
          },
          [](const ShareText& v) {
            return event("shareText")
                .str("headline", v.headline)
                .str("subject", v.subject)
                .str("text", v.text)
                .done();
          },
          // A framed picture prints as the whole-screen one does: its file and size.
          [](const Capture& v) {
            return event("capture")
                .str("file", v.file)
                .num("width", v.width)
                .num("height", v.height)
                .done();
          },
          [](const Post& v) {
            return event("post")
                .num("id", v.id)
                .str("url", v.url)
                .str("contentType", v.contentType)
                .str("body", v.body)
                .done();
          },
          [](const Open& v) { return event("open").str("url", v.url).done(); },
          [](const Toast& v) {
            return event("toast")
                .str("text", v.text)
                .num("seconds", v.seconds)
                .str("position", v.position)
                .done();
          },
          [](const KeepAwake&) { return event("keepAwake").done(); },
          [](const Quit&) { return event("quit").done(); },
          [](const FrameRate& v) { return event("frameRate").num("fps", v.fps).done(); },
          [](const ScreenLoaded& v) { return event("screen").num("index", v.index).done(); },
          [](const Sound& v) {
            return event("sound").str("source", v.source).str("clip", v.clip).done();
          },
          [](const Log& v) { return event("log").str("text", v.text).done(); },
          [](const ShareLink& v) {
            return event("shareLink")
                .str("subject", v.subject)
                .str("text", v.text)
                .str("fragment", v.fragment)
                .done();
          },
          [](const Code& v) {
            return event("code").str("object", v.object).str("fragment", v.fragment).done();
          },
          [](const LinkCleared&) { return event("linkCleared").done(); },
          [](const Speak& v) {
            return event("speak").str("text", v.text).str("language", v.language).done();
          },
          [](const StopSpeaking&) { return event("stopSpeaking").done(); },
      },
      r);
}

}  // namespace

// Only the records are forgotten. Posts still waiting for an answer, the quit flag and the
// gyroscope state stay as they are.
std::vector<std::string> RecordingDevice::takeEvents() {
  std::vector<std::string> out;
  out.reserve(records_.size());
  for (const auto& r : records_) out.push_back(line(r));
  records_.clear();
  return out;
}

// Single vibrations only; a pattern is a record of its own kind and does not show up here.
std::vector<int32_t> RecordingDevice::vibrations() const {
  std::vector<int32_t> out;
  for (const auto& v : all<record::Vibrate>()) out.push_back(v.ms);
  return out;
}

std::vector<std::string> RecordingDevice::logs() const {
  std::vector<std::string> out;
  for (const auto& l : all<record::Log>()) out.push_back(l.text);
  return out;
}

std::vector<std::string> RecordingDevice::opened() const {
  std::vector<std::string> out;
  for (const auto& o : all<record::Open>()) out.push_back(o.url);
  return out;
}

std::vector<Notification> RecordingDevice::pendingNotifications() const {
  std::vector<Notification> out;
  for (const auto& r : records_) {
    // A cancel drops what was sent before it and nothing after: send A, cancel, send B leaves only
    // B. The delay plays no part, so a notification stays listed however much time has passed.
    if (std::holds_alternative<record::CancelNotifications>(r)) out.clear();
    if (const auto* n = std::get_if<record::Notify>(&r)) out.push_back(n->notification);
  }
  return out;
}

void RecordingDevice::vibrate(int32_t ms) {
  records_.push_back(record::Vibrate{ms});
}

void RecordingDevice::vibratePattern(const std::vector<int64_t>& pattern, int repeat) {
  records_.push_back(record::VibratePattern{pattern, repeat});
}

// Makes no record, so no event line tells of it; tests look at the two fields. The counter goes up
// on each call, whether it switches on or off and whether or not it works. With gyroscopeTurnsOn
// false, the game asks for the gyroscope and then finds it still off.
void RecordingDevice::enableGyroscope(bool on) {
  ++gyroEnables;
  gyroOn = on && gyroscopeTurnsOn;
}

void RecordingDevice::cancelAllNotifications() {
  records_.push_back(record::CancelNotifications{});
}

void RecordingDevice::sendNotification(const Notification& n) {
  records_.push_back(record::Notify{n});
}

void RecordingDevice::share(const std::string& file, const std::string& subject,
                            const std::string& text) {
  records_.push_back(record::Share{file, subject, text});
}

void RecordingDevice::shareText(const std::string& headline, const std::string& subject,
                                const std::string& text) {
  records_.push_back(record::ShareText{headline, subject, text});
}

void RecordingDevice::shareLink(const std::string& subject, const std::string& text,
                                const std::string& fragment) {
  records_.push_back(record::ShareLink{subject, text, fragment});
}

void RecordingDevice::showCode(const std::string& object, const std::string& fragment) {
  records_.push_back(record::Code{object, fragment});
}

// Clears the knob itself, so openedFragment gives an empty string from now on, until the fragment
// is set again.
void RecordingDevice::clearOpenedFragment() {
  fragment.clear();
  records_.push_back(record::LinkCleared{});
}

// No picture is taken and no file written. The answer is true in any case, so the game carries on
// as after a successful capture.
bool RecordingDevice::capture(const std::string& file, int width, int height) {
  records_.push_back(record::Capture{file, 0, 0, width, height});
  return true;
}

// The same kind of record as a whole-screen capture, but with the corner kept. The event line
// leaves x and y out, so a test that cares about them must read the record.
bool RecordingDevice::captureArea(const std::string& file, int x, int y, int width, int height) {
  records_.push_back(record::Capture{file, x, y, width, height});
  return true;
}

int32_t RecordingDevice::post(const std::string& url, const std::string& contentType,
                              const std::string& body) {
  // Numbers start at 1 and go up by one, so 0 is not the number of the first post.
  const int32_t id = ++lastPost_;
  // Present but empty means sent and not yet answered. The entry must be there before answerPost
  // can accept a status for this number.
  posts_.emplace(id, std::nullopt);
  records_.push_back(record::Post{id, url, contentType, body});
  return id;
}

bool RecordingDevice::answerPost(int32_t request, int32_t status) {
  auto it = posts_.find(request);
  // Refuses a number that is not in the table, either because it was never given out or because
  // its answer has been collected, and one whose answer still waits. The first status stays: after
  // answerPost(1, 200), answerPost(1, 500) returns false and the game gets 200.
  if (it == posts_.end() || it->second) return false;
  it->second = status;
  return true;
}

std::optional<int32_t> RecordingDevice::answer(int32_t request) {
  auto it = posts_.find(request);
  // An unknown number and a post still waiting look the same to the caller: no answer.
  if (it == posts_.end() || !it->second) return std::nullopt;
  const int32_t status = *it->second;
  // An answer is handed out once; asking again for the same number gives none. The status is
  // copied out first because erasing destroys it.
  posts_.erase(it);
  return status;
}

void RecordingDevice::openUrl(const std::string& url) {
  records_.push_back(record::Open{url});
}

void RecordingDevice::toast(const std::string& text, double seconds, const std::string& position) {
  records_.push_back(record::Toast{text, seconds, position});
}

void RecordingDevice::keepAwake() {
  records_.push_back(record::KeepAwake{});
}

void RecordingDevice::quit() {
  // Only notes the wish and returns; whoever runs the game has to look at the flag and stop.
  quitRequested = true;
  records_.push_back(record::Quit{});
}

void RecordingDevice::setFrameRate(int fps) {
  records_.push_back(record::FrameRate{fps});
}

void RecordingDevice::screenLoaded(int index) {
  records_.push_back(record::ScreenLoaded{index});
}

void RecordingDevice::playSound(const std::string& source, const std::string& clip) {
  records_.push_back(record::Sound{source, clip});
}

void RecordingDevice::log(const std::string& text) {
  records_.push_back(record::Log{text});
}

LocalDateTime RecordingDevice::localDateTime() {
  // Goes out exactly as set, its weekday included: nothing is normalized or worked out on this
  // path.
  if (fixedClock) return *fixedClock;
  // The set date and time, running on with the app's real time.
  std::tm tm{};
  // std::tm counts years from 1900 and months from 0; both shifts are undone below when the result
  // is filled.
  tm.tm_year = clockBase.year - 1900;
  tm.tm_mon = clockBase.month - 1;
  tm.tm_mday = clockBase.day;
  tm.tm_hour = clockBase.hour;
  tm.tm_min = clockBase.minute;
  // Without a time source the clock stands still at clockBase.
  const double elapsed = realTime ? realTime() - clockBaseRealTime : 0;
  // All the elapsed time goes into the seconds, far beyond 59 if need be, and timegm carries it
  // over. From 23:59 on 31 January, 75 seconds later is 00:00 on 1 February, with the 15 seconds
  // left over not reported.
  tm.tm_sec = static_cast<int>(elapsed);
  // The UTC variant is used so that the time zone and clock changes of the machine running this
  // cannot shift the result.
  timegm(&tm);  // normalizes the fields and fills the weekday
  LocalDateTime out;
  out.year = tm.tm_year + 1900;
  out.month = tm.tm_mon + 1;
  out.day = tm.tm_mday;
  out.hour = tm.tm_hour;
  out.minute = tm.tm_min;
  // Counted from Sunday as 0. It follows from the date, so a weekday set in clockBase has no
  // effect here.
  out.weekday = tm.tm_wday;
  return out;
}

bool RecordingDevice::canSpeak(const std::string& language) {
  // Keeps what stands before the first "-" or "_": "de-AT" and "de_AT" both give "de", and a plain
  // "de" stays whole. Entries in voices must be in this short form and the same case to match.
  const std::string part = language.substr(0, language.find_first_of("-_"));
  return std::find(voices.begin(), voices.end(), part) != voices.end();
}

void RecordingDevice::speak(const std::string& text, const std::string& language) {
  records_.push_back(record::Speak{text, language});
  // Nothing plays and no time is counted, so the flag does not fall by itself at the end of the
  // text. It is set even for a language that canSpeak would turn down.
  speakingNow = true;
}

void RecordingDevice::stopSpeaking() {
  // Recorded even when nothing was being read, so the events show each call and not only those
  // that had an effect.
  records_.push_back(record::StopSpeaking{});
  speakingNow = false;
}

}  // namespace pelunix::sim
