#pragma once
// The preference store: 32-bit ints and strings by key. Reads come from memory; writes are
// collected and handed to the backend once per frame by commit(), so a write is stored by the
// end of the frame in which it happened. A frame the medium refuses (a full disk, a full
// quota) stays pending, in order, and goes with the next commit, so what is stored is always
// a whole prefix of the game's frames.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace pelunix {

using PrefValue = std::variant<int32_t, std::string>;

// The longest stored text the game reads, in bytes: far beyond anything its inputs let a
// player type (a value this long was put there by something else, and is dropped at open).
inline constexpr size_t kLongestStoredText = 64 * 1024;

class PreferenceStore {
 public:
  struct Change {
    std::string key;
    std::optional<PrefValue> value;  // nullopt: removed
  };
  // Stored keys with their values, as a medium hands them over.
  using Rows = std::vector<std::pair<std::string, PrefValue>>;

  virtual ~PreferenceStore() = default;

  // A missing key, or a key holding the other type, reads as 0 or "".
  int32_t getInt(std::string_view key) const;
  std::string getString(std::string_view key) const;
  std::optional<PrefValue> find(std::string_view key) const;
  bool has(std::string_view key) const { return find(key).has_value(); }

  void setInt(std::string_view key, int32_t value);
  void setString(std::string_view key, std::string value);
  void remove(std::string_view key);

  // Before an append picks a slot number: the keys that start with `prefix`, and `mark`,
  // are read again from the medium, so another copy of the game on the same store (a
  // second tab, a second process) is never written over. Once a frame per prefix; what
  // this copy wrote and has not stored yet stays as it is. A native store holds the file's
  // write lock from here to the end of the frame.
  void refreshFamily(std::string_view prefix, std::string_view mark);

  // Hands the writes since the last commit to the backend. After a refusal the waiting writes
  // go again with the next frame that writes, and now and then without one.
  void commit() { commit(false); }
  // The same, trying writes that wait after a refusal at once (the app goes to the
  // background, the store closes).
  void flush() { commit(true); }
  bool dirty() const { return !pending_.empty(); }
  const std::map<std::string, PrefValue, std::less<>>& all() const { return values_; }

  // `tell` runs once, the first time the medium cannot keep a frame's writes (a store that
  // cannot be written): the front end tells the player that changes will not be kept.
  void whenChangesNotKept(std::function<void()> tell) { tellNotKept_ = std::move(tell); }
  // `tell` runs when the medium refuses a frame for now: its writes wait and are tried again.
  // Once for each run of refusals (a frame that is stored ends the run).
  void whenNotSavedYet(std::function<void()> tell) { tellNotSavedYet_ = std::move(tell); }
  // Whether writes are waiting after a refusal.
  bool waiting() const { return refused_; }

 protected:
  // Called by a backend with what it holds. Here, and in setString, text that is not valid
  // UTF-8 is made valid (U+FFFD), so no reader meets raw bytes. False when the value is a
  // text longer than kLongestStoredText: it is dropped (the backend says so in its log).
  bool seed(std::string key, PrefValue value);
  // Writes one frame's changes durably; the changes are in write order, last write per key.
  // False when the medium refused them and holds none of them: they are tried again.
  virtual bool persist(const std::vector<Change>& changes) = 0;
  // Called by a backend for every frame whose writes it could not keep.
  void changesNotKept();
  // What the medium holds now for the keys that start with `prefix` and for `mark`, or
  // nothing when it cannot say (memory stays as it is).
  virtual std::optional<Rows> reread(std::string_view /*prefix*/, std::string_view /*mark*/) {
    return std::nullopt;
  }
  // The end of a frame that had nothing to write: a backend lets go of what reread took.
  virtual void idle() {}
  // A key another copy of the game changed in the medium (nothing: removed). Memory takes
  // it, unless this copy wrote the key and has not stored it yet.
  void changedElsewhere(const std::string& key, std::optional<PrefValue> value);

 private:
  void commit(bool now);
  void record(std::string_view key, std::optional<PrefValue> value);

  std::map<std::string, PrefValue, std::less<>> values_;
  std::vector<Change> pending_;
  std::map<std::string, size_t, std::less<>> pendingAt_;  // key -> its place in pending_
  std::vector<std::string> refreshed_;                    // the prefixes read again this frame
  std::function<void()> tellNotKept_;
  bool toldNotKept_ = false;
  std::function<void()> tellNotSavedYet_;
  bool refused_ = false;      // the pending writes were refused
  bool freshWrites_ = false;  // written since that refusal
  int commitsSinceRetry_ = 0;
};

// Keeps everything in memory: the simulator's default and the tests' store.
class MemoryPreferenceStore final : public PreferenceStore {
 protected:
  bool persist(const std::vector<Change>&) override { return true; }
};

}  // namespace pelunix
