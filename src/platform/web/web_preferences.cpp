/*
 * Turns typed preferences into tagged text and back, and mirrors the backend's namespaced entries
 * in stored_. The constructor seeds the base store from the backend, persist() writes a frame of
 * changes out, and the two backend notices bring another tab's edits in through
 * changedElsewhere(). These paths and reread() keep stored_ in step with the backend, because
 * persist() takes the old texts for a rollback from that map.
 */
#include "platform/web/web_preferences.h"

#include <charconv>
#include <cstdint>

namespace pelunix {

std::string encodePref(const PrefValue& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) return "i:" + std::to_string(*i);
  return "s:" + std::get<std::string>(value);
}

std::optional<PrefValue> decodePref(std::string_view text) {
  // The shortest text accepted is a tag and its colon: "s:" decodes to an empty string, while "i:"
  // has no digits and is refused below.
  if (text.size() < 2 || text[1] != ':') return std::nullopt;
  const std::string_view body = text.substr(2);
  if (text[0] == 's') return PrefValue{std::string(body)};
  if (text[0] != 'i' || body.empty()) return std::nullopt;
  int32_t v = 0;
  const char* end = body.data() + body.size();
  auto [ptr, ec] = std::from_chars(body.data(), end, v);
  // from_chars stops at the first character it can't use, so "i:12x" leaves ptr short of end, and
  // "i:3000000000" sets ec because it overflows int32_t. Both count as damaged.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return PrefValue{v};
}

WebPreferenceStore::WebPreferenceStore(StringStore& backend, Logger log)
    : backend_(backend), log_(std::move(log)) {
  for (auto& [key, text] : backend_.all()) {
    if (!key.starts_with(kStoreNamespace)) continue;
    // A damaged entry reads as missing; it is left alone until the game writes that key.
    auto v = decodePref(text);
    if (v && !seed(key.substr(kStoreNamespace.size()), std::move(*v)) && log_)
      log_("preference too long to be the game's, dropped: " + key + " (" +
           std::to_string(text.size()) + " bytes)");
    // The raw text is kept even when it did not decode or was not seeded, so a rollback can put
    // back exactly what the backend held.
    stored_.insert_or_assign(key, std::move(text));
  }
}

void WebPreferenceStore::changedInBackend(const std::string& key,
                                          const std::optional<std::string>& text) {
  if (!key.starts_with(kStoreNamespace)) return;
  if (text) {
    stored_.insert_or_assign(key, *text);
  } else {
    stored_.erase(key);
  }
  // A text that does not decode is passed on like a removal, though stored_ keeps it as it is.
  changedElsewhere(key.substr(kStoreNamespace.size()), text ? decodePref(*text) : std::nullopt);
}

void WebPreferenceStore::clearedInBackend() {
  auto was = std::move(stored_);
  stored_.clear();
  for (const auto& [key, text] : was)
    changedElsewhere(key.substr(kStoreNamespace.size()), std::nullopt);
}

std::optional<PreferenceStore::Rows> WebPreferenceStore::reread(std::string_view prefix,
                                                                std::string_view mark) {
  const std::string from = std::string(kStoreNamespace) + std::string(prefix);
  const std::string markKey = std::string(kStoreNamespace) + std::string(mark);
  // The read comes before any erasing, so a failed one leaves stored_ untouched.
  auto fresh = backend_.matching(from, markKey);
  if (!fresh) return std::nullopt;
  // What is known of the family goes, and what the store holds now comes in its place.
  for (auto it = stored_.lower_bound(from); it != stored_.end() && it->first.starts_with(from);)
    it = stored_.erase(it);
  stored_.erase(markKey);
  Rows out;
  for (auto& [key, text] : *fresh) {
    if (auto v = decodePref(text))
      out.emplace_back(key.substr(kStoreNamespace.size()), std::move(*v));
    stored_.insert_or_assign(key, std::move(text));
  }
  return out;
}

bool WebPreferenceStore::persist(const std::vector<Change>& changes) {
  // What the frame replaced, in write order, to put back if a write does not fit.
  std::vector<std::pair<std::string, std::optional<std::string>>> before;
  bool full = false;
  for (const auto& c : changes) {
    std::string key = std::string(kStoreNamespace) + c.key;
    auto it = stored_.find(key);
    std::optional<std::string> old;
    if (it != stored_.end()) old = it->second;
    if (!c.value) {
      backend_.remove(key);
      stored_.erase(key);
    } else {
      std::string text = encodePref(*c.value);
      if (!backend_.set(key, text)) {
        full = true;
        // The refused key is not in `before`: set() left its old value in place and stored_ was
        // not changed for it.
        break;
      }
      stored_.insert_or_assign(key, std::move(text));
    }
    before.emplace_back(std::move(key), std::move(old));
  }
  if (!full) return true;
  // Undone newest first, so a key written twice in one frame, A to B to C, goes back to B and then
  // to A.
  for (auto it = before.rbegin(); it != before.rend(); ++it) {
    const auto& [key, old] = *it;
    // The new value goes first, so the old one fits where it fitted before.
    backend_.remove(key);
    stored_.erase(key);
    if (old && backend_.set(key, *old)) stored_.insert_or_assign(key, *old);
  }
  return false;
}

}  // namespace pelunix
