/*
 * Draws the truths and dares of the bottle game and writes them to the label of their kind.
 * start() has to run before a draw: it copies the mode, the no-repeat setting and the custom texts
 * out of the store, and later changes there are not seen until the next start. Both buttons pass
 * through draw(), which picks the source by mode. With the no-repeat setting on, custom and
 * catalogue draws share deck_, which keeps a separate round for each list name.
 */
#include "bottle/prompt_generator.h"

#include "bottle/bottle_controller.h"
#include "content/ui_texts.h"
#include "core/keys.h"
#include "core/language.h"
#include "core/slots.h"
#include "platform/engine.h"

namespace pelunix {

void GetData::fields(FieldVisitor& v) {
  v.add("Reto", Reto);
  v.add("Verdad", Verdad);
  v.add("objGiro", objGiro);
}

namespace {

using content::PromptKind;

// The diagnostic line of a Mix draw, by Mix index.
constexpr std::string_view kMixDareLog[] = {"Retos de modo: Atrevido", "Retos de modo: Divertido",
                                            "Retos de modo: Suave",    "Retos de modo: Picantes",
                                            "Retos de modo: Locos",    "Retos de modo: Caliente",
                                            "Retos de modo: Sexuales"};
constexpr std::string_view kMixTruthLog[] = {
    "Verdad de modo: Atrevideo", "Verdad de modo: Divertido", "Verdad de modo: Suave",
    "Verdad de modo: Picante",   "Verdad de modo: Locos",     "Verdad de modo: Caliente ",
    "Verdad de modo: Sexuales "};

}  // namespace

std::span<const Handler> GetData::handlers() const {
  static const Handler table[] = {
      {"GeneradorVerdad", handler<&GetData::GeneradorVerdad>},
      {"GenerarRetos", handler<&GetData::GenerarRetos>},
      {"SalirButton", handler<&GetData::SalirButton>},
  };
  return table;
}

void GetData::start() {
  modoGame = prefs().getInt(keys::kModo);
  sinRepetir = prefs().getInt(keys::kSinRepetir) == 1;
  // Passed on as the highest slot number to look at, not as the length of the list.
  xpresfV = prefs().getInt(keys::kCountVreal);
  xpresfR = prefs().getInt(keys::kCountRreal);
  // The lists take their length from the stored slots, never from a stored count: an
  // altered count must not ask for billions of empty prompts.
  addVerdad.clear();
  addReto.clear();
  loadCustom(keys::kTruthSlot, xpresfV, addVerdad, "Verdad: ");
  // The dares are numbered from 0 again in the log; without this they would carry on from the last
  // truth.
  incre = 0;
  loadCustom(keys::kDareSlot, xpresfR, addReto, "Retos: ");
}

// Appends to `into`, so the caller clears it first. Texts are packed without gaps: if only slots 1
// and 3 are filled, they land at positions 0 and 1, and those positions are what drawCustom draws.
void GetData::loadCustom(std::string_view prefix, int32_t highest, std::vector<std::string>& into,
                         std::string_view logWord) {
  for (const auto& slot : filledSlots(prefs(), prefix, highest)) {
    temploadtxt = slot.text;
    into.push_back(temploadtxt);
    log(std::string(logWord) + temploadtxt + " En vector =" + std::to_string(incre));
    ++incre;
  }
}

void GetData::GeneradorVerdad() {
  // Counted before the draw, so the truth counts even when no prompt can be drawn.
  if (objGiro) ++objGiro->countchoseverda;
  draw(PromptKind::Truth);
}

void GetData::GenerarRetos() {
  if (objGiro) objGiro->countchoseverda = 0;
  draw(PromptKind::Dare);
}

void GetData::draw(PromptKind kind) {
  // A stored number that is no game mode draws nothing, and the label keeps its text.
  const auto mode = gameModeFrom(modoGame);
  if (!mode) return;
  switch (*mode) {
    case GameMode::Anadir:
      drawCustom(kind);
      break;
    case GameMode::Mix:
      if (kind == PromptKind::Truth) {
        ModoMixVerdad();
      } else {
        ModoMixReto();
      }
      break;
    default:
      drawRow(kind, *mode, kind == PromptKind::Truth ? Verdad : Reto);
      break;
  }
}

void GetData::drawCustom(PromptKind kind) {
  const bool truth = kind == PromptKind::Truth;
  const std::vector<std::string>& list = truth ? addVerdad : addReto;
  Label* label = truth ? Verdad : Reto;
  if (list.empty()) {
    // Nothing to draw from: tell the group where the list is filled.
    if (label) label->text = std::string(content::uiText("custom.empty", device()));
    return;
  }
  int32_t i = 0;
  if (sinRepetir) {
    std::vector<int32_t> all(list.size());
    for (size_t n = 0; n < all.size(); ++n) all[n] = static_cast<int32_t>(n);
    // The deck deals positions, so three texts are offered as 0, 1 and 2. Truths and dares need
    // different deck names, or they would use up each other's round. The list is not empty here,
    // so the result is a valid position and never -1.
    i = deck_.draw(random(), truth ? "custom truths" : "custom dares", all);
  } else {
    // The upper bound is exclusive: a list of three gives 0, 1 or 2.
    i = random().range(0, static_cast<int32_t>(list.size()));
  }
  if (label) label->text = list[static_cast<size_t>(i)];
  log((truth ? "Verdad" : "Reto") + std::to_string(i));
}

void GetData::ModoMixVerdad() {
  // An index into kMixModes from 0 to 6; a 3, for example, draws from Picantes. It stays in the
  // member after the draw because the Mix icon reads it later to choose its picture.
  randoMix = random().range(0, 7);
  drawRow(PromptKind::Truth, kMixModes[static_cast<size_t>(randoMix)], Verdad);
  log(std::string(kMixTruthLog[randoMix]));
}

void GetData::ModoMixReto() {
  randoMix = random().range(0, 7);
  drawRow(PromptKind::Dare, kMixModes[static_cast<size_t>(randoMix)], Reto);
  log(std::string(kMixDareLog[randoMix]));
}

// A list in listas wins over the embedded one even when it is empty, and drawRow then draws
// nothing. Null means that no list name exists for this combination.
const content::Rows* GetData::listFor(PromptKind kind, GameMode mode, Language lang) const {
  const std::string name = content::catalogueListName(kind, mode, lang);
  if (name.empty()) return nullptr;
  if (auto it = listas.find(name); it != listas.end()) return &it->second;
  return content::catalogueList(name);
}

void GetData::drawRow(PromptKind kind, GameMode mode, Label* into) {
  const auto lang = currentLanguage(device());
  if (!lang) return;  // no catalogue for this language: the label keeps its text
  const content::Rows* rows = listFor(kind, mode, *lang);
  if (!rows || rows->empty()) return;
  if (sinRepetir) {
    // The deck deals the list's prompts (its non-empty rows) one by one.
    std::vector<int32_t> filled;
    // Row numbers refer to the full list, blanks included, so a drawn number can index rows
    // directly: with only rows 0 and 2 filled, the deck gets 0 and 2.
    for (size_t n = 0; n < rows->size(); ++n)
      if (!(*rows)[n].empty()) filled.push_back(static_cast<int32_t>(n));
    const int32_t row = deck_.draw(random(), content::catalogueListName(kind, mode, *lang), filled);
    // -1 comes back when every row is blank; the label then keeps its text.
    if (row >= 0 && into) into->text = std::string((*rows)[static_cast<size_t>(row)]);
    return;
  }
  // k counts from 1 up to and including the number of rows: 40 rows give range(1, 41), so 1 to 40.
  const int32_t k = random().range(1, static_cast<int32_t>(rows->size()) + 1);
  if (auto row = content::lastFilledRow(*rows, k); row && into) into->text = std::string(*row);
}

void GetData::SalirButton() {
  engine().loadScreen(screenIndex(ScreenId::MainMenu));
}

}  // namespace pelunix
