#pragma once
// The browser's preference store: every key lives in a flat string store (localStorage in
// the page) under "pelunix:" with a type tag on its value, "i:42" or "s:Ana". Everything is
// read once when the store opens; each frame's writes go back through persist().
#include <functional>
#include <map>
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
  // What the store holds now under keys that start with `prefix`, and under `key`; nothing
  // when it cannot be read now.
  virtual std::optional<std::vector<std::pair<std::string, std::string>>> matching(
      const std::string& prefix, const std::string& key) {
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& item : all())
      if (item.first.starts_with(prefix) || item.first == key) out.push_back(std::move(item));
    return out;
  }
};

inline constexpr std::string_view kStoreNamespace = "pelunix:";

std::string encodePref(const PrefValue& value);
// A stored text back to a value; nothing for a damaged or foreign text.
std::optional<PrefValue> decodePref(std::string_view text);

class WebPreferenceStore final : public PreferenceStore {
 public:
  using Logger = std::function<void(const std::string&)>;
  // A frame whose writes do not fit is undone, so the store holds each frame whole or not at
  // all, and waits for the next commit (whenNotSavedYet tells the player).
  explicit WebPreferenceStore(StringStore& backend, Logger log = nullptr);

  // Another tab changed `key` (the full key, namespace included) to `text`, or removed it
  // (nothing); the page tells this through its storage events.
  void changedInBackend(const std::string& key, const std::optional<std::string>& text);
  // Another tab cleared the whole store.
  void clearedInBackend();

 protected:
  bool persist(const std::vector<Change>& changes) override;
  std::optional<Rows> reread(std::string_view prefix, std::string_view mark) override;

 private:
  StringStore& backend_;
  Logger log_;
  // What the backend holds under the namespace, as stored: what a failed frame goes back to.
  std::map<std::string, std::string, std::less<>> stored_;
};

}  // namespace pelunix
