// The bottle game's end of game (the round controller, the standings for 2 to 15 players,
// the two end panels) and its mode badge with the Mix icon.
#include <algorithm>
#include <string>

#include "bottle/mode_badge.h"
#include "bottle/prompt_generator.h"
#include "bottle/rounds.h"
#include "bottle/standings.h"
#include "menu/back_to_menu.h"
#include "screens/bottle_parts.h"
#include "screens/layout.h"
#include "screens/panel_parts.h"
#include "screens/reward_parts.h"
#include "screens/service_parts.h"

namespace pelunix {

namespace {
using namespace layout;

// The standings area of the end panel with names, between the winner title and the controls.
constexpr float kStandingsTop = 520;
constexpr float kStandingsHeight = 1140;
constexpr float kRowPitchMax = 130;

// One row: the two marks, the name and the points. Rows are in place order, first on top.
winerdata& standingsRow(Scene& s, ScreenObject& container, int n, int r, float y, float h) {
  auto& row = group(s, "finRinstante.players" + std::to_string(n) + "[" + std::to_string(r) + "]",
                    &container, {0, y, 960, h}, "standings-row");
  auto& data = s.add<winerdata>(row);
  const float mark = std::min(h, 90.0f);
  auto& win = picture(s, "winerdata.emojiWin", &row, "mark-win", {-400, 0, mark, mark});
  auto& lose = picture(s, "winerdata.emojiLose", &row, "mark-lose", {-400, 0, mark, mark});
  win.setActive(false);
  lose.setActive(false);
  data.emojiWin = &win;
  data.emojiLose = &lose;
  data.uitext = &*text(s, "winerdata.uitext", &row, "", {-40, 0, 560, h}, "text name").label;
  data.uiPuntos = &*text(s, "winerdata.uiPuntos", &row, "0", {370, 0, 180, h}, "text points").label;
  return data;
}

void standingsLayout(Scene& s, finRinstante& builder, ScreenObject& panel, int n) {
  auto& container =
      group(s, "finRinstante.objP" + std::to_string(n), &panel,
            {0, kStandingsTop - kStandingsHeight / 2, 1000, kStandingsHeight}, "standings", false);
  builder.objP[static_cast<size_t>(n)] = &container;
  // Rows run down from the container's top edge, the first place on top. Children sit
  // relative to their parent's centre.
  const float pitch = std::min(kRowPitchMax, kStandingsHeight / static_cast<float>(n));
  auto& rows = builder.players[static_cast<size_t>(n)];
  rows.clear();
  for (int r = 0; r < n; ++r) {
    const float y = kStandingsHeight / 2 - pitch * (static_cast<float>(r) + 0.5f);
    rows.push_back(&standingsRow(s, container, n, r, y, pitch - 8));
  }
}

// Both end panels close with "play again" and a way back to the menu.
void endControls(Scene& s, ScreenObject& panel, const std::string& prefix, finRondas& rounds,
                 BackToMenu& exit) {
  // Low enough that the share row above keeps apart when both grow to touch size.
  auto& again = localizedButton(s, prefix + ".again", &panel, "end.again", {-250, -860, 440, 130},
                                "button primary");
  bind(again, rounds, "JugarDeNuevo");
  auto& menu = localizedButton(s, prefix + ".menu", &panel, "common.menu", {250, -860, 440, 130},
                               "button secondary");
  bind(menu, exit, "SalirButton");
  // The game is over: the back key goes to the menu.
  closesOnBack(s, panel, {&menu});
}

}  // namespace

finRondas& buildEndOfGame(Scene& s, ScreenObject& root, ObjGiro& giro) {
  auto& control = group(s, std::string(kRoundControlObject), &root, {0, 0, 0, 0}, "control");
  auto& rounds = s.add<finRondas>(control);
  auto& builder = s.add<finRinstante>(control);
  auto& exit = s.add<BackToMenu>(control);
  rounds.creador = &builder;
  rounds.objGiro = &giro;
  builder.objGiro = &giro;

  // Played with names: the winner, then every player by points.
  auto& con = group(s, "finRondas.panelFinrondasCon", &root, {}, "panel end", false);
  rounds.panelFinrondasCon = &con;
  auto& fx =
      group(s, "finRondas.winerParticule", &con, {0, 400, 1080, 1100}, "particles confetti", false);
  fx.particles = ParticleEffect{};
  rounds.winerParticule = &fx;
  builder.encabezado =
      &localized(s, "panelFinrondasCon.title", &con, "end.winner", {0, 820, 900, 110}, "heading");
  builder.encabezadoEmpate = &localized(s, "panelFinrondasCon.titleJoint", &con, "end.winners",
                                        {0, 820, 900, 110}, "heading");
  builder.encabezadoEmpate->setActive(false);
  builder.winerTitulo =
      &*text(s, "finRinstante.winerTitulo", &con, "", {0, 680, 960, 150}, "title winner").label;
  buildWinnerReward(s, con);
  for (int n = kMinSeats; n <= kMaxSeats; ++n) standingsLayout(s, builder, con, n);
  endControls(s, con, "panelFinrondasCon", rounds, exit);

  // Played without names: no points, just the end.
  auto& sin = group(s, "finRondas.panelFinrondasSin", &root, {}, "panel end", false);
  rounds.panelFinrondasSin = &sin;
  localized(s, "panelFinrondasSin.title", &sin, "end.over", {0, 300, 900, 180}, "title heading");
  localized(s, "panelFinrondasSin.thanks", &sin, "end.thanks", {0, 100, 900, 110}, "subtitle");
  endControls(s, sin, "panelFinrondasSin", rounds, exit);
  buildEndShareButtons(s, con, sin, builder);

  return rounds;
}

MixData& buildModeBadge(Scene& s, ScreenObject& root) {
  auto& badge = group(s, "GameStado", &root, {-320, 870, 380, 90}, "badge");
  auto& stado = s.add<GameStado>(badge);
  // The screen starts with all nine hidden; the badge shows the one of the running game.
  const struct {
    const char* field;
    const char* key;
    ScreenObject** ref;
  } elements[] = {
      {"divertido", "mode.divertido", &stado.divertido},
      {"Atrevido", "mode.atrevido", &stado.Atrevido},
      {"calientes", "mode.caliente", &stado.calientes},
      {"sexuales", "mode.sexuales", &stado.sexuales},
      {"Suaves", "mode.suaves", &stado.Suaves},
      {"Locos", "mode.locos", &stado.Locos},
      {"Picantes", "mode.picantes", &stado.Picantes},
      {"Añadir", "mode.anadir", &stado.Añadir},
      {"Mix", "mode.mix", &stado.Mix},
  };
  for (const auto& e : elements) {
    auto& o = localized(s, std::string("GameStado.") + e.field, &badge, e.key, {0, 0, 380, 90},
                        "badge-mode");
    o.setActive(false);
    *e.ref = &o;
  }

  // The Mix icon sits on the Mix element, so it only shows in Mix games.
  auto& icon = picture(s, "MixData.getImage", stado.Mix, "mix", {230, 0, 80, 80});
  auto& mix = s.add<MixData>(icon);
  constexpr const char* kPictures[] = {"mix-atrevido", "mix-divertido", "mix-suaves",
                                       "mix-picantes", "mix-locos",     "mix-caliente",
                                       "mix-sexuales"};
  static_assert(std::size(kPictures) == kMixModes.size());
  for (size_t i = 0; i < kMixModes.size(); ++i) mix.imagenes[i] = kPictures[i];
  return mix;
}

}  // namespace pelunix
