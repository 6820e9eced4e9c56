// The preference store: typed values, removal, commits per frame, and the SQLite file
// surviving restarts, damage and a killed process.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "core/keys.h"
#include "platform/native/sqlite_preferences.h"

namespace pelunix {
namespace {

namespace fs = std::filesystem;

class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("pelunix-store-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "prefs.db").string();
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::unique_ptr<SqlitePreferenceStore> open() {
    return std::make_unique<SqlitePreferenceStore>(
        path_, [this](const std::string& l) { logs_.push_back(l); });
  }
  fs::path dir_;
  std::string path_;
  std::vector<std::string> logs_;
};

// The file modes below only bind an ordinary user: a test run as root looks at them as
// "nobody" for as long as this lives.
struct AsOrdinaryUser {
  AsOrdinaryUser() : wasRoot(::geteuid() == 0) {
    if (wasRoot) {
      EXPECT_EQ(::seteuid(65534), 0);
    }
  }
  ~AsOrdinaryUser() {
    if (wasRoot) {
      EXPECT_EQ(::seteuid(0), 0);
    }
  }
  bool wasRoot;
};

// What a store file holds, read past the game's store.
std::map<std::string, std::string> rowsOf(const std::string& path) {
  std::map<std::string, std::string> out;
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* q = nullptr;
  sqlite3_prepare_v2(db, "SELECT key, coalesce(ival, sval) FROM prefs", -1, &q, nullptr);
  while (sqlite3_step(q) == SQLITE_ROW)
    out[reinterpret_cast<const char*>(sqlite3_column_text(q, 0))] =
        reinterpret_cast<const char*>(sqlite3_column_text(q, 1));
  sqlite3_finalize(q);
  sqlite3_close(db);
  return out;
}

// The file's page size and the first page of the prefs table ("table") or of its index.
std::pair<int64_t, int64_t> pageSizeAndRoot(const std::string& path, const char* type) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* q = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT (SELECT page_size FROM pragma_page_size), rootpage FROM sqlite_schema "
                     "WHERE type = ?1 AND tbl_name = 'prefs'",
                     -1, &q, nullptr);
  sqlite3_bind_text(q, 1, type, -1, SQLITE_STATIC);
  std::pair<int64_t, int64_t> out{0, 0};
  if (sqlite3_step(q) == SQLITE_ROW) out = {sqlite3_column_int64(q, 0), sqlite3_column_int64(q, 1)};
  sqlite3_finalize(q);
  sqlite3_close(db);
  return out;
}

TEST(PreferenceStore, MissingAndWrongTypedKeysReadAsZeroOrEmpty) {
  MemoryPreferenceStore s;
  EXPECT_EQ(s.getInt("Modo"), 0);
  EXPECT_EQ(s.getString("j1"), "");
  s.setString("Rondasf", "ten");
  EXPECT_EQ(s.getInt("Rondasf"), 0);
  s.setInt("j1", 5);
  EXPECT_EQ(s.getString("j1"), "");
  EXPECT_TRUE(s.has("j1"));
}

TEST(PreferenceStore, RemovedFamilyMemberIsMissingWhileTheMarkStays) {
  MemoryPreferenceStore s;
  for (int n = 1; n <= 3; ++n)
    s.setString(keys::numbered(keys::kPlayerSlot, n), "P" + std::to_string(n));
  s.setInt(keys::kPlayerb, 3);
  s.remove("j2");
  EXPECT_FALSE(s.has("j2"));
  EXPECT_EQ(s.getString("j2"), "");
  EXPECT_EQ(s.getInt(keys::kPlayerb), 3);
  EXPECT_EQ(s.getString("j3"), "P3");
}

