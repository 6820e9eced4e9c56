/*
 * Serves reads from a map in memory and queues writes for the backend. The setters and remove()
 * change the map at once, so a read in the same frame sees the new value, and record the change in
 * pending_ until commit() hands it to persist(). seed() fills the map alone, so values loaded at
 * opening are not queued to be written back.
 */
#include "platform/preferences.h"

#include <algorithm>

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
  // Keep one entry per key: the last write wins, in the order of first touch.
  auto it =
      std::find_if(pending_.begin(), pending_.end(), [&](const Change& c) { return c.key == key; });
  // Setting a=1, b=2, a=3 in one frame leaves a=3, b=2.
  if (it != pending_.end()) {
    it->value = std::move(value);
  } else {
    pending_.push_back({std::string(key), std::move(value)});
  }
}

void PreferenceStore::commit() {
  if (pending_.empty()) return;
  persist(pending_);
  // persist() reports no result, so changes it could not write are dropped here and not offered
  // again.
  pending_.clear();
}

void PreferenceStore::changesNotKept() {
  // Without a callback the flag stays unset, so one registered later still hears of the next
  // failure.
  if (toldNotKept_ || !tellNotKept_) return;
  toldNotKept_ = true;
  tellNotKept_();
}

void PreferenceStore::seed(std::string key, PrefValue value) {
  // Whatever the medium held, the game only ever sees valid text.
  if (auto* s = std::get_if<std::string>(&value); s && !isValidUtf8(*s)) *s = validUtf8(*s);
  values_.insert_or_assign(std::move(key), std::move(value));
}

}  // namespace pelunix
