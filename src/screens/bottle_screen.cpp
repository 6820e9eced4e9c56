// The bottle game: the table with the bottle and the seats of every player count, the spin
// button, the countdown with the truth and dare choice, the two prompt panels with their
// verdicts, the in-game mode panel, and the end of the game.
//
// Who talks to whom: ObjGiro (the bottle) is the hub. Spin reaches ObjGiro.Reinten; the
// bottle turns in the physics steps and stops on the seat GetbotteP (the seats of the player
// count) holds; the countdown's Truth or Dare goes to GetData, which draws the prompt through
// MixData and PanelesPrueba (the two prompt panels). A verdict goes to finRondas (rounds,
// points, the tie, the end panels); PartidaGuardada keeps the game in the store after each.
// FbuttonGame switches the mode in game; SalirPartida asks before the Menu button leaves.
#include <cmath>
#include <numbers>
#include <string>

#include "bottle/bottle_controller.h"
#include "bottle/data_player.h"
#include "bottle/follow_bottle.h"
#include "bottle/in_game_modes.h"
#include "bottle/leave_game.h"
#include "bottle/mode_badge.h"
#include "bottle/prompt_generator.h"
#include "bottle/prompt_panels.h"
#include "bottle/rounds.h"
#include "bottle/saved_game.h"
#include "bottle/seat_labels.h"
#include "bottle/seats.h"
#include "bottle/sprite_giro.h"
#include "content/ui_texts.h"
#include "menu/panel_opener.h"
#include "menu/splash.h"
#include "platform/engine.h"
#include "screens/bottle_parts.h"
#include "screens/layout.h"
#include "screens/leave_parts.h"
#include "screens/panel_parts.h"
#include "screens/rules_parts.h"
#include "screens/screens.h"
#include "screens/service_parts.h"

