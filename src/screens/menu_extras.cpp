/*
 * Builds three pieces of the menu from layout objects and wires each to its component: the tab row
 * over a switchable background, a one-button hint, and a promotion popup with its effects. Each
 * builder follows the same path: create objects, store their addresses in the component's fields,
 * then bind buttons to handlers by name. Popups, sparkles and the promotion's effects start
 * inactive, so building them shows nothing; the components hold the pointers needed to reveal
 * them.
 */
#include "screens/menu_extras.h"

#include <string>

#include "config/links.h"
#include "menu/app_ads.h"
#include "menu/mode_tabs.h"
#include "menu/panel_timers.h"
#include "menu/share_hint.h"
#include "screens/layout.h"
#include "screens/panel_parts.h"

namespace pelunix {

namespace {
using namespace layout;

// Makes a full-screen particle layer that starts inactive; the caller keeps the returned reference
// to reach it later.
ScreenObject& sparkles(Scene& s, std::string name, ScreenObject& parent, std::string style) {
  auto& o = group(s, std::move(name), &parent, {0, 0, 1080, 1920}, "particles " + style, false);
  o.particles = ParticleEffect{true};
  return o;
}
}  // namespace

void buildModeTabs(Scene& s, ScreenObject& modeSelection) {
  auto& back = picture(s, std::string(changeFon::kBackground), &modeSelection, "modes-inicio",
                       {0, 0, 1080, 1920});
  back.style = "picture backdrop";

  auto& row = group(s, "changeFon", &modeSelection, {0, 905, 1040, 100}, "tabs");
  row.animator = Animator{};
  auto& tabs = s.add<changeFon>(row);
  tabs.inicio = "modes-inicio";
  tabs.divertidos = "modes-divertido";
  tabs.atrevidos = "modes-atrevido";
  tabs.calientes = "modes-caliente";
  tabs.sexuales = "modes-sexuales";
  tabs.parejas = "modes-parejas";
  // Points at the Animator held inside the row, so the row must be given one before this line.
  tabs.clicAniButtonModos = &*row.animator;
  tabs.fondo = &back;

  const struct {
    const char* handler;
    const char* key;
    const char* sparkleField;
    // Address of the component's own pointer field, which lets the loop below fill a different
    // field for each tab.
    ScreenObject** sparkles;
  } entries[] = {
      {"ClickDivertido", "mode.divertido", "ParDivertido", &tabs.ParDivertido},
      {"ClickAtrevido", "mode.atrevido", "ParAtrevido", &tabs.ParAtrevido},
      {"ClickCaliente", "mode.caliente", "ParCaliente", &tabs.ParCaliente},
      {"ClickSexuales", "mode.sexuales", "ParSexu", &tabs.ParSexu},
      {"ClickParejas", "mode.parejas", "ParPareja", &tabs.ParPareja},
  };
  // Centres run -416, -208, 0, 208, 416: tabs 196 wide at a step of 208 leave gaps of 12 and span
  // -514 to 514, inside the row's 1040.
  float x = -416;
  for (const auto& e : entries) {
    *e.sparkles = &sparkles(s, std::string("changeFon.") + e.sparkleField, back,
                            std::string("sparkle-") + e.sparkleField);
    auto& tab = localizedButton(s, std::string("changeFon.") + e.handler, &row, e.key,
                                {x, 0, 196, 100}, "button tab small fit");
    // bind appends to the button's handler list, so the mode handler stands ahead of the
    // vibration.
    bind(tab, tabs, e.handler);
    bind(tab, tabs, "TouchVibration");
    x += 208;
  }
}

void buildShareHint(Scene& s, ScreenObject& root) {
  // The holder is active and has no size; both components live on it because the panel below it
  // starts hidden.
  auto& holder = group(s, "shareTutodIni", &root, {0, 0, 0, 0}, "group");
  auto& hint = s.add<shareTutodIni>(holder);
  auto& gone = s.add<AutoDestro>(holder);
  auto& panel = group(s, "shareTutodIni.backgrounTutoShared", &holder, {0, 0, 900, 640},
                      "panel popup", false);
  hint.backgrounTutoShared = &panel;
  localized(s, "backgrounTutoShared.title", &panel, "sharehint.title", {0, 190, 800, 110},
            "heading");
  localized(s, "backgrounTutoShared.text", &panel, "sharehint.text", {0, 30, 800, 200}, "text");
  auto& ok = localizedButton(s, "AutoDestro.Destruir", &panel, "sharehint.ok", {0, -200, 420, 120},
                             "button primary");
  bind(ok, gone, "Destruir");
  closesOnBack(s, panel, {&ok});
}

void buildPromotionPanel(Scene& s, ScreenObject& root, ScreenObject& covered) {
  auto& control = group(s, "AppAds", &root, {0, 0, 0, 0}, "control");
  auto& ads = s.add<AppAds>(control);
  ads.selectorModo = &covered;
  ads.enlace = std::string(config::kOtherGameStorePage);

  // The empty box takes Box's defaults, 1080 x 1920 at the centre, so the backdrop covers the
  // whole screen. It is created before the panel to lie behind it.
  ads.Fondodescar = &group(s, "AppAds.Fondodescar", &root, {}, "backdrop", false);
  auto& fx = group(s, "AppAds.Particulas", &root, {0, 0, 1080, 1920}, "particles promo", false);
  fx.particles = ParticleEffect{true};
  ads.Particulas = &fx;

  auto& panel =
      group(s, "AppAds.PanelGameDowload", &root, {0, 0, 900, 1000}, "panel popup promo", false);
  ads.PanelGameDowload = &panel;
  picture(s, "PanelGameDowload.icon", &panel, "zorbatine", {0, 260, 260, 260});
  text(s, "PanelGameDowload.title", &panel, "Zorbatine", {0, 60, 800, 120}, "title");
  localized(s, "PanelGameDowload.text", &panel, "promo.text", {0, -90, 800, 160}, "text");
  auto& download = localizedButton(s, "AppAds.Descargar", &panel, "promo.download",
                                   {-210, -370, 380, 130}, "button primary");
  bind(download, ads, "Descargar");
  // Download carries two handlers, its own and then the one the later button uses, so accepting
  // also dismisses the panel.
  bind(download, ads, "DesactivarPanelDescarga");
  auto& later = localizedButton(s, "AppAds.DesactivarPanelDescarga", &panel, "promo.later",
                                {210, -370, 380, 130}, "button secondary");
  bind(later, ads, "DesactivarPanelDescarga");
  closesOnBack(s, panel, {&later});

  // Starts inactive with its clip already set, whereas soundObject would give an active source
  // without a clip.
  auto& chime = group(s, "AppAds.Sonido", &root, {0, 0, 0, 0}, "sound", false);
  chime.sound = SoundSource{"promo-chime"};
  ads.Sonido = &chime;
}

}  // namespace pelunix
