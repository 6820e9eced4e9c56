#include "platform/engine.h"

#include <vector>

#include "platform/utf8.h"

namespace pelunix {

Engine::Engine(PreferenceStore& prefs, Device& device, uint64_t seed)
    : prefs_(prefs), device_(device), random_(seed) {}

Engine::~Engine() {
  scene_.reset();
  prefs_.flush();
}

void Engine::addScreen(int index, ScreenBuilder builder) {
  screens_[index] = std::move(builder);
}

void Engine::setTargetFrameRate(int fps) {
  if (fps <= 0 || fps == targetFps_) return;
  targetFps_ = fps;
  device_.setFrameRate(fps);
}

void Engine::launch(int index) {
  firstFrame_ = true;
  build(index);
  prefs_.commit();  // what the screen's awake wrote, and the store's lock, wait for no frame
}

bool Engine::loadScreen(int index) {
  if (!hasScreen(index)) return false;
  if (!pendingLoad_) pendingLoad_ = index;  // the first load asked for wins
  return true;
}

void Engine::build(int index) {
  // Tearing down the old screen destroys its components, which drops their callbacks.
  scene_.reset();
  scheduler_.clear();
  endOfFrame_.clear();
  auto it = screens_.find(index);
  if (it == screens_.end()) return;
  scene_ = std::make_unique<Scene>(*this, index);
  it->second(*scene_);
  device_.screenLoaded(index);
  scene_->awakeActive();
}

template <class F>
void Engine::eachActive(F&& fn) {
  if (!scene_) return;
  // Snapshot: components added during this pass wait for the next one. Destruction is
  // deferred to the end of the frame, so every pointer stays valid through the pass.
  const std::vector<Component*> list = scene_->components();
  for (Component* c : list) {
    if (c->object().destroyed() || !c->object().activeInHierarchy()) continue;
    fn(*c);
  }
}

void Engine::frame(double realSeconds) {
  if (!scene_) return;
  ++frames_;
  if (firstFrame_) {
    firstFrame_ = false;  // the first frame of a launch runs at the launch's clock
    gameDelta_ = 0;
  } else {
    gameDelta_ = realSeconds * kTimeScale;
    gameTime_ += gameDelta_;
    realTime_ += realSeconds;
  }
  Scene* scene = scene_.get();

  // Physics steps: as many as this frame's game time holds.
  physicsAccumulator_ += gameDelta_;
  while (physicsAccumulator_ + 1e-9 >= kFixedStep) {
    physicsAccumulator_ -= kFixedStep;
    eachActive([](Component& c) {
      if (c.started_) c.fixedUpdate();
    });
  }
  // Starts, then updates, due callbacks and late updates.
  eachActive([](Component& c) {
    if (!c.awoken_) {
      c.awoken_ = true;
      c.awake();
    }
    if (!c.started_) {
      c.started_ = true;
      c.start();
    }
  });
  eachActive([](Component& c) {
    if (c.started_) c.update();
  });
  scheduler_.runDue(gameTime_);
  eachActive([](Component& c) {
    if (c.started_) c.lateUpdate();
  });

  // End of frame.
  auto routines = std::move(endOfFrame_);
  endOfFrame_.clear();
  for (auto& fn : routines) fn();
  if (scene_.get() == scene) scene->flushDestroyed();
  input_.backPressed = false;
  if (pendingLoad_ && !(holdLoad_ && holdLoad_(*pendingLoad_))) {
    const int index = *pendingLoad_;
    pendingLoad_.reset();
    build(index);
  }
  prefs_.commit();
}

void Engine::pause(bool paused) {
  eachActive([paused](Component& c) { c.onApplicationPause(paused); });
  prefs_.flush();
}

std::vector<std::string> Engine::press(ScreenObject& button) {
  std::vector<std::string> unknown;
  if (!button.button) return unknown;
  auto handlers = button.button->handlers;  // a handler may rebind the button
  for (const auto& h : handlers)
    if (h.component && !h.component->invoke(h.handler))
      unknown.push_back(std::string(h.component->typeName()) + "." + h.handler);
  // What a press wrote is stored at once, not at the end of the next frame: a store shared
  // with another copy of the game is not held locked while the game waits, and a closed
  // page loses no acknowledged change.
  prefs_.commit();
  return unknown;
}

bool Engine::type(ScreenObject& input, std::string_view text) {
  if (!input.input) return false;
  const size_t most = input.input->maxLength;
  input.input->text = firstVisibleCharacters(validUtf8(text), most);
  return visibleCharacterCount(input.input->text) >= most;
}

}  // namespace pelunix
