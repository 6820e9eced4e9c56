#include "platform/web/web_preferences.h"

#include <charconv>
#include <cstdint>

namespace pelunix {

std::string encodePref(const PrefValue& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) return "i:" + std::to_string(*i);
  return "s:" + std::get<std::string>(value);
}

std::optional<PrefValue> decodePref(std::string_view text) {
  if (text.size() < 2 || text[1] != ':') return std::nullopt;
  const std::string_view body = text.substr(2);
  if (text[0] == 's') return PrefValue{std::string(body)};
  if (text[0] != 'i' || body.empty()) return std::nullopt;
  int32_t v = 0;
  const char* end = body.data() + body.size();
  auto [ptr, ec] = std::from_chars(body.data(), end, v);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return PrefValue{v};
}

WebPreferenceStore::WebPreferenceStore(StringStore& backend, std::function<void()> onFull)
    : backend_(backend), onFull_(std::move(onFull)) {
  for (auto& [key, text] : backend_.all()) {
    if (!key.starts_with(kStoreNamespace)) continue;
    // A damaged entry reads as missing; it is left alone until the game writes that key.
    if (auto v = decodePref(text)) seed(key.substr(kStoreNamespace.size()), std::move(*v));
  }
}

void WebPreferenceStore::persist(const std::vector<Change>& changes) {
  bool full = false;
  for (const auto& c : changes) {
    const std::string key = std::string(kStoreNamespace) + c.key;
    if (!c.value) {
      backend_.remove(key);
    } else if (!backend_.set(key, encodePref(*c.value))) {
      full = true;
    }
  }
  if (full && onFull_) onFull_();
}

}  // namespace pelunix
