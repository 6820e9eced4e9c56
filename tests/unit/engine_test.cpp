// The engine's contract: frame order, lifecycle, scheduled callbacks and screen loads.
#include "platform/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace pelunix {
namespace {

// Small scenes run one frame at a time, with the length of the frame passed in, so order and
// timing are exact. Probe writes its lifecycle calls to this shared trace, and Rig clears it
// before launching so that a test sees only its own calls. The timing tests count on the launch
// frame leaving the clock at zero and on later frames of 1/30 s moving the game clock by 1/15 s.
// The template tests build their own engines and compare pointers instead of the trace.
std::vector<std::string> trace;

// Awake and start are always traced, but the two update calls only while logUpdates is set, so
// that long runs don't flood the trace. Fixed steps are counted apart because one frame can hold
// several.
class Probe : public Behaviour<Probe> {
 public:
  explicit Probe(std::string n = "p") : name(std::move(n)) {}
  std::string_view typeName() const override { return "Probe"; }
  void awake() override { trace.push_back(name + ".awake"); }
  void start() override { trace.push_back(name + ".start"); }
  void update() override {
    if (logUpdates) trace.push_back(name + ".update");
  }
  void lateUpdate() override {
    if (logUpdates) trace.push_back(name + ".late");
  }
  void fixedUpdate() override { ++fixedSteps; }
  std::string name;
  bool logUpdates = false;
  int fixedSteps = 0;
};

// The engine is built from store and device, so both have to be declared before it. The screen
// builder captures this, so a Rig must stay where it was constructed.
struct Rig {
  MemoryPreferenceStore store;
  Device device;
  Engine engine{store, device, 1};
  Probe* probe = nullptr;
  explicit Rig(bool inactive = false) {
    engine.addScreen(0, [this, inactive](Scene& s) {
      auto& o = s.create("o");
      // The pointer reaches into screen 0 and must not be used once another screen has replaced
      // it.
      probe = &s.add<Probe>(o, "p");
      // Switched off while the screen is still being built, so the launch finds the object
      // inactive and its probe does not awake.
      o.setActive(!inactive);
    });
    engine.addScreen(1, [](Scene& s) { s.create("other"); });
    trace.clear();
    engine.launch(0);
  }
};

TEST(Engine, AwakeAtLoadStartOnFirstFrameThenUpdatesBeforeCallbacksAndLateUpdates) {
  Rig r;
  EXPECT_EQ(trace, (std::vector<std::string>{"p.awake"}));
  r.probe->logUpdates = true;
  // A delay of zero still waits for the next frame, where it runs after the updates and before the
  // late updates.
  r.probe->invokeAfter(0, [] { trace.push_back("callback"); });
  r.engine.frame(1.0 / 30);
  EXPECT_EQ(trace,
            (std::vector<std::string>{"p.awake", "p.start", "p.update", "callback", "p.late"}));
}

TEST(Engine, InactiveObjectsAwakeWhenFirstShown) {
  Rig r(true);
  EXPECT_TRUE(trace.empty());
  r.engine.frame(1.0 / 30);
  EXPECT_TRUE(trace.empty());
  // Awake runs inside setActive itself; no frame is needed to see it in the trace.
  r.engine.scene()->find("o")->setActive(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"p.awake"}));
}

TEST(Engine, GameClockRunsAtTwiceRealTimeWithFixedStepsOfTwoHundredths) {
  Rig r;
  r.engine.frame(1.0 / 30);  // the launch frame runs at the launch's clock
  EXPECT_DOUBLE_EQ(r.engine.time(), 0);
  // Thirty frames of 1/30 s make 1 s of real time and 2 s of game clock, which at 0.02 s a step is
  // 100 fixed steps.
  for (int i = 0; i < 30; ++i) r.engine.frame(1.0 / 30);
  EXPECT_NEAR(r.engine.time(), 2.0, 1e-9);
  EXPECT_NEAR(r.engine.realTime(), 1.0, 1e-9);
  EXPECT_EQ(r.probe->fixedSteps, 100);
  EXPECT_FLOAT_EQ(r.engine.deltaTime(), 1.0f / 15);
}