TEST_F(SqliteStoreTest, ValuesSurviveARestartWithTheirTypes) {
  {
    auto s = open();
    s->setInt("Rondasf", 25);
    s->setString("j1", "Ана <b>x</b> 🎉 שלום");
    s->setInt("gone", 1);
    s->commit();
    s->remove("gone");
    s->setInt("Rondasf", -7);  // the last write of a frame wins
    s->commit();
  }
  auto s = open();
  EXPECT_EQ(s->getInt("Rondasf"), -7);
  EXPECT_EQ(s->getString("j1"), "Ана <b>x</b> 🎉 שלום");
  EXPECT_FALSE(s->has("gone"));
  EXPECT_EQ(s->getString("Rondasf"), "");
  EXPECT_TRUE(s->movedAside().empty());
}

TEST_F(SqliteStoreTest, DamagedFilesAreMovedAsideAndTheGameStartsEmpty) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"random bytes", std::string(4096, '\x5a')},
      {"truncated header", std::string("SQLite format 3\0\x10", 18)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    { std::ofstream(path_, std::ios::binary) << c.bytes; }
    auto s = open();
    EXPECT_TRUE(s->isOpen());
    EXPECT_EQ(s->getInt("Rondasf"), 0);
    ASSERT_FALSE(s->movedAside().empty());
    // The damaged file is kept byte for byte, never overwritten.
    std::ifstream kept(s->movedAside(), std::ios::binary);
    std::string back((std::istreambuf_iterator<char>(kept)), {});
    EXPECT_EQ(back, c.bytes);
    EXPECT_FALSE(logs_.empty());
    s->setInt("Rondasf", 12);
    s->commit();
    s.reset();
    EXPECT_EQ(open()->getInt("Rondasf"), 12);
  }
}

