#pragma once
// The browser's device services: each call goes to the page's device module
// (web/js/device.js) through the functions of web/wasm/device_library.js.
#include <map>
#include <string>

#include "platform/device.h"

namespace pelunix {

class ViewFeed;

class WebDevice final : public Device {
 public:
  explicit WebDevice(ViewFeed& feed) : feed_(feed) {}

  std::string language = "en";  // navigator.languages[0], kept up to date by the page
  Vec3 attitude;                // the last gyroscope reading, in degrees
  std::string fragment;         // of the link the page was opened with, made plain by the page

  void vibrate(int32_t ms) override;
  void vibratePattern(const std::vector<int64_t>& pattern, int repeat) override;
  void enableGyroscope(bool on) override;
  Vec3 gyroAttitude() override { return attitude; }
  void cancelAllNotifications() override;
  void sendNotification(const Notification& n) override;
  void share(const std::string& file, const std::string& subject, const std::string& text) override;
  void shareText(const std::string& headline, const std::string& subject,
                 const std::string& text) override;
  bool capture(const std::string& file, int width, int height) override;
  bool captureArea(const std::string& file, int x, int y, int width, int height) override;
  bool hasGyroscope() override;
  bool gyroscopeOn() override;
  std::string dataFolder() override { return "/opfs"; }
  void shareLink(const std::string& subject, const std::string& text,
                 const std::string& fragment) override;
  void showCode(const std::string& object, const std::string& fragment) override;
  std::string openedFragment() override { return fragment; }
  void clearOpenedFragment() override;
  Reachability reachability() override;
  int32_t post(const std::string& url, const std::string& contentType,
               const std::string& body) override;
  std::optional<int32_t> answer(int32_t request) override;
  // The page heard back for post `request` (pelunix_post_answer); the game takes it at its
  // next look.
  void answered(int32_t request, int32_t status);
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
  bool speaking() override;
  std::string systemLanguage() override { return language; }
  LocalDateTime localDateTime() override;
  void log(const std::string& text) override;

 private:
  ViewFeed& feed_;
  int32_t lastPost_ = 0;
  std::map<int32_t, int32_t> answers_;
};

}  // namespace pelunix
