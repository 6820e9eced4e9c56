// The couples game: the man's side and the woman's side with their rolling names, the round
// label, the round start button, the truth-or-dare panel, the switch to the other variant
// and the way back to the menu.
//
// Who talks to whom: Game2 is the hub. Start round (Game2.IniciarH) rolls the names from the
// roster in the store; Truth and Dare (GENERARverdad, GENERARretos) build the prompt for the
// pair from the variant's tables; StadPareja and ComproPlay switch between the Normales and
// Atrevidos variants; Game2.SalirButton goes back to the menu.
#include "couples/couples_game.h"
#include "couples/couples_start.h"
#include "screens/layout.h"
#include "screens/leave_parts.h"
#include "screens/screens.h"
#include "screens/service_parts.h"

namespace pelunix {

namespace {
using namespace layout;

struct Side {
  Animator* waiting;
  Animator* reveal;
  Label* name;
  ScreenObject* placeholder;
};

// One side of the table: its title, the figure shown while nobody is picked, and the name
// label that rolls and is revealed.
Side side(Scene& s, ScreenObject& root, const std::string& waitingName, float x, Str titleKey,
          const std::string& figureName, std::string figure, const std::string& labelName,
          const std::string& style) {
  auto& area = group(s, waitingName, &root, {x, 320, 500, 600}, "couples-side " + style);
  area.animator = Animator{};
  localized(s, waitingName + ".title", &area, titleKey, {0, 230, 460, 90}, "heading");
  auto& placeholder = text(s, figureName, &area, std::move(figure), {0, 50, 220, 220}, "emoji");
  auto& name = text(s, labelName, &area, "?", {0, -170, 480, 150}, "title couples-name");
  name.animator = Animator{};
  return {&*area.animator, &*name.animator, &*name.label, &placeholder};
}
}  // namespace

void buildCouplesGame(Scene& s) {
  auto& root = group(s, "CouplesGame", nullptr, {}, "screen couples");
  addReminders(s, root);
  auto& game = s.add<Game2>(root);
  game.sonidoChangeName = "name-tick";
  game.sonidoFinal = "reveal";

  localized(s, "CouplesGame.title", &root, "couples.title", {0, 860, 900, 100}, "heading");
  game.Ronda = &*text(s, "Game2.Ronda", &root, "", {0, 760, 600, 90}, "counter round").label;

  const Side man = side(s, root, "Game2.NullMenAni", -270, "couples.man", "Game2.AniHombreNull",
                        "🙋‍♂️", "Game2.Hombre", "man");
  game.NullMenAni = man.waiting;
  game.MenNameAni = man.reveal;
  game.Hombre = man.name;
  game.AniHombreNull = man.placeholder;
  const Side woman = side(s, root, "Game2.NullWomanAni", 270, "couples.woman", "Game2.AniMujerNull",
                          "🙋‍♀️", "Game2.Mujer", "woman");
  game.NullWomanAni = woman.waiting;
  game.womanNameAni = woman.reveal;
  game.Mujer = woman.name;
  game.AniMujerNull = woman.placeholder;

  localized(s, "CouplesGame.hint", &root, "couples.hint", {0, -40, 900, 110}, "hint");
  auto& start = localizedButton(s, "Game2.Inibutton", &root, "couples.start", {0, -185, 640, 150},
                                "button primary big");
  layout::bind(start, game, "IniciarH");
  game.Inibutton = &start;

  // The choice, shown once the woman is picked; the prompt stays until the next round.
  auto& choice = group(s, "Game2.VoRPanel", &root, {0, -520, 1000, 520}, "panel prompt", false);
  game.VoRPanel = &choice;
  auto& truth = localizedButton(s, "VoRPanel.truth", &choice, "bottle.truth", {-250, 190, 440, 120},
                                "button primary");
  layout::bind(truth, game, "GENERARverdad");
  auto& dare = localizedButton(s, "VoRPanel.dare", &choice, "bottle.dare", {250, 190, 440, 120},
                               "button danger");
  layout::bind(dare, game, "GENERARretos");
  // Each prompt shows once its kind is drawn. It sits in a box with the kind's title, hidden
  // (the button above says it), which the live region reads before the prompt.
  auto prompt = [&](const std::string& kind, Str titleKey, float y,
                    const std::string& style) -> ScreenObject& {
    auto& box = group(s, "Game2." + kind + ".box", &choice, {0, y, 940, 170});
    localized(s, "Game2." + kind + ".title", &box, titleKey, {0, 0, 940, 170}, "heading")
        .setActive(false);
    auto& label = text(s, "Game2." + kind, &box, "", {0, 0, 940, 170}, style + " live-prompt");
    label.setActive(false);
    return label;
  };
  game.cajaVerdad = &prompt("Verdad", "bottle.truth", 35, "prompt truth couples-prompt");
  game.Verdad = &*game.cajaVerdad->label;
  game.cajaReto = &prompt("Reto", "bottle.dare", -155, "prompt dare couples-prompt");
  game.Reto = &*game.cajaReto->label;

  game.outsound = &soundObject(s, "Game2.outsound", root);
  game.outsound2 = &soundObject(s, "Game2.outsound2", root);

  // The other variant, one tap away: a new game starts with it.
  auto& variants = s.add<StadPareja>(root);
  auto& toNormal = localizedButton(s, "StadPareja.NormalPareja", &root, "couples.toNormal",
                                   {-260, -860, 480, 110}, "button secondary");
  layout::bind(toNormal, s.add<ComproPlay>(toNormal), "Normales");
  variants.NormalPareja = &toNormal;
  auto& toDaring = localizedButton(s, "StadPareja.AtrevidoPareja", &root, "couples.toDaring",
                                   {-260, -860, 480, 110}, "button secondary");
  auto& daring = s.add<ComproPlay>(toDaring);
  daring.Extremo = true;
  layout::bind(toDaring, daring, "Atrevidos");
  variants.AtrevidoPareja = &toDaring;

  auto& exit =
      localizedButton(s, "Salir", &root, "common.menu", {260, -860, 480, 110}, "button secondary");
  layout::bind(exit, game, "SalirButton");
  // No scores to lose here: the Menu button leaves at once, the back key asks.
  buildLeaveQuestion(s, root, nullptr);
}

}  // namespace pelunix
