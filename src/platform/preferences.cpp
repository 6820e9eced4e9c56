#include "platform/preferences.h"

#include <algorithm>
#include <set>

#include "platform/utf8.h"

namespace pelunix {

std::optional<PrefValue> PreferenceStore::find(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

int32_t PreferenceStore::getInt(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  if (const auto* v = std::get_if<int32_t>(&it->second)) return *v;
  return 0;
}

std::string PreferenceStore::getString(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return {};
  if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
  return {};
}

void PreferenceStore::setInt(std::string_view key, int32_t value) {
  values_.insert_or_assign(std::string(key), PrefValue{value});
  record(key, PrefValue{value});
}

void PreferenceStore::setString(std::string_view key, std::string value) {
  // Made valid before both copies are taken, so the map and the backend get the same text.
  if (!isValidUtf8(value)) value = validUtf8(value);
  values_.insert_or_assign(std::string(key), PrefValue{value});
  record(key, PrefValue{std::move(value)});
}

void PreferenceStore::remove(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  // Recorded even when the map has no such key.
  record(key, std::nullopt);
}

void PreferenceStore::record(std::string_view key, std::optional<PrefValue> value) {
  freshWrites_ = true;
  // Keep one entry per key: the last write wins, in the order of first touch.
  if (auto at = pendingAt_.find(key); at != pendingAt_.end()) {
    pending_[at->second].value = std::move(value);
  } else {
    pendingAt_.emplace(std::string(key), pending_.size());
    pending_.push_back({std::string(key), std::move(value)});
  }
}

void PreferenceStore::refreshFamily(std::string_view prefix, std::string_view mark) {
  if (std::find(refreshed_.begin(), refreshed_.end(), prefix) != refreshed_.end()) return;
  refreshed_.emplace_back(prefix);
  auto rows = reread(prefix, mark);
  if (!rows) return;
  // Every key of the family that the medium no longer holds goes, unless written here.
  std::set<std::string, std::less<>> gone;
  for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.starts_with(prefix);
       ++it)
    gone.insert(it->first);
  if (values_.count(mark)) gone.emplace(mark);
  for (auto& [key, value] : *rows) {
    gone.erase(key);
    changedElsewhere(key, std::move(value));
  }
  for (const auto& key : gone) changedElsewhere(key, std::nullopt);
}

void PreferenceStore::changedElsewhere(const std::string& key, std::optional<PrefValue> value) {
  if (pendingAt_.count(key)) return;
  if (!value) {
    values_.erase(key);
    return;
  }
  seed(key, std::move(*value));
}

void PreferenceStore::commit(bool now) {
  // A disk gets room without the game doing anything: waiting writes are tried every so
  // many frames even when nothing new was written.
  constexpr int kRetryEvery = 120;
  refreshed_.clear();
  if (pending_.empty() ||
      (refused_ && !now && !freshWrites_ && ++commitsSinceRetry_ < kRetryEvery)) {
    idle();
    return;
  }
  commitsSinceRetry_ = 0;
  freshWrites_ = false;
  if (persist(pending_)) {
    pending_.clear();
    pendingAt_.clear();
    refused_ = false;
    return;
  }
  if (!refused_ && tellNotSavedYet_) tellNotSavedYet_();
  refused_ = true;
}

void PreferenceStore::changesNotKept() {
  // Without a callback the flag stays unset, so one registered later still hears of the next
  // failure.
  if (toldNotKept_ || !tellNotKept_) return;
  toldNotKept_ = true;
  tellNotKept_();
}

bool PreferenceStore::seed(std::string key, PrefValue value) {
  // Whatever the medium held, the game only ever sees valid text of a length it could make.
  if (auto* s = std::get_if<std::string>(&value)) {
    if (s->size() > kLongestStoredText) {
      values_.erase(key);
      return false;
    }
    if (!isValidUtf8(*s)) *s = validUtf8(*s);
  }
  values_.insert_or_assign(std::move(key), std::move(value));
  return true;
}

}  // namespace pelunix
