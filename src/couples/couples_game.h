#pragma once
// The couples game `Game2`: each round rolls the man's label through the men's names for
// 15 to 20 s and stops on one, then does the same for the women, and offers a truth (a
// question to the man about the woman) or a dare (a task for the woman with the man) from
// the couples tables of the stored variant in the device's language. The round's times are
// in seconds of the game clock; the names roll in real seconds of the app's run time.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/catalogue.h"
#include "core/language.h"
#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

// Animation states: the waiting roll of a side, and a name's reveal.
inline constexpr std::string_view kCouplesRollState = "Girando";
inline constexpr std::string_view kCouplesRevealState = "Revelar";

// The round label, "Round 3" on an English phone; none outside the game's languages.
std::optional<std::string> couplesRoundLabel(std::optional<Language> lang, int32_t round);

// The prompt as the pair reads it: a truth asks the man about the woman, a dare is a task
// for the woman with the man. The language's own frame (couples.truthFrame,
// couples.dareFrame) sets the row and the names, else the game's first one ("Leo, ¿row Ana?",
// "Ana row Leo"); the names keep their direction in a right-to-left language.
std::string couplesTruth(std::string_view man, std::string_view row, std::string_view woman,
                         std::optional<Language> lang = std::nullopt);
std::string couplesDare(std::string_view woman, std::string_view row, std::string_view man,
                        std::optional<Language> lang = std::nullopt);
// A row and the pair's names in `frame` ({man}, {woman}, {row}), the names isolated where
// `lang` is written right to left.
std::string couplesPrompt(std::string_view frame, std::string_view man, std::string_view row,
                          std::string_view woman, std::optional<Language> lang);

class Game2 : public Behaviour<Game2> {
 public:
  std::string_view typeName() const override { return "Game2"; }
  void fields(FieldVisitor& v) override {
    v.add("NullMenAni", NullMenAni);
    v.add("NullWomanAni", NullWomanAni);
    v.add("womanNameAni", womanNameAni);
    v.add("MenNameAni", MenNameAni);
    v.add("Hombre", Hombre);
    v.add("Mujer", Mujer);
    v.add("Reto", Reto);
    v.add("Verdad", Verdad);
    v.add("Ronda", Ronda);
    v.add("AniHombreNull", AniHombreNull);
    v.add("AniMujerNull", AniMujerNull);
    v.add("Inibutton", Inibutton);
    v.add("VoRPanel", VoRPanel);
    v.add("cajaVerdad", cajaVerdad);
    v.add("cajaReto", cajaReto);
    v.add("outsound", outsound);
    v.add("outsound2", outsound2);
  }
  std::span<const Handler> handlers() const override;
  void start() override;   // reads the roster and the variant
  void update() override;  // the running roll's next step

  void IniciarH();          // the round start button
  void GENERARverdad();     // the truth button
  void GENERARretos();      // the dare button
  void SalirButton();       // back to the main menu
  void IniciarHombre();     // the man's roll stops, the woman's starts
  void GenerarHOMBRES();    // the man's reveal
  void IniciarMujer();      // the woman's roll stops, the choice shows
  void GeneradorMUJERES();  // the woman's reveal

  int32_t xpresfH = 0;
  int32_t xpresfM = 0;
  Animator* NullMenAni = nullptr;
  Animator* NullWomanAni = nullptr;
  Animator* womanNameAni = nullptr;
  Animator* MenNameAni = nullptr;
  Label* Hombre = nullptr;
  Label* Mujer = nullptr;
  Label* Reto = nullptr;
  Label* Verdad = nullptr;
  Label* Ronda = nullptr;
  int32_t RondaCount = 0;
  ScreenObject* AniHombreNull = nullptr;
  ScreenObject* AniMujerNull = nullptr;
  ScreenObject* Inibutton = nullptr;
  ScreenObject* VoRPanel = nullptr;
  // The objects of the truth and the dare labels: each shows once its prompt is drawn, and
  // both hide again at the next round start.
  ScreenObject* cajaVerdad = nullptr;
  ScreenObject* cajaReto = nullptr;
  int32_t GetModPareja = 0;
  // The couples tables by name. Empty: the embedded tables serve; a table given here
  // replaces the embedded one of the same name.
  std::map<std::string, content::Rows, std::less<>> tablas;
  double timeToShot = 2;  // run time (real seconds since launch) of the next roll step
  double shotBetw = 1;    // real seconds between two roll steps
  bool starH = false;
  bool starM = false;
  ScreenObject* outsound = nullptr;  // the tick at each name change
  std::string sonidoChangeName;
  ScreenObject* outsound2 = nullptr;  // the sound of each reveal
  std::string sonidoFinal;
  int32_t incre = 0;
  std::vector<std::string> lastH;
  std::vector<std::string> lastM;

 private:
  void roll(const std::vector<std::string>& names, Label* into);
  void draw(content::PromptKind kind);
  const content::Rows* tableFor(content::PromptKind kind, CouplesMode variant, Language lang) const;
};

}  // namespace pelunix
