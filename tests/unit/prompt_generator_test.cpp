// The prompt generator: truths in a row, the custom lists, the row draw, the Mix draws, the
// language rule; and the mode badge with the Mix icon.
#include "bottle/prompt_generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "bottle/bottle_controller.h"
#include "bottle/mode_badge.h"
#include "bottle_end_rig.h"
#include "content/ui_texts.h"
#include "core/keys.h"
#include "platform/engine.h"
#include "screens/bottle_parts.h"
#include "screens/layout.h"

namespace pelunix {
namespace {

// What a test puts in the store, on the device and in the catalogue lists before GeneratorRig
// builds the bottle screen. The defaults let a test name only the fields its case is about.
// Designated initialisers must follow declaration order, so moving a field here breaks the tests
// that name it alongside others.
struct GeneratorSetup {
  GameMode mode = GameMode::Divertido;
  int32_t storedMode = -1;  // when >= 0, stored instead of `mode`
  std::string language = "es";
  std::vector<std::string> truthSlots{};  // slot n is entry n-1; "" is a deleted slot
  std::vector<std::string> dareSlots{};
  std::optional<int32_t> truthCount{};  // default: the filled slots
  std::optional<int32_t> dareCount{};
  std::map<std::string, content::Rows, std::less<>> lists{};
  bool deck = false;  // the no-repeats setting
};

// Counts the slots that hold text, which is the stored count unless a test gives another. {"a",
// "", "c", "d"} gives 3, although its highest slot number is 4.
int32_t filled(const std::vector<std::string>& slots) {
  return static_cast<int32_t>(
      std::count_if(slots.begin(), slots.end(), [](const std::string& s) { return !s.empty(); }));
}

// Runs a cut-down bottle screen on an in-memory store and a recording device. The store and the
// phone are declared before the engine because it is built from them and must be destroyed first.
// The screen builder captures `this`, so a rig must stay at its address. `giro` and `gen` point at
// components the scene creates, and the rig does not delete them.
struct GeneratorRig {
  MemoryPreferenceStore store;
  sim::RecordingDevice phone;
  // The fixed seed makes each run draw the same numbers, so the tests that count shares within a
  // tolerance cannot pass one time and fail the next.
  Engine engine{store, phone, 11};
  ObjGiro* giro = nullptr;
  GetData* gen = nullptr;

  explicit GeneratorRig(const GeneratorSetup& setup) {
    phone.language = setup.language;
    store.setInt(keys::kModo, setup.storedMode >= 0 ? setup.storedMode : modeValue(setup.mode));
    // Written only when on, so the other tests also cover a store that has no such key.
    if (setup.deck) store.setInt(keys::kSinRepetir, 1);
    auto storeSlots = [&](std::string_view prefix, const std::vector<std::string>& slots,
                          std::string_view highest, std::string_view count,
                          std::optional<int32_t> given) {
      // A deleted slot is not written at all, but it still uses up its number: {"a", "", "c", "d"}
      // fills slots 1, 3 and 4.
      for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i].empty())
          store.setString(keys::numbered(prefix, static_cast<int>(i) + 1), slots[i]);
      // Two different numbers are stored: the highest slot number, which includes deleted slots,
      // and the count of filled ones. For {"a", "", "c", "d"} they are 4 and 3. Only the second
      // can be overridden, to imitate a store whose count is wrong.
      store.setInt(highest, static_cast<int32_t>(slots.size()));
      store.setInt(count, given.value_or(filled(slots)));
    };
    storeSlots(keys::kTruthSlot, setup.truthSlots, keys::kCountVreal, keys::kVerdacount,
               setup.truthCount);
    storeSlots(keys::kDareSlot, setup.dareSlots, keys::kCountRreal, keys::kRetocount,
               setup.dareCount);
    // An empty main menu, so that leaving the game has a screen to go to.
    engine.addScreen(1, [](Scene& s) { s.create("MainMenu"); });
    // `setup` is captured by value because the builder is handed to the engine, while the
    // constructor's argument is only a reference to the test's temporary.
    engine.addScreen(2, [this, setup](Scene& s) {
      using namespace layout;
      auto& root = group(s, "BottleGame", nullptr);
      giro = &s.add<ObjGiro>(group(s, std::string(kBottleObject), &root));
      auto& input = group(s, "InputData", &root);
      gen = &s.add<GetData>(input);
      gen->listas = setup.lists;
      // Both labels start as "prev", so a test can tell a draw that wrote nothing from one that
      // wrote a prompt.
      gen->Verdad = &*text(s, "GetData.Verdad", &root, "prev", {}).label;
      gen->Reto = &*text(s, "GetData.Reto", &root, "prev", {}).label;
      // The components need each other: the generator's draws change the truth counter held by
      // `giro`, and the mode badge's icon takes the last Mix draw from the generator.
      giro->GetData = gen;
      gen->objGiro = giro;
      giro->mixData = &buildModeBadge(s, root);
      giro->mixData->getData = gen;
    });
    engine.launch(2);
    engine.frame(1.0 / 30);
    engine.frame(1.0 / 30);
    // Drops the lines logged while the custom lists were loading, so the tests see only what their
    // own draws log.
    phone.clear();
  }

