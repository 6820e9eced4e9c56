/*
 * Builds the couples roster panel and wires it to the AddMyH component that lives on its list.
 * Each side's input, count label, start button and row template is created first and its address
 * then stored in the roster, so the roster's handlers reach the screen through those pointers. Add
 * buttons call the roster by handler name, while each start button carries its own ComproPlay. The
 * openers are connected last, and the caller gets references to the panel and the roster for
 * further wiring.
 */
#include "screens/couples_panels.h"

#include "content/ui_texts.h"
#include "couples/couples_roster.h"
#include "couples/couples_start.h"
#include "platform/engine.h"
#include "screens/menu_panels.h"
#include "screens/panel_parts.h"
#include "sound/sound_click.h"

namespace pelunix {

using namespace layout;

namespace {
// Shared by the viewport, the list inside it and the row width, so a row is 1000 / 2 = 500 wide
// and two fit side by side.
constexpr float kListWidth = 1000;
// Each list takes half the container, so a one-column row keeps its template's size.
constexpr float kRowWidth = kListWidth / 2;
constexpr float kRowHeight = 120;

// A start button, usable once both lists hold a name.
ScreenObject& startButton(Scene& s, Str name, ScreenObject& panel, Str key, Box box, Str style,
                          bool daring, SoundClick& click) {
  auto& b = localizedButton(s, name, &panel, key, box, style);
  // Off from the start because both lists begin without rows; the roster receives the button's
  // address below.
  b.button->interactable = false;
  auto& check = s.add<ComproPlay>(b);
  // The same flag sets Extremo and picks the handler, which keeps the two in agreement on each
  // button.
  check.Extremo = daring;
  // The roster's own rule stands in for the compact editor's count: start straight away.
  layout::bind(b, check, daring ? "Atrevidos" : "Normales");
  withClick(b, click);
  return b;
}
}  // namespace

CouplesPanel buildCouplesPanel(Scene& s, ScreenObject& root, SoundClick& click,
                               std::initializer_list<ScreenObject*> openers) {
  auto& panel = closablePanel(s, "Couples Panel", &root, {0, 0, 1080, 1920}, "panel couples");
  localized(s, "Couples Panel.title", &panel, "couples.title", {0, 820, 1000, 120}, "heading");

  // Above the list, a line for the quick add and the name slots.
  auto& view = group(s, "Couples Panel.list", &panel, {0, -200, kListWidth, 720}, "scroll");
  // Created with height 0, as it holds no rows yet.
  auto& list = group(s, std::string(kCouplesListContainer), &view, {0, 0, kListWidth, 0}, "list");
  auto& roster = s.add<AddMyH>(list);

  // The women on the left, the men on the right.
  const struct {
    float x;
    const char* input;
    const char* placeholder;
    const char* add;
    const char* addKey;
    const char* addHandler;
    const char* heading;
    const char* headingKey;
    const char* total;
  } sides[] = {
      {-260, "AddMyH.inputM", "couples.womanPlaceholder", "Couples Panel.addWoman",
       "couples.addWoman", "AñadirM", "Couples Panel.women", "couples.women", "AddMyH.totalM"},
      {260, "AddMyH.inputH", "couples.manPlaceholder", "Couples Panel.addMan", "couples.addMan",
       "AñadirH", "Couples Panel.men", "couples.men", "AddMyH.totalH"},
  };
  for (const auto& side : sides) {
    auto& field = localizedInput(s, side.input, &panel, side.placeholder, {side.x, 680, 480, 120});
    field.input->maxLength = kNameLength;
    auto& add = localizedButton(s, side.add, &panel, side.addKey, {side.x, 540, 480, 110},
                                "button primary");
    layout::bind(add, roster, side.addHandler);
    withClick(add, click);
    field.input->submit = &add;
    localized(s, side.heading, &panel, side.headingKey, {side.x - 80, 400, 300, 90});
    // Until the first count the label keeps this text.
    auto& total = text(s, side.total, &panel, "-", {side.x + 150, 400, 120, 90}, "counter");
    // The sign of x decides which roster members are filled, so the women's entry must keep a
    // negative x and the men's a positive one.
    if (side.x < 0) {
      roster.inputM = &field;
      roster.totalM = &*total.label;
    } else {
      roster.inputH = &field;
      roster.totalH = &*total.label;
    }
  }

  roster.playButton = &startButton(s, "AddMyH.playButton", panel, "couples.play",
                                   {-260, -680, 480, 140}, "button primary", false, click);
  roster.playButtonExtremo =
      &startButton(s, "AddMyH.playButtonExtremo", panel, "couples.playDaring",
                   {260, -680, 480, 140}, "button danger", true, click);

  // The templates hang from the root, not from the list, so the list itself starts empty.
  roster.rowTemplateM =
      &rowTemplate<dataMbutton>(s, "AddMyH.rowTemplateM", root, "row woman", &dataMbutton::MUI,
                                "EliminarM", click, kRowWidth, kRowHeight);
  roster.rowTemplateH =
      &rowTemplate<dataHbutton>(s, "AddMyH.rowTemplateH", root, "row man", &dataHbutton::HUI,
                                "EliminarH", click, kRowWidth, kRowHeight);
  // The link runs both ways: the roster holds the template, and the template's row component holds
  // the roster.
  roster.rowTemplateM->get<dataMbutton>()->roster = &roster;
  roster.rowTemplateH->get<dataHbutton>()->roster = &roster;

  // Null openers are skipped, so a caller may pass a button that does not exist.
  for (ScreenObject* opener : openers)
    if (opener) opens(s, *opener, panel);
  return {panel, roster};
}

}  // namespace pelunix