TEST(Engine, RepeatingAndOneShotCallbacksFireOnTheGameClock) {
  Rig r;
  r.engine.frame(1.0 / 30);
  std::vector<double> fired;
  // The first call is due after 1.0 s and the next ones every 0.5 s: 1.0, 1.5, 2.0, then 2.5.
  r.probe->invokeRepeating(1.0, 0.5, [&] { fired.push_back(r.engine.time()); });
  int once = 0;
  r.probe->invokeAfter(0.2, [&] { ++once; });
  while (r.engine.time() < 2.05) r.engine.frame(1.0 / 30);
  EXPECT_EQ(once, 1);
  // The loop ends on the 31st frame, at about 2.07 s, so the call due at 2.0 has run and the one
  // at 2.5 has not. ASSERT stops here on a wrong size, because the loop below indexes three
  // entries.
  ASSERT_EQ(fired.size(), 3u);
  // Each runs on the first frame at or after its time; frames are 1/15 s of game clock.
  const double due[] = {1.0, 1.5, 2.0};
  for (int i = 0; i < 3; ++i) {
    // The small slack absorbs rounding from adding up many frame lengths.
    EXPECT_GE(fired[i] + 1e-6, due[i]);
    EXPECT_LT(fired[i], due[i] + 1.0 / 15);
  }
  r.probe->cancelAll();
  // Another 2 s of game clock would hold four more calls, at 2.5, 3.0, 3.5 and 4.0, if the repeat
  // were still scheduled.
  for (int i = 0; i < 30; ++i) r.engine.frame(1.0 / 30);
  EXPECT_EQ(fired.size(), 3u);
}

TEST(Engine, AScreenLoadAtTheEndOfTheFrameDropsTheOldScreenAndItsCallbacks) {
  Rig r;
  r.engine.frame(1.0 / 30);
  bool ran = false;
  // Due at 0.1 s of game clock, while the next frame only reaches about 0.067 s. The load at the
  // end of that frame therefore comes first and has to drop the callback.
  r.probe->invokeAfter(0.1, [&] { ran = true; });
  EXPECT_TRUE(r.engine.loadScreen(1));
  // Asking for a screen that was not added fails and leaves the earlier request for screen 1 in
  // place.
  EXPECT_FALSE(r.engine.loadScreen(7));
  EXPECT_EQ(r.engine.screenIndex(), 0);  // not before the frame ends
  r.engine.frame(1.0 / 30);
  EXPECT_EQ(r.engine.screenIndex(), 1);
  EXPECT_EQ(r.engine.scheduler().pending(), 0u);
  for (int i = 0; i < 10; ++i) r.engine.frame(1.0 / 30);
  EXPECT_FALSE(ran);
}

// A component with one handler, for presses.
class Tally : public Behaviour<Tally> {
 public:
  std::string_view typeName() const override { return "Tally"; }
  std::span<const Handler> handlers() const override {
    static const Handler table[] = {{"Add", handler<&Tally::Add>}};
    return table;
  }
  void Add() { ++count; }
  int count = 0;
};

TEST(Engine, APressRunsEveryBoundHandlerAndNamesTheOnesItsComponentLacks) {
  MemoryPreferenceStore store;
  Device device;
  Engine engine(store, device, 1);
  Tally* tally = nullptr;
  engine.addScreen(0, [&](Scene& s) {
    auto& b = s.create("b");
    tally = &s.add<Tally>(b);
    b.button = Button{true, {{tally, "Add"}, {tally, "Ad"}, {tally, "Add"}}, ""};
    s.create("plain").button = Button{};
  });
  engine.launch(0);
  Scene& s = *engine.scene();
  EXPECT_EQ(engine.press(*s.find("b")), std::vector<std::string>{"Tally.Ad"});
  EXPECT_EQ(tally->count, 2);  // the bound ones still run, before and after the unknown one
  EXPECT_EQ(engine.press(*s.find("plain")), std::vector<std::string>{});
}

TEST(Engine, AHeldLoadWaitsOnTheOldScreenUntilTheHoldLifts) {
  Rig r;
  r.engine.frame(1.0 / 30);
  bool held = true;
  std::vector<int> asked;
  r.engine.holdLoadsWhile([&](int index) {
    asked.push_back(index);
    return held;
  });
  r.probe->logUpdates = true;
  r.engine.loadScreen(1);
  for (int i = 0; i < 3; ++i) r.engine.frame(1.0 / 30);
  // The old screen goes on meanwhile, and a second load asked for does not take the place
  // of the first.
  EXPECT_EQ(r.engine.screenIndex(), 0);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "p.update"), 3);
  r.engine.loadScreen(0);
  held = false;
  r.engine.frame(1.0 / 30);
  EXPECT_EQ(r.engine.screenIndex(), 1);
  EXPECT_EQ(asked, (std::vector<int>{1, 1, 1, 1}));
  // Nothing pending: the next frame builds nothing again.
  Scene* now = r.engine.scene();
  r.engine.frame(1.0 / 30);
  EXPECT_EQ(r.engine.scene(), now);
}

