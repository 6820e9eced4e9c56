// Every screen's layout: nothing a player must see or press sits inside an element the view
// never draws (controls, sounds, templates and the like), and every button is bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "core/modes.h"
#include "platform/engine.h"
#include "recording_device.h"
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
    for (int screen = 0; screen <= 3; ++screen) {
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
  for (int screen = 0; screen <= 3; ++screen) {
    engine.launch(screen);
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
