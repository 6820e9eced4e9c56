/*
 * Builds the editing panels for the truth-or-dare list and for the couples roster: a quick add and
 * a slot editor for each. A builder creates its panel under the root, adds an editor component to
 * that panel, and stores the addresses of the fields, labels and buttons it makes in the editor's
 * members, which is how the editor reaches the screen. The two public functions build the panels
 * first, then place the buttons that open them on a panel the caller already has. Extra handlers
 * on some open and close buttons keep the editors and the caller's list or roster in step.
 */
#include "screens/editor_panels.h"

#include <array>
#include <span>
#include <string>

#include "couples/compact_couples_editor.h"
#include "couples/couples_roster.h"
#include "lists/compact_list_editor.h"
#include "lists/custom_list.h"
#include "menu/splash.h"
#include "presets/couple_slots.h"
#include "presets/prompt_slots.h"
#include "screens/menu_panels.h"
#include "screens/panel_parts.h"
#include "sound/sound_click.h"

namespace pelunix {

using namespace layout;

namespace {
// Width of the scrolling lists. Rows are cut from it: a full row is 1000 - 20 = 980 wide, and a
// row in one of the two name columns is 1000 / 2 - 20 = 480.
constexpr float kWidth = 1000;
// Rows are as tall as an input at a small phone's touch size.
constexpr float kSlotHeight = 180;
// Room for a label above an input, both placed from the row's centre y: the label covers y + 10 to
// y + 150, the input y - 165 to y - 5. With less than 315 between centres, an input would run into
// the label of the row below.
constexpr float kPresetHeight = 330;
// Where a panel's own buttons sit, clear of its close button at a small phone's touch size.
constexpr float kActionY = -680;

// Makes the numbered object names: "InputData.R", 1 and "obj" give "InputData.R1obj". Callers pass
// numbers that start at 1, while the arrays they fill start at 0.
std::string indexed(std::string_view base, int i, std::string_view suffix = "") {
  return std::string(base) + std::to_string(i) + std::string(suffix);
}

// Makes a localized button and gives it both its handler and the click sound, so callers can't
// forget one of them. The handler is named by text, so the compiler does not notice a misspelt
// name; it has to match what the target component offers.
ScreenObject& action(Scene& s, Str name, ScreenObject& parent, Str key, Box box, Str style,
                     Component& target, Str handler, SoundClick& click) {
  auto& b = localizedButton(s, name, &parent, key, box, style);
  bind(b, target, handler);
  withClick(b, click);
  return b;
}

// A round plus or minus button.
ScreenObject& stepper(Scene& s, Str name, ScreenObject& parent, const char* sign, Box box,
                      Str spokenKey, Component& target, Str handler, SoundClick& click) {
  // The sign is passed as plain text and not as a text key, so it needs no translation. The words
  // that describe it come from spokenKey instead.
  auto& b = button(s, name, &parent, sign, box, "button round");
  spoken(s, b, spokenKey);
  bind(b, target, handler);
  withClick(b, click);
  return b;
}

// A scrolling viewport holding one list `height` tall; rows are placed from its top.
ScreenObject& scrollList(Scene& s, const std::string& name, ScreenObject& parent, Box box,
                         float height) {
  // Two nested objects: the outer one keeps the visible box, the inner one has the full height of
  // the content. The inner one is returned, since rows must be its children to be placed by rowY.
  auto& view = group(s, name, &parent, box, "scroll");
  return group(s, name + ".list", &view, {0, 0, box.w, height}, "list");
}

// Gives the centre of row k, counted from 0, in a list whose origin is its middle and whose y
// grows upwards. For a list 720 tall with rows of 180, row 0 lies at 360 - 0 - 90 = 270 and row 3
// at 360 - 540 - 90 = -270, so four rows fill it exactly. The list height must be the row height
// times the number of rows, or the rows won't end at the bottom edge.
float rowY(float listHeight, float rowHeight, int k) {
  return listHeight / 2 - rowHeight * static_cast<float>(k) - rowHeight / 2;
}

// A way back that hides `page` and shows `to`.
void leadsBack(Scene& s, ScreenObject& button, ScreenObject& page, ScreenObject& to) {
  // One press does two jobs: the animatorPanel on the button takes the page away, and opens brings
  // up the other one. Both pages sit in the same panel, which stays open.
  auto& closer = s.add<animatorPanel>(button);
  closer.offObject = &page;
  closer.offObjeTime = 0;
  bind(button, closer, "BackAnimation");
  opens(s, button, to);
}

// A switch side: a toggle whose chosen look is an animation state.
ScreenObject& switchSide(Scene& s, Str name, ScreenObject& panel, Str key, Box box,
                         Component& editor, Str handler, SoundClick& click) {
  auto& b = action(s, name, panel, key, box, "button toggle", editor, handler, click);
  b.animator = Animator{};
  return b;
}

// The input on its background picture, with its Add button beside it.
ScreenObject& quickInput(Scene& s, Str backName, Str inputName, ScreenObject& panel,
                         Str placeholder, const std::string& asset, ScreenObject& add) {
  // The field is a child of the picture, so its position is relative to the picture and callers
  // can get the picture back through parent(). The picture reaches from x = -510 to 190, which
  // leaves 20 units before an Add button 300 wide centred at 360.
  auto& back = picture(s, backName, &panel, asset, {-160, 480, 700, 140});
  auto& field = localizedInput(s, inputName, &back, placeholder, {0, 0, 660, 120});
  field.input->submit = &add;
  return field;
}

// The list background with its scrolling multi-line label.
struct Listing {
  // Both members refer to objects the scene already holds; callers store their addresses in an
  // editor.
  ScreenObject& back;
  Label& label;
};
// Insets the scrolling part by 20 units on each side, so a box of 1000 by 830 leaves 960 by 790
// for the text. The list is made exactly as tall as its viewport, and the label fills it.
Listing quickListing(Scene& s, Str backName, Str labelName, ScreenObject& panel,
                     const std::string& asset, Box box) {
  auto& back = picture(s, backName, &panel, asset, box);
  back.style += " listing-back";  // the picture's tint framing a box of any size
  auto& list =
      scrollList(s, back.name + ".scroll", back, {0, 0, box.w - 40, box.h - 40}, box.h - 40);
  return {back,
          *text(s, labelName, &list, "", {0, 0, box.w - 40, box.h - 40}, "text listing").label};
}

// ---- the quick add of truths and dares ----

ScreenObject& buildQuickList(Scene& s, ScreenObject& root, SoundClick& click) {
  // Builds the panel where truths and dares are typed one at a time. One input and one listing
  // serve both kinds; the two switch buttons tell the editor which kind is meant, and the editor
  // holds the pictures for either side.
  auto& panel = closablePanel(s, "Quick Panel", &root, {0, 0, 1080, 1920}, "panel custom editor");
  localized(s, "Quick Panel.title", &panel, "quick.title", {0, 820, 1000, 120}, "heading");
  auto& editor = s.add<AnadirVoR>(panel);
  // Input and listing share one picture name per kind. These must be set before quickInput and
  // quickListing run, because both read the truth side's name from the editor for the picture they
  // create.
  editor.inputVerdad = editor.panelVerd = "field-truth";
  editor.inputReto = editor.panelReto = "field-dare";

  editor.botonVerdad = &switchSide(s, std::string(kChangeToTruthButton), panel, "custom.truths",
                                   {-250, 660, 480, 120}, editor, "CambiarAVerdad", click);
  editor.botonReto = &switchSide(s, std::string(kChangeToDareButton), panel, "custom.dares",
                                 {250, 660, 480, 120}, editor, "CambiarAReto", click);

  // Created before the input, because quickInput needs the button to tie the field's submit to it.
  auto& add = action(s, "AñadirVoR.add", panel, "players.add", {360, 480, 300, 130},
                     "button primary", editor, "AñadeVoR", click);
  bind(add, editor, "MosVoRCreados");  // the list shows what was just added
  editor.inputext = &quickInput(s, std::string(kQuickInputBack), "AñadirVoR.inputext", panel,
                                "quick.entryPlaceholder", editor.inputVerdad, add);
  // quickInput returns only the field, so its background picture is fetched as the field's parent.
  editor.fondoInput = editor.inputext->parent();
  const Listing listing = quickListing(s, std::string(kQuickListBack), "AñadirVoR.showTxt", panel,
                                       editor.panelVerd, {0, -55, 1000, 830});
  editor.fondoLista = &listing.back;
  editor.showTxt = &listing.label;
  localized(s, "Quick Panel.hint", &panel, "quick.hint", {0, -530, 1000, 70}, "hint");

  auto& clear = action(s, "AñadirVoR.clear", panel, "quick.clear", {-250, kActionY, 480, 120},
                       "button secondary", editor, "EliminarV", click);
  bind(clear, editor, "MosVoRCreados");
  // Not made with action, because its handler belongs to a component on the button itself, which
  // can only be added once the button exists.
  auto& use = localizedButton(s, "ComproVoRNum.inputFiel", &panel, "quick.useList",
                              {250, kActionY, 480, 120}, "button primary");
  // Set before the line that takes its address: check keeps a pointer to this very animator.
  use.animator = Animator{};
  auto& check = s.add<ComproVoRNum>(use);
  check.inputFiel = &*use.animator;
  bind(use, check, "ComproGame");
  withClick(use, click);
  return panel;
}

// ---- the set list: fixed dare and truth slots with their presets ----

struct SlotPageNames {
  const char* page;         // "InputData.RetoInterfa"
  const char* titleKey;     // the page's heading
  // Only the stem of a name. slotPage puts "InputData." in front and a number from 1 behind, and
  // adds "obj" for the row.
  const char* slotObj;      // "R" -> "InputData.R1obj"
  const char* slotInput;    // "iR" -> "InputData.iR1"
  const char* presetInput;  // "iRP"
  const char* presetLabel;  // "PRP"
  const char* count;        // "InputData.NumeroRetos"
  const char* minus;        // "InputData.ButtonRetosMenos"
  const char* plus;
  const char* minusHandler;
  const char* plusHandler;
  const char* placeholder;
};

// Where slotPage leaves what it builds. The spans and references point at the editor's own
// members, so writing through them fills the editor even though the struct is passed by value.
// inputs must be at least as long as rows, and presetLabels as long as presetInputs, since one
// index runs over each pair.
struct SlotPageParts {
  std::span<ScreenObject*> rows, inputs, presetInputs;
  std::span<Label*> presetLabels;
  Label*& count;
  ScreenObject*& minus;
  ScreenObject*& plus;
};

// Builds one page of the set list, for dares or truths alike: the names come from n and the
// results go out through p. The page's short name is the part after the first dot, so
// "InputData.RetoInterfa" gives "RetoInterfa"; without a dot the position wraps round to 0 and the
// full name is kept. That prefix keeps the names of the two pages' titles, buttons and lists
// apart.
ScreenObject& slotPage(Scene& s, ScreenObject& panel, const SlotPageNames& n, SlotPageParts p,
                       InputData& editor, bool shown, SoundClick& click) {
  auto& page = group(s, n.page, &panel, {0, 0, 1080, 1920}, "group", shown);
  // "RetoInterfa.show": the page's own objects go by its short name.
  const std::string own = std::string(n.page).substr(std::string(n.page).find('.') + 1);
  localized(s, own + ".title", &page, n.titleKey, {0, 820, 1000, 120}, "heading");
  localized(s, own + ".slots", &page, "slots.count", {-370, 640, 300, 110});
  p.minus = &stepper(s, n.minus, page, "−", {-170, 640, 130, 130}, "a11y.fewerSlots", editor,
                     n.minusHandler, click);
  p.count = &*text(s, n.count, &page, "", {0, 640, 160, 110}, "counter").label;
  p.plus = &stepper(s, n.plus, page, "+", {170, 640, 130, 130}, "a11y.moreSlots", editor,
                    n.plusHandler, click);
  action(s, own + ".show", page, "slots.show", {400, 640, 240, 120}, "button secondary", editor,
         "GenerarLisVoR", click);

  // The number of slots comes from the size of the editor's array, so the list grows with it. The
  // viewport shows 440 units, a little under two and a half rows of 180.
  const float slotsHeight = kSlotHeight * static_cast<float>(p.rows.size());
  auto& slots = scrollList(s, own + ".slotList", page, {0, 300, kWidth, 440}, slotsHeight);
  // Every slot is built here, whatever count the editor shows; the rows are stored as well as the
  // inputs, so the editor can reach a slot as a unit. An input 165 high in a row of 180 leaves 15
  // units between neighbours.
  for (size_t i = 0; i < p.rows.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    auto& row =
        group(s, indexed(std::string("InputData.") + n.slotObj, k, "obj"), &slots,
              {0, rowY(slotsHeight, kSlotHeight, static_cast<int>(i)), kWidth - 20, kSlotHeight},
              "group slot-row");
    p.rows[i] = &row;
    p.inputs[i] = &localizedInput(s, indexed(std::string("InputData.") + n.slotInput, k), &row,
                                  n.placeholder, {0, 0, kWidth - 40, 165});
  }

  localized(s, own + ".presets", &page, "slots.presets", {0, 10, 1000, 80}, "hint");
  const float presetsHeight = kPresetHeight * static_cast<float>(p.presetInputs.size());
  auto& presets = scrollList(s, own + ".presetList", page, {0, -320, kWidth, 540}, presetsHeight);
  // Label and input of a preset are placed straight in the list, without a row object around them,
  // so each gets its own offset from the row's centre.
  for (size_t i = 0; i < p.presetInputs.size(); ++i) {
    const int k = static_cast<int>(i) + 1;
    const float y = rowY(presetsHeight, kPresetHeight, static_cast<int>(i));
    p.presetLabels[i] = &*text(s, indexed(std::string("InputData.") + n.presetLabel, k), &presets,
                               "", {0, y + 80, kWidth - 40, 140})
                              .label;
    p.presetInputs[i] = &localizedInput(s, indexed(std::string("InputData.") + n.presetInput, k),
                                        &presets, "slots.own", {0, y - 85, kWidth - 40, 160});
  }
  return page;
}

// Builds the set list as two pages in one panel, with the dare page shown first and the truth page
// hidden. Both report to the same InputData, which also receives the pages themselves.
ScreenObject& buildSetList(Scene& s, ScreenObject& root, SoundClick& click) {
  auto& panel =
      closablePanel(s, "InputData Panel", &root, {0, 0, 1080, 1920}, "panel custom editor");
  auto& editor = s.add<InputData>(panel);
  const SlotPageNames dares{"InputData.RetoInterfa",
                            "slots.dareTitle",
                            "R",
                            "iR",
                            "iRP",
                            "PRP",
                            "InputData.NumeroRetos",
                            "InputData.ButtonRetosMenos",
                            "InputData.ButtonRetosMas",
                            "MenosRetos",
                            "MasRetos",
                            "custom.darePlaceholder"};
  const SlotPageNames truths{"InputData.VerdaInterfa",
                             "slots.truthTitle",
                             "V",
                             "iV",
                             "iVP",
                             "PVP",
                             "InputData.NumeroVerdades",
                             "InputData.ButtonVerdadesMenos",
                             "InputData.ButtonVerdadesMas",
                             "MenosVerdades",
                             "MasVerdades",
                             "custom.truthPlaceholder"};
  // The braces fill SlotPageParts by position: rows, inputs, preset inputs, preset labels, count,
  // minus, plus. The names in dares and the members here must belong to the same kind, or the
  // handlers would work on the other page's fields.
  auto& darePage = slotPage(s, panel, dares,
                            {editor.Robj, editor.iR, editor.iRP, editor.PRP, editor.NumeroRetos,
                             editor.ButtonRetosMenos, editor.ButtonRetosMas},
                            editor, true, click);
  auto& truthPage = slotPage(s, panel, truths,
                             {editor.Vobj, editor.iV, editor.iVP, editor.PVP, editor.NumeroVerdades,
                              editor.ButtonVerdadesMenos, editor.ButtonVerdadesMas},
                             editor, false, click);
  editor.RetoInterfa = &darePage;
  editor.VerdaInterfa = &truthPage;
  action(s, "RetoInterfa.save", darePage, "slots.save", {0, kActionY, 480, 120}, "button primary",
         editor, "AñadirRetos", click);
  // Only the truth page has a way back, so its two buttons share the line: this one ends at x =
  // -10 and the save button starts at x = 10.
  auto& back = localizedButton(s, "VerdaInterfa.back", &truthPage, "slots.back",
                               {-250, kActionY, 480, 120}, "button secondary");
  leadsBack(s, back, truthPage, darePage);
  withClick(back, click);
  action(s, "VerdaInterfa.save", truthPage, "slots.save", {250, kActionY, 480, 120},
         "button primary", editor, "AñdirVerdades", click);
  return panel;
}

// ---- the couples' quick add ----

ScreenObject& buildQuickCouples(Scene& s, ScreenObject& root, SoundClick& click) {
  // The couples' counterpart of buildQuickList, with women and men in place of truths and dares.
  // It follows the same order: picture names first, then the switches, the Add button, the input
  // tied to it, and the listing.
  auto& panel =
      closablePanel(s, "Couples Quick Panel", &root, {0, 0, 1080, 1920}, "panel custom editor");
  localized(s, "Couples Quick Panel.title", &panel, "quick.title", {0, 820, 1000, 120}, "heading");
  auto& editor = s.add<AnadirHyM>(panel);
  // Set early for the same reason as in the other quick add: the women's pictures are read from
  // here when the input and the listing are created.
  editor.inputMu = editor.panelMu = "field-woman";
  editor.inputHom = editor.panelHom = "field-man";

  auto& women = switchSide(s, std::string(kChangeToWomanButton), panel, "couples.women",
                           {-250, 660, 480, 120}, editor, "CambiarAMujer", click);
  auto& men = switchSide(s, std::string(kChangeToManButton), panel, "couples.men",
                         {250, 660, 480, 120}, editor, "CambiarAHombre", click);
  editor.botonMujer = &women;
  editor.botonHombre = &men;
  // Each side shows its count.
  editor.totalMujerNormal =
      &*text(s, "AñadirHyM.totalMujerNormal", &women, "", {180, 0, 90, 90}, "counter").label;
  // A child of the switch button, so 180 is measured from the button's centre. The label ends at
  // 180 + 45 = 225, inside the button's half width of 240.
  editor.totalHombreNormal =
      &*text(s, "AñadirHyM.totalHombreNormal", &men, "", {180, 0, 90, 90}, "counter").label;

  auto& add = action(s, "AñadirHyM.add", panel, "players.add", {360, 480, 300, 130},
                     "button primary", editor, "AñadeMoH", click);
  bind(add, editor, "MosMyHCreados");
  editor.inputextHyM = &quickInput(s, std::string(kCompactInputBack), "AñadirHyM.inputextHyM",
                                   panel, "quick.namePlaceholder", editor.inputMu, add);
  // The same limit as on the roster's inputs and the name slots, so a name that fits in one editor
  // fits in the others.
  editor.inputextHyM->input->maxLength = kNameLength;
  editor.fondoInput = editor.inputextHyM->parent();
  const Listing listing = quickListing(s, std::string(kCompactListBack), "AñadirHyM.showTxt", panel,
                                       editor.panelMu, {0, -55, 1000, 830});
  editor.fondoLista = &listing.back;
  editor.showTxt = &listing.label;
  localized(s, "Couples Quick Panel.hint", &panel, "quick.hint", {0, -530, 1000, 70}, "hint");
  auto& clear = action(s, "AñadirHyM.clear", panel, "quick.clear", {0, kActionY, 480, 120},
                       "button secondary", editor, "EliminarMyH", click);
  bind(clear, editor, "MosMyHCreados");
  return panel;
}

// ---- the name slots of the couples game ----

struct NameSide {
  float x;
  const char* heading;
  const char* slot;  // "M" -> "InputPareja.M1obj", "InputPareja.M1"
  const char* count;
  const char* minus;
  const char* plus;
  const char* minusHandler;
  const char* plusHandler;
  const char* placeholder;
};

// Builds two steps in one panel: the name slots for both sides, shown first, and the presets,
// hidden at first. InputPareja receives both groups along with their fields, and the presets' back
// button returns to the names.
ScreenObject& buildNameSlots(Scene& s, ScreenObject& root, SoundClick& click) {
  auto& panel =
      closablePanel(s, "InputPareja Panel", &root, {0, 0, 1080, 1920}, "panel custom editor");
  auto& editor = s.add<InputPareja>(panel);

  auto& names = group(s, "InputPareja.AñadirHombreMujer", &panel, {0, 0, 1080, 1920});
  editor.AnadirHombreMujer = &names;
  localized(s, "AñadirHombreMujer.title", &names, "pairs.title", {0, 820, 1000, 120}, "heading");
  const NameSide sides[] = {
      {-260, "couples.women", "M", "InputPareja.NumMujer", "InputPareja.ButtonMujeresMenos",
       "InputPareja.ButtonMujeresMas", "MenosMujeres", "MasMujeres", "couples.womanPlaceholder"},
      {260, "couples.men", "H", "InputPareja.NumHombre", "InputPareja.ButtonHombresMenos",
       "InputPareja.ButtonHombresMas", "MenosHombres", "MasHombres", "couples.manPlaceholder"},
  };
  // Women and men scroll together in one list, in columns side by side, so the height covers the
  // slots of one side and not of both.
  const float height = kSlotHeight * kNameSlots;
  auto& list = scrollList(s, "AñadirHombreMujer.slotList", names, {0, 40, kWidth, 860}, height);
  for (const auto& side : sides) {
    // The sign of x selects the editor's members for the entire pass. Moving a column across the
    // middle would therefore also swap whose buttons, count and inputs are stored.
    const bool women = side.x < 0;
    localized(s, std::string(side.slot) + ".heading", &names, side.heading, {side.x, 660, 480, 90});
    auto& minus = stepper(s, side.minus, names, "−", {side.x - 170, 540, 130, 130},
                          "a11y.fewerSlots", editor, side.minusHandler, click);
    auto& count = *text(s, side.count, &names, "", {side.x, 540, 160, 110}, "counter").label;
    auto& plus = stepper(s, side.plus, names, "+", {side.x + 170, 540, 130, 130}, "a11y.moreSlots",
                         editor, side.plusHandler, click);
    (women ? editor.ButtonMujeresMenos : editor.ButtonHombresMenos) = &minus;
    (women ? editor.ButtonMujeresMas : editor.ButtonHombresMas) = &plus;
    (women ? editor.NumMujer : editor.NumHombre) = &count;
    // References, not copies: the loop below has to write into the editor's own arrays.
    auto& rows = women ? editor.Mobj : editor.Hobj;
    auto& inputs = women ? editor.M : editor.H;
    for (int i = 0; i < kNameSlots; ++i) {
      auto& row = group(s, indexed(std::string("InputPareja.") + side.slot, i + 1, "obj"), &list,
                        {side.x, rowY(height, kSlotHeight, i), kWidth / 2 - 20, kSlotHeight},
                        "group slot-row");
      rows[static_cast<size_t>(i)] = &row;
      auto& field = localizedInput(s, indexed(std::string("InputPareja.") + side.slot, i + 1), &row,
                                   side.placeholder, {0, 0, kWidth / 2 - 40, 165});
      field.input->maxLength = kNameLength;
      inputs[static_cast<size_t>(i)] = &field;
    }
  }
  action(s, "AñadirHombreMujer.show", names, "slots.show", {-250, kActionY, 480, 120},
         "button secondary", editor, "GenerarLisHoM", click);
  action(s, "AñadirHombreMujer.save", names, "slots.save", {250, kActionY, 480, 120},
         "button primary", editor, "AñadirMujeresHombres", click);

  auto& prompts = group(s, "InputPareja.AñadirRyV", &panel, {0, 0, 1080, 1920}, "group", false);
  editor.AnadirRyV = &prompts;
  localized(s, "AñadirRyV.title", &prompts, "pairs.presetsTitle", {0, 820, 1000, 120}, "heading");
  localized(s, "AñadirRyV.hint", &prompts, "slots.presets", {0, 680, 1000, 80}, "hint");
  const int presets = kPresetCount;
  // Twice the preset count, because dares and truths follow each other in one list here, unlike
  // the set list with its page for each kind.
  const float presetsHeight = kPresetHeight * 2 * presets;
  auto& plist =
      scrollList(s, "AñadirRyV.presetList", prompts, {0, 40, kWidth, 1160}, presetsHeight);
  // The first half of the rows are dares, the second half truths, and the numbering starts again
  // at 1 for the truths. If there were 3 presets, i = 4 would be a truth with k = 5 - 3 = 2 and at
  // = 1, named "InputPareja.PVP2", while its y would still follow from i = 4.
  for (int i = 0; i < 2 * presets; ++i) {
    const bool dare = i < presets;
    const int k = (dare ? i : i - presets) + 1;
    const size_t at = static_cast<size_t>(k - 1);
    const float y = rowY(presetsHeight, kPresetHeight, i);
    auto& label = *text(s, indexed(dare ? "InputPareja.PRP" : "InputPareja.PVP", k), &plist, "",
                        {0, y + 80, kWidth - 40, 140})
                       .label;
    auto& field = localizedInput(s, indexed(dare ? "InputPareja.iRP" : "InputPareja.iVP", k),
                                 &plist, "slots.own", {0, y - 85, kWidth - 40, 160});
    (dare ? editor.PRP : editor.PVP)[at] = &label;
    (dare ? editor.iRP : editor.iVP)[at] = &field;
  }
  auto& back = localizedButton(s, "AñadirRyV.back", &prompts, "slots.back",
                               {-340, kActionY, 300, 120}, "button secondary");
  leadsBack(s, back, prompts, names);
  withClick(back, click);
  action(s, "AñadirRyV.save", prompts, "slots.save", {0, kActionY, 300, 120}, "button primary",
         editor, "SetPreParejaVyR", click);
  action(s, "AñadirRyV.bottle", prompts, "pairs.bottle", {340, kActionY, 300, 120},
         "button secondary", editor, "LoadScene", click);
  return panel;
}
}  // namespace

// Adds the two editors to the custom list's panel. The panels themselves hang from the root, and
// only their openers are placed on customPanel, side by side at the same height.
void buildListEditors(Scene& s, ScreenObject& root, ScreenObject& customPanel, AddVoR& list,
                      SoundClick& click) {
  auto& quick = buildQuickList(s, root, click);
  auto& quickOpen = panelOpener(s, "NumeroVoR.quickAdd", customPanel, "menu.quickAdd",
                                {-250, 140, 480, 110}, quick, click);
  // A second job for the opener, besides showing the panel. The editor is looked up on the panel
  // object, so buildQuickList has to keep adding it there and not to a child.
  bind(quickOpen, *quick.get<AnadirVoR>(), "ComproStad");
  // Back on the list, its rows show what was typed in the quick add.
  bind(closeButtonOf(quick), list, "MostrarPlayersCreados");

  panelOpener(s, "NumeroVoR.setList", customPanel, "slots.open", {250, 140, 480, 110},
              buildSetList(s, root, click), click);
}

// Expects the roster panel to be built already, as buildCouplesPanel does, because it places
// openers on that panel and binds handlers of its roster.
void buildCouplesEditors(Scene& s, ScreenObject& root, ScreenObject& couplesPanel, AddMyH& roster,
                         SoundClick& click) {
  auto& quick = buildQuickCouples(s, root, click);
  // At y = 250 and 110 high, the openers cover 195 to 305. That fits the gap buildCouplesPanel
  // leaves between the top of its list at 160 and the lower edge of its headings at 355.
  auto& quickOpen = panelOpener(s, "Couples Panel.quickAdd", couplesPanel, "menu.quickAdd",
                                {-250, 250, 480, 110}, quick, click);
  bind(quickOpen, *quick.get<AnadirHyM>(), "ComproStado");

  auto& slots = buildNameSlots(s, root, click);
  auto& slotsOpen = panelOpener(s, "Couples Panel.slots", couplesPanel, "pairs.open",
                                {250, 250, 480, 110}, slots, click);
  // The slots show the roster as it is now.
  bind(slotsOpen, *slots.get<InputPareja>(), "CargarNombres");
  // Back on the roster, its rows show the names typed in either editor.
  bind(closeButtonOf(quick), roster, "MostrarPlayersCreados");
  // Both close buttons need this binding, since names can be changed in either panel while the
  // roster's rows stay as they were last drawn.
  bind(closeButtonOf(slots), roster, "MostrarPlayersCreados");
}

}  // namespace pelunix
