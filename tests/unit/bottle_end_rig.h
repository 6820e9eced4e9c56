#pragma once
// A small bottle game table for the end-of-game tests: the bottle controller on the bottle
// object with its round counter label and one seat layout, the point indicators, and the real
// end-of-game layout (round controller, standings, end panels).
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bottle/bottle_controller.h"
#include "bottle/data_player.h"
#include "bottle/rounds.h"
#include "bottle/standings.h"
#include "core/keys.h"
#include "platform/engine.h"
#include "recording_device.h"
#include "screens/bottle_parts.h"
#include "screens/layout.h"

namespace pelunix::testing {

struct TableSetup {
  std::vector<int32_t> points{};  // one entry per seat; the player count is its size
  bool withNames = true;
  std::optional<int32_t> limit = 10;  // "Rondasf"; none leaves the key missing
  std::string language = "es";
};

struct EndOfGameRig {
  MemoryPreferenceStore store;
  sim::RecordingDevice phone;
  Engine engine{store, phone, 7};
  ObjGiro* giro = nullptr;
  finRondas* rounds = nullptr;
  std::vector<DataPlayer*> seats;
  std::vector<ScreenObject*> indicators;
  int players = 0;

  explicit EndOfGameRig(const TableSetup& setup) {
    players = static_cast<int>(setup.points.size());
    phone.language = setup.language;
    store.setInt(keys::kPlayercount, players);
    store.setInt(keys::kConName, setup.withNames ? 1 : 0);
    if (setup.limit) store.setInt(keys::kRondasf, *setup.limit);
    engine.addScreen(1, [](Scene& s) { s.create("MainMenu"); });
    engine.addScreen(2, [this, setup](Scene& s) { build(s, setup); });
    engine.launch(2);
    engine.frame(1.0 / 30);  // the start steps
  }

  void build(Scene& s, const TableSetup& setup) {
    using namespace layout;
    seats.clear();
    indicators.clear();
    auto& root = group(s, "BottleGame", nullptr);
    auto& bottle = group(s, std::string(kBottleObject), &root, {0, 0, 200, 600});
    giro = &s.add<ObjGiro>(bottle);
    giro->Contador = &*text(s, "ObjGiro.Contador", &root, "", {0, 880, 400, 80}).label;
    for (int i = 0; i < players; ++i) {
      auto& seat = group(s, "Seat " + std::to_string(i), &root, {0, 0, 100, 100});
      auto& data = s.add<DataPlayer>(seat);
      data.playerName = "P" + std::to_string(i);
      data.puntos = setup.points[static_cast<size_t>(i)];
      if (players >= kMinSeats && players <= kMaxSeats)
        giro->target[static_cast<size_t>(players)].push_back(&seat);
      seats.push_back(&data);
    }
    rounds = &buildEndOfGame(s, root, *giro);
    giro->controlRondas = rounds;
    for (const char* name : {"masVerdad", "menosVerdad", "masReto", "menosReto"})
      indicators.push_back(&group(s, std::string("Indicator.") + name, &root, {0, 0, 80, 80}));
    rounds->masVerdad = indicators[0];
    rounds->menosVerdad = indicators[1];
    rounds->masReto = indicators[2];
    rounds->menosReto = indicators[3];
  }

  // The verdict of turn `turn`: the countdown of that turn has started, then the end check.
  void verdictOfTurn(int turn) {
    giro->RondasCount = turn;
    rounds->ComprobarFinRondas();
  }

  ScreenObject& object(const std::string& name) const {
    ScreenObject* o = engine.scene()->find(name);
    if (!o) throw std::runtime_error("no object " + name);
    return *o;
  }
  bool shown(const std::string& name) const { return object(name).activeInHierarchy(); }
  // Row r of the standings for this table's player count.
  winerdata& row(int r) const {
    return *object("finRinstante.players" + std::to_string(players) + "[" + std::to_string(r) + "]")
                .get<winerdata>();
  }
};

}  // namespace pelunix::testing
