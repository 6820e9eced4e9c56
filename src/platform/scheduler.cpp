#include "platform/scheduler.h"

#include <algorithm>

namespace pelunix {

namespace {
constexpr double kEpsilon = 1e-7;
}

void Scheduler::add(Component* owner, double due, double period, std::function<void()> fn) {
  entries_.push_back({owner, due, period, nextSeq_++, std::move(fn)});
}

void Scheduler::cancelAll(const Component* owner) {
  for (auto& e : entries_)
    if (e.owner == owner) e.dead = true;
  if (!running_) std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

size_t Scheduler::pending() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

void Scheduler::runDue(double now) {
  // Pick the due entries by (due, seq); entries added meanwhile are not among them.
  std::vector<std::pair<double, uint64_t>> due;
  for (const auto& e : entries_)
    if (!e.dead && e.due <= now + kEpsilon) due.emplace_back(e.due, e.seq);
  if (due.empty()) return;
  std::sort(due.begin(), due.end());
  running_ = true;
  for (const auto& [when, seq] : due) {
    // entries_ stays in seq order: appends only, erasures keep the order.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), seq,
                               [](const Entry& e, uint64_t s) { return e.seq < s; });
    if (it == entries_.end() || it->seq != seq || it->dead) continue;
    std::function<void()> fn = it->fn;  // the vector may grow while fn runs
    if (it->period > 0) {
      it->due += it->period;
      if (it->due <= now + kEpsilon) it->due = now + it->period;
    } else {
      it->dead = true;
    }
    fn();
  }
  running_ = false;
  std::erase_if(entries_, [](const Entry& e) { return e.dead; });
}

}  // namespace pelunix
