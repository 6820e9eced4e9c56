#pragma once
// A small screen built by the test around one service, on a phone that remembers what the
// game asked of it, with a date, a language and a connection the test sets.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "screen_driver.h"

namespace pelunix::testing {

struct ServicePhone : Device {
  std::string language = "en";
  LocalDateTime now;  // 2026-01-01, a Thursday
  Reachability net = Reachability::Wifi;
  bool gyroscope = false;
  bool gyroscopeTurnsOn = true;

  std::vector<Notification> pending;  // what would fire, as the scheduler keeps it
  std::vector<Notification> sent;
  int cancels = 0;
  struct Shared {
    std::string file, subject, text;
  };
  std::vector<Shared> shares, textShares;
  struct Picture {
    std::string file;
    int x, y, width, height;
  };
  std::vector<Picture> pictures;
  struct Post {
    std::string url, contentType, body;
  };
  std::vector<Post> posts;
  std::vector<std::string> opened, logs;
  int gyroEnables = 0;
  bool gyroOn = false;
  Vec3 attitude;

  std::string systemLanguage() override { return language; }
  LocalDateTime localDateTime() override { return now; }
  Reachability reachability() override { return net; }
  void cancelAllNotifications() override {
    ++cancels;
    pending.clear();
  }
  void sendNotification(const Notification& n) override {
    sent.push_back(n);
    pending.push_back(n);
  }
  void share(const std::string& f, const std::string& s, const std::string& t) override {
    shares.push_back({f, s, t});
  }
  void shareText(const std::string& h, const std::string& s, const std::string& t) override {
    textShares.push_back({h, s, t});
  }
  bool captureArea(const std::string& f, int x, int y, int w, int h) override {
    pictures.push_back({f, x, y, w, h});
    return true;
  }
  std::string dataFolder() override { return "/data/pelunix"; }
  void post(const std::string& u, const std::string& c, const std::string& b) override {
    posts.push_back({u, c, b});
  }
  void openUrl(const std::string& u) override { opened.push_back(u); }
  void log(const std::string& t) override { logs.push_back(t); }
  bool hasGyroscope() override { return gyroscope; }
  void enableGyroscope(bool on) override {
    ++gyroEnables;
    gyroOn = on && gyroscopeTurnsOn;
  }
  bool gyroscopeOn() override { return gyroOn; }
  Vec3 gyroAttitude() override { return attitude; }
};

struct ServiceRig : ScreenDriver<ServiceRig> {
  static constexpr int kScreen = 1;
  MemoryPreferenceStore store;
  ServicePhone phone;
  std::unique_ptr<Engine> engine;
  std::function<void(Scene&)> build;

  explicit ServiceRig(std::function<void(Scene&)> builder) : build(std::move(builder)) {}

  // Launches the screen afresh on the same store, as a new app run does.
  void launch() {
    engine.reset();
    engine = std::make_unique<Engine>(store, phone, 1);
    engine->addScreen(kScreen, build);
    engine->launch(kScreen);
    frames(1);
  }
  template <class T>
  T& component() {
    T* c = engine->scene()->findComponent<T>();
    if (!c) throw std::runtime_error("no component");
    return *c;
  }
};

}  // namespace pelunix::testing
