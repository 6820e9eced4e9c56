#pragma once
// Reading the native store's file without touching it: through a private copy in a scratch
// folder, so nothing (no -wal, no -shm) is ever created beside the file. A healthy file is
// read whole; a damaged one is read row by row, also when SQLite cannot open it at all.
#include <optional>
#include <string>

#include "platform/preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace pelunix::store_file {

using Rows = PreferenceStore::Rows;

// The game's rows that `q` (key, kind, ival, sval) returns; a row of an unknown kind or a
// malformed value is left out. Finalizes `q`; returns SQLite's last result (SQLITE_DONE
// when every row was read).
int readRows(sqlite3_stmt* q, Rows& out);
int readRows(sqlite3* db, const char* sql, Rows& out);

// Every row of a healthy file (with its WAL's committed writes), or nothing when the file
// does not read cleanly.
std::optional<Rows> readHealthy(const std::string& path);

// Whatever can still be read of a damaged file: its table scanned from both ends; then with
// the header's fields put back to what the game writes (a damaged page size, page count,
// format byte or encoding); then the table's pages themselves, cell by cell, for a tree
// whose inner pages are gone. One value a key, sorted by key.
Rows salvage(const std::string& path);

}  // namespace pelunix::store_file
