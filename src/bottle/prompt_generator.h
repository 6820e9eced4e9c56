#pragma once
// The bottle game's prompt generator `GetData`, on the object "InputData": reads the game
// mode and the users' custom lists when the screen starts, and draws each truth or dare into
// the label of its panel, from the catalogue of the mode in the device's language, from the
// custom lists (Anadir) or from a built-in mode drawn anew for every prompt (Mix).
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "bottle/prompt_deck.h"
#include "content/catalogue.h"
#include "core/modes.h"
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class ObjGiro;

inline constexpr std::string_view kPromptGeneratorObject = "InputData";

// The Mix index: the built-in modes in the order of Mix draws and of the Mix icon's pictures.
inline constexpr std::array<GameMode, 7> kMixModes = {
    GameMode::Atrevido, GameMode::Divertido, GameMode::Suaves,  GameMode::Picantes,
    GameMode::Locos,    GameMode::Caliente,  GameMode::Sexuales};

class GetData : public Behaviour<GetData> {
 public:
  std::string_view typeName() const override { return "GetData"; }
  void fields(FieldVisitor& v) override;
  std::span<const Handler> handlers() const override;
  void start() override;

  // Adds one to the bottle's truths in a row, then draws a truth into Verdad.
  void GeneradorVerdad();
  // Resets the bottle's truths in a row, then draws a dare into Reto.
  void GenerarRetos();
  // The Mix draws: a built-in mode at random, then a prompt from its list.
  void ModoMixVerdad();
  void ModoMixReto();
  // Back to the main menu.
  void SalirButton();

  // The catalogue lists by name. Empty: the embedded catalogue serves every list; a list
  // given here replaces the embedded one of the same name.
  std::map<std::string, content::Rows, std::less<>> listas;

  Label* Reto = nullptr;
  Label* Verdad = nullptr;
  int32_t xpresfR = 0;
  int32_t xpresfV = 0;
  int32_t modoGame = 0;
  int32_t incre = 0;
  std::vector<std::string> addReto;
  std::vector<std::string> addVerdad;
  std::string temploadtxt;
  int32_t randoMix = 0;
  // The bottle controller whose truths in a row the draws count, wired by the layout.
  ObjGiro* objGiro = nullptr;
  // The non-repeating deck setting ("sinRepetir"), read at start: off, every draw is a fresh
  // draw over the whole list.
  bool sinRepetir = false;

 private:
  void loadCustom(std::string_view prefix, int32_t highest, std::vector<std::string>& into,
                  std::string_view logWord);
  void draw(content::PromptKind kind);
  void drawCustom(content::PromptKind kind);
  void drawRow(content::PromptKind kind, GameMode mode, Label* into);
  PromptDeck deck_;
  const content::Rows* listFor(content::PromptKind kind, GameMode mode, Language lang) const;
};

}  // namespace pelunix
