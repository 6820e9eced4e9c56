#pragma once
// The native preference store: one SQLite file. A file that cannot be opened as a store is
// moved aside (never overwritten) and the game starts on an empty store.
#include <functional>
#include <string>

#include "platform/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pelunix {

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  using Logger = std::function<void(const std::string&)>;
  SqlitePreferenceStore(std::string path, Logger log);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  // Where a damaged file was moved, or "" when the file opened cleanly.
  const std::string& movedAside() const { return movedAside_; }
  bool isOpen() const { return db_ != nullptr; }

 protected:
  void persist(const std::vector<Change>& changes) override;

 private:
  bool open();
  bool loadAll();
  void close();
  void moveAside(const std::string& why);

  std::string path_;
  Logger log_;
  std::string movedAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
};

}  // namespace pelunix
