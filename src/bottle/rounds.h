#pragma once
// The round controller `finRondas`, on the object "Control de rondas": the round limit, the
// round word of the counter label, the end check after every verdict, the one tie extension
// of five rounds, and the ranking that hands the sorted points to the standings.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/language.h"
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class finRinstante;
class ObjGiro;

inline constexpr std::string_view kRoundControlObject = "Control de rondas";

// The round word of the language and a space ("Ronda "), from the interface texts
// (bottle.round). Empty for a language the game does not speak.
std::string roundWord(std::optional<Language> lang);

// The round counter label ("Ronda 3/10"): the turns started, "/" and the limit, in the
// language's round label (content::roundLabel). None means the label keeps its text (a
// language the game does not speak).
std::optional<std::string> roundCounterText(std::optional<Language> lang, int rounds, int limit);

class finRondas : public Behaviour<finRondas> {
 public:
  std::string_view typeName() const override { return "finRondas"; }
  void fields(FieldVisitor& v) override;
  std::span<const Handler> handlers() const override;
  // Reads the limit before any start step, so the bottle controller's first counter label
  // already shows it.
  void awake() override;

  // After every verdict: goes on, grants five more rounds once, or ends the game.
  void ComprobarFinRondas();
  // Played without names no points are at stake: hide the point indicators.
  void DesactivarIndicadores();
  // The end panels' "play again": a fresh game with the same roster and mode.
  void JugarDeNuevo();

  int32_t numeroPlayer = 0;
  int32_t finrondas = 0;
  std::vector<int32_t> tempVector;
  std::vector<int32_t> puntosOrd;
  finRinstante* creador = nullptr;
  ScreenObject* panelFinrondasCon = nullptr;
  ScreenObject* panelFinrondasSin = nullptr;
  int32_t replay = 0;
  ScreenObject* winerParticule = nullptr;
  ScreenObject* masVerdad = nullptr;
  ScreenObject* menosVerdad = nullptr;
  ScreenObject* masReto = nullptr;
  ScreenObject* menosReto = nullptr;
  std::string ronda;
  std::string avisoEmpate;  // the tie's message, "+5 Ronda " (content::extraRoundsText)
  // The bottle controller whose turns and seats the end check reads, wired by the layout.
  ObjGiro* objGiro = nullptr;

 private:
  void DecisionFinal();
  void countFinishedGame();  // one more game played to its end panel
  void OrdenarPuntos();
};

}  // namespace pelunix