TEST_F(SqliteStoreTest, MalformedRowsReadAsMissingAndTextAsValidUtf8) {
  {
    auto s = open();
    s->setInt("ok", 1);
    s->commit();
  }
  {
    // Rows as another tool might leave them: a wrong kind, an out-of-range int, a blob.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "INSERT INTO prefs VALUES('weird', 9, 1, NULL);"
                 "INSERT INTO prefs VALUES('big', 0, 99999999999, NULL);"
                 "INSERT INTO prefs VALUES('blob', 1, NULL, x'00ff');"
                 "INSERT INTO prefs VALUES('j1', 1, NULL, CAST(x'4576610aff' AS TEXT));",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  auto s = open();
  EXPECT_EQ(s->getInt("ok"), 1);
  EXPECT_FALSE(s->has("weird"));
  EXPECT_FALSE(s->has("big"));
  EXPECT_FALSE(s->has("blob"));
  EXPECT_EQ(s->getString("j1"), "Eva\n\xEF\xBF\xBD");  // text that is not UTF-8 made valid
}

// The same limit as in the browser: a text up to kLongestStoredText bytes loads, a longer
// one (no input makes it) is dropped with a log line, never read whole.
TEST_F(SqliteStoreTest, ATextTooLongForAnyInputIsDroppedWithALogLine) {
  const std::string longest(kLongestStoredText, 'a');
  {
    auto s = open();
    s->setString("j1", longest);
    s->setString("j2", longest + "b");
    s->setString("j3", std::string(10 * 1024 * 1024, 'c'));
    s->setString("j4", "Eva");
    s->commit();
  }
  auto s = open();
  EXPECT_EQ(s->getString("j1"), longest);
  EXPECT_FALSE(s->has("j2"));
  EXPECT_FALSE(s->has("j3"));
  EXPECT_EQ(s->getString("j4"), "Eva");
  ASSERT_EQ(logs_.size(), 2u);
  EXPECT_NE(logs_[0].find("j2"), std::string::npos) << logs_[0];
}

// A write the file refuses (here a trigger another tool left; a full disk alike) loses no
// part of a frame: the frame is rolled back, the player hears once that it is not saved yet,
// later frames wait behind it, and once the file takes writes again the next commit stores
// them all, so a restart finds no hole.
TEST_F(SqliteStoreTest, AFrameTheFileRefusesWaitsAndGoesWithTheNextCommit) {
  {
    auto s = open();
    s->setString("j1", "Ana");
    s->setInt("gone", 1);
    s->commit();
  }
  auto run = [&](const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  };
  run("CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END");
  auto s = open();
  int told = 0, never = 0;
  s->whenNotSavedYet([&] { ++told; });
  s->whenChangesNotKept([&] { ++never; });
  s->remove("gone");
  s->setString("j2", "Bea");
  s->commit();
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(s->waiting());
  EXPECT_EQ(s->getString("j2"), "Bea");  // the game plays on with it
  s->setString("j3", "Eva");
  s->commit();
  EXPECT_EQ(told, 1);
  EXPECT_EQ(rowsOf(path_), (std::map<std::string, std::string>{{"j1", "Ana"}, {"gone", "1"}}));
  ASSERT_FALSE(logs_.empty());
  EXPECT_NE(logs_.back().find("refused"), std::string::npos) << logs_.back();

  run("DROP TRIGGER refuse");
  s->setString("j4", "Zoe");
  s->commit();
  EXPECT_FALSE(s->waiting());
  s.reset();
  EXPECT_EQ(rowsOf(path_), (std::map<std::string, std::string>{
                               {"j1", "Ana"}, {"j2", "Bea"}, {"j3", "Eva"}, {"j4", "Zoe"}}));
  EXPECT_EQ(never, 0);
}

// A damaged index page: the check at open finds it, every row still in the table is kept in
// a fresh file, the damaged one is moved aside, and later writes last.
TEST_F(SqliteStoreTest, ADamagedIndexIsFoundAtOpenAndItsRowsSalvaged) {
  constexpr int kRows = 300;
  {
    auto s = open();
    for (int n = 1; n <= kRows; ++n)
      s->setString("j" + std::to_string(n), "Player " + std::to_string(n));
    s->setInt("Rondasf", 20);
    s->commit();
  }
  const auto [pageSize, root] = pageSizeAndRoot(path_, "index");
  ASSERT_GT(root, 1);
  {
    std::fstream f(path_, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp((root - 1) * pageSize);
    const std::string junk(static_cast<size_t>(pageSize), '\x7f');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  auto s = open();
  EXPECT_TRUE(s->isOpen());
  EXPECT_FALSE(s->movedAside().empty());
  EXPECT_EQ(s->salvaged(), static_cast<size_t>(kRows + 1));
  EXPECT_EQ(s->getString("j1"), "Player 1");
  EXPECT_EQ(s->getString("j300"), "Player 300");
  EXPECT_EQ(s->getInt("Rondasf"), 20);
  s->setString("j301", "Zoe");
  s->commit();
  s.reset();
  auto again = open();
  EXPECT_TRUE(again->movedAside().empty());  // the fresh file is healthy
  EXPECT_EQ(again->getString("j301"), "Zoe");
  EXPECT_EQ(again->getString("j150"), "Player 150");
}

// A store the game may read but not write: a write-protected file, or a healthy file in a
// read-only folder. It is read and left as it is; changes last until the game closes, and
// the player hears that once.
TEST_F(SqliteStoreTest, AStoreThatCannotBeWrittenIsReadAndKept) {
  struct Case {
    const char* what;
    fs::perms file, folder;
  };
  const auto ro = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const auto rx = ro | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  const Case cases[] = {
      {"a write-protected file", ro, fs::perms::all},
      {"a read-only folder", fs::perms::all, rx},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    {
      auto s = open();
      s->setString("j1", "Ana");
      s->setInt("Rondasf", 30);
      s->commit();
    }
    fs::permissions(path_, c.file);
    fs::permissions(dir_, c.folder);
    logs_.clear();
    int told = 0;
    {
      AsOrdinaryUser nobody;
      auto s = open();
      s->whenChangesNotKept([&] { ++told; });
      EXPECT_EQ(s->getString("j1"), "Ana");
      EXPECT_EQ(s->getInt("Rondasf"), 30);
      EXPECT_TRUE(s->movedAside().empty());
      s->setInt("Rondasf", 31);
      s->commit();
      EXPECT_EQ(s->getInt("Rondasf"), 31);
      s->setInt("Rondasf", 32);
      s->commit();
    }
    EXPECT_EQ(told, 1);
    ASSERT_FALSE(logs_.empty());
    EXPECT_NE(logs_.front().find("read-only"), std::string::npos) << logs_.front();
    fs::permissions(dir_, fs::perms::all);
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(rowsOf(path_),
              (std::map<std::string, std::string>{{"j1", "Ana"}, {"Rondasf", "30"}}));
    for (const auto& e : fs::directory_iterator(dir_))
      EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << e.path();
  }
}

// Damage that SQLite meets at open, or that stops it opening the file at all: whatever still
// reads is salvaged row by row into a fresh file, the damaged one is moved aside byte for byte,
// and later writes last. Each case prints how many of the values it kept.
TEST_F(SqliteStoreTest, EveryDamagedFileIsSalvagedRowByRow) {
  std::map<std::string, PrefValue> values;
  for (int n = 1; n <= 260; ++n)
    values["V" + std::to_string(n)] =
        PrefValue{"truth " + std::to_string(n) + std::string(180, 'x')};
  values["Rondasf"] = PrefValue{15};
  values["countVreal"] = PrefValue{260};
  values["verdacount"] = PrefValue{260};
  {
    auto s = open();
    for (const auto& [k, v] : values) {
      if (const auto* i = std::get_if<int32_t>(&v))
        s->setInt(k, *i);
      else
        s->setString(k, std::get<std::string>(v));
    }
    s->commit();
  }
  const auto [pageSize, root] = pageSizeAndRoot(path_, "table");
  std::ifstream in(path_, std::ios::binary);
  const std::string pristine((std::istreambuf_iterator<char>(in)), {});
  const size_t page = static_cast<size_t>(pageSize);
  ASSERT_GE(pristine.size(), 12 * page);
  auto at = [](std::string b, size_t offset, std::string_view bytes) {
    b.replace(offset, bytes.size(), bytes);
    return b;
  };
  auto zeroPage = [&](std::string b, size_t n) {
    return at(b, (n - 1) * page, std::string(page, '\0'));
  };
  struct Case {
    const char* what;
    std::string bytes;
    size_t leastKept;
  };
  const size_t all = values.size();
  const Case cases[] = {
      {"random bytes", std::string(4096, '\x5a'), 0},
      {"cut to 100 bytes", pristine.substr(0, 100), 0},
      {"cut to one page", pristine.substr(0, page), 0},
      {"cut to one page and a byte", pristine.substr(0, page + 1), 0},
      {"cut to half", pristine.substr(0, pristine.size() / 2), all / 3},
      {"the last page cut off", pristine.substr(0, pristine.size() - page), all * 3 / 4},
      {"cut inside the last page", pristine.substr(0, pristine.size() - page / 3), all * 3 / 4},
      {"page count 9999", at(pristine, 28, std::string("\0\0\x27\x0f", 4)), all},
      {"a flip in the magic string", at(pristine, 9, "X"), all},
      {"page size damaged", at(pristine, 16, "\x33\x01"), all},
      {"read version 9", at(pristine, 19, "\x09"), all},
      {"payload fraction damaged", at(pristine, 21, "\x99"), all},
      {"text encoding 7", at(pristine, 56, std::string("\0\0\0\x07", 4)), all},
      {"unsupported schema format", at(pristine, 44, std::string("\0\0\0\x09", 4)), all},
      {"write version 5", at(pristine, 18, "\x05"), all},
      {"the table's root page zeroed", zeroPage(pristine, static_cast<size_t>(root)), all * 3 / 4},
      {"the last page zeroed", zeroPage(pristine, pristine.size() / page), all * 3 / 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    { std::ofstream(path_, std::ios::binary) << c.bytes; }
    auto s = open();
    size_t kept = 0;
    for (const auto& [k, v] : values) kept += s->find(k) == v;
    std::cout << "[ damage   ] " << c.what << ": kept " << kept << " of " << all << " values\n";
    EXPECT_GE(kept, c.leastKept);
    EXPECT_EQ(s->salvaged(), kept);  // nothing that was not stored
    EXPECT_TRUE(s->isOpen());
    ASSERT_FALSE(s->movedAside().empty());
    std::ifstream moved(s->movedAside(), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(moved)), {}), c.bytes);
    s->setInt("Rondasf", 44);
    s->commit();
    s.reset();
    auto again = open();
    EXPECT_TRUE(again->movedAside().empty());
    EXPECT_EQ(again->getInt("Rondasf"), 44);
  }
}

// A FIFO would hold the open forever; a device or a folder is no store. Each is refused at
// once: the game plays on in memory and the player hears that changes are not kept.
TEST_F(SqliteStoreTest, APathThatIsNotAFileIsRefusedAtOnce) {
  const std::string fifo = (dir_ / "fifo").string(), folder = (dir_ / "folder").string(),
                    device = (dir_ / "null").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directories(folder);
  fs::create_symlink("/dev/null", device);
  for (const std::string& path : {fifo, folder, device}) {
    SCOPED_TRACE(path);
    logs_.clear();
    SqlitePreferenceStore s(path, [this](const std::string& l) { logs_.push_back(l); });
    int told = 0;
    s.whenChangesNotKept([&] { ++told; });
    EXPECT_FALSE(s.isOpen());
    s.setInt("Rondasf", 20);
    s.commit();
    EXPECT_EQ(s.getInt("Rondasf"), 20);
    EXPECT_EQ(told, 1);
    ASSERT_FALSE(logs_.empty());
    EXPECT_NE(logs_.front().find("not a file"), std::string::npos) << logs_.front();
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_TRUE(fs::is_directory(folder));
}

// A read-only episode leaves nothing beside the file (a -shm made then would refuse every
// write once the file is writable again), a -shm such an episode left earlier is no bar, and a
// read-only folder with a committed WAL gives the WAL's values.
TEST_F(SqliteStoreTest, AReadOnlyEpisodeNeitherBlocksLaterWritesNorMissesTheWal) {
  const auto ro = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const auto rx = ro | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  {
    auto s = open();
    s->setInt("Rondasf", 10);
    s->commit();
  }
  fs::permissions(path_, ro);
  {
    AsOrdinaryUser nobody;
    EXPECT_EQ(open()->getInt("Rondasf"), 10);
  }
  EXPECT_FALSE(fs::exists(path_ + "-shm"));
  EXPECT_FALSE(fs::exists(path_ + "-wal"));
  // As an older game's read-only open left it: a -shm with the file's mode.
  { std::ofstream(path_ + "-shm") << std::string(32768, '\0'); }
  fs::permissions(path_ + "-shm", ro);
  fs::permissions(path_, fs::perms::all);
  fs::permissions(dir_, fs::perms::all);
  {
    AsOrdinaryUser nobody;
    auto s = open();
    s->setInt("Rondasf", 61);
    s->commit();
  }
  {
    AsOrdinaryUser nobody;
    EXPECT_EQ(open()->getInt("Rondasf"), 61);
  }

  // A committed frame still in the WAL (the game was killed), then the folder made read-only.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SqlitePreferenceStore s(path_, nullptr);
    s.setInt("Rondasf", 44);
    s.commit();
    ::kill(::getpid(), SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(fs::exists(path_ + "-wal"));
  fs::permissions(dir_, rx);
  {
    AsOrdinaryUser nobody;
    auto s = open();
    EXPECT_EQ(s->getInt("Rondasf"), 44);
    EXPECT_TRUE(s->movedAside().empty());
  }
  fs::permissions(dir_, fs::perms::all);
}

TEST_F(SqliteStoreTest, AKilledProcessKeepsTheWritesOfItsLastFrame) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SqlitePreferenceStore s(path_, nullptr);
    s.setInt("Rondasf", 33);
    s.setString("j1", "Eva");
    s.commit();  // the end of the frame
    ::kill(::getpid(), SIGKILL);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  auto s = open();
  EXPECT_EQ(s->getInt("Rondasf"), 33);
  EXPECT_EQ(s->getString("j1"), "Eva");
}

}  // namespace
}  // namespace pelunix
