#pragma once
// The browser's preference store: every key lives in a flat string store (localStorage in
// the page) under "pelunix:" with a type tag on its value, "i:42" or "s:Ana". Everything is
// read once when the store opens; each frame's writes go back through persist().
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/preferences.h"

namespace pelunix {

// The flat string store underneath: localStorage, or a map in tests.
class StringStore {
 public:
  virtual ~StringStore() = default;
  virtual std::vector<std::pair<std::string, std::string>> all() = 0;
  // False when the store refused the write (its quota is full); the old value stays.
  virtual bool set(const std::string& key, const std::string& value) = 0;
  virtual void remove(const std::string& key) = 0;
};

inline constexpr std::string_view kStoreNamespace = "pelunix:";

std::string encodePref(const PrefValue& value);
// A stored text back to a value; nothing for a damaged or foreign text.
std::optional<PrefValue> decodePref(std::string_view text);

class WebPreferenceStore final : public PreferenceStore {
 public:
  // `onFull` runs once per frame in which a write did not fit.
  WebPreferenceStore(StringStore& backend, std::function<void()> onFull);

 protected:
  void persist(const std::vector<Change>& changes) override;

 private:
  StringStore& backend_;
  std::function<void()> onFull_;
};

}  // namespace pelunix
