#pragma once
// The native preference store: one SQLite file. At open the file is checked; a damaged one
// (also one SQLite will not open: cut short, a damaged header, a format it does not know) is
// salvaged row by row, moved aside (never overwritten) and replaced by a fresh file holding
// the salvaged rows. A file that cannot be written (a read-only file or folder) is read
// through a private copy and left as it is: the game plays on with its values, and changes
// last until the game closes. A path that is not a file (a FIFO, a device, a folder) is
// refused at once, and the game keeps its preferences in memory.
#include <functional>
#include <string>
#include <vector>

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
  // Whether writes reach the file.
  bool isOpen() const { return db_ != nullptr; }
  // How many rows of a damaged file were kept.
  size_t salvaged() const { return salvaged_; }

 protected:
  bool persist(const std::vector<Change>& changes) override;
  std::optional<Rows> reread(std::string_view prefix, std::string_view mark) override;
  void idle() override;

 private:
  int openWritable();
  bool healthy();
  bool lockForFrame();
  void replaceDamaged(const std::string& why);
  // Takes what the file holds; a text too long to be the game's is dropped with a log line.
  void seedAll(const Rows& rows);
  void readWithoutWriting();
  bool write(const std::vector<Change>& changes);
  void close();
  bool moveAside(const std::string& why);
  void fail(const std::string& what);

  std::string path_;
  Logger log_;
  std::string movedAside_;
  size_t salvaged_ = 0;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  bool locked_ = false;  // inside the frame's write transaction
};

}  // namespace pelunix
