#pragma once
// The recording device: keeps, in order, everything the game asked the device to do. The
// simulator prints the records as JSON event lines; tests read them as values. Its knobs
// set what the device reports (language, connection, date and time, gyroscope).
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/device.h"

namespace pelunix::sim {

// One record per request, by kind.
namespace record {
struct Vibrate {
  int32_t ms;
};
struct VibratePattern {
  std::vector<int64_t> pattern;
  int repeat;
};
struct CancelNotifications {};
struct Notify {
  Notification notification;
};
struct Share {
  std::string file, subject, text;
};
struct ShareText {
  std::string headline, subject, text;
};
struct Capture {  // x and y are 0 for the whole screen
  std::string file;
  int x, y, width, height;
};
struct Post {
  int32_t id;  // the request's number, which the script's `answer` names
  std::string url, contentType, body;
};
struct Open {
  std::string url;
};
struct Toast {
  std::string text;
  double seconds;
  std::string position;
};
struct KeepAwake {};
struct Quit {};
struct FrameRate {
  int fps;
};
struct ScreenLoaded {
  int index;
};
struct Sound {
  std::string source, clip;
  bool operator==(const Sound&) const = default;
};
struct Log {
  std::string text;
};
struct ShareLink {
  std::string subject, text, fragment;
};
struct Code {  // a QR code of a link drawn into an object's element
  std::string object, fragment;
};
struct LinkCleared {};
struct Speak {
  std::string text, language;
};
struct StopSpeaking {};
}  // namespace record

using Record =
    std::variant<record::Vibrate, record::VibratePattern, record::CancelNotifications,
                 record::Notify, record::Share, record::ShareText, record::Capture, record::Post,
                 record::Open, record::Toast, record::KeepAwake, record::Quit, record::FrameRate,
                 record::ScreenLoaded, record::Sound, record::Log, record::ShareLink, record::Code,
                 record::LinkCleared, record::Speak, record::StopSpeaking>;

class RecordingDevice : public Device {
 public:
  // The records since the last call as the simulator's JSON event lines; forgets them.
  std::vector<std::string> takeEvents();
  // Forgets every record.
  void clear() { records_.clear(); }
  const std::vector<Record>& records() const { return records_; }
  // The records of one kind, in order.
  template <class R>
  std::vector<R> all() const {
    std::vector<R> out;
    for (const auto& r : records_)
      if (const R* x = std::get_if<R>(&r)) out.push_back(*x);
    return out;
  }
  std::vector<int32_t> vibrations() const;
  std::vector<std::string> logs() const;
  std::vector<std::string> opened() const;
  std::vector<record::Sound> sounds() const { return all<record::Sound>(); }
  int cancels() const { return static_cast<int>(all<record::CancelNotifications>().size()); }
  // The notifications sent since the last cancel-all: what would still fire.
  std::vector<Notification> pendingNotifications() const;

  // Knobs.
  std::string language = "en";
  Reachability net = Reachability::Wifi;
  std::string fragment;  // of the link the game was opened with (the script's `link`)
  // The device's date and time: clockBase, running on with the app's real time from
  // clockBaseRealTime. A fixed clock (fixedClock set) reports exactly the given fields.
  LocalDateTime clockBase;
  double clockBaseRealTime = 0;
  std::function<double()> realTime;  // the running app's run time
  std::optional<LocalDateTime> fixedClock;
  bool gyroscope = false;        // the device has one
  bool gyroscopeTurnsOn = true;  // enabling it works
  Vec3 attitude;
  // The languages the device has a voice for, by their language part ("de" reads "de-AT");
  // none by default. A reading goes on until it is stopped or `speakingNow` is cleared.
  std::vector<std::string> voices;
  bool speakingNow = false;

  // What the device was left in.
  bool quitRequested = false;
  int gyroEnables = 0;
  bool gyroOn = false;

  void vibrate(int32_t ms) override;
  void vibratePattern(const std::vector<int64_t>& pattern, int repeat) override;
  bool hasGyroscope() override { return gyroscope; }
  void enableGyroscope(bool on) override;
  bool gyroscopeOn() override { return gyroOn; }
  Vec3 gyroAttitude() override { return attitude; }
  void cancelAllNotifications() override;
  void sendNotification(const Notification& n) override;
  void share(const std::string& file, const std::string& subject, const std::string& text) override;
  void shareText(const std::string& headline, const std::string& subject,
                 const std::string& text) override;
  bool capture(const std::string& file, int width, int height) override;
  bool captureArea(const std::string& file, int x, int y, int width, int height) override;
  void shareLink(const std::string& subject, const std::string& text,
                 const std::string& fragment) override;
  void showCode(const std::string& object, const std::string& fragment) override;
  std::string openedFragment() override { return fragment; }
  void clearOpenedFragment() override;
  std::string dataFolder() override { return "/data"; }
  Reachability reachability() override { return net; }
  int32_t post(const std::string& url, const std::string& contentType,
               const std::string& body) override;
  std::optional<int32_t> answer(int32_t request) override;
  // The site answers post `request` (the script's `answer`): the game hears it at its next
  // look. False when no such post was sent or it has been answered already.
  bool answerPost(int32_t request, int32_t status);
  void openUrl(const std::string& url) override;
  void toast(const std::string& text, double seconds, const std::string& position) override;
  void keepAwake() override;
  void quit() override;
  void setFrameRate(int fps) override;
  void screenLoaded(int index) override;
  void playSound(const std::string& source, const std::string& clip) override;
  bool canSpeak(const std::string& language) override;
  void speak(const std::string& text, const std::string& language) override;
  void stopSpeaking() override;
  bool speaking() override { return speakingNow; }
  std::string systemLanguage() override { return language; }
  LocalDateTime localDateTime() override;
  void log(const std::string& text) override;

 private:
  std::vector<Record> records_;
  int32_t lastPost_ = 0;
  std::map<int32_t, std::optional<int32_t>> posts_;  // sent, with their answer once it came
};

}  // namespace pelunix::sim
