// The game killed (SIGKILL) while it plays and writes its store file. A child process plays
// at random on the native store, tells the test every frame it has finished, and is killed
// just before or just after a randomly chosen write to the file (the writes of the
// database and of its write-ahead log alike), so every kill lands inside the store's work. The
// test opens the file and replays the same seed in memory: the file must hold the store
// exactly as it stood after the last frame the child finished, or after the one it was
// finishing (its commit had landed, the word had not left yet). Nothing acknowledged is
// lost and no frame is kept in part.
//
// PELUNIX_KILL_LOOPS (default 24) kills, at writes up to PELUNIX_KILL_LATEST_WRITE (default
// 150), seeds from PELUNIX_KILL_SEED_BASE + 1 (default 0).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/keys.h"
#include "platform/native/sqlite_preferences.h"
#include "random_player.h"
#include "recording_device.h"
#include "screens/screens.h"

namespace pelunix {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, PrefValue, std::less<>>;

// The file writes of this process, counted; the one numbered `killAt` is the last thing the
// process does (before or after it reaches the file). The unix layer of SQLite lets a
// program replace the system calls it makes, which is how the count gets in.
struct WriteKiller {
  static inline long left = 0;
  static inline bool afterWrite = false;
  static inline sqlite3_syscall_ptr realWrite = nullptr, realPwrite = nullptr,
                                    realPwrite64 = nullptr;

  static void count(bool done) {
    if (done == afterWrite && left == 1) ::kill(::getpid(), SIGKILL);
    if (done) --left;
  }
  static ssize_t write(int fd, const void* data, size_t n) {
    count(false);
    const ssize_t r =
        reinterpret_cast<ssize_t (*)(int, const void*, size_t)>(realWrite)(fd, data, n);
    count(true);
    return r;
  }
  static ssize_t pwrite(int fd, const void* data, size_t n, off_t at) {
    count(false);
    const ssize_t r =
        reinterpret_cast<ssize_t (*)(int, const void*, size_t, off_t)>(realPwrite)(fd, data, n, at);
    count(true);
    return r;
  }
  static ssize_t pwrite64(int fd, const void* data, size_t n, off64_t at) {
    count(false);
    const ssize_t r = reinterpret_cast<ssize_t (*)(int, const void*, size_t, off64_t)>(
        realPwrite64)(fd, data, n, at);
    count(true);
    return r;
  }
  // In the child, before the store opens.
  static void arm(long killAt, bool after) {
    left = killAt;
    afterWrite = after;
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    auto swap = [&](const char* name, sqlite3_syscall_ptr& real, sqlite3_syscall_ptr mine) {
      real = vfs->xGetSystemCall(vfs, name);
      if (real) vfs->xSetSystemCall(vfs, name, mine);
    };
    swap("write", realWrite, reinterpret_cast<sqlite3_syscall_ptr>(&WriteKiller::write));
    swap("pwrite", realPwrite, reinterpret_cast<sqlite3_syscall_ptr>(&WriteKiller::pwrite));
    swap("pwrite64", realPwrite64, reinterpret_cast<sqlite3_syscall_ptr>(&WriteKiller::pwrite64));
  }
};

// A short game with names ready, so that kills land in rosters, scores and round ends too.
void prepare(PreferenceStore& store, uint64_t seed) {
  store.setInt(keys::kIniCount, 1);
  store.setInt(keys::kRondasf, 1 + static_cast<int32_t>(seed % 3));
  store.setInt(keys::kConName, seed % 2 ? 1 : 0);
  for (int n = 1; n <= 3; ++n)
    store.setString(keys::numbered(keys::kPlayerSlot, n), testing::kPlayTexts[n]);
  store.setInt(keys::kPlayerb, 3);
  store.setInt(keys::kPlayercount, 3);
}

// Plays seed on store; `afterFrame` gets each finished frame's number and says whether to
// go on.
template <class F>
void play(PreferenceStore& store, uint64_t seed, F afterFrame) {
  prepare(store, seed);
  sim::RecordingDevice device;
  device.language = "es";
  Engine engine(store, device, seed);
  registerScreens(engine);
  engine.launch(1);
  testing::RandomPlayer player(engine, seed);
  uint64_t frames = 0;
  bool more = true;
  player.afterFrame = [&] { more = more && afterFrame(++frames); };
  while (more) player.step();
}

// Keeps every state the game committed, in order: the points at which a killed game's file
// may stand. A launch commits before the first frame, and a press at once, so a frame's
// commit is not the only one.
class CommitPoints final : public PreferenceStore {
 public:
  std::vector<Values> points;