TEST(Engine, TemplateCopiesRepointHandlersAndDestroyIsDeferred) {
  MemoryPreferenceStore store;
  Device device;
  Engine engine(store, device, 1);
  engine.addScreen(0, [](Scene& s) {
    auto& list = s.create("list");
    auto& row = s.create("row", &list);
    auto& p = s.add<Probe>(row, "row");
    auto& b = s.create("row.button", &row);
    b.button = Button{true, {{&p, "X"}}, ""};
    // Enter in the row's field presses the row's own button; in its note, the list's Add.
    s.create("row.field", &row).input.emplace().submit = &b;
    s.create("row.note", &row).input.emplace().submit = &list;
  });
  engine.launch(0);
  Scene& s = *engine.scene();
  ScreenObject& copy = s.instantiate(*s.find("row"), *s.find("list"));
  auto* copiedProbe = copy.get<Probe>();
  ASSERT_NE(copiedProbe, nullptr);
  ScreenObject* copiedButton = copy.findChild("row.button");
  // The handler in the template points at the template's probe. Left as it was, a press on the
  // copied button would act on the template row.
  EXPECT_EQ(copiedButton->button->handlers[0].component, copiedProbe);
  EXPECT_EQ(copy.findChild("row.field")->input->submit, copiedButton);
  EXPECT_EQ(copy.findChild("row.note")->input->submit, s.find("list"));
  // The list, the row and its three children make 5 objects; the copy adds another row with three
  // children, which gives 9.
  EXPECT_EQ(s.objectCount(), 9u);
  s.destroy(copy);
  EXPECT_EQ(s.find("list")->children().size(), 2u);  // still there until the frame ends
  engine.frame(1.0 / 30);
  EXPECT_EQ(s.find("list")->children().size(), 1u);
  EXPECT_EQ(s.objectCount(), 5u);
}

// A component with references a layout wires: to components and to an object.
class Linker : public Behaviour<Linker> {
 public:
  std::string_view typeName() const override { return "Linker"; }
  void fields(FieldVisitor& v) override {
    v.add("inside", inside);
    v.add("outside", outside);
    v.add("part", part);
  }
  Probe* inside = nullptr;
  Probe* outside = nullptr;
  ScreenObject* part = nullptr;
};

TEST(Engine, TemplateCopiesRepointComponentReferencesInsideTheCopyOnly) {
  MemoryPreferenceStore store;
  Device device;
  Engine engine(store, device, 1);
  Probe* second = nullptr;
  Probe* elsewhere = nullptr;
  engine.addScreen(0, [&](Scene& s) {
    auto& list = s.create("list");
    elsewhere = &s.add<Probe>(s.create("elsewhere"), "elsewhere");
    auto& row = s.create("row", &list);
    auto& cell = s.create("row.cell", &row);
    s.add<Probe>(cell, "first");
    second = &s.add<Probe>(cell, "second");  // the same kind twice: the place tells them apart
    auto& link = s.add<Linker>(row);
    link.inside = second;
    link.outside = elsewhere;
    link.part = &cell;
  });
  engine.launch(0);
  Scene& s = *engine.scene();
  ScreenObject& copy = s.instantiate(*s.find("row"), *s.find("list"));
  const Linker& link = *copy.get<Linker>();
  ScreenObject* cell = copy.findChild("row.cell");
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(link.part, cell);
  // The copied cell holds two probes, so a lookup by type alone could return the wrong one. The
  // index shows that the reference went to the second.
  EXPECT_EQ(link.inside, cell->components()[1].get());
  EXPECT_EQ(link.inside->name, "second");
  EXPECT_EQ(link.outside, elsewhere);
  EXPECT_EQ(s.find("row")->get<Linker>()->inside, second) << "the template keeps its own";
}

// A row's caption: the row's own name label and points labels, and the header's title, which
// lies outside the row.
class Caption : public Behaviour<Caption> {
 public:
  std::string_view typeName() const override { return "Caption"; }
  void fields(FieldVisitor& v) override {
    v.add("name", name);
    v.add("points", points);
    v.add("title", title);
  }
  Label* name = nullptr;
  std::array<Label*, 2> points{};
  Label* title = nullptr;
};

