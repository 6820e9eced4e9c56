// Stored values the game never wrote: every registered key (and slots of every numbered
// family, near and far) gets a random value, negative, huge, of the other type, long, not
// UTF-8, or malformed in the file itself; then each screen is launched on that store file
// and played at random. Nothing may crash, overflow (the sanitizer builds abort on it) or
// hang, every text shown stays valid UTF-8, no callback outlives its screen, and what the
// game wrote over the altered values opens again at the next launch. Half of the stores are
// the native file, half the browser's tagged texts.
//
// PELUNIX_STORE_SWEEP_CASES (default 48) stores, PELUNIX_STORE_SWEEP_STEPS (default 100)
// steps on each, seeds from PELUNIX_STORE_SWEEP_SEED_BASE + 1 (default 0).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "core/keys.h"
#include "platform/native/sqlite_preferences.h"
#include "platform/web/web_preferences.h"
#include "random_player.h"
#include "recording_device.h"
#include "screens/screens.h"

namespace pelunix {
namespace {

namespace fs = std::filesystem;

// One row of the store file as it lies on disk: its kind, and an integer or a text (either
// may be absent, as in a file damaged by hand).
struct RawRow {
  std::string key;
  int kind = 0;  // 0 int, 1 string; anything else is unknown to the game
  std::optional<int64_t> ival;
  std::optional<std::string> sval;
};

// The value kinds the sweep draws from.
enum Shape { Missing, Plausible, Negative, Huge, OtherType, Long, NotUtf8, Malformed, kShapes };

std::string longText(Random& dice) {
  static const char* const kPieces[] = {"a", "Ж", "🍾", " ", "<", "\"", "\\", "%"};
  const int length = dice.range(0, 4) == 0 ? dice.range(10'000, 70'000) : dice.range(200, 2'000);
  std::string s;
  while (static_cast<int>(s.size()) < length) s += kPieces[dice.range(0, std::size(kPieces))];
  return s;
}

// Ill-formed sequences (a stray byte, cut sequences, a surrogate, past U+10FFFF, an
// overlong slash) and NULs between ordinary letters.
std::string notUtf8(Random& dice) {
  static const char* const kBytes[] = {
      "\xff", "\xc3", "\xe2\x82", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xc0\xaf", "\x80"};
  std::string s = "Ana";
  for (int i = dice.range(1, 6); i > 0; --i) {
    const int pick = dice.range(0, std::size(kBytes) + 1);
    s += pick == std::size(kBytes) ? std::string(1, '\0') : std::string(kBytes[pick]);
    s += "x";
  }
  return s;
}

int32_t oddInt(Random& dice, Shape shape) {
  static const int32_t kNegative[] = {-1, -2, -15, -100'000, INT32_MIN, INT32_MIN + 1};
  static const int32_t kHuge[] = {INT32_MAX, INT32_MAX - 1, 1 << 30, 100'000, 65'536, 10'001};
  if (shape == Negative) return kNegative[dice.range(0, std::size(kNegative))];
  if (shape == Huge) return kHuge[dice.range(0, std::size(kHuge))];
  return dice.range(0, 16);
}

std::optional<RawRow> rowFor(Random& dice, std::string key, keys::KeyType type) {
  const auto shape = static_cast<Shape>(dice.range(0, kShapes));
  RawRow r;
  r.key = std::move(key);
  const bool isInt = type == keys::KeyType::Int;
  switch (shape) {
    case Missing:
      return std::nullopt;
    case Plausible:
    case Negative:
    case Huge:
      if (isInt || shape != Plausible) {
        if (isInt) {
          r.ival = oddInt(dice, shape);
        } else {
          r.kind = 1;
          r.sval = std::to_string(oddInt(dice, shape));  // a number where a name belongs
        }
      } else {
        r.kind = 1;
        r.sval = testing::kPlayTexts[dice.range(0, std::size(testing::kPlayTexts))];
      }
      return r;
    case OtherType:
      if (isInt) {
        r.kind = 1;
        r.sval = dice.range(0, 2) ? "12" : "not a number";
      } else {
        r.ival = dice.range(-5, 50);
      }
      return r;
    case Long:
      r.kind = 1;
      r.sval = longText(dice);
      return r;
    case NotUtf8:
      r.kind = 1;
      r.sval = notUtf8(dice);
      return r;
    case Malformed:
    default:
      switch (dice.range(0, 4)) {
        case 0:  // an integer past the 32-bit range
          r.ival = int64_t{1} << (32 + dice.range(0, 30));
          break;
        case 1:  // a kind the game does not know
          r.kind = 7;
          r.ival = 3;
          r.sval = "3";
          break;
        case 2:  // a kind without its value
          r.kind = isInt ? 0 : 1;
          break;
        default:  // the value in the other column
          r.kind = isInt ? 0 : 1;
          if (isInt)
            r.sval = "5";
          else
            r.ival = 5;
      }
      return r;
  }
}

// Slots of a family: the first few, and now and then ones far away or spelled oddly.
std::vector<std::string> slotKeys(Random& dice, const keys::RegisteredKey& k) {
  std::vector<std::string> out;
  const int last = k.lastSlot ? k.lastSlot : 20;
  const int upTo = dice.range(0, last + 2);
  for (int n = 1; n <= upTo; ++n) out.push_back(keys::numbered(k.name, n));
  if (dice.range(0, 3) == 0) {
    static const char* const kOdd[] = {"0", "-1", "01", "2147483647", "2147483648", "99999", " 1"};
    out.push_back(std::string(k.name) + kOdd[dice.range(0, std::size(kOdd))]);
  }
  return out;
}

std::vector<RawRow> randomRows(Random& dice) {
  std::vector<RawRow> rows;
  for (const auto& k : keys::kRegistry) {
    std::vector<std::string> names =
        k.numbered ? slotKeys(dice, k) : std::vector{std::string(k.name)};
    for (auto& name : names)
      if (auto r = rowFor(dice, std::move(name), k.type)) rows.push_back(std::move(*r));
  }
  return rows;
}

void writeFile(const std::string& path, const std::vector<RawRow>& rows) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
                         "NULL, ival INTEGER, sval TEXT); BEGIN",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_stmt* put = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES(?1, ?2, ?3, ?4)", -1, &put,
                               nullptr),
            SQLITE_OK);
  for (const auto& r : rows) {
    sqlite3_bind_text(put, 1, r.key.data(), static_cast<int>(r.key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(put, 2, r.kind);
    if (r.ival)
      sqlite3_bind_int64(put, 3, *r.ival);
    else
      sqlite3_bind_null(put, 3);
    if (r.sval)
      sqlite3_bind_text(put, 4, r.sval->data(), static_cast<int>(r.sval->size()), SQLITE_TRANSIENT);
    else
      sqlite3_bind_null(put, 4);
    EXPECT_EQ(sqlite3_step(put), SQLITE_DONE) << r.key;
    sqlite3_reset(put);
  }
  sqlite3_finalize(put);
  EXPECT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// localStorage as a map, for the browser's store.
class MapStorage : public StringStore {
 public:
  std::map<std::string, std::string> items;
  std::vector<std::pair<std::string, std::string>> all() override {
    return {items.begin(), items.end()};
  }
  bool set(const std::string& key, const std::string& value) override {
    items[key] = value;
    return true;
  }
  void remove(const std::string& key) override { items.erase(key); }
};

// The same rows as the browser keeps them: a type tag before each value, and the malformed
// ones with a wrong, missing or foreign tag.
void writeStorage(MapStorage& storage, const std::vector<RawRow>& rows) {
  for (const auto& r : rows) {
    std::string text;
    if (r.kind == 0 && r.ival)
      text = "i:" + std::to_string(*r.ival);
    else if (r.kind == 1 && r.sval)
      text = "s:" + *r.sval;
    else if (r.sval)
      text = (r.kind == 0 ? "i:" : "x:") + *r.sval;
    else if (r.ival)
      text = std::to_string(*r.ival);  // untagged
    storage.items[std::string(kStoreNamespace) + r.key] = text;
  }
}

// One launch on a store: the screen is played at random and checked after every step.
void playOn(PreferenceStore& store, int screen, uint64_t seed, long steps) {
  sim::RecordingDevice device;
  device.language = seed % 3 == 0 ? "en" : seed % 3 == 1 ? "es" : "ru";
  Engine engine(store, device, seed);
  registerScreens(engine);
  engine.launch(screen);
  ASSERT_TRUE(testing::textsAreValid(*engine.scene())) << "at launch";
  testing::RandomPlayer player(engine, seed);
  for (long i = 0; i < steps; ++i) {
    player.step();
    ASSERT_TRUE(testing::callbacksBelongToTheScreen(engine)) << "after step " << i;
    ASSERT_TRUE(testing::textsAreValid(*engine.scene())) << "after step " << i;
    ASSERT_GE(engine.screenIndex(), 0);
    ASSERT_LT(engine.screenIndex(), 4);
  }
}

// Two launches on the rows, the second on what the first left: natively through the store
// file, or in the browser's store for every other run of four seeds.
void playTwice(const std::vector<RawRow>& rows, const fs::path& dir, int screen, uint64_t seed,
               long steps) {
  if (seed / 4 % 2 == 0) {  // every screen gets both stores
    MapStorage storage;
    writeStorage(storage, rows);
    for (int launch = 0; launch < 2; ++launch) {
      WebPreferenceStore store(storage);
      playOn(store, screen, seed + launch * 1'000'000, launch ? steps / 4 : steps);
    }
    return;
  }
  const std::string path = (dir / ("prefs-" + std::to_string(seed) + ".db")).string();
  writeFile(path, rows);
  for (int launch = 0; launch < 2; ++launch) {
    SqlitePreferenceStore store(path, nullptr);
    EXPECT_TRUE(store.movedAside().empty()) << "an altered value is not a damaged file";
    playOn(store, screen, seed + launch * 1'000'000, launch ? steps / 4 : steps);
  }
  for (const char* end : {"", "-wal", "-shm"}) fs::remove(path + end);
}

// The sweep alters what the registry lists, so a key missing there would go unswept.
TEST(StoreSweep, TheRegistryListsEveryKeyOfTheStore) {
  std::ifstream in(fs::path(PELUNIX_SOURCE_DIR) / "src/core/keys.h");
  ASSERT_TRUE(in) << "src/core/keys.h";
  const std::regex key(R"re(inline constexpr std::string_view k\w+ = "([^"]+)";)re");
  long found = 0;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_search(line, m, key)) continue;
    ++found;
    const std::string name = m[1];
    const bool listed = std::any_of(std::begin(keys::kRegistry), std::end(keys::kRegistry),
                                    [&](const keys::RegisteredKey& k) { return k.name == name; });
    EXPECT_TRUE(listed) << "\"" << name << "\" is not in the registry";
  }
  EXPECT_GT(found, 0) << "no keys read from src/core/keys.h";
}

TEST(StoreSweep, EveryScreenPlaysOnAlteredValuesOfEveryKey) {
  const long cases = testing::envNumber("PELUNIX_STORE_SWEEP_CASES", 48);
  const long steps = testing::envNumber("PELUNIX_STORE_SWEEP_STEPS", 100);
  const long base = testing::envNumber("PELUNIX_STORE_SWEEP_SEED_BASE", 0);
  const fs::path dir = fs::temp_directory_path() / ("pelunix-sweep-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  long rows = 0;
  double slowest = 0;
  long slowestSeed = 0;
  for (long n = 1; n <= cases; ++n) {
    const auto seed = static_cast<uint64_t>(base + n);
    const int screen = static_cast<int>(seed % 4);
    SCOPED_TRACE("seed " + std::to_string(seed) + ", screen " + std::to_string(screen));
    const auto began = std::chrono::steady_clock::now();
    Random dice(seed);
    const auto stored = randomRows(dice);
    rows += static_cast<long>(stored.size());
    playTwice(stored, dir, screen, seed, steps);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    if (ms > slowest) {
      slowest = ms;
      slowestSeed = static_cast<long>(seed);
    }
    if (HasFatalFailure()) break;
  }
  fs::remove_all(dir);
  std::printf(
      "store sweep, seeds %ld..%ld: %ld stores, %ld rows, %ld steps each; slowest store %.0f ms "
      "(seed %ld)\n",
      base + 1, base + cases, cases, rows, steps + steps / 4, slowest, slowestSeed);
}

}  // namespace
}  // namespace pelunix
