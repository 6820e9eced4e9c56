// The main menu: the start group, the mode selection with one entry per mode, the custom
// list panel, the roster and settings panels, the language panel, the exit panel and the
// standing buttons.
//
// Who talks to whom: FuncioButt is the menu's hub (Play, the modes, with or without names);
// a mode's Go stores the mode and loads the bottle game. Each panel is opened by a
// PanelOpener and closed by its animatorPanel; BackKey presses the close of the topmost one,
// or opens the exit panel on the bare menu. The roster (playersBottle), the own list
// (AddVoR and its quick add and set list), the settings and the couples roster write the
// store, which the games read when they start; ContinuarPartida offers a saved game.
#include "core/panel_turns.h"
#include "core/translator.h"
#include "lists/list_share.h"
#include "menu/app_ads.h"
#include "menu/back_key.h"
#include "menu/carousel.h"
#include "menu/main_menu.h"
#include "menu/panel_opener.h"
#include "menu/settings.h"
#include "menu/share_hint.h"
#include "menu/splash.h"
#include "screens/couples_panels.h"
#include "screens/editor_panels.h"
#include "screens/layout.h"
#include "screens/leave_parts.h"
#include "screens/menu_extras.h"
#include "screens/menu_panels.h"
#include "screens/panel_parts.h"
#include "screens/reward_parts.h"
#include "screens/screens.h"
#include "screens/service_parts.h"
#include "sound/sound_click.h"

