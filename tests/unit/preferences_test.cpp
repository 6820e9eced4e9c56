// The preference store: typed values, removal, commits per frame, and the SQLite file
// surviving restarts, damage and a killed process.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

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
