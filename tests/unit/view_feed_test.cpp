// The view feed: what the web view learns each frame about the current screen.
#include "platform/view_feed.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/engine.h"

namespace pelunix {
namespace {

// The least a button can be bound to. Its type name and the handler's name together form the
// "Counter.Más" that the feed reports.
class Counter : public Behaviour<Counter> {
 public:
  std::string_view typeName() const override { return "Counter"; }
  std::span<const Handler> handlers() const override {
    // Static because the span returned below only points at the entries and must not outlive them.
    static const Handler table[] = {{"Más", handler<&Counter::More>}};
    return table;
  }
  void More() {}
};

// A small screen: a root with a title, a button bound to Counter.Más, and a row template
// with a label inside a list.
struct Rig {
  MemoryPreferenceStore store;
  Device device;
  Engine engine{store, device, 1};
  ViewFeed feed;
  explicit Rig() {
    engine.addScreen(0, [](Scene& s) {
      auto& root = s.create("Root");
      root.style = "screen";
      auto& title = s.create("Title", &root);
      title.label = Label{"Hola \"Ana\" <b>", {}};
      auto& b = s.create("Counter.Más", &root);
      b.button = Button{};
      b.button->handlers.push_back({&s.add<Counter>(root), "Más"});
      auto& list = s.create("List", &root);
      auto& row = s.create("Row", &root);
      row.setActive(false);
      s.create("Row.label", &row).label = Label{"", {}};
      (void)list;
    });
    engine.addScreen(1, [](Scene& s) {
      s.create("Other").picture = Picture{"bottle-wine"};
      s.create("Music").sound = SoundSource{"music"};
    });
    engine.launch(0);
  }
  ScreenObject& get(const char* name) { return *engine.scene()->find(name); }
  std::string next() { return feed.collect(engine.scene()); }
  // The first look, then the frame that sends the hidden rest: the view has it all.
  std::string look() {
    std::string first = next();
    next();
    return first;
  }
};

TEST(ViewFeed, FirstLookIsAFullSnapshotInSceneOrderWithEscapedText) {
  Rig r;
  EXPECT_EQ(r.next(),
            "{\"screen\":0,\"full\":true,\"created\":["
            "{\"id\":1,\"name\":\"Root\",\"style\":\"screen\"},"
            "{\"id\":2,\"parent\":1,\"name\":\"Title\",\"parts\":[\"label\"],"
            "\"text\":\"Hola \\\"Ana\\\" <b>\"},"
            "{\"id\":3,\"parent\":1,\"name\":\"Counter.Más\",\"parts\":[\"button\"],"
            "\"handlers\":\"Counter.Más\"},"
            "{\"id\":4,\"parent\":1,\"name\":\"List\"}]}");
  // What is hidden comes a frame later, in its place.
  EXPECT_EQ(r.next(),
            "{\"screen\":0,\"created\":["
            "{\"id\":5,\"parent\":1,\"index\":3,\"name\":\"Row\",\"active\":false},"
            "{\"id\":6,\"parent\":5,\"index\":0,\"name\":\"Row.label\",\"parts\":[\"label\"]}]}");
  EXPECT_EQ(r.next(), "");
}

// A created entry leaves out what equals its defaults, which the feed lists for the view: an
// entry with them filled in is the object as it is.
TEST(ViewFeed, CreatedEntriesLeaveOutTheDefaultsTheFeedLists) {
  EXPECT_EQ(ViewFeed::defaults(),
            "{\"object\":{\"parent\":0,\"tag\":\"\",\"style\":\"\",\"parts\":[],\"active\":true,"
            "\"position\":[0,0],\"rotation\":0,\"scale\":[1,1],\"size\":[100,100]},"
            "\"parts\":{\"label\":{\"text\":\"\",\"color\":[1,1,1,1]},"
            "\"button\":{\"interactable\":true,\"handlers\":\"\"},"
            "\"input\":{\"input\":\"\",\"placeholder\":\"\",\"multiline\":false,\"maxLength\":200},"
            "\"picture\":{\"picture\":\"\"},"
            "\"animator\":{\"anim\":{\"state\":\"\",\"playing\":false,\"plays\":0,\"params\":{}}},"
            "\"sound\":{\"clip\":\"\"},\"particles\":{\"particles\":false},\"scrollbar\":{"
            "\"scroll\":0}}}");
  Rig r;
  r.look();
  Scene& s = *r.engine.scene();
  // Every field away from its default, then one put back to it: only the first ones go out.
  auto& o = s.create("Busy", &r.get("Root"));
  o.tag = "t";
  o.style = "panel";
  o.setActive(false);
  o.position = {1.5f, -2, 0};
  o.rotation = 90;
  o.scale = {2, 2};
  o.size = {640, 170};
  o.label = Label{"Hi", {1, 0, 0, 1}};
  o.button = Button{false, {}, "Close"};
  o.input = TextInput{"typed", "Name", true, 30, nullptr};
  o.scrollbar = ScrollBar{0.5f, 980};
  auto& plain = s.create("Plain", &r.get("Root"));
  plain.label = Label{"", {}};
  plain.size = {100, 100};
  EXPECT_EQ(
      r.next(),
      "{\"screen\":0,\"created\":["
      "{\"id\":7,\"parent\":1,\"index\":4,\"name\":\"Busy\",\"tag\":\"t\",\"style\":\"panel\","
      "\"parts\":[\"label\",\"button\",\"input\",\"scrollbar\"],\"active\":false,"
      "\"position\":[1.5,-2],\"rotation\":90,\"scale\":[2,2],\"size\":[640,170],"
      "\"text\":\"Hi\",\"color\":[1,0,0,1],\"interactable\":false,\"spoken\":\"Close\","
      "\"input\":\"typed\",\"placeholder\":\"Name\",\"multiline\":true,\"maxLength\":30,"
      "\"span\":980,\"scroll\":0.5},"
      "{\"id\":8,\"parent\":1,\"index\":5,\"name\":\"Plain\",\"parts\":[\"label\"]}]}");
  // Back to a default after creation is a change like any other.
  o.label->text = "";
  o.size = {100, 100};
  EXPECT_EQ(r.next(), "{\"screen\":0,\"changed\":[{\"id\":7,\"size\":[100,100],\"text\":\"\"}]}");
}

TEST(ViewFeed, QuietFrameSaysNothingAndChangesCarryOnlyWhatChanged) {
  Rig r;
  r.look();
  r.engine.frame(1.0 / 30);
  EXPECT_EQ(r.next(), "");

  auto& title = r.get("Title");
  title.label->text = "Adiós\n";
  title.rotation = -12.5f;
  title.position = {10.25f, -3, 0};
  auto& b = r.get("Counter.Más");
  b.button->interactable = false;
  b.button->handlers.push_back(b.button->handlers[0]);
  r.get("Row").setActive(true);
  EXPECT_EQ(r.next(),
            "{\"screen\":0,\"changed\":["
            "{\"id\":2,\"position\":[10.25,-3],\"rotation\":-12.5,\"text\":\"Adiós\\n\"},"
            "{\"id\":3,\"interactable\":false,\"handlers\":\"Counter.Más Counter.Más\"},"
            "{\"id\":5,\"active\":true}]}");
  EXPECT_EQ(r.next(), "");
}

// Every live field of every part reaches the view with its new value (both halves of a pair),
// and one the view builds its element with is sent once, at creation.
TEST(ViewFeed, EachFieldChangeArrivesWithItsNewValue) {
  struct Case {
    const char* what;
    std::function<void(ScreenObject&)> change;
    std::string sent;  // the change entry after "id"; "" when the view is not told
  };
  const Case cases[] = {
      {"size",
       [](ScreenObject& o) {
         o.size = {300, 80};
       },
       ",\"size\":[300,80]"},
      {"scale",
       [](ScreenObject& o) {
         o.scale = {0.5f, 2};
       },
       ",\"scale\":[0.5,2]"},
      {"position z", [](ScreenObject& o) { o.position.z = 4; }, ""},
      {"color",
       [](ScreenObject& o) {
         o.label->color = {0, 0.5f, 1, 1};
       },
       ",\"color\":[0,0.5,1,1]"},
      {"spoken", [](ScreenObject& o) { o.button->spoken = "Quitar"; }, ",\"spoken\":\"Quitar\""},
      {"placeholder", [](ScreenObject& o) { o.input->placeholder = "Nombre"; },
       ",\"placeholder\":\"Nombre\""},
      {"multiline", [](ScreenObject& o) { o.input->multiline = true; }, ""},
      {"picture", [](ScreenObject& o) { o.picture->asset = "star"; }, ",\"picture\":\"star\""},
      {"anim param", [](ScreenObject& o) { o.animator->setBool("Salida", true); },
       ",\"anim\":{\"state\":\"\",\"playing\":false,\"plays\":0,\"params\":{\"Salida\":true}}"},
      {"clip", [](ScreenObject& o) { o.sound->clip = "music"; }, ",\"clip\":\"music\""},
      {"particles", [](ScreenObject& o) { o.particles->playing = true; }, ",\"particles\":true"},
      {"scroll", [](ScreenObject& o) { o.scrollbar->value = 0.25f; }, ",\"scroll\":0.25"},
      {"span", [](ScreenObject& o) { o.scrollbar->span = 900; }, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Rig r;
    auto& o = r.engine.scene()->create("Everything", &r.get("Root"));
    o.label = Label{};
    o.button = Button{};
    o.input = TextInput{};
    o.picture = Picture{};
    o.animator = Animator{};
    o.sound = SoundSource{};
    o.particles = ParticleEffect{};
    o.scrollbar = ScrollBar{};
    r.look();
    c.change(o);
    const std::string want =
        c.sent.empty()
            ? ""
            : "{\"screen\":0,\"changed\":[{\"id\":" + std::to_string(o.id()) + c.sent + "}]}";
    EXPECT_EQ(r.next(), want);
  }
}

TEST(ViewFeed, ChangesUnderAHiddenObjectArriveWhenItShows) {
  Rig r;
  r.look();
  r.get("Row.label").label->text = "Ana";
  EXPECT_EQ(r.next(), "");  // the row is hidden: nothing to draw yet
  r.get("Row").setActive(true);
  EXPECT_EQ(r.next(),
            "{\"screen\":0,\"changed\":[{\"id\":5,\"active\":true},{\"id\":6,\"text\":\"Ana\"}]}");
  // A row copied under a hidden container is announced with the next frame, hidden with it.
  r.get("List").setActive(false);
  r.next();
  r.engine.scene()->instantiate(r.get("Row"), r.get("List"));
  EXPECT_NE(r.next().find("\"parent\":4"), std::string::npos);
}

TEST(ViewFeed, ReplayingTheSameAnimatorStateIsAChange) {
  Rig r;
  auto& root = r.get("Root");
  root.animator = Animator{};
  r.feed.restart();
  r.look();
  root.animator->play("Open");
  EXPECT_EQ(r.next(),
            "{\"screen\":0,\"changed\":[{\"id\":1,\"anim\":{\"state\":\"Open\",\"playing\":true,"
            "\"plays\":1,\"params\":{}}}]}");
  root.animator->play("Open");
  root.animator->setBool("Abierto", true);
  EXPECT_EQ(r.next(),
            "{\"screen\":0,\"changed\":[{\"id\":1,\"anim\":{\"state\":\"Open\",\"playing\":true,"
            "\"plays\":2,\"params\":{\"Abierto\":true}}}]}");
}

TEST(ViewFeed, CopiedRowsAppearUnderTheirContainerAndDestroyedSubtreesGo) {
  Rig r;
  r.look();
  Scene& s = *r.engine.scene();
  auto& list = r.get("List");
  auto& tmpl = r.get("Row");
  auto& row = s.instantiate(tmpl, list);
  row.setActive(true);
  s.instantiate(tmpl, list);
  EXPECT_EQ(r.next(),
            "{\"screen\":0,\"created\":["
            "{\"id\":7,\"parent\":4,\"index\":0,\"name\":\"Row\"},"
            "{\"id\":8,\"parent\":7,\"index\":0,\"name\":\"Row.label\",\"parts\":[\"label\"]},"
            "{\"id\":9,\"parent\":4,\"index\":1,\"name\":\"Row\",\"active\":false},"
            "{\"id\":10,\"parent\":9,\"index\":0,\"name\":\"Row.label\",\"parts\":[\"label\"]}]}");
  // A destroy is seen at once, before the end of the frame removes the objects.
  s.destroy(row);
  EXPECT_EQ(r.next(), "{\"screen\":0,\"destroyed\":[7,8]}");
  r.engine.frame(1.0 / 30);
  EXPECT_EQ(r.next(), "");
}

// A screen's first look builds only what shows. The hidden rest (panels for later, seats for
// other player counts) follows a bounded number of objects a frame, in scene order; a panel
// shown before its turn arrives whole at once; nothing the view has is ever taken for gone.
TEST(ViewFeed, HiddenObjectsFollowTheFirstLookABoundedNumberAFrame) {
  Rig r;
  Scene& s = *r.engine.scene();
  auto& root = r.get("Root");
  auto& later = s.create("Later", &root);
  later.setActive(false);
  for (int i = 0; i < 300; ++i) s.create("Later.row", &later).label = Label{"x", {}};
  auto& panel = s.create("Panel", &root);
  panel.setActive(false);
  for (int i = 0; i < 200; ++i) s.create("Panel.row", &panel);
  auto& shown = s.create("Shown", &root);
  r.feed.restart();
  const auto count = [](const std::string& feed, std::string_view what) {
    size_t n = 0;
    for (size_t at = feed.find(what); at != std::string::npos; at = feed.find(what, at + 1)) ++n;
    return n;
  };
  const std::string first = r.next();
  EXPECT_EQ(count(first, "\"id\":"), 5u) << first;  // Root, Title, Counter, List, Shown
  EXPECT_NE(first.find("\"name\":\"Shown\""), std::string::npos);

  // Row and its label, then Later and 118 of its rows; Later is the view's fourth child of Root
  // (Title, Counter, List before it; Shown, sent first, after it).
  const std::string second = r.next();
  EXPECT_EQ(count(second, "\"id\":"), ViewFeed::kHiddenPerFrame) << second;
  EXPECT_NE(second.find("\"name\":\"Later\",\"active\":false"), std::string::npos);
  EXPECT_NE(second.find("\"parent\":1,\"index\":4,\"name\":\"Later\""), std::string::npos)
      << second;

  // The panel shows before its turn: the whole of it comes now, with what else changed.
  panel.setActive(true);
  r.get("Title").label->text = "Hola";
  s.instantiate(r.get("Row"), r.get("List"));  // a change of structure on the way
  const std::string third = r.next();
  EXPECT_EQ(count(third, "\"name\":\"Panel.row\""), 200u);
  EXPECT_EQ(third.find("destroyed"), std::string::npos) << third;
  EXPECT_NE(third.find("\"text\":\"Hola\""), std::string::npos);

  // The rest of Later, then quiet.
  size_t rows = count(second, "Later.row") + count(third, "Later.row");
  for (int frame = 0; frame < 5; ++frame) rows += count(r.next(), "Later.row");
  EXPECT_EQ(rows, 300u);
  EXPECT_EQ(r.next(), "");
  (void)shown;
}

TEST(ViewFeed, ScreenLoadOrRestartGivesAFreshSnapshot) {
  Rig r;
  r.next();
  r.engine.loadScreen(1);
  r.engine.frame(1.0 / 30);
  EXPECT_EQ(r.next(),
            "{\"screen\":1,\"full\":true,\"created\":["
            "{\"id\":1,\"name\":\"Other\",\"parts\":[\"picture\"],"
            "\"picture\":\"bottle-wine\"},"
            "{\"id\":2,\"name\":\"Music\",\"parts\":[\"sound\"],\"clip\":\"music\"}]}");
  r.feed.restart();
  EXPECT_NE(r.next().find("\"full\":true"), std::string::npos);
  EXPECT_EQ(r.feed.collect(nullptr), "{\"screen\":-1,\"full\":true}");
}

TEST(ViewFeed, SoundsAreReportedOnceInPlayOrder) {
  Rig r;
  r.look();
  r.feed.soundPlayed("Click", "click");
  r.feed.soundPlayed("Botella Principal 2", "stop");
  EXPECT_EQ(r.next(),
            "{\"screen\":0,\"sounds\":[{\"source\":\"Click\",\"clip\":\"click\"},"
            "{\"source\":\"Botella Principal 2\",\"clip\":\"stop\"}]}");
  EXPECT_EQ(r.next(), "");
}

}  // namespace
}  // namespace pelunix

namespace pelunix {
namespace {

// What the player types is in the view already; the game clearing the field after an Add
// must still reach it (a field left showing "Ana" makes the next name "AnaBea").
TEST(ViewFeed, ATypedFieldThatTheGameClearsIsCleared) {
  Rig r;
  auto& root = r.get("Root");
  auto& field = r.engine.scene()->create("Field", &root);
  field.input = TextInput{};
  auto& add = r.get("Counter.Más");
  field.input->submit = &add;
  const std::string first = r.look();
  EXPECT_NE(first.find("\"submit\":" + std::to_string(add.id())), std::string::npos) << first;

  field.input->text = "Ana";        // the view's edit reaches the game...
  r.feed.typed(field.id(), "Ana");  // ...and the view shows it already
  EXPECT_EQ(r.next(), "");
  field.input->text = "";  // Add clears the field
  EXPECT_EQ(r.next(), "{\"screen\":0,\"changed\":[{\"id\":" + std::to_string(field.id()) +
                          ",\"input\":\"\"}]}");
}

}  // namespace
}  // namespace pelunix
