#include "screens/menu_panels.h"

#include "bottle/roster.h"
#include "content/ui_texts.h"
#include "core/keys.h"
#include "lists/custom_list.h"
#include "menu/bottle_skin.h"
#include "menu/main_menu.h"
#include "menu/on_off_setting.h"
#include "menu/panel_opener.h"
#include "menu/settings.h"
#include "menu/splash.h"
#include "platform/engine.h"
#include "screens/panel_parts.h"
#include "screens/share_list_parts.h"
#include "sound/music.h"
#include "sound/sound_click.h"

namespace pelunix {

using namespace layout;

namespace {
// Row templates are as wide as their list, so a one-column row keeps the template's size.
constexpr float kListWidth = 1000;
constexpr float kRowHeight = 130;

// A text input with its Add button beside it, on one line of a panel at height y.
struct AddRow {
  ScreenObject& input;
  ScreenObject& add;
};
AddRow addRow(Scene& s, ScreenObject& panel, Str inputName, Str placeholder, Str buttonName,
              Str caption, float y, float h, Component& target, Str handler, SoundClick& click) {
  // The Add takes its caption whole at the smallest readable size ("Hinzufügen" on a small
  // phone); the field gives way.
  auto& field = localizedInput(s, inputName, &panel, placeholder, {-160, y, 700, h});
  auto& add = localizedButton(s, buttonName, &panel, caption, {360, y, 300, h}, "button primary");
  bind(add, target, handler);
  withClick(add, click);
  field.input->submit = &add;
  return {field, add};
}

// One line of the settings panel at height y: its title and the pair that turns the setting
// stored under `key` on or off; the buttons are named `name`.btOn and `name`.btOff.
void onOffSetting(Scene& s, ScreenObject& panel, SoundClick& click, float y,
                  const std::string& name, Str titleKey, std::string_view key) {
  localized(s, name + ".title", &panel, titleKey, {-330, y, 360, 120});
  auto& setting = s.add<AjusteSiNo>(panel);
  setting.clave = std::string(key);
  auto& on = localizedButton(s, name + ".btOn", &panel, "settings.turnOn", {140, y, 250, 120},
                             "button toggle");
  auto& off = localizedButton(s, name + ".btOff", &panel, "settings.turnOff", {400, y, 250, 120},
                              "button toggle");
  // A screen reader hears what each button switches, not a bare "Switch on".
  spokenAs(s, on, {titleKey, "settings.turnOn"});
  spokenAs(s, off, {titleKey, "settings.turnOff"});
  bind(on, setting, "Activar");
  bind(off, setting, "Desactivar");
  withClick(on, click);
  withClick(off, click);
  setting.btOn = &on;
  setting.btOff = &off;
}

// The with-names / without-names pair, bound to the menu's own switch handlers; a check
// marks the chosen side.
NamesToggle namesToggle(Scene& s, ScreenObject& panel, const std::string& prefix, FuncioButt& menu,
                        SoundClick& click, Box with, Box without) {
  auto& names = s.add<NombresSwitch>(panel);
  auto& on = localizedButton(s, prefix + ".withNames", &panel, "settings.withNames", with,
                             "button toggle");
  bind(on, menu, "OnConNOmbre");
  // The check is 50 wide and centred 25 in from the button's right edge: for a width of 480 it
  // sits at 215 and spans 190 to 240, ending exactly at the edge.
  names.conNombre =
      &text(s, "NombresSwitch.conNombre", &on, "✓", {with.w / 2 - 25, 40, 50, 50}, "check");
  auto& off = localizedButton(s, prefix + ".withoutNames", &panel, "settings.withoutNames", without,
                              "button toggle");
  bind(off, menu, "OfSInNombre");
  names.sinNombre =
      &text(s, "NombresSwitch.sinNombre", &off, "✓", {without.w / 2 - 25, 40, 50, 50}, "check");
  for (ScreenObject* b : {&on, &off}) withClick(*b, click);
  return {on, off, {&names}};
}

// A scrolling viewport holding one list container of the given name.
ScreenObject& listArea(Scene& s, Str viewport, ScreenObject& parent, Str name, Box box) {
  auto& view = group(s, viewport, &parent, box, "scroll");
  return group(s, name, &view, {0, 0, kListWidth, 0}, "list");
}
}  // namespace

// Binds each button of each toggle to each state, its own included, so a single toggle needs this
// call too. Two toggles with two states and one state give 4 buttons times 3 states, or 12
// bindings. Call it once, after the states lists are complete: a second call would bind everything
// again, and a state added later would be left out. Mostrar then comes after the menu's own
// handler in each button's list.
void followEachOther(std::initializer_list<NamesToggle*> toggles) {
  for (NamesToggle* from : toggles)
    for (ScreenObject* b : {&from->with, &from->without})
      for (NamesToggle* to : toggles)
        for (NombresSwitch* state : to->states) bind(*b, *state, "Mostrar");
}

ScreenObject& closablePanel(Scene& s, Str name, ScreenObject* parent, Box box, Str style) {
  auto& p = group(s, name, parent, box, style, false);
  p.animator = Animator{};
  auto& closer = s.add<animatorPanel>(p);
  closer.offObject = &p;
  closer.offObjeTime = 0.5f;
  auto& close = localizedButton(s, p.name + ".close", &p, "common.close",
                                {0, -box.h / 2 + 110, 420, 120}, "button secondary");
  bind(close, closer, "BackAnimation");
  closesOnBack(s, p, {&close});
  return p;
}

// Works only for panels made by closablePanel, and only while the panel keeps the name it was
// built with, because the child is looked up by that name and the result is used unchecked.
ScreenObject& closeButtonOf(ScreenObject& panel) {
  return *panel.findChild(panel.name + ".close");
}

// Adds a new PanelOpener per call, on the opener and not on the panel, since the panel is hidden
// at the time it has to be opened.
void opens(Scene& s, ScreenObject& opener, ScreenObject& panel) {
  auto& open = s.add<PanelOpener>(opener);
  open.target = &panel;
  bind(opener, open, "Open");
}

MenuSound buildMenuSound(Scene& s, ScreenObject& root) {
  // The music plays while its element is shown; the sound state shows or hides it.
  auto& music = group(s, "Soundcontrol.BackgroundSound", &root, {0, 0, 0, 0}, "music", false);
  music.sound = SoundSource{"music"};
  // Unlike the music object, the click source is active from the start.
  auto& source = group(s, "SoundClick.Fuente", &root, {0, 0, 0, 0}, "sound");
  source.sound = SoundSource{"click"};

  // The components go on the root and share one music object, which Soundcontrol in the settings
  // panel also receives. The returned struct hands that object and the click component to later
  // builders.
  auto& firstRun = s.add<Soundstado>(root);
  firstRun.BackgroundSound = &music;
  auto& applied = s.add<BackgrounMusic>(root);
  applied.BacgroundMusic = &music;
  auto& click = s.add<SoundClick>(root);
  click.Fuente = &source;
  return {music, click};
}

RosterPanel buildRosterPanel(Scene& s, ScreenObject& root, FuncioButt& menu, SoundClick& click) {
  auto& panel = closablePanel(s, "Players Panel", &root, {0, 0, 1080, 1920}, "panel players");
  localized(s, "Players Panel.title", &panel, "players.title", {0, 820, 1000, 120}, "heading");

  auto& list = listArea(s, "Players Panel.list", panel, std::string(kRosterContainer),
                        {0, 130, kListWidth, 860});
  auto& roster = s.add<playersBottle>(list);

  const AddRow row = addRow(s, panel, "playersBottle.inputPlayers", "players.placeholder",
                            "playersBottle.addButton", "players.add", 680, 130, roster,
                            "AñadirPLayersBotella", click);
  // Replaces the engine's default input length with the shorter limit for names.
  row.input.input->maxLength = kNameLength;
  roster.inputPlayers = &row.input;
  auto& add = row.add;
  roster.addButton = &add;

  // Until the first count, the label, Add and Play keep this look. With names stored that
  // count comes 6 s after the panel opens, and an Add usable before it could take a full
  // roster past 15.
  add.button->interactable = false;
  auto& total =
      text(s, "playersBottle.totalPlayers", &panel, "-/15", {-260, -600, 360, 110}, "counter");
  // The roster keeps the address of the label inside this object, so the label may be edited but
  // not removed.
  roster.totalPlayers = &*total.label;
  auto& play = localizedButton(s, "playersBottle.playButton", &panel, "menu.play",
                               {220, -600, 460, 150}, "button primary");
  play.button->interactable = false;
  bind(play, menu, "Play");
  // Play also closes this panel, using the animatorPanel that closablePanel put on it. The order
  // in the list is the menu's Play, the closing animation, then the click.
  bind(play, *panel.get<animatorPanel>(), "BackAnimation");
  withClick(play, click);
  roster.playButton = &play;

  roster.rowTemplate =
      &rowTemplate<itenData>(s, "playersBottle.rowTemplate", panel, "row player", &itenData::nameUI,
                             "EliminarJugador", click, kListWidth, kRowHeight);
  // rowTemplate is not told about the roster, so the link from the row's itenData back to it is
  // made here.
  roster.rowTemplate->get<itenData>()->lista = &roster;

  // Names typed here count only in a game with names, the first run's default being without:
  // the switch sits here too, with a line that says so while names are off.
  NamesToggle names = namesToggle(s, panel, "Players Panel", menu, click, {-250, -370, 480, 110},
                                  {250, -370, 480, 110});
  auto& hint = s.add<NombresSwitch>(panel);
  hint.sinNombre = &localized(s, "Players Panel.namesOff", &panel, "players.namesOff",
                              {0, -480, 1000, 90}, "hint");
  // The hint is a second NombresSwitch with only its without-names side set here. Adding it to the
  // states before returning lets followEachOther refresh it together with the checks.
  names.states.push_back(&hint);
  return {panel, names};
}

AddVoR& buildCustomListEditor(Scene& s, ScreenObject& panel, ScreenObject& playButton,
                              SoundClick& click) {
  // Two input rows far enough apart for a small phone's touch size, the counts, a line for
  // the quick add and the set list, the list.
  auto& list =
      listArea(s, "NumeroVoR.list", panel, std::string(kListArea), {0, -250, kListWidth, 600});
  // The editor sits on the list container, not on the panel. The Play button belongs to the caller
  // and is only handed over by address.
  auto& editor = s.add<AddVoR>(list);
  editor.playButton = &playButton;

  // Only the input is kept from the returned pair, as addRow has already bound the button. The two
  // rows, 120 high at 550 and 380, leave 50 between them.
  editor.inputVerdad =
      &addRow(s, panel, "AddVoR.inputVerdad", "custom.truthPlaceholder", "NumeroVoR.addTruth",
              "custom.addTruth", 550, 120, editor, "AñadirVerdad", click)
           .input;
  editor.inputReto =
      &addRow(s, panel, "AddVoR.inputReto", "custom.darePlaceholder", "NumeroVoR.addDare",
              "custom.addDare", 380, 120, editor, "AñadirRetos", click)
           .input;

  localized(s, "NumeroVoR.truths", &panel, "custom.truths", {-330, 260, 300, 90});
  editor.totalVerdades =
      &*text(s, "AddVoR.totalVerdades", &panel, "0", {-110, 260, 120, 90}, "counter").label;
  localized(s, "NumeroVoR.dares", &panel, "custom.dares", {170, 260, 300, 90});
  editor.totalRetos =
      &*text(s, "AddVoR.totalRetos", &panel, "0", {390, 260, 120, 90}, "counter").label;

  editor.verdadRowTemplate =
      &rowTemplate<AddVdata>(s, "AddVoR.verdadRowTemplate", panel, "row truth", &AddVdata::verdaUI,
                             "EliminarVerdad", click, kListWidth, kRowHeight);
  editor.retoRowTemplate =
      &rowTemplate<AddRdata>(s, "AddVoR.retoRowTemplate", panel, "row dare", &AddRdata::retoUI,
                             "EliminarReto", click, kListWidth, kRowHeight);
  // Truth and dare rows use different components, so each template needs its own link back to the
  // editor.
  editor.verdadRowTemplate->get<AddVdata>()->editor = &editor;
  editor.retoRowTemplate->get<AddRdata>()->editor = &editor;
  buildListSharing(s, panel, editor, click);
  return editor;
}

SettingsPanel buildSettingsPanel(Scene& s, ScreenObject& root, FuncioButt& menu,
                                 const MenuSound& menuSound) {
  SoundClick& click = menuSound.click;
  auto& panel = closablePanel(s, "Settings Panel", &root, {0, 0, 1080, 1920}, "panel settings");
  localized(s, "Settings Panel.title", &panel, "settings.title", {0, 820, 1000, 120}, "heading");
  auto& settings = s.add<setting>(root);

  // Rounds per game.
  localized(s, "Settings.rounds", &panel, "settings.rounds", {-300, 620, 420, 120});
  auto& minus = button(s, "setting.menosbt", &panel, "−", {60, 620, 130, 130}, "button round");
  spoken(s, minus, "a11y.fewerRounds");
  bind(minus, settings, "RestarRondas");
  withClick(minus, click);
  settings.menosbt = &minus;
  settings.txtNum = &*text(s, "setting.txtNum", &panel, "", {210, 620, 160, 120}, "counter").label;
  auto& plus = button(s, "setting.masbt", &panel, "+", {360, 620, 130, 130}, "button round");
  spoken(s, plus, "a11y.moreRounds");
  bind(plus, settings, "AumentarRondas");
  withClick(plus, click);
  settings.masbt = &plus;

  // Vibration: the button for the other state is the usable one.
  localized(s, "Settings.vibration", &panel, "settings.vibration", {-330, 440, 360, 120});
  settings.txtVibrate =
      &*text(s, "setting.txtVibrate", &panel, "", {-70, 440, 140, 120}, "counter").label;
  auto& vibrateOn = localizedButton(s, "setting.btvibrateM", &panel, "settings.turnOn",
                                    {140, 440, 250, 120}, "button toggle");
  auto& vibrateOff = localizedButton(s, "setting.btvibrateN", &panel, "settings.turnOff",
                                     {400, 440, 250, 120}, "button toggle");
  spokenAs(s, vibrateOn, {"settings.vibration", "settings.turnOn"});
  spokenAs(s, vibrateOff, {"settings.vibration", "settings.turnOff"});
  for (ScreenObject* b : {&vibrateOn, &vibrateOff}) {
    bind(*b, settings, "EnableDisableVibration");
    withClick(*b, click);
  }
  settings.btvibrateM = &vibrateOn;
  settings.btvibrateN = &vibrateOff;

  // Play with or without names; a check marks the chosen side.
  localized(s, "Settings.names", &panel, "settings.names", {-330, 260, 360, 120});
  NamesToggle names =
      namesToggle(s, panel, "Settings", menu, click, {60, 260, 290, 120}, {370, 260, 290, 120});

  // The music switch.
  localized(s, "Settings.sound", &panel, "settings.sound", {-330, 80, 360, 120});
  auto& sound = s.add<Soundcontrol>(root);
  sound.BackgroundSound = &menuSound.music;
  // A switch: read with its state, on while the sound-on picture shows.
  auto& toggle =
      button(s, "Settings.soundSwitch", &panel, "", {140, 80, 160, 140}, "button icon switch");
  spoken(s, toggle, "a11y.musicSwitch");
  bind(toggle, sound, "SiwchSound");
  withClick(toggle, click);
  sound.SoundOn = &picture(s, "Soundcontrol.SoundOn", &toggle, "sound-on", {0, 0, 110, 110});
  sound.SoundOn->style += " state-on";
  sound.SoundOff = &picture(s, "Soundcontrol.SoundOff", &toggle, "sound-off", {0, 0, 110, 110});

  // The bottle skin.
  localized(s, "Settings.bottleTitle", &panel, "settings.bottle", {-330, -150, 360, 120});
  auto& bottle = picture(s, "Settings.bottle", &panel, "bottle-classic", {60, -150, 150, 200});
  auto& skin = s.add<BottleCgange>(bottle);
  auto& change = localizedButton(s, "Settings.changeBottle", &panel, "settings.change",
                                 {340, -150, 260, 120}, "button secondary");
  bind(change, skin, "ChangeBottle");
  withClick(change, click);

  // Each list dealt like a deck; each player drawn once before anyone twice; every prompt
  // read aloud as it shows.
  onOffSetting(s, panel, click, -360, "MazoSinRepetir", "settings.deck", keys::kSinRepetir);
  onOffSetting(s, panel, click, -520, "TurnosJustos", "settings.fairTurns", keys::kTurnosJustos);
  onOffSetting(s, panel, click, -680, "LeerSiempre", "settings.readAloud", keys::kLeerSiempre);
  return {panel, names};
}

ScreenObject& panelOpener(Scene& s, Str name, ScreenObject& parent, Str key, Box box,
                          ScreenObject& panel, SoundClick& click) {
  auto& b = localizedButton(s, name, &parent, key, box, "button secondary");
  opens(s, b, panel);
  withClick(b, click);
  return b;
}

}  // namespace pelunix
