#pragma once
// The simulator's device: records what the game asked for, as JSON event lines.
#include <functional>
#include <string>
#include <vector>

#include "platform/device.h"

namespace pelunix::sim {

class RecordingDevice : public Device {
 public:
  std::vector<std::string> takeEvents();

  std::string language = "en";
  Reachability net = Reachability::Wifi;
  std::string fragment;  // of the link the game was opened with (the script's `link`)
  LocalDateTime clockBase;
  double clockBaseRealTime = 0;
  std::function<double()> realTime;  // the running app's run time

  void vibrate(int32_t ms) override;
  void vibratePattern(const std::vector<int64_t>& pattern, int repeat) override;
  void cancelAllNotifications() override;
  void sendNotification(const Notification& n) override;
  void share(const std::string& file, const std::string& subject, const std::string& text) override;
  void shareText(const std::string& headline, const std::string& subject,
                 const std::string& text) override;
  bool capture(const std::string& file, int width, int height) override;
  void shareLink(const std::string& subject, const std::string& text,
                 const std::string& fragment) override;
  void showCode(const std::string& object, const std::string& fragment) override;
  std::string openedFragment() override { return fragment; }
  void clearOpenedFragment() override;
  std::string dataFolder() override { return "/data"; }
  Reachability reachability() override { return net; }
  void post(const std::string& url, const std::string& contentType,
            const std::string& body) override;
  void openUrl(const std::string& url) override;
  void toast(const std::string& text, double seconds, const std::string& position) override;
  void keepAwake() override;
  void quit() override;
  void setFrameRate(int fps) override;
  void screenLoaded(int index) override;
  void playSound(const std::string& source, const std::string& clip) override;
  std::string systemLanguage() override { return language; }
  LocalDateTime localDateTime() override;
  void log(const std::string& text) override;

  bool quitRequested = false;

 private:
  std::vector<std::string> events_;
};

}  // namespace pelunix::sim
