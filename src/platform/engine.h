#pragma once
// The frame loop: screens by index, clocks, physics steps, the lifecycle of components,
// scheduled callbacks, input, and the end-of-frame work (destroys, the store's commit, a
// pending screen load).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/input.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/scheduler.h"

namespace pelunix {

class Engine {
 public:
  using ScreenBuilder = std::function<void(Scene&)>;

  static constexpr double kTimeScale = 2.0;   // the game clock runs at twice real time
  static constexpr double kFixedStep = 0.02;  // physics step, game-clock seconds
  static constexpr int kDefaultFrameRate = 30;

  Engine(PreferenceStore& prefs, Device& device, uint64_t seed);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  void addScreen(int index, ScreenBuilder builder);
  bool hasScreen(int index) const { return screens_.count(index) != 0; }

  // Builds screen `index` at once (the app's launch).
  void launch(int index);
  // Asks for screen `index` at the end of the current frame. Returns false for an
  // unknown index.
  bool loadScreen(int index);
  // While `held(index)` says so, a load asked for waits at the end of each frame instead of
  // building the screen (the web app holds a game until its language's prompts are in).
  void holdLoadsWhile(std::function<bool(int index)> held) { holdLoad_ = std::move(held); }
  // One frame of `realSeconds` of real time.
  void frame(double realSeconds);
  // The app goes to the background (true) or comes back (false).
  void pause(bool paused);

  // Presses a button: its bound handlers run at once. Returns the bound handlers that their
  // component does not have ("Component.Handler"), which a layout never binds.
  std::vector<std::string> press(ScreenObject& button);
  // The player typed `text` into a text input: made valid UTF-8 and cut at the input's
  // length. True when the text fills the input (the player has reached its limit).
  bool type(ScreenObject& input, std::string_view text);

  Scene* scene() const { return scene_.get(); }
  int screenIndex() const { return scene_ ? scene_->index() : -1; }
  PreferenceStore& prefs() const { return prefs_; }
  Device& device() const { return device_; }
  Random& random() { return random_; }
  Scheduler& scheduler() { return scheduler_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }

  double time() const { return gameTime_; }
  float deltaTime() const { return static_cast<float>(gameDelta_); }
  double realTime() const { return realTime_; }  // application run time
  uint64_t frameCount() const { return frames_; }
  int targetFrameRate() const { return targetFps_; }
  void setTargetFrameRate(int fps);

  // Routines that run once at the end of the current frame.
  void atEndOfFrame(std::function<void()> fn) { endOfFrame_.push_back(std::move(fn)); }

 private:
  void build(int index);
  template <class F>
  void eachActive(F&& fn);

  PreferenceStore& prefs_;
  Device& device_;
  Random random_;
  Scheduler scheduler_;
  Input input_;
  std::map<int, ScreenBuilder> screens_;
  std::unique_ptr<Scene> scene_;
  std::optional<int> pendingLoad_;
  std::function<bool(int)> holdLoad_;
  std::vector<std::function<void()>> endOfFrame_;
  double gameTime_ = 0;
  double gameDelta_ = 0;
  double realTime_ = 0;
  double physicsAccumulator_ = 0;
  uint64_t frames_ = 0;
  bool firstFrame_ = true;
  int targetFps_ = kDefaultFrameRate;
};

}  // namespace pelunix
