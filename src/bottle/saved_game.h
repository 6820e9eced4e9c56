#pragma once
// The bottle game played with names, kept in the store while it is under way: a reload, a
// crash or a tab the browser dropped loses nothing, and the next launch offers to go on.
// Written after every verdict (the store commits it with the frame), removed when the game
// ends or the group leaves it. A saved game whose text is damaged, or that no longer fits
// the roster or the settings, is never offered and never restored.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/preferences.h"

namespace pelunix {

class ObjGiro;
class finRondas;

struct SavedGame {
  // Saved after a verdict; to continue, once the player has said yes on the menu.
  bool toContinue = false;
  int32_t mode = 0;                // the GameMode value
  int32_t rounds = 0;              // turns started (ObjGiro::RondasCount)
  int32_t limit = 0;               // the round limit, with the tie extension once granted
  int32_t extended = 0;            // 1 once the tie extension was granted
  int32_t seat = 0;                // the seat of the last turn (the bottle points at it)
  int32_t lastSeat = 0;            // the seat the next draw avoids
  int32_t truthsInRow = 0;         // 2: the next turn is a dare
  std::vector<std::string> names;  // seat by seat
  std::vector<int32_t> points;     // seat by seat
  // Fair turns: the roster slots drawn in the pass under way (keys::kTurnosDados), so that
  // a continued game deals on from where its last verdict left the deck; empty when the
  // game was not dealing fairly.
  std::vector<int32_t> turns;

  bool operator==(const SavedGame&) const = default;
};

std::string encodeSavedGame(const SavedGame& game);
// None unless the text is a whole, consistent saved game: every number in its range, one
// name and one score a seat, scores no player could pass in the rounds played.
std::optional<SavedGame> decodeSavedGame(std::string_view text);

// The saved game in the store, when it is sound and still fits the store's roster (the same
// names on the same seats) and a game with names. A saved game that does not is removed.
std::optional<SavedGame> loadSavedGame(PreferenceStore& prefs);
void dropSavedGame(PreferenceStore& prefs);

// On the bottle game screen, after its other controllers: restores the game the player chose
// to continue, keeps the game under way after every verdict (bound to the verdict buttons,
// after the end check), and drops it when the game ends.
class PartidaGuardada : public Behaviour<PartidaGuardada> {
 public:
  std::string_view typeName() const override { return "PartidaGuardada"; }
  void fields(FieldVisitor& v) override;
  std::span<const Handler> handlers() const override;
  void start() override;

  void Guardar();
  // The group leaves the game on purpose: nothing is kept.
  void Descartar();
  // A game with names with at least one verdict given and no end yet.
  bool enCurso() const { return enCurso_; }

  ObjGiro* objGiro = nullptr;
  finRondas* rondas = nullptr;

 private:
  void restore(const SavedGame& game);
  bool ended() const;
  bool enCurso_ = false;
};

}  // namespace pelunix
