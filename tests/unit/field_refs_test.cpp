// The second names of screen objects: every object a component field references answers to
// `Component.field` (`Component.field[i]` for a list entry), whatever the layout called it.
// A reference to nothing, or to an object or component that is gone, names nothing.
#include "platform/field_refs.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

#include "core/modes.h"
#include "platform/engine.h"
#include "recording_device.h"
#include "screens/screens.h"

namespace pelunix {
namespace {

// A component that points at the screen every way a component field can.
struct Pointer : Behaviour<Pointer> {
  std::string_view typeName() const override { return "Pointer"; }
  void fields(FieldVisitor& v) override {
    v.add("object", object);
    v.add("label", label);
    v.add("animator", animator);
    v.add("other", other);
    v.add("list", list);
    v.add("rows", rows);
  }
  ScreenObject* object = nullptr;
  Label* label = nullptr;
  Animator* animator = nullptr;
  Pointer* other = nullptr;
  std::vector<ScreenObject*> list;
  std::array<std::vector<ScreenObject*>, 2> rows;
};

struct Fixture {
  MemoryPreferenceStore store;
  Device device;
  Engine engine{store, device, 1};
  Fixture() {
    engine.addScreen(0, [](Scene&) {});
    engine.launch(0);
  }
  Scene& scene() { return *engine.scene(); }
  std::map<std::string, std::string> names() {
    std::map<std::string, std::string> out;
    for (const auto& ref : fieldReferences(scene())) out.emplace(ref.name, ref.object->name);
    return out;
  }
};

TEST(FieldRefs, EveryKindOfReferenceNamesTheObjectItPointsAt) {
  Fixture f;
  Scene& s = f.scene();
  auto& holder = s.create("holder");
  auto& plain = s.create("plain");
  auto& caption = s.create("caption");
  caption.label = Label{};
  auto& spinner = s.create("spinner");
  spinner.animator = Animator{};
  auto& elsewhere = s.create("elsewhere");
  auto& first = s.create("first");
  auto& second = s.create("second");
  auto& p = s.add<Pointer>(holder);
  p.object = &plain;
  p.label = &*caption.label;
  p.animator = &*spinner.animator;
  p.other = &s.add<Pointer>(elsewhere);
  p.list = {&first, nullptr, &second};
  p.rows[1] = {&second};

  const std::map<std::string, std::string> expected = {
      {"Pointer.object", "plain"},      {"Pointer.label", "caption"},
      {"Pointer.animator", "spinner"},  {"Pointer.other", "elsewhere"},
      {"Pointer.list[0]", "first"},     {"Pointer.list[2]", "second"},
      {"Pointer.rows[1][0]", "second"},
  };
  EXPECT_EQ(f.names(), expected);
  EXPECT_EQ(findReferenced(s, "Pointer.label"), &caption);
  EXPECT_EQ(findReferenced(s, "Pointer.list[1]"), nullptr);  // a null entry names nothing
  EXPECT_EQ(findReferenced(s, "Pointer.nothing"), nullptr);
}

// A field may keep pointing at an object after it is destroyed: the name then reaches
// nothing, and nothing reads the stale pointer.
TEST(FieldRefs, AReferenceToADestroyedObjectOrComponentNamesNothing) {
  Fixture f;
  Scene& s = f.scene();
  auto& holder = s.create("holder");
  auto& row = s.create("row");
  auto& caption = s.create("caption", &row);
  caption.label = Label{};
  auto& p = s.add<Pointer>(holder);
  p.object = &row;
  p.label = &*caption.label;
  p.other = &s.add<Pointer>(row);
  ASSERT_EQ(f.names().size(), 3u);
  s.destroy(row);
  s.flushDestroyed();
  EXPECT_TRUE(f.names().empty());
}

// On the game's own screens the names the layouts left to chance still reach their objects:
// the rules' close buttons, the mode tabs' click, the mode selector the download panel
// covers, and a list entry of the bottle's seats.
TEST(FieldRefs, TheScreensObjectsAnswerToTheirComponentFields) {
  const struct {
    int screen;
    std::string name, object;
  } cases[] = {
      {1, "AppAds.selectorModo", "FuncioButt.Play"},
      {1, "changeFon.clicAniButtonModos", "changeFon"},
      {1, "FuncioButt.BtIni", "FuncioButt.BtIni"},
      {2, "delayActive.delayObj", "tutoDat.reglaC.close"},
      {2, "tutoDat.reglaS", "tutoDat.reglaS"},
      {2, "ObjGiro.target[2][1]", "GetbotteP.strinpla2[1]"},
  };
  MemoryPreferenceStore store;
  sim::RecordingDevice phone;
  Engine engine(store, phone, 1);
  registerScreens(engine);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine.launch(c.screen);
    const ScreenObject* o = findReferenced(*engine.scene(), c.name);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name, c.object);
  }
}

// Where a layout does name an object `Component.field`, that object is the one the field of
// the first such component points at: the two names never lead to different objects.
TEST(FieldRefs, AnObjectNamedAfterAFieldIsTheOneThatFieldReferences) {
  MemoryPreferenceStore store;
  sim::RecordingDevice phone;
  Engine engine(store, phone, 1);
  registerScreens(engine);
  for (const ScreenId id : kScreens) {
    const int screen = screenIndex(id);
    SCOPED_TRACE(screen);
    engine.launch(screen);
    const Scene& s = *engine.scene();
    std::map<std::string, const ScreenObject*> first;
    for (const auto& ref : fieldReferences(s)) first.emplace(ref.name, ref.object);
    ASSERT_FALSE(first.empty());
    for (const auto& [name, object] : first) {
      const ScreenObject* named = s.find(name);
      if (named) {
        EXPECT_EQ(named, object) << name << " is " << object->name;
      }
    }
  }
}

}  // namespace
}  // namespace pelunix