  // Returns a reference into the label, so a test can also set the text, as truthsOver does before
  // each draw.
  std::string& truth() { return gen->Verdad->text; }
  std::string& dare() { return gen->Reto->text; }
  ScreenObject& object(const std::string& name) const { return *engine.scene()->find(name); }
};

// With one row in each list the drawn text is certain, which leaves the counter as the thing under
// test: 2 after two truths, 0 after the dare, 1 after the next truth.
TEST(PromptGenerator, TruthsInARowCountUpAndADareResetsThem) {
  GeneratorRig r({.lists = {{"verdadesD", {"t"}}, {"retosD", {"r"}}}});
  r.gen->GeneradorVerdad();
  r.gen->GeneradorVerdad();
  EXPECT_EQ(r.giro->countchoseverda, 2);
  EXPECT_EQ(r.truth(), "t");
  r.gen->GenerarRetos();
  EXPECT_EQ(r.giro->countchoseverda, 0);
  EXPECT_EQ(r.dare(), "r");
  r.gen->GeneradorVerdad();
  EXPECT_EQ(r.giro->countchoseverda, 1);
}

// Divertido does not draw from the custom lists, yet they must be loaded there too. `xpresfV` is
// the highest slot number, 4, while `addVerdad` closes the gap and holds three entries.
TEST(PromptGenerator, CustomListsHoldTheFilledSlotsInSlotOrderInEveryMode) {
  for (GameMode mode : {GameMode::Anadir, GameMode::Divertido}) {
    SCOPED_TRACE(modeValue(mode));
    GeneratorRig r({.mode = mode, .truthSlots = {"a", "", "c", "d"}, .dareSlots = {"x", "y"}});
    EXPECT_EQ(r.gen->xpresfV, 4);
    EXPECT_EQ(r.gen->xpresfR, 2);
    EXPECT_EQ(r.gen->addVerdad, (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(r.gen->addReto, (std::vector<std::string>{"x", "y"}));
  }
}

// Built without GeneratorRig, which clears the log after launch. The generator stands alone here,
// so loading must work with no labels and no ObjGiro set. The logged position is the index in the
// loaded list and not the slot number: "c" is in slot 3 but, with slot 2 missing, is logged at 1.
TEST(PromptGenerator, LoadingLogsEverySlotWithItsPosition) {
  MemoryPreferenceStore store;
  sim::RecordingDevice phone;
  Engine engine(store, phone, 1);
  store.setString("V1", "a");
  store.setString("V3", "c");
  store.setInt(keys::kCountVreal, 3);
  store.setInt(keys::kVerdacount, 2);
  store.setString("R2", "y");
  store.setInt(keys::kCountRreal, 2);
  store.setInt(keys::kRetocount, 1);
  engine.addScreen(2, [](Scene& s) { s.add<GetData>(s.create("InputData")); });
  engine.launch(2);
  engine.frame(1.0 / 30);
  EXPECT_EQ(phone.logs(),
            (std::vector<std::string>{"Verdad: a En vector =0", "Verdad: c En vector =1",
                                      "Retos: y En vector =0"}));
}

TEST(PromptGenerator, AnadirDrawsFromTheCustomListsWhateverTheLanguage) {
  for (const char* lang : {"es", "zh"}) {
    SCOPED_TRACE(lang);
    GeneratorRig r({.mode = GameMode::Anadir,
                    .language = lang,
                    .truthSlots = {"a", "", "c", "d"},
                    .dareSlots = {"x", "y"}});
    std::set<std::string> truths, dares;
    for (int i = 0; i < 60; ++i) {
      r.phone.clear();
      r.gen->GeneradorVerdad();
      const auto& list = r.gen->addVerdad;
      // A text that is not in the list gives an index equal to its size, which the next check
      // stops on. The index is then compared with the logged one: "c" must log "Verdad1".
      const auto at = std::find(list.begin(), list.end(), r.truth()) - list.begin();
      ASSERT_LT(at, static_cast<long>(list.size())) << r.truth();
      EXPECT_EQ(r.phone.logs(), (std::vector<std::string>{"Verdad" + std::to_string(at)}));
      truths.insert(r.truth());
      r.phone.clear();
      r.gen->GenerarRetos();
      EXPECT_EQ(r.phone.logs(), (std::vector<std::string>{r.dare() == "x" ? "Reto0" : "Reto1"}));
      dares.insert(r.dare());
    }
    EXPECT_EQ(truths, (std::set<std::string>{"a", "c", "d"}));
    EXPECT_EQ(dares, (std::set<std::string>{"x", "y"}));
  }
}

// The slots decide what is loaded, not the stored count. With a count of 2 and four filled slots,
// all four load. With a count of 5 and two filled slots, drawing by the count would run past the
// end of the list.
TEST(PromptGenerator, StoredCountsThatDisagreeWithTheSlotsNeitherOverflowNorShowBlanks) {
  struct Case {
    const char* what;
    std::vector<std::string> slots;
    int32_t count;
    std::vector<std::string> loaded;
  };
  const Case cases[] = {
      {"count too low", {"a", "b", "", "c", "d"}, 2, {"a", "b", "c", "d"}},
      {"count too high", {"a", "", "b"}, 5, {"a", "b"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GeneratorRig r({.mode = GameMode::Anadir, .truthSlots = c.slots, .truthCount = c.count});
    EXPECT_EQ(r.gen->addVerdad, c.loaded);
    for (int i = 0; i < 40; ++i) {
      r.gen->GeneradorVerdad();
      EXPECT_NE(std::find(c.loaded.begin(), c.loaded.end(), r.truth()), c.loaded.end());
    }
  }
}

TEST(PromptGenerator, AnadirWithAnEmptyListShowsTheHintInTheDeviceLanguage) {
  for (const char* lang : {"es", "en", "zh"}) {
    SCOPED_TRACE(lang);
    GeneratorRig r({.mode = GameMode::Anadir, .language = lang, .dareSlots = {"x"}});
    // "zh" maps to no Language, so its hint is expected in English.
    const Language shown = languageFromTag(lang).value_or(Language::English);
    const std::string hint(content::uiText("custom.empty", shown));
    // If the lookup gave back the key itself, the comparison below could pass without there being
    // any real text.
    ASSERT_NE(hint, "custom.empty");
    r.gen->GeneradorVerdad();
    EXPECT_EQ(r.truth(), hint);
    // Showing the hint still counts as a truth. The dare list has an entry, so the empty truth
    // list must not affect it.
    EXPECT_EQ(r.giro->countchoseverda, 1);
    r.gen->GenerarRetos();
    EXPECT_EQ(r.dare(), "x");
  }
  // If both hints read the same, the loop above could not tell which language was used.
  EXPECT_NE(content::uiText("custom.empty", Language::Spanish),
            content::uiText("custom.empty", Language::English));
}

// How often each label text comes up over many truth draws; the label is set to "prev"
// before every draw.
std::map<std::string, int> truthsOver(GeneratorRig& r, int draws) {
  std::map<std::string, int> seen;
  for (int i = 0; i < draws; ++i) {
    // Without this, a draw that writes nothing would be counted under the text of the draw before
    // it.
    r.truth() = "prev";
    r.gen->GeneradorVerdad();
    ++seen[r.truth()];
  }
  return seen;
}

TEST(PromptGenerator, AnEmptyRowGivesItsChanceToTheNearestFilledRowBeforeIt) {
  {
    // The third row is empty, so its draws fall to "b", which then has two chances in three: about
    // 400 of 600 against 200 for "a". The tolerance of 50 is over four standard deviations.
    GeneratorRig r({.lists = {{"verdadesD", {"a", "b", ""}}}});
    auto seen = truthsOver(r, 600);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen["a"], 200, 50);
    EXPECT_NEAR(seen["b"], 400, 50);
  }
  {
    // Leading empty rows: a draw of k = 1 or 2 writes nothing.
    GeneratorRig r({.lists = {{"verdadesD", {"", "", "c"}}}});
    auto seen = truthsOver(r, 600);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen["prev"], 400, 50);
    EXPECT_NEAR(seen["c"], 200, 50);
  }
  {
    GeneratorRig r({.lists = {{"verdadesD", {"", ""}}}});
    EXPECT_EQ(truthsOver(r, 50), (std::map<std::string, int>{{"prev", 50}}));
  }
}

// The texts of `draws` truth draws, in order.
std::vector<std::string> truthSequence(GeneratorRig& r, int draws) {
  std::vector<std::string> out;
  for (int i = 0; i < draws; ++i) {
    r.gen->GeneradorVerdad();
    out.push_back(r.truth());
  }
  return out;
}

TEST(PromptGenerator, WithNoRepeatsAListIsUsedUpBeforeAnyPromptComesBack) {
  std::vector<std::string> rows;
  for (int i = 1; i <= 45; ++i) rows.push_back("custom " + std::to_string(i));
  // A plain reshuffle would begin with the prompt just shown only about once in 45 times, so one
  // seed would seldom reveal it.
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    GeneratorRig r(
        {.mode = GameMode::Anadir, .truthSlots = rows, .dareSlots = {"d"}, .deck = true});
    // Replaces the rig's fixed seed, which would otherwise make all 40 passes deal the same order.
    r.engine.random().reseed(seed);
    const auto seq = truthSequence(r, 50);
    const std::set<std::string> first(seq.begin(), seq.begin() + 45);
    EXPECT_EQ(first, std::set<std::string>(rows.begin(), rows.end()));  // all 45, none twice
    const std::set<std::string> next(seq.begin() + 45, seq.end());
    EXPECT_EQ(next.size(), 5u);   // the second round repeats nothing of its own either
    EXPECT_NE(seq[45], seq[44]);  // and does not start with the prompt just shown
  }
}

// Three of the five rows have text, so each group of three draws must be exactly one full deal. An
// empty row that took a turn would push a later group out of step.
TEST(PromptGenerator, NoRepeatsDealsTheCatalogueListsTooButNeverAnEmptyRow) {
  GeneratorRig r({.lists = {{"verdadesD", {"a", "", "b", "c", ""}}}, .deck = true});
  for (int round = 0; round < 20; ++round) {
    const auto seq = truthSequence(r, 3);
    EXPECT_EQ(std::set<std::string>(seq.begin(), seq.end()),
              (std::set<std::string>{"a", "b", "c"}));
  }
}

// Both rigs start from the same seed and the same setup, so their generators are in the same
// state. A prompt that used up a second random number would shift every later index and fail here.
TEST(PromptGenerator, WithoutNoRepeatsTheDrawIsTheOrdinaryOne) {
  std::vector<std::string> rows;
  for (int i = 1; i <= 45; ++i) rows.push_back("custom " + std::to_string(i));
  GeneratorRig plain({.mode = GameMode::Anadir, .truthSlots = rows, .dareSlots = {"d"}});
  EXPECT_FALSE(plain.gen->sinRepetir);
  const auto seq = truthSequence(plain, 50);
  // The same seed drawn by hand: one uniform index over the list per prompt.
  GeneratorRig again({.mode = GameMode::Anadir, .truthSlots = rows, .dareSlots = {"d"}});
  for (const auto& shown : seq)
    EXPECT_EQ(shown, rows[static_cast<size_t>(again.engine.random().range(0, 45))]);
}

// The region in "de-AT" is ignored and German is used. A single row in each list makes the result
// certain.
TEST(PromptGenerator, SoftGamesOnAGermanDeviceDrawFromTheGermanSoftLists) {
  GeneratorRig r({.mode = GameMode::Suaves,
                  .language = "de-AT",
                  .lists = {{"verdadesAlemanSuave", {"wahr"}}, {"retosAlemanSuave", {"tu es"}}}});
  r.gen->GeneradorVerdad();
  r.gen->GenerarRetos();
  EXPECT_EQ(r.truth(), "wahr");
  EXPECT_EQ(r.dare(), "tu es");
}

TEST(PromptGenerator, WithoutACatalogueLanguageOrModeTheLabelsKeepTheirText) {
  struct Case {
    const char* what;
    GameMode mode;
    int32_t storedMode;
    const char* lang;
    bool mixLogs;
  };
  for (const Case c : {Case{"chinese device", GameMode::Divertido, -1, "zh-CN", false},
                       Case{"chinese device in mix", GameMode::Mix, -1, "zh", true},
                       Case{"mode 12", GameMode::Divertido, 12, "es", false}}) {
    SCOPED_TRACE(c.what);
    // The lists do have a row, so an unchanged label cannot be put down to empty lists. The
    // counter must still move although no prompt is written.
    content::Rows row{"drawn"};
    GeneratorSetup setup{.mode = c.mode, .storedMode = c.storedMode, .language = c.lang};
    for (const char* name : {"verdadesD", "retosD", "verdadesA", "retosA"})
      setup.lists.emplace(name, row);
    GeneratorRig r(setup);
    r.gen->GeneradorVerdad();
    r.gen->GeneradorVerdad();
    EXPECT_EQ(r.giro->countchoseverda, 2);
    r.gen->GenerarRetos();
    EXPECT_EQ(r.giro->countchoseverda, 0);
    EXPECT_EQ(r.truth(), "prev");
    EXPECT_EQ(r.dare(), "prev");
    // Two truths and one dare: Mix logs its pick for each draw even when the language has no list
    // to draw from.
    EXPECT_EQ(r.phone.logs().size(), c.mixLogs ? 3u : 0u);
  }
}

TEST(PromptGenerator, MixDrawsEachBuiltInModeInRoughlyEqualShares) {
  // Every row names its list, so the label tells which list the draw used.
  const std::array<const char*, 7> truthLists = {
      "verdadesA",     "verdadesD", "verdadesSuave", "verdadesPicantes",
      "verdadesLocos", "verdadesC", "verdadesS"};
  const std::array<const char*, 7> dareLists = {
      "retosA", "retosD", "retosSuave", "retosPicates", "retosLocos", "retosC", "retosS"};
  // All four arrays are indexed by `randoMix`, 0 to 6, so their entries must stay in the same
  // order. The lines are compared exactly, including the space at the end of "Verdad de modo:
  // Caliente ".
  const std::array<const char*, 7> truthLogs = {
      "Verdad de modo: Atrevideo", "Verdad de modo: Divertido", "Verdad de modo: Suave",
      "Verdad de modo: Picante",   "Verdad de modo: Locos",     "Verdad de modo: Caliente ",
      "Verdad de modo: Sexuales "};
  const std::array<const char*, 7> dareLogs = {
      "Retos de modo: Atrevido", "Retos de modo: Divertido", "Retos de modo: Suave",
      "Retos de modo: Picantes", "Retos de modo: Locos",     "Retos de modo: Caliente",
      "Retos de modo: Sexuales"};
  GeneratorSetup setup{.mode = GameMode::Mix};
  for (const char* name : truthLists) setup.lists.emplace(name, content::Rows{name});
  for (const char* name : dareLists) setup.lists.emplace(name, content::Rows{name});
  GeneratorRig r(setup);

  std::array<int, 7> truthsBy{}, daresBy{};
  for (int i = 0; i < 700; ++i) {
    r.phone.clear();
    r.gen->GeneradorVerdad();
    // Read straight after the truth draw, because the dare draw below picks again and overwrites
    // it. The cast turns a negative value into a huge one, so the single upper check covers both
    // ends.
    const auto t = static_cast<size_t>(r.gen->randoMix);
    ASSERT_LT(t, 7u);
    EXPECT_EQ(r.truth(), truthLists[t]);
    ++truthsBy[t];
    r.gen->GenerarRetos();
    const auto d = static_cast<size_t>(r.gen->randoMix);
    ASSERT_LT(d, 7u);
    EXPECT_EQ(r.dare(), dareLists[d]);
    ++daresBy[d];
    EXPECT_EQ(r.phone.logs(), (std::vector<std::string>{truthLogs[t], dareLogs[d]}));
  }
  // 700 draws over seven modes give about 100 each. The tolerance of 40 is over four standard
  // deviations.
  for (size_t m = 0; m < 7; ++m) {
    EXPECT_NEAR(truthsBy[m], 100, 40) << truthLists[m];
    EXPECT_NEAR(daresBy[m], 100, 40) << dareLists[m];
  }
}

TEST(PromptGenerator, TheExitControlLeavesToTheMainMenu) {
  GeneratorRig r({});
  r.gen->SalirButton();
  r.engine.frame(1.0 / 30);
  EXPECT_EQ(r.engine.screenIndex(), 1);
}

// Every case checks all nine elements, so showing a second one fails as surely as showing the
// wrong one. The modes are stored as plain numbers so that 12, which has no element, can be tried
// as well.
TEST(ModeBadge, ShowsTheElementOfTheRunningMode) {
  const char* const elements[] = {"divertido", "Atrevido", "calientes", "sexuales", "Suaves",
                                  "Locos",     "Picantes", "Añadir",    "Mix"};
  struct Case {
    int32_t mode;
    const char* shown;  // null: none
  };
  const Case cases[] = {{0, "Atrevido"}, {1, "divertido"}, {2, "calientes"}, {3, "sexuales"},
                        {4, "Añadir"},   {5, "Suaves"},    {6, "Picantes"},  {7, "Locos"},
                        {8, "Mix"},      {12, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    GeneratorRig r({.storedMode = c.mode});
    for (const char* e : elements) {
      // The null test must come first, since a string_view cannot be compared with a null pointer.
      const bool expected = c.shown && std::string_view(e) == c.shown;
      EXPECT_EQ(r.object(std::string("GameStado.") + e).activeSelf(), expected) << e;
    }
  }
}

TEST(MixIcon, ShowsThePictureOfTheLastMixDrawHalfASecondLater) {
  GeneratorRig r({.mode = GameMode::Mix});
  ScreenObject& icon = r.object("MixData.getImage");
  ASSERT_TRUE(icon.activeInHierarchy());
  // A copy, because the asset name itself changes once the new picture is shown.
  const std::string before = icon.picture->asset;
  // Set by hand in place of a real draw, so the expected picture is known: 5 is the Caliente
  // entry.
  r.gen->randoMix = 5;
  icon.get<MixData>()->ChangeIcoMix();
  for (int i = 0; i < 6; ++i) r.engine.frame(1.0 / 30);  // 0.4 s
  EXPECT_EQ(icon.picture->asset, before);
  for (int i = 0; i < 3; ++i) r.engine.frame(1.0 / 30);
  EXPECT_EQ(icon.picture->asset, "mix-caliente");
  EXPECT_EQ(icon.get<MixData>()->itenGet, 5);
}

TEST(MixIcon, HidesItselfOutsideMixGames) {
  GeneratorRig r({.mode = GameMode::Locos});
  ScreenObject& icon = r.object("MixData.getImage");
  // The icon starts out active even in a Locos game, so it is ChangeIcoMix that must hide it,
  // after the same wait as a picture change.
  EXPECT_TRUE(icon.activeSelf());
  icon.get<MixData>()->ChangeIcoMix();
  for (int i = 0; i < 9; ++i) r.engine.frame(1.0 / 30);
  EXPECT_FALSE(icon.activeSelf());
}

}  // namespace
}  // namespace pelunix
