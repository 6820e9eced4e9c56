#pragma once
// Device services. Each front end implements what its device offers; every operation of
// this base class does nothing, so a device without a service simply ignores it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/vec.h"

namespace pelunix {

enum class Reachability { None, Wifi, Mobile };

// What came back for a post: the site's HTTP status, or one of these.
constexpr int32_t kPostUnread = 0;   // it went out, but another site's answer cannot be read
constexpr int32_t kPostFailed = -1;  // it never arrived: no network, or no answer in time

struct LocalDateTime {
  int year = 2026, month = 1, day = 1, hour = 12, minute = 0;
  int weekday = 4;  // 0 Sunday .. 6 Saturday
};

struct Notification {
  std::string title, text;
  double delaySeconds = 0;
  Color color;
  std::string icon;
};

class Device {
 public:
  virtual ~Device() = default;

  // Vibrator
  virtual void vibrate(int32_t ms) { (void)ms; }
  virtual void vibratePattern(const std::vector<int64_t>& pattern, int repeat) {
    (void)pattern;
    (void)repeat;
  }
  virtual void cancelVibration() {}
  // Gyroscope
  virtual bool hasGyroscope() { return false; }
  virtual void enableGyroscope(bool on) { (void)on; }
  virtual bool gyroscopeOn() { return false; }
  virtual Vec3 gyroAttitude() { return {}; }
  // Local notifications
  virtual void cancelAllNotifications() {}
  virtual void sendNotification(const Notification& n) { (void)n; }
  // Sharing and capture
  virtual void share(const std::string& file, const std::string& subject, const std::string& text) {
    (void)file, (void)subject, (void)text;
  }
  virtual void shareText(const std::string& headline, const std::string& subject,
                         const std::string& text) {
    (void)headline, (void)subject, (void)text;
  }
  // Saves a PNG of the screen (or the given rectangle of it) under the app's data folder.
  virtual bool capture(const std::string& file, int width, int height) {
    (void)file, (void)width, (void)height;
    return false;
  }
  // The same for the area (x, y, width, height) in screen pixels, from the bottom left. A
  // device that cannot cut an area saves the picture through capture() with its size.
  virtual bool captureArea(const std::string& file, int x, int y, int width, int height) {
    (void)x, (void)y;
    return capture(file, width, height);
  }
  virtual std::string dataFolder() { return ""; }
  // A list passed by link: `fragment` is the part after '#' of the game's own address
  // ("pack=…"). The device turns it into a link to the game wherever it runs, shares it
  // (its share sheet, else the clipboard) or shows it as a QR code in the screen object
  // named `object`.
  virtual void shareLink(const std::string& subject, const std::string& text,
                         const std::string& fragment) {
    (void)subject, (void)text, (void)fragment;
  }
  virtual void showCode(const std::string& object, const std::string& fragment) {
    (void)object, (void)fragment;
  }
  // The fragment of the link the game was opened with ("" for none), kept until the game
  // has dealt with it; then the device clears it, so that a reload does not bring it back.
  virtual std::string openedFragment() { return ""; }
  virtual void clearOpenedFragment() {}
  // Speech: the device's own voices read a text aloud; nothing is sent anywhere. `language`
  // is a BCP 47 tag ("de-AT", "ru"). speak() replaces whatever was being read.
  virtual bool canSpeak(const std::string& language) {
    (void)language;
    return false;
  }
  virtual void speak(const std::string& text, const std::string& language) {
    (void)text, (void)language;
  }
  virtual void stopSpeaking() {}
  // Still reading what speak() was given (false once it has read it all or was stopped).
  virtual bool speaking() { return false; }
  // Network
  virtual Reachability reachability() { return Reachability::None; }
  // Sends a form and returns the request's number, from 1 (0: this device cannot send).
  // The answer comes later, never within the frame of the call: answer() gives it once it
  // has come, and only once.
  virtual int32_t post(const std::string& url, const std::string& contentType,
                       const std::string& body) {
    (void)url, (void)contentType, (void)body;
    return 0;
  }
  virtual std::optional<int32_t> answer(int32_t request) {
    (void)request;
    return std::nullopt;
  }
  // Links, toast, display, app
  virtual void openUrl(const std::string& url) { (void)url; }
  virtual void toast(const std::string& text, double seconds, const std::string& position) {
    (void)text, (void)seconds, (void)position;
  }
  virtual void keepAwake() {}
  virtual void quit() {}
  virtual void setFrameRate(int fps) { (void)fps; }
  virtual void screenLoaded(int index) { (void)index; }
  virtual void playSound(const std::string& source, const std::string& clip) {
    (void)source, (void)clip;
  }
  // System
  virtual std::string systemLanguage() { return "en"; }
  virtual LocalDateTime localDateTime() { return {}; }
  virtual void log(const std::string& text) { (void)text; }
};

}  // namespace pelunix