 protected:
  bool persist(const std::vector<Change>&) override {
    points.push_back(all());
    return true;
  }
};

// What the file of a game killed after it finished frame `k` may hold: the state of its last
// commit by then (none after frame 0 if it was killed before the launch's), or of any commit
// up to the end of frame `k + 1`, the one that was under way. `.front()` is frame k's.
std::vector<Values> replay(uint64_t seed, uint64_t k) {
  CommitPoints store;
  size_t first = 0, last = 0;
  play(store, seed, [&](uint64_t frame) {
    if (frame == k) first = store.points.size();
    if (frame == k + 1) last = store.points.size();
    return frame <= k;
  });
  if (k == 0) first = 0;
  std::vector<Values> states;
  states.push_back(first == 0 ? Values{} : store.points[first - 1]);
  for (size_t i = first; i < last; ++i) states.push_back(store.points[i]);
  return states;
}

std::string differences(const Values& want, const Values& got) {
  std::string out;
  for (const auto& [k, v] : want)
    if (auto it = got.find(k); it == got.end() || it->second != v) out += " " + k;
  for (const auto& [k, v] : got)
    if (!want.count(k)) out += " +" + k;
  return out;
}

TEST(StoreKill, AKilledGameKeepsEveryFrameItFinishedAndNoFrameInPart) {
  const long loops = testing::envNumber("PELUNIX_KILL_LOOPS", 24);
  const long base = testing::envNumber("PELUNIX_KILL_SEED_BASE", 0);
  const auto latest = static_cast<int32_t>(testing::envNumber("PELUNIX_KILL_LATEST_WRITE", 150));
  const fs::path dir = fs::temp_directory_path() / ("pelunix-kill-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  long kills = 0, lost = 0, torn = 0, inFlight = 0;
  uint64_t acknowledged = 0;
  for (long n = 1; n <= loops; ++n) {
    const auto seed = static_cast<uint64_t>(base + n);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string path = (dir / ("prefs-" + std::to_string(seed) + ".db")).string();
    Random dice(seed * 31 + 7);
    // Most kills among the many writes of the first frames, the rest later in play.
    const long killAt = dice.range(0, 3) ? dice.range(1, 40) : dice.range(40, latest + 1);
    const bool afterWrite = dice.range(0, 2) == 1;
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      WriteKiller::arm(killAt, afterWrite);
      SqlitePreferenceStore store(path, nullptr);
      play(store, seed, [&](uint64_t frame) {
        if (::write(pipeEnds[1], &frame, sizeof frame) != sizeof frame) ::_exit(3);
        return frame < 200'000;
      });
      ::_exit(0);
    }
    ::close(pipeEnds[1]);
    uint64_t last = 0;
    uint64_t word = 0;
    size_t have = 0;
    for (;;) {
      const ssize_t got =
          ::read(pipeEnds[0], reinterpret_cast<char*>(&word) + have, sizeof word - have);
      if (got <= 0) break;
      have += static_cast<size_t>(got);
      if (have < sizeof word) continue;
      have = 0;
      last = word;
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the player was not killed at write " << killAt << " (status " << status << ", frame "
        << last << ")";
    ++kills;
    acknowledged += last;

    SqlitePreferenceStore reopened(path, nullptr);
    EXPECT_TRUE(reopened.movedAside().empty()) << "the killed file was set aside as damaged";
    const std::vector<Values> states = replay(seed, last);
    const Values& finished = states.front();
    if (reopened.all() == finished) continue;
    if (std::find(states.begin() + 1, states.end(), reopened.all()) != states.end()) {
      ++inFlight;
      continue;
    }
    // Behind the last finished frame: something acknowledged was lost; else a frame in part.
    bool behind = false;
    for (uint64_t k = last > 50 ? last - 50 : 1; k < last && !behind; ++k)
      behind = reopened.all() == replay(seed, k).front();
    ++(behind ? lost : torn);
    ADD_FAILURE() << (behind ? "lost frames after " : "a frame kept in part after ") << last << ":"
                  << differences(finished, reopened.all());
  }
  fs::remove_all(dir);
  std::printf(
      "store kills, seeds %ld..%ld: %ld kills during writes, after %llu finished frames in all; "
      "lost %ld, in part %ld; %ld kills fell after a commit of the frame under way\n",
      base + 1, base + loops, kills, static_cast<unsigned long long>(acknowledged), lost, torn,
      inFlight);
}

}  // namespace
}  // namespace pelunix
