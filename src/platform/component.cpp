/*
 * Gives components their handler lookup, their access to engine services and their timers. Buttons
 * reach a handler by name through invoke, which scans the table from handlers(). Timers are
 * registered under the component's own address, so cancelAll and the destructor can drop them
 * together.
 */
#include "platform/component.h"

#include "platform/engine.h"

namespace pelunix {

// The empty body leaves object_, engine_ and both lifecycle flags at their defaults, so a copy
// runs its own awake and start.
Component::Component(const Component&) {}

Component::~Component() {
  if (engine_) engine_->scheduler().cancelAll(this);
}

bool Component::hasHandler(std::string_view name) const {
  for (const auto& h : handlers())
    if (h.name == name) return true;
  return false;
}

bool Component::invoke(std::string_view name) {
  for (const auto& h : handlers()) {
    if (h.name == name) {
      h.call(*this);
      return true;
    }
  }
  return false;
}

Scene& Component::scene() const {
  return *object_->scene();
}
PreferenceStore& Component::prefs() const {
  return engine_->prefs();
}
Device& Component::device() const {
  return engine_->device();
}
Random& Component::random() const {
  return engine_->random();
}
float Component::deltaTime() const {
  return engine_->deltaTime();
}
double Component::time() const {
  return engine_->time();
}
double Component::runTime() const {
  return engine_->realTime();
}
void Component::log(const std::string& text) const {
  engine_->device().log(text);
}

void Component::invokeAfter(double delay, std::function<void()> fn) {
  // Delays count game-clock seconds: at kTimeScale 2, a delay of 8 takes 4 real seconds.
  engine_->scheduler().add(this, engine_->time() + delay, 0, std::move(fn));
}

void Component::invokeRepeating(double first, double period, std::function<void()> fn) {
  engine_->scheduler().add(this, engine_->time() + first, period > 0 ? period : 1e-3,
                           std::move(fn));
}

void Component::cancelAll() {
  engine_->scheduler().cancelAll(this);
}

}  // namespace pelunix
