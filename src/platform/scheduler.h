#pragma once
// Callbacks on the game clock, each owned by a component.
#include <cstdint>
#include <functional>
#include <vector>

namespace pelunix {

class Component;

class Scheduler {
 public:
  void add(Component* owner, double due, double period, std::function<void()> fn);
  void cancelAll(const Component* owner);
  // Runs every callback due at `now`, earliest first; a repeating one runs at most once
  // a call. Callbacks scheduled while running wait for the next call.
  void runDue(double now);
  size_t pending() const;
  // Visits the owner of every pending callback.
  template <class F>
  void forEachOwner(F&& fn) const {
    for (const auto& e : entries_)
      if (!e.dead) fn(*e.owner);
  }
  void clear() { entries_.clear(); }

 private:
  struct Entry {
    Component* owner;
    double due;
    double period;  // <= 0: one-shot
    uint64_t seq;
    std::function<void()> fn;
    bool dead = false;
  };
  std::vector<Entry> entries_;
  uint64_t nextSeq_ = 0;
  bool running_ = false;
};

}  // namespace pelunix