// Parts are repointed like objects: each copy of a row writes its own labels, never the
// template's or another copy's, and a part outside the row is shared by them all.
TEST(Engine, TemplateCopiesRepointPartReferencesToTheCopysParts) {
  MemoryPreferenceStore store;
  Device device;
  Engine engine(store, device, 1);
  engine.addScreen(0, [](Scene& s) {
    auto& header = s.create("header");
    header.label.emplace();
    auto& list = s.create("list");
    auto& row = s.create("row", &list);
    row.label.emplace();
    auto& cells = s.create("row.cells", &row);
    auto& first = s.create("row.first", &cells);
    first.label.emplace();
    first.animator.emplace();  // another part of the same object, at another address
    auto& second = s.create("row.second", &cells);
    second.label.emplace();
    auto& caption = s.add<Caption>(row);
    caption.name = &*row.label;
    caption.points = {&*first.label, &*second.label};
    caption.title = &*header.label;
  });
  engine.launch(0);
  Scene& s = *engine.scene();
  ScreenObject& row = *s.find("row");
  ScreenObject& list = *s.find("list");
  Label* const title = &*s.find("header")->label;
  ScreenObject* copies[] = {&s.instantiate(row, list), &s.instantiate(row, list)};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ScreenObject& copy = *copies[i];
    Caption& caption = *copy.get<Caption>();
    EXPECT_EQ(caption.name, &*copy.label);
    EXPECT_EQ(caption.points[0], &*copy.findChild("row.first")->label);
    EXPECT_EQ(caption.points[1], &*copy.findChild("row.second")->label);
    EXPECT_EQ(caption.title, title) << "outside the row";
    caption.name->text = "copy " + std::to_string(i);
    caption.points[1]->text = std::to_string(i);
  }
  EXPECT_EQ(copies[0]->label->text, "copy 0");
  EXPECT_EQ(copies[1]->label->text, "copy 1");
  EXPECT_EQ(copies[0]->findChild("row.second")->label->text, "0");
  const Caption& original = *row.get<Caption>();
  EXPECT_EQ(original.name, &*row.label) << "the template keeps its own";
  EXPECT_EQ(row.label->text, "");
  EXPECT_EQ(s.find("row.second")->label->text, "");
}

// A kept template outlives every attempt to destroy it, on its own, from inside or with
// its parent, while its copies go as usual: the next copy never reads freed memory.
TEST(Engine, AKeptTemplateIsNeverDestroyedButItsCopiesAre) {
  MemoryPreferenceStore store;
  Device device;
  Engine engine(store, device, 1);
  engine.addScreen(0, [](Scene& s) {
    auto& shelf = s.create("shelf");
    auto& row = s.create("row", &shelf);
    s.add<Probe>(row);
    s.create("row.button", &row);
    s.keepAsTemplate(row);
    s.create("list");
  });
  engine.launch(0);
  Scene& s = *engine.scene();
  ScreenObject& row = *s.find("row");
  // Destroying the row, its child or its parent would each take away part of the template, so all
  // three are refused.
  for (const char* name : {"row", "row.button", "shelf"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(s.destroy(*s.find(name)));
    // Destruction waits for the end of the frame, so the checks below mean something only after
    // one has run.
    engine.frame(1.0 / 30);
    ASSERT_EQ(s.find("row"), &row);
    EXPECT_NE(s.find("row.button"), nullptr);
  }
  ScreenObject& copy = s.instantiate(row, *s.find("list"));
  // The copy must not inherit the template mark, or it could not be destroyed either.
  EXPECT_FALSE(copy.inTemplate());
  EXPECT_TRUE(s.destroy(copy));
  engine.frame(1.0 / 30);
  EXPECT_TRUE(s.find("list")->children().empty());
  EXPECT_NE(s.instantiate(row, *s.find("list")).get<Probe>(), nullptr);
}

}  // namespace
}  // namespace pelunix

namespace pelunix {
namespace {

// A typed text is cut at its input's length in characters as the player sees them, and says
// when it fills the input.
TEST(Engine, TypingCountsCharactersAsThePlayerSeesThem) {
  Rig r;
  ScreenObject& field = r.engine.scene()->create("field");
  field.input = TextInput{};
  field.input->maxLength = 3;
  const struct {
    std::string typed, kept;
    bool full;
  } cases[] = {
      {"مُحَمَّد", "مُحَمَّ", true},  // the harakat ride on their letters
      {"👨‍👩‍👧👍🏽", "👨‍👩‍👧👍🏽", false},
      {"Jose\u0301", "Jos", true},
      {"Ana", "Ana", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(r.engine.type(field, c.typed), c.full) << c.typed;
    EXPECT_EQ(field.input->text, c.kept);
  }
}

}  // namespace
}  // namespace pelunix
