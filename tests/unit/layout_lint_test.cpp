// Every screen's layout: nothing a player must see or press sits inside an element the view
// never draws (controls, sounds, templates and the like), and every button is bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <stdexcept>

#include "core/keys.h"
#include "core/language.h"
#include "core/modes.h"
#include "platform/engine.h"
#include "recording_device.h"
#include "screens/layout.h"
#include "screens/screens.h"
#include "services/star_pick.h"

namespace pelunix {
namespace {

// Styles whose elements the view keeps out of sight.
const std::regex kUndrawn(R"(\b(hidden|sound|music|control|templates|reach|pointer)\b)");

void walk(const ScreenObject& o, const ScreenObject* undrawnAncestor,
          std::vector<std::string>& out) {
  if (undrawnAncestor && (o.button || o.label || o.input || o.picture))
    out.push_back(o.name + " inside " + undrawnAncestor->name);
  const ScreenObject* next = undrawnAncestor;
  // Row templates are copied out before they are shown: their insides are fine.
  if (!next && std::regex_search(o.style, kUndrawn) &&
      o.style.find("templates") == std::string::npos)
    next = &o;
  if (o.style.find("templates") != std::string::npos) return;
  for (const auto& c : o.children()) walk(*c, next, out);
}

TEST(Layouts, NothingToSeeSitsInsideAnUndrawnElementAndEveryButtonIsBound) {
  for (const char* lang : {"en", "es", "ru"}) {
    sim::RecordingDevice phone;
    phone.language = lang;
    MemoryPreferenceStore store;
    Engine engine(store, phone, 1);
    registerScreens(engine);
    for (const ScreenId id : kScreens) {
      const int screen = screenIndex(id);
      SCOPED_TRACE(std::string(lang) + " screen " + std::to_string(screen));
      engine.launch(screen);
      engine.frame(1.0 / 30);
      std::vector<std::string> hidden, unbound;
      for (const auto& root : engine.scene()->roots()) walk(*root, nullptr, hidden);
      engine.scene()->forEach([&](ScreenObject& o) {
        if (o.button && o.button->handlers.empty() && o.style.find("hidden") == std::string::npos)
          unbound.push_back(o.name);
      });
      EXPECT_EQ(hidden, std::vector<std::string>{});
      EXPECT_EQ(unbound, std::vector<std::string>{});
    }
  }
}

// A button's handlers are bound by name: a name its component lacks would be a button that
// does nothing. Every screen, in every language, with and without names, with a roster and
// own lists filled so their rows are there too, is built without a fault, and every handler
// bound anywhere on it (row templates and their copies included) is one its component has.
TEST(Layouts, EveryBoundHandlerIsOneItsComponentHas) {
  struct Family {
    std::string_view highest, prefix, count;
  };
  for (const Language language : kLanguages) {
    for (const int withNames : {1, 0}) {
      sim::RecordingDevice phone;
      phone.language = std::string(languageCode(language));
      MemoryPreferenceStore store;
      store.setInt(keys::kConName, withNames);
      for (const Family f : {Family{keys::kPlayerb, keys::kPlayerSlot, keys::kPlayercount},
                             Family{keys::kCountVreal, keys::kTruthSlot, keys::kVerdacount},
                             Family{keys::kCountRreal, keys::kDareSlot, keys::kRetocount},
                             Family{keys::kCountMreal, keys::kWomanSlot, keys::kMcount},
                             Family{keys::kCountHreal, keys::kManSlot, keys::kHcount}}) {
        for (int n = 1; n <= 3; ++n)
          store.setString(keys::numbered(f.prefix, n), std::string(f.prefix) + std::to_string(n));
        store.setInt(f.highest, 3);
        store.setInt(f.count, 3);
      }
      Engine engine(store, phone, 1);
      registerScreens(engine);
      size_t bound = 0;
      for (const ScreenId screen : kScreens) {
        SCOPED_TRACE(std::string(languageCode(language)) + (withNames ? " with" : " without") +
                     " names, screen " + std::to_string(screenIndex(screen)));
        ASSERT_NO_THROW({
          engine.launch(screenIndex(screen));
          engine.frame(1.0 / 30);
        });
        std::vector<std::string> unknown;
        engine.scene()->forEach([&](ScreenObject& o) {
          if (!o.button) return;
          for (const auto& h : o.button->handlers) {
            ++bound;
            if (!h.component)
              unknown.push_back(o.name + ": " + h.handler + " on no component");
            else if (!h.component->hasHandler(h.handler))
              unknown.push_back(o.name + ": " + std::string(h.component->typeName()) + "." +
                                h.handler);
          }
        });
        EXPECT_EQ(unknown, std::vector<std::string>{});
      }
      EXPECT_GT(bound, 0u);
    }
  }
}

class Starter : public Behaviour<Starter> {
 public:
  std::string_view typeName() const override { return "Starter"; }
  std::span<const Handler> handlers() const override {
    static const Handler table[] = {{"Play", handler<&Starter::Play>}};
    return table;
  }
  void Play() {}
};

TEST(Layouts, BindingAHandlerTheComponentLacksFailsWhenTheScreenIsBuilt) {
  MemoryPreferenceStore store;
  Device phone;
  Engine engine(store, phone, 1);
  for (const char* name : {"Play", "Plya"}) {
    SCOPED_TRACE(name);
    engine.addScreen(0, [name](Scene& s) {
      auto& b = layout::button(s, "b", nullptr, "Play", {});
      layout::bind(b, s.add<Starter>(s.create("menu")), name);
    });
    if (std::string_view(name) == "Play")
      EXPECT_NO_THROW(engine.launch(0));
    else
      EXPECT_THROW(engine.launch(0), std::logic_error);
  }
}

// The view draws a picture named "x" from web/assets/x.svg ("bottle" is the classic skin):
// every picture a layout names, and every one a component switches to, must be there.
TEST(Layouts, EveryPictureALayoutNamesHasItsFile) {
  MemoryPreferenceStore store;
  Device phone;
  Engine engine(store, phone, 1);
  registerScreens(engine);
  std::set<std::string> missing;
  auto need = [&](const std::string& asset) {
    const std::string file = asset == "bottle" ? "bottle-classic" : asset;
    if (!std::filesystem::exists(std::filesystem::path(PELUNIX_SOURCE_DIR) / "web" / "assets" /
                                 (file + ".svg")))
      missing.insert(asset);
  };
  for (const ScreenId screen : kScreens) {
    engine.launch(screenIndex(screen));
    engine.frame(1.0 / 30);
    engine.scene()->forEach([&](ScreenObject& o) {
      if (o.picture && !o.picture->asset.empty()) need(o.picture->asset);
      if (auto* faces = o.get<DinamiRate>())
        for (const auto& asset : faces->changeImages) need(asset);
    });
  }
  EXPECT_EQ(missing, std::set<std::string>{});
}

}  // namespace
}  // namespace pelunix
