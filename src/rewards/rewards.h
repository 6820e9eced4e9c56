#pragma once
// Small reward displays: the winner's prize from the pool of the game's mode, the lifetime
// round count against the 300 mark, a set of texts shown one at a time, and an icon that
// cycles through its pictures.
#include <array>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

// The winner's prize: when it starts, one text of the mode's pool becomes visible.
class RewardWnier : public Behaviour<RewardWnier> {
 public:
  std::string_view typeName() const override { return "RewardWnier"; }
  void fields(FieldVisitor& v) override {
    v.add("textDivertido", textDivertido);
    v.add("textAtrevido", textAtrevido);
    v.add("textLocos", textLocos);
    v.add("textSuaves", textSuaves);
    v.add("textPicantes", textPicantes);
    v.add("textCaliente", textCaliente);
    v.add("textSexuales", textSexuales);
  }
  void start() override;

  // Shows one element of the pool of the stored mode; nothing for an unknown mode.
  void ChoseRewars();
  // The pool for games with the group's own list: never Caliente or Sexuales.
  std::vector<ScreenObject*>* ModoAnadirRando();
  // The pool for Mix games: any of the seven, the custom-mode choice among them.
  std::vector<ScreenObject*>* ModoMixRando();

  std::vector<ScreenObject*> textDivertido;
  std::vector<ScreenObject*> textAtrevido;
  std::vector<ScreenObject*> textLocos;
  std::vector<ScreenObject*> textSuaves;
  std::vector<ScreenObject*> textPicantes;
  std::vector<ScreenObject*> textCaliente;
  std::vector<ScreenObject*> textSexuales;

  // The seven pools in the order above.
  std::array<std::vector<ScreenObject*>*, 7> pools();
};

// The lifetime rounds of both games, measured against the 300 mark.
class RoundRewards : public Behaviour<RoundRewards> {
 public:
  static constexpr int32_t kMark = 300;

  std::string_view typeName() const override { return "RoundRewards"; }
  void fields(FieldVisitor& v) override {
    v.add("RondaText", RondaText);
    v.add("wifiIco", wifiIco);
  }
  void start() override;

  int32_t Rondas = 0;
  Label* RondaText = nullptr;
  ScreenObject* wifiIco = nullptr;  // shown while the mark is not yet passed
};

// Shows its texts one at a time: the first change 25 s after the start, then every 20 s.
class AniTxt : public Behaviour<AniTxt> {
 public:
  std::string_view typeName() const override { return "AniTxt"; }
  void fields(FieldVisitor& v) override { v.add("Texts", Texts); }
  void start() override;
  void Next();

  std::vector<ScreenObject*> Texts;
  int32_t tempI = 0;
};

// Animates its own picture: the first picture 3 s after the start, the next every 2 s, the
// last one held a tick longer before the cycle begins again.
class Gift : public Behaviour<Gift> {
 public:
  std::string_view typeName() const override { return "Gift"; }
  void fields(FieldVisitor& v) override { v.add("image", image); }
  void start() override;
  void Tick();

  std::vector<std::string> changeImage;
  Picture* image = nullptr;
  int32_t tempI = 0;
};

}  // namespace pelunix