namespace pelunix {

namespace {
using namespace layout;

constexpr float kSeatRadius = 380;    // the seats' circle around the bottle
constexpr float kPointerReach = 170;  // the bottle's neck, from its centre
constexpr int kTableLabels = 8;       // labels for play without names, every 45 degrees

std::string indexed(const std::string& field, int i) {
  return field + "[" + std::to_string(i) + "]";
}

Label* labelOf(ScreenObject& o) {
  return &*o.label;
}

Vec3 onCircle(float radius, float degrees) {
  const float r = degrees * std::numbers::pi_v<float> / 180.0f;
  return {radius * std::cos(r), radius * std::sin(r), 0};
}

// Seat i of N sits at 90 - i * 360 / N degrees: seat 0 on top, the others clockwise.
void seatLayout(Scene& s, ScreenObject& seatsRoot, GetbotteP& seats, ObjGiro& giro, int n) {
  const std::string num = std::to_string(n);
  auto& container =
      group(s, "GetbotteP.uitext" + num, &seatsRoot, {0, 0, 1080, 1080}, "seats", false);
  seats.uitext[static_cast<size_t>(n)] = &container;
  const float width = n > 10 ? 150 : 200;
  for (int i = 0; i < n; ++i) {
    const Vec3 at = onCircle(kSeatRadius, 90.0f - static_cast<float>(i) * 360.0f / n);
    auto& seat = group(s, indexed("GetbotteP.strinpla" + num, i), &container,
                       {at.x, at.y, width, 130}, "seat", false);
    auto& data = s.add<DataPlayer>(seat);
    auto& name =
        text(s, indexed("GetbotteP.nameUiP" + num, i), &seat, "", {0, 20, width, 84}, "seat-name");
    name.animator = Animator{};
    auto& points = text(s, indexed("GetbotteP.uiPunto" + num, i), &seat, "0", {0, -42, width, 44},
                        "seat-points");
    data.uitext = labelOf(name);
    data.uiPuntos = labelOf(points);
    seats.strinpla[static_cast<size_t>(n)].push_back(&seat);
    seats.nameUiP[static_cast<size_t>(n)].push_back(&name);
    seats.uiPunto[static_cast<size_t>(n)].push_back(&points);
    giro.target[static_cast<size_t>(n)].push_back(&seat);
    giro.grupNameAni[static_cast<size_t>(n)].push_back(&*name.animator);
  }
}

// Played without names the group sits around the phone: eight labels, one every 45 degrees
// at the bottle's neck, say where the bottle points. Their texts are chosen in the device's
// language when the screen is built.
void tableLabels(Scene& s, ScreenObject& table, ScreenObject& pointer, ObjGiro& giro) {
  static constexpr const char* kKeys[kTableLabels] = {
      "bottle.at.top",    "bottle.at.topRight",   "bottle.at.right", "bottle.at.bottomRight",
      "bottle.at.bottom", "bottle.at.bottomLeft", "bottle.at.left",  "bottle.at.topLeft"};
  const Language lang = screenLanguage(s);
  auto& labels = group(s, "Etiquetas de la mesa", &table, {0, 0, 0, 0}, "table-labels");
  // Halfway between two labels the neck is 22.5 degrees from each: the reach covers that
  // with a little to spare, so every resting angle names someone.
  const float reach =
      2 * kPointerReach * std::sin(std::numbers::pi_v<float> / (2 * kTableLabels)) + 2;
  for (int k = 0; k < kTableLabels; ++k) {
    const Vec3 at = onCircle(kPointerReach, 90.0f - 45.0f * static_cast<float>(k));
    auto& o = group(s, indexed("radiusname", k), &labels, {at.x, at.y, 20, 20}, "reach");
    auto& label = s.add<radiusname>(o);
    label.visionRadius = reach;
    label.namePlayer = std::string(content::uiText(kKeys[k], lang));
    label.botella = &pointer;
    label.objGiro = &giro;
  }
}

struct PromptPanel {
  ScreenObject* panel;
  ScreenObject* verdicts;
  ScreenObject* next;
  ScreenObject* plus;   // what a fulfilled prompt is worth
  ScreenObject* minus;  // what an unfulfilled one costs
};

struct PromptKind {
  const char* kind;       // "Verdad" or "Reto"
  const char* field;      // the bottle controller's panel field
  const char* nameField;  // the bottle controller's name label on the panel
  const char* titleKey;
  int32_t worth;  // the controller's points for this kind
  const char* doneHandler;
  const char* notDoneHandler;
};

constexpr PromptKind kTruth{"Verdad",     "panelVerd",     "playerNameVerda", "bottle.truth",
                            kTruthPoints, "VerdaCumplido", "VerdNoCumplido"};
constexpr PromptKind kDare{"Reto",      "panelRet",     "playerNameReto", "bottle.dare",
                           kDarePoints, "RetoCumplido", "RetoNoCumplido"};

// A truth or dare panel: whose turn, the prompt, what it is worth, the verdict and "next".
PromptPanel promptPanel(Scene& s, ScreenObject& root, ObjGiro& giro, PanelesPrueba& panels,
                        const PromptKind& p, Label*& nameLabel, Label*& promptLabel) {
  const std::string kind = p.kind, field = p.field;
  auto& panel =
      group(s, "ObjGiro." + field, &root, {0, -60, 1000, 1300}, "panel prompt " + field, false);
  localized(s, field + ".title", &panel, p.titleKey, {0, 540, 900, 110}, "heading");
  nameLabel = labelOf(text(s, std::string("ObjGiro.") + p.nameField, &panel, "", {0, 420, 900, 100},
                           "title player live-who"));
  promptLabel =
      labelOf(text(s, "GetData." + kind, &panel, "", {0, 80, 900, 520}, "prompt live-prompt"));
  const std::string worth = std::to_string(p.worth);
  auto& plus = text(s, "finRondas.mas" + kind, &panel, std::string(1, '+').append(worth),
                    {-250, -260, 200, 80}, "points plus aside");
  auto& minus = text(s, "finRondas.menos" + kind, &panel, std::string(1, '-').append(worth),
                     {250, -260, 200, 80}, "points minus aside");
  // Between what the prompt is worth, the button that reads it aloud; under the verdicts, the
  // line that says it reads.
  addReadAloud(s, panel, *promptLabel, {0, -260, 140, 130}, {0, -570, 900, 70});

  auto& verdicts = group(s, "Veredicto " + kind, &panel, {0, -420, 1000, 160}, "row");
  auto& done = localizedButton(s, "Cumplido " + kind, &verdicts, "bottle.done", {-250, 0, 440, 140},
                               "button ok");
  bind(done, giro, p.doneHandler);
  bind(done, panels, "Juzgado");
  auto& notDone = localizedButton(s, "No cumplido " + kind, &verdicts, "bottle.notDone",
                                  {250, 0, 440, 140}, "button danger");
  bind(notDone, giro, p.notDoneHandler);
  bind(notDone, panels, "Juzgado");
  // The chips above them are only seen: the verdicts are read with what they are worth.
  const Language l = screenLanguage(s);
  done.button->spoken = std::string(content::uiText("bottle.done", l)) + ", +" + worth;
  notDone.button->spoken = std::string(content::uiText("bottle.notDone", l)) + ", -" + worth;

  auto& next = localizedButton(s, "Siguiente " + kind, &panel, "bottle.next", {0, -420, 640, 140},
                               "button primary");
  next.setActive(false);
  bind(next, panels, "Cerrar");
  bind(next, giro, "ActivarAgitar");
  return {&panel, &verdicts, &next, &plus, &minus};
}

// The in-game mode switch: a panel of mode buttons, each starting a new game in its mode.
void modePanel(Scene& s, ScreenObject& root, FbuttonGame& modes) {
  auto& panel = group(s, "PanelesModo", &root, {0, 0, 960, 1400}, "panel popup", false);
  auto& open = localizedButton(s, "PanelesModo.open", &root, "bottle.modes", {190, 870, 240, 90},
                               "button secondary small");
  auto& opener = s.add<PanelOpener>(open);
  opener.target = &panel;
  bind(open, opener, "Open");
  panel.animator = Animator{};
  auto& closer = s.add<animatorPanel>(panel);
  closer.offObject = &panel;
  closer.offObjeTime = 0.5f;
  localized(s, "PanelesModo.title", &panel, "bottle.modesTitle", {0, 600, 900, 120}, "heading");
  const struct {
    const char* handler;
    const char* key;
  } buttons[] = {
      {"ModoDivertido", "mode.divertido"}, {"ModoATrevido", "mode.atrevido"},
      {"ModoCaliente", "mode.caliente"},   {"ModoSexuales", "mode.sexuales"},
      {"ModoSuave", "mode.suaves"},        {"ModoPicante", "mode.picantes"},
      {"ModoLoco", "mode.locos"},          {"ModoMix", "mode.mix"},
  };
  float y = 440;
  int column = 0;
  for (const auto& b : buttons) {
    auto& button = localizedButton(s, std::string("FbuttonGame.") + b.handler, &panel, b.key,
                                   {column == 0 ? -220.0f : 220.0f, y, 400, 130}, "button mode");
    bind(button, modes, b.handler);
    if (++column == 2) {
      column = 0;
      y -= 170;
    }
  }
  auto& close = localizedButton(s, "PanelesModo.close", &panel, "common.close", {0, -580, 420, 120},
                                "button secondary");
  bind(close, closer, "BackAnimation");
  closesOnBack(s, panel, {&close});
}

}  // namespace

void buildBottleGame(Scene& s) {
  auto& root = group(s, "BottleGame", nullptr, {}, "screen bottle");
  addReminders(s, root);

  auto& modesObject = group(s, "ObjGiro.funcioButt", &root, {0, 0, 0, 0}, "control");
  auto& modes = s.add<FbuttonGame>(modesObject);
  auto& generatorObject =
      group(s, std::string(kPromptGeneratorObject), &root, {0, 0, 0, 0}, "control");
  auto& generator = s.add<GetData>(generatorObject);
  auto& panelsObject = group(s, "PanelesPrueba", &root, {0, 0, 0, 0}, "control");
  auto& panels = s.add<PanelesPrueba>(panelsObject);

  // Top bar: the mode badge, the mode panel's button, the way out; the round counter.
  MixData& mix = buildModeBadge(s, root);
  mix.getData = &generator;
  auto& exit = localizedButton(s, "GetData.SalirButton", &root, "common.menu", {420, 870, 200, 90},
                               "button secondary small");
  auto& counter = text(s, "ObjGiro.Contador", &root, "🍾", {0, 760, 700, 90}, "round-counter");
  counter.animator = Animator{};

  // Whose turn: name and points, on a backing shown only with names.
  auto& backing = group(s, "ObjGiro.backTxtName", &root, {0, 620, 900, 130}, "name-backing");
  // The view's live region reads out whose turn it is, the last counts and the prompt.
  auto& playerName =
      text(s, "ObjGiro.playerName", &root, "", {0, 620, 900, 130}, "title player turn-header");

  // The table. The seats stand in the same frame as the bottle, so the aim reads their
  // positions directly.
  auto& table = group(s, "Mesa", &root, {0, 20, 1080, 1080}, "table");
  auto& decoration = picture(s, "SpriteGiro", &table, "table-sunburst", {0, 0, 1040, 1040});
  s.add<SpriteGiro>(decoration);
  auto& background = picture(s, "ObjGiro.BackMovefondo", &table, "table-glow", {0, 0, 1080, 1080});
  background.animator = Animator{};

  auto& seatsObject = group(s, std::string(kSeatsObject), &table, {0, 0, 1080, 1080}, "seats");
  auto& seats = s.add<GetbotteP>(seatsObject);

  auto& shadow = picture(s, "Sombra", &table, "bottle-shadow", {14, -14, 360, 110});
  auto& bottle = picture(s, std::string(kBottleObject), &table, "bottle", {0, 0, 360, 110});
  bottle.style += " spinner";  // the view eases its turns between frames
  auto& giro = s.add<ObjGiro>(bottle);
  s.add<SegirBotte>(shadow).Botella = &bottle;
  // The bottle's neck, on its own x axis: the pointer of the table labels.
  auto& pointer =
      group(s, std::string(kBottlePointer), &bottle, {kPointerReach, 0, 20, 20}, "pointer");
  pointer.tag = std::string(kBottlePointer);

  for (int n = kMinSeats; n <= kMaxSeats; ++n) seatLayout(s, seatsObject, seats, giro, n);
  tableLabels(s, table, pointer, giro);

  giro.playerName = labelOf(playerName);
  giro.backTxtName = &backing;
  giro.BackMovefondo = &*background.animator;
  giro.TextRoun = &*counter.animator;
  giro.Contador = labelOf(counter);
  giro.funcioButt = &modes;
  giro.GetData = &generator;
  giro.contenedor = &seats;
  giro.mixData = &mix;
  generator.objGiro = &giro;

  // The spin.
  auto& hint = localized(s, "ObjGiro.textGiro", &root, "bottle.hint", {0, -560, 900, 90}, "hint");
  giro.textGiro = &hint;
  auto& spin = localizedButton(s, "ObjGiro.girarButton", &root, "bottle.spin", {0, -700, 560, 170},
                               "button primary big");
  bind(spin, giro, "Reinten");
  giro.girarButton = &spin;
  seats.girarButon = &spin;

  // Sounds: the stop, the countdown tick, the score popups.
  auto& stopSound = soundObject(s, "ObjGiro.Fuente", root);
  giro.Fuente = &*stopSound.sound;
  giro.AudioClip = "bottle-stop";
  auto& tick = soundObject(s, "ObjGiro.OutSound", root);
  giro.OutSound = &*tick.sound;
  giro.Reloj = "countdown-tick";
  auto& won = soundObject(s, "ObjGiro.maspoi", root);
  won.sound->clip = "points-up";
  giro.maspoi = &won;
  auto& lost = soundObject(s, "ObjGiro.menospoint", root);
  lost.sound->clip = "points-down";
  giro.menospoint = &lost;

  // The countdown: truth or dare, before the count reaches 0.
  // Read out as it comes: whose turn it is, and the question.
  auto& message =
      group(s, "ObjGiro.MessgEmerg", &root, {0, -600, 1000, 560}, "panel countdown live-card");
  giro.MessgEmerg = &message;
  localized(s, "MessgEmerg.title", &message, "bottle.choose", {0, 190, 900, 100}, "heading");
  auto& count = group(s, "ObjGiro.ObjRegreTex", &message, {0, 60, 200, 140}, "countdown");
  count.animator = Animator{};
  giro.ObjRegreTex = &count;
  giro.RegreAni = &*count.animator;
  giro.RegreCount = labelOf(
      text(s, "ObjGiro.RegreCount", &count, "15", {0, 0, 200, 140}, "countdown-number live-count"));
  auto& truth = localizedButton(s, "ObjGiro.buttonverda", &message, "bottle.truth",
                                {-240, -150, 440, 150}, "button truth");
  bind(truth, giro, "ElegirVerdad");
  giro.buttonverda = &truth;
  auto& twoTruths = localized(s, "ObjGiro.dosVerdades", &message, "bottle.twoTruths",
                              {-240, -150, 440, 150}, "hint");
  twoTruths.setActive(false);
  giro.dosVerdades = &twoTruths;
  auto& dare = localizedButton(s, "Boton Reto", &message, "bottle.dare", {240, -150, 440, 150},
                               "button dare");
  bind(dare, giro, "ElegirReto");
  giro.PanelPerdiste = &group(s, "ObjGiro.PanelPerdiste", &root, {0, 0, 0, 0}, "hidden", false);

  // The prompts and their verdicts.
  auto truthPanel =
      promptPanel(s, root, giro, panels, kTruth, giro.playerNameVerda, generator.Verdad);
  auto darePanel = promptPanel(s, root, giro, panels, kDare, giro.playerNameReto, generator.Reto);
  giro.panelVerd = truthPanel.panel;
  giro.panelRet = darePanel.panel;
  bind(truth, mix, "ChangeIcoMix");
  bind(dare, mix, "ChangeIcoMix");

  // Over the table, clear of the top bar, the round counter and the turn's name.
  auto& lose =
      localized(s, "ObjGiro.losePanel", &root, "bottle.lose", {0, 480, 1000, 110}, "banner lose");
  lose.setActive(false);
  giro.losePanel = &lose;
  panels.paneles = {truthPanel.panel, darePanel.panel, &message, &lose};
  panels.veredictos = {truthPanel.verdicts, darePanel.verdicts};
  panels.siguiente = {truthPanel.next, darePanel.next};

  // Emoji effects, one shown with each prompt.
  static constexpr const char* kEmoji[] = {"🔥", "😈", "😂", "😱", "💋", "🍾"};
  for (int i = 0; i < static_cast<int>(std::size(kEmoji)); ++i) {
    auto& fx = text(s, indexed("ObjGiro.emojiParticule", i), &root, kEmoji[i], {0, 300, 1080, 600},
                    "particles emoji");
    fx.particles = ParticleEffect{true};
    fx.setActive(false);
    giro.emojiParticule.push_back(&fx);
  }

  // Score popups, played 10 s after a verdict.
  auto& plus = text(s, "ObjGiro.uiMas", &root, "", {0, 480, 900, 110}, "popup plus");
  plus.animator = Animator{};
  giro.uiMas = labelOf(plus);
  giro.aniUiMas = &*plus.animator;
  auto& minus = text(s, "ObjGiro.uiMenos", &root, "", {0, 480, 900, 110}, "popup minus");
  minus.animator = Animator{};
  giro.uiMenos = labelOf(minus);
  giro.aniUiMenos = &*minus.animator;

  // The message after an automatic choice.
  auto& note = localized(s, "FbuttonGame.PanelMensaje", &root, "bottle.timeUp", {0, 300, 960, 160},
                         "banner message");
  note.animator = Animator{};
  note.setActive(false);
  modes.PanelMensaje = &note;
  modes.PanelMess = &*note.animator;

  modePanel(s, root, modes);
  // The rules of the naming mode, over the table on the first games.
  buildRulesPanels(s, root);

  // The end of the game comes last, over everything else. The round controller reads the
  // round limit when the screen loads, before the bottle writes its first round label.
  finRondas& rounds = buildEndOfGame(s, root, giro);
  giro.controlRondas = &rounds;
  rounds.masVerdad = truthPanel.plus;
  rounds.menosVerdad = truthPanel.minus;
  rounds.masReto = darePanel.plus;
  rounds.menosReto = darePanel.minus;

  // The game under way, kept after every verdict once the end check has run; its object
  // comes last, so that it restores a continued game after every other start.
  auto& keeper = group(s, "PartidaGuardada", &root, {0, 0, 0, 0}, "control");
  auto& saved = s.add<PartidaGuardada>(keeper);
  saved.objGiro = &giro;
  saved.rondas = &rounds;
  for (const PromptPanel* p : {&truthPanel, &darePanel})
    for (const auto& verdict : p->verdicts->children()) bind(*verdict, saved, "Guardar");
  // The Menu button asks first while the game is under way, as the back key always does.
  bind(exit, buildLeaveQuestion(s, root, &saved), "Preguntar");
}

}  // namespace pelunix
