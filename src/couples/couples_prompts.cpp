// The couples game's truths and dares: a row drawn from the table of the stored variant in
// the device's language, joined with the names of the pair on screen.
#include "content/ui_texts.h"
#include "core/modes.h"
#include "core/text_template.h"
#include "couples/couples_game.h"
#include "platform/engine.h"

namespace pelunix {

using content::PromptKind;

namespace {

// The frames the game has always used, for the languages that set none of their own.
constexpr std::string_view kTruthFrame = "{man}, ¿{row} {woman}?";
constexpr std::string_view kDareFrame = "{woman} {row} {man}";

std::string framed(std::string_view key, std::string_view fallback, std::string_view man,
                   std::string_view row, std::string_view woman, std::optional<Language> lang) {
  const auto own = lang ? content::ownUiText(key, *lang) : std::nullopt;
  return couplesPrompt(own.value_or(fallback), man, row, woman, lang);
}

}  // namespace

std::string couplesPrompt(std::string_view frame, std::string_view man, std::string_view row,
                          std::string_view woman, std::optional<Language> lang) {
  return fillTemplate(frame, {{"{man}", man, true}, {"{woman}", woman, true}, {"{row}", row}},
                      lang);
}

std::string couplesTruth(std::string_view man, std::string_view row, std::string_view woman,
                         std::optional<Language> lang) {
  return framed("couples.truthFrame", kTruthFrame, man, row, woman, lang);
}

std::string couplesDare(std::string_view woman, std::string_view row, std::string_view man,
                        std::optional<Language> lang) {
  return framed("couples.dareFrame", kDareFrame, man, row, woman, lang);
}

void Game2::GENERARverdad() {
  draw(PromptKind::Truth);
}

void Game2::GENERARretos() {
  log("Modo de juego: " + std::to_string(GetModPareja));
  draw(PromptKind::Dare);
}

const content::Rows* Game2::tableFor(PromptKind kind, CouplesMode variant, Language lang) const {
  const std::string name = content::couplesTableName(kind, variant, lang);
  if (auto it = tablas.find(name); it != tablas.end()) return &it->second;
  return content::couplesTable(kind, variant, lang);
}

void Game2::draw(PromptKind kind) {
  const bool truth = kind == PromptKind::Truth;
  Label* into = truth ? Verdad : Reto;
  const auto lang = currentLanguage(device());
  // Only the two variants have tables; another stored value writes nothing.
  const bool known = GetModPareja == static_cast<int32_t>(CouplesMode::Normales) ||
                     GetModPareja == static_cast<int32_t>(CouplesMode::Atrevidos);
  const content::Rows* rows =
      known && lang ? tableFor(kind, static_cast<CouplesMode>(GetModPareja), *lang) : nullptr;
  if (rows && !rows->empty()) {
    const int32_t k = random().range(1, static_cast<int32_t>(rows->size()) + 1);
    if (auto row = content::lastFilledRow(*rows, k); row && into) {
      const std::string man = Hombre ? Hombre->text : "?";
      const std::string woman = Mujer ? Mujer->text : "?";
      into->text =
          truth ? couplesTruth(man, *row, woman, lang) : couplesDare(woman, *row, man, lang);
      setShown(truth ? cajaVerdad : cajaReto, true);
    }
  }
  // Either way the next round may start.
  if (Inibutton && Inibutton->button) Inibutton->button->interactable = true;
}

}  // namespace pelunix