namespace pelunix {

namespace {
using namespace layout;

struct ModeEntry {
  const char* name;      // object name of the entry
  const char* titleKey;  // localized title
  const char* select;    // FuncioButt handler that opens the entry ("" for none)
  const char* play;      // FuncioButt handler of its play button
  const char* cancel;    // FuncioButt handler of its cancel button ("" for none)
};

constexpr ModeEntry kEntries[] = {
    {"Modo Divertido", "mode.divertido", "ModSelectionDivertidoButton", "JugarDivertido",
     "CancelDivertido"},
    {"Modo Atrevido", "mode.atrevido", "ModSelectionAtrevidoButton", "JugarAtrevido",
     "CancelAtrevido"},
    {"Modo Caliente", "mode.caliente", "", "JugarCaliente", "CancelCaliente"},
    {"Modo Sexuales", "mode.sexuales", "", "PlaySexu", "CancelSexu"},
    {"Modo Suaves", "mode.suaves", "", "JugarSuaves", ""},
    {"Modo Picantes", "mode.picantes", "", "JugarPicantes", ""},
    {"Modo Locos", "mode.locos", "", "JugarLocos", ""},
    {"Modo Mix", "mode.mix", "", "JugarMix", ""},
};
}  // namespace

void buildMainMenu(Scene& s) {
  auto& root = group(s, "MainMenu", nullptr, {}, "screen menu");
  auto& menu = s.add<FuncioButt>(root);

  // Start group.
  auto& start = group(s, "FuncioButt.BtIni", &root, {0, 0, 1080, 1920}, "start");
  start.animator = Animator{};
  menu.BtIni = &*start.animator;
  text(s, "Menu.title", &start, "Pelunix", {0, 420, 900, 240}, "title");
  localized(s, "Menu.tagline", &start, "menu.tagline", {0, 240, 900, 100}, "subtitle");
  buildRoundRewards(s, start);
  auto& play = localizedButton(s, "FuncioButt.Play", &start, "menu.play", {0, -120, 640, 170},
                               "button primary big");
  bind(play, menu, "Play");
  auto& rate = localizedButton(s, "FuncioButt.rateButton", &start, "menu.rate",
                               {-250, -820, 420, 120}, "button secondary");
  bind(rate, menu, "Calificar");
  menu.rateButton = &rate;
  // Opens the game's privacy page (buildMenuServices builds it).
  localizedButton(s, "Menu.privacy", &start, "menu.privacy", {250, -820, 420, 120},
                  "button secondary");

  // Tips carousel: swipe between pages; it snaps to the nearer one.
  auto& tips = group(s, "Menu.tips", &start, {0, -590, 980, 260}, "carousel");
  auto& tipsContent = group(s, "MenuTransition", &tips, {0, 0, 980, 260}, "carousel-content");
  auto& carousel = s.add<MenuTransition>(tipsContent);
  carousel.pageWidth = 980;
  tips.animator = Animator{};
  carousel.carrucel = &*tips.animator;
  const char* const kTips[] = {"tip.spin", "tip.choose", "tip.own"};
  for (int i = 0; i < 3; ++i) {
    const std::string page = "MenuTransition.page[" + std::to_string(i) + "]";
    auto& p = group(s, page, &tipsContent, {980.0f * static_cast<float>(i), 0, 940, 240}, "tip");
    carousel.FondosBack.push_back(&group(s, "MenuTransition.FondosBack[" + std::to_string(i) + "]",
                                         &p, {0, 0, 940, 240}, "tip-back", i == 0));
    auto& sparkle = group(s, "MenuTransition.Particulas[" + std::to_string(i) + "]", &p,
                          {0, 0, 940, 240}, "tip-sparkle", i == 0);
    sparkle.particles = ParticleEffect{true};
    carousel.Particulas.push_back(&sparkle);
    localized(s, page + ".text", &p, kTips[i], {0, 0, 900, 220}, "tip-text");
  }
  auto& bar = group(s, "MenuTransition.scrollbar", &tips, {0, -150, 300, 24}, "scrollbar");
  bar.scrollbar = ScrollBar{0, carousel.pageWidth * 2};
  carousel.scrollbar = &bar;

  // Mode selection.
  auto& select = group(s, "FuncioButt.ModSelct", &root, {}, "panel modes", false);
  menu.ModSelct = &select;
  select.animator = Animator{};
  menu.ModosAni = &*select.animator;
  buildModeTabs(s, select);
  // The title keeps clear of the way back to the menu on its left.
  localized(s, "ModSelct.title", &select, "menu.choose", {100, 780, 780, 110}, "heading");
  auto& list = group(s, "FuncioButt.DesacModSelection", &select, {0, 0, 1080, 1500}, "modes");
  menu.DesacModSelection = &list;
  buildModeHints(s, list);

  auto& normal = group(s, "Modo Normal", &list, {0, 625, 980, 150}, "mode normal");
  normal.animator = Animator{};
  menu.SelectMod = &*normal.animator;
  auto& quick = localizedButton(s, "FuncioButt.ModSelectionNormalButton", &normal, "mode.normal",
                                {0, 0, 980, 150}, "button mode");
  bind(quick, menu, "ModSelectionNormalButton");

  float y = 470;
  for (const auto& e : kEntries) {
    auto& entry = group(s, e.name, &list, {0, y, 980, 140}, "mode entry");
    localized(s, std::string(e.name) + ".title", &entry, e.titleKey, {-200, 0, 560, 140},
              "mode-title");
    if (*e.select) {
      auto& b = button(s, std::string("FuncioButt.") + e.select, &entry, "", {-200, 0, 560, 140},
                       "button overlay");
      bind(b, menu, e.select);
    }
    auto& p = localizedButton(s, std::string("FuncioButt.") + e.play, &entry, "menu.go",
                              {330, 0, 280, 120}, "button primary");
    spokenFor(s, p, "a11y.playMode", e.titleKey);
    bind(p, menu, e.play);
    if (std::string_view(e.play) == "PlaySexu") menu.buttonPlaySexu = &p;
    if (std::string_view(e.play) == "JugarCaliente") menu.buttonPlayCaliente = &p;
    if (*e.cancel) {
      auto& c =
          button(s, std::string("FuncioButt.") + e.cancel, &entry, "", {0, 0, 0, 0}, "hidden");
      bind(c, menu, e.cancel);
    }
    y -= 150;
  }
  auto& own = group(s, "Modo Añadir", &list, {0, y, 980, 140}, "mode entry");
  localized(s, "Modo Añadir.title", &own, "mode.anadir", {-200, 0, 560, 140}, "mode-title");
  auto& openOwn = localizedButton(s, "FuncioButt.Añadir", &own, "menu.open", {330, 0, 280, 120},
                                  "button primary");
  bind(openOwn, menu, "Añadir");
  y -= 150;
  auto& couples = group(s, "Modo Parejas", &list, {0, y, 980, 140}, "mode entry");
  localized(s, "Modo Parejas.title", &couples, "mode.parejas", {-200, 0, 560, 140}, "mode-title");
  auto& openCouples = button(s, "FuncioButt.ModSelectionParejasdoButton", &couples, "",
                             {-200, 0, 560, 140}, "button overlay");
  bind(openCouples, menu, "ModSelectionParejasdoButton");
  auto& extreme = localizedButton(s, "FuncioButt.buttonPlayExtremopareja", &couples, "menu.go",
                                  {330, 0, 280, 120}, "button primary");
  menu.buttonPlayExtremopareja = &extreme;
  spokenFor(s, extreme, "a11y.playMode", "mode.parejas");
  auto& cancelCouples = button(s, "FuncioButt.CancelPareja", &couples, "", {0, 0, 0, 0}, "hidden");
  bind(cancelCouples, menu, "CancelPareja");

  // The custom list panel; its editor is added with the other panels below.
  auto& own_panel =
      group(s, "FuncioButt.NumeroVoR", &select, {0, 0, 1080, 1920}, "panel custom", false);
  menu.NumeroVoR = &own_panel;
  localized(s, "NumeroVoR.title", &own_panel, "custom.title", {0, 690, 1000, 100}, "heading");
  auto& ownPlay = localizedButton(s, "FuncioButt.AñadirJugar", &own_panel, "menu.play",
                                  {0, -640, 640, 150}, "button primary");
  // Off until the editor has counted both lists: it starts a frame after the panel shows.
  ownPlay.button->interactable = false;
  bind(ownPlay, menu, "AñadirJugar");
  localized(s, "NumeroVoR.needs", &own_panel, "custom.needs", {0, -750, 1000, 60}, "hint needs");

  // The music, the custom list editor, the roster and the settings, opened from the start
  // group.
  const MenuSound sound = buildMenuSound(s, root);
  SoundClick& click = sound.click;
  AddVoR& ownList = buildCustomListEditor(s, own_panel, ownPlay, click);
  SettingsPanel settings = buildSettingsPanel(s, root, menu, sound);
  RosterPanel roster = buildRosterPanel(s, root, menu, click);
  // The couples roster opens from the couples entry; its start buttons lead to the game.
  const CouplesPanel couplesRoster = buildCouplesPanel(s, root, click, {&openCouples, &extreme});
  // The quick adds and the fixed slots, opened from the two list panels.
  buildListEditors(s, root, own_panel, ownList, click);
  buildCouplesEditors(s, root, couplesRoster.panel, couplesRoster.roster, click);
  followEachOther({&roster.names, &settings.names});
  panelOpener(s, "Menu.players", start, "menu.players", {-170, -340, 320, 140}, roster.panel,
              click);
  panelOpener(s, "Menu.settings", start, "menu.settings", {170, -340, 320, 140}, settings.panel,
              click);
  buildMenuServices(s, root, start, click);

  // The ways back: from the mode selection to the start group, from the custom list to the
  // mode entries. Neither stops a play chain already running.
  auto& leaveModes = localizedButton(s, "ModSelct.close", &select, "common.menu",
                                     {-420, 780, 220, 110}, "button secondary");
  auto& modesCloser = s.add<animatorPanel>(leaveModes);
  modesCloser.offObject = &select;
  modesCloser.offObjeTime = 0.5f;
  bind(leaveModes, modesCloser, "BackAnimation");
  bind(leaveModes, click, "Reproducir");
  closesOnBack(s, select, {&leaveModes});
  auto& leaveOwn = localizedButton(s, "NumeroVoR.close", &own_panel, "common.close",
                                   {0, -865, 420, 110}, "button secondary");
  auto& ownCloser = s.add<animatorPanel>(leaveOwn);
  ownCloser.offObject = &own_panel;
  ownCloser.offObjeTime = 0;
  auto& backToModes = s.add<PanelOpener>(leaveOwn);
  backToModes.target = &list;
  bind(leaveOwn, ownCloser, "BackAnimation");
  bind(leaveOwn, backToModes, "Open");
  bind(leaveOwn, click, "Reproducir");
  closesOnBack(s, own_panel, {&leaveOwn});

  // Shown while a chosen mode gets ready.
  auto& waiting = group(s, "FuncioButt.esperaPanel", &root, {}, "panel waiting", false);
  menu.esperaPanel = &waiting;
  localized(s, "esperaPanel.text", &waiting, "menu.starting", {0, 0, 900, 200}, "heading");
  // The game is on its way: the back key waits with it.
  closesOnBack(s, waiting, {});

  // Language panel, shown on the first menu start only.
  auto& langs = s.add<Idimascrit>(root);
  auto& langPanel =
      closablePanel(s, "Idimascrit.PanelIdioma", &root, {0, 0, 960, 1560}, "panel popup");
  langs.PanelIdioma = &langPanel;
  localized(s, "PanelIdioma.title", &langPanel, "lang.title", {0, 640, 860, 120}, "heading");
  // Every language by its own name, two columns of six in the order of the languages; a
  // button 150 high keeps 44 px at a 320 x 568 phone, and the rows keep clear of each other.
  for (Language l : kLanguages) {
    const size_t i = static_cast<size_t>(l);
    const float x = i % 2 == 0 ? -230.0f : 230.0f;
    const float y = 470.0f - 170.0f * static_cast<float>(i / 2);
    const std::string handler(Idimascrit::handlerFor(l));
    auto& b = button(s, "Idimascrit." + handler, &langPanel, std::string(languageName(l)),
                     {x, y, 440, 150});
    layout::bind(b, langs, handler);
  }

  // Exit confirmation, shown by the back key on the bare menu.
  auto& exitPanel =
      closablePanel(s, "FuncioButt.salirPanel", &root, {0, 0, 900, 700}, "panel popup");
  menu.salirPanel = &exitPanel;
  s.add<BackKey>(root).alDejar = &exitPanel;
  localized(s, "salirPanel.title", &exitPanel, "exit.question", {0, 180, 800, 160}, "heading");
  auto& quit = localizedButton(s, "FuncioButt.SalirJuego", &exitPanel, "exit.confirm",
                               {0, 0, 600, 130}, "button danger");
  bind(quit, menu, "SalirJuego");

  // Over the start group: the share hint after the first game and the Zorbatine panel. With
  // the question about a list link and the language panel they take turns, one at a time.
  buildShareHint(s, root);
  buildPromotionPanel(s, root, play);
  auto& turns = s.add<TurnoPaneles>(root);
  for (const char* name : {"ImportarLista.panel", "Idimascrit.PanelIdioma",
                           "shareTutodIni.backgrounTutoShared", "AppAds.PanelGameDowload"})
    if (ScreenObject* panel = s.find(name)) turns.paneles.push_back(panel);
  langs.turno = &turns;
  root.get<ImportarLista>()->turno = &turns;
  s.find("shareTutodIni")->get<shareTutodIni>()->turno = &turns;
  s.find("AppAds")->get<AppAds>()->turno = &turns;
  // Play with names typed but switched off asks first; Yes switches them on everywhere.
  auto& namesQuestion =
      group(s, "FuncioButt.preguntaNombres", &root, {0, 0, 900, 700}, "panel popup", false);
  menu.preguntaNombres = &namesQuestion;
  localized(s, "preguntaNombres.title", &namesQuestion, "names.question", {0, 180, 800, 160},
            "heading");
  auto& namesYes = localizedButton(s, "FuncioButt.NombresSi", &namesQuestion, "continue.yes",
                                   {-210, -100, 380, 130}, "button primary");
  bind(namesYes, menu, "NombresSi");
  for (NamesToggle* t : {&roster.names, &settings.names})
    for (NombresSwitch* state : t->states) bind(namesYes, *state, "Mostrar");
  auto& namesNo = localizedButton(s, "FuncioButt.NombresNo", &namesQuestion, "continue.no",
                                  {210, -100, 380, 130}, "button secondary");
  bind(namesNo, menu, "NombresNo");
  for (ScreenObject* b : {&namesYes, &namesNo}) withClick(*b, click);
  closesOnBack(s, namesQuestion, {});
  // Over everything: a game left under way at the last launch.
  buildContinueQuestion(s, root, click);
}

}  // namespace pelunix
