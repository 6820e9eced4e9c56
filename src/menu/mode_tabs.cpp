/*
 * Funnels the five mode tabs into select, each passing its own picture name and its own sparkles.
 * The names come from public strings that start empty, so they must be filled in before a tab is
 * touched. Vibration is a separate handler, so a tab that should also buzz needs both bound.
 */
#include "menu/mode_tabs.h"

#include "platform/engine.h"
#include "services/vibrations.h"

namespace pelunix {

std::span<const Handler> changeFon::handlers() const {
  static const Handler table[] = {
      {"ClickInicio", handler<&changeFon::ClickInicio>},
      {"ClickDivertido", handler<&changeFon::ClickDivertido>},
      {"ClickAtrevido", handler<&changeFon::ClickAtrevido>},
      {"ClickCaliente", handler<&changeFon::ClickCaliente>},
      {"ClickSexuales", handler<&changeFon::ClickSexuales>},
      {"ClickParejas", handler<&changeFon::ClickParejas>},
      {"DesactivarBackgroundIni", handler<&changeFon::DesactivarBackgroundIni>},
      {"TouchVibration", handler<&changeFon::TouchVibration>},
  };
  return table;
}

void changeFon::select(const std::string& picture, ScreenObject* sparkles) {
  if (fondo) {
    // The picture is optional on an element; one is created here so that the asset name has
    // somewhere to go.
    if (!fondo->picture) fondo->picture = Picture{};
    fondo->picture->asset = picture;
  }
  if (clicAniButtonModos) clicAniButtonModos->play("Click");
  // Comparing pointers lights the chosen sparkles and puts out the others in one pass. After
  // ClickCaliente, ParCaliente gets true and the other four false.
  for (ScreenObject* p : {ParDivertido, ParAtrevido, ParCaliente, ParSexu, ParPareja})
    if (p) p->setActive(p == sparkles);
}

void changeFon::ClickInicio() {}
void changeFon::ClickDivertido() {
  select(divertidos, ParDivertido);
}
void changeFon::ClickAtrevido() {
  select(atrevidos, ParAtrevido);
}
void changeFon::ClickCaliente() {
  select(calientes, ParCaliente);
}
void changeFon::ClickSexuales() {
  select(sexuales, ParSexu);
}
void changeFon::ClickParejas() {
  select(parejas, ParPareja);
}
void changeFon::DesactivarBackgroundIni() {}

void changeFon::TouchVibration() {
  Vibrations::Vibrate(device(), kTouchMs);
}

}  // namespace pelunix
