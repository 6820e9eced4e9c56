/*
 * Puts the round count, vibration and names settings on screen and handles the presses that change
 * the first two. The two classes share nothing but the preference store: `setting` reads and
 * writes it, while NombresSwitch reads the names key without changing it. Each press starts from
 * the stored value, so `rondas` is just a copy for display. NombresSwitch repaints at start and
 * whenever its Mostrar handler runs, so a later change of the key needs that call to show.
 */
#include "menu/settings.h"

#include "content/ui_texts.h"
#include "core/keys.h"
#include "core/slots.h"
#include "platform/engine.h"

namespace pelunix {

namespace {
constexpr int32_t kSwitchOnPulseMs = 55;
}  // namespace

// ---- setting ----

std::span<const Handler> setting::handlers() const {
  static const Handler table[] = {
      {"AumentarRondas", handler<&setting::AumentarRondas>},
      {"RestarRondas", handler<&setting::RestarRondas>},
      {"EnableDisableVibration", handler<&setting::EnableDisableVibration>},
  };
  return table;
}

void setting::start() {
  rondas = prefs().getInt(keys::kRondasf);
  if (txtNum) txtNum->text = std::to_string(rondas);
  showVibration(prefs().getInt(keys::kVivrate) != 0);
}

void setting::showVibration(bool on) {
  if (txtVibrate)
    txtVibrate->text = std::string(content::uiText(on ? "settings.on" : "settings.off", device()));
  setInteractable(btvibrateM, !on);
  setInteractable(btvibrateN, on);
}

// A limit disables its button only when a press finds it already reached.
void setting::AumentarRondas() {
  rondas = prefs().getInt(keys::kRondasf);
  // From 49 a press stores 50 and leaves this button usable; the next press writes nothing and
  // disables it.
  if (rondas >= kMostRounds) {
    setInteractable(masbt, false);
  } else {
    ++rondas;
    prefs().setInt(keys::kRondasf, rondas);
  }
  if (txtNum) txtNum->text = std::to_string(rondas);
  if (rondas > kFewestRounds) setInteractable(menosbt, true);
}

void setting::RestarRondas() {
  rondas = prefs().getInt(keys::kRondasf);
  // The test is below 6: 6 still drops to 5, while 5 or less stays as stored.
  if (rondas < kFewestRounds + 1) {
    setInteractable(menosbt, false);
  } else {
    --rondas;
    prefs().setInt(keys::kRondasf, rondas);
  }
  if (txtNum) txtNum->text = std::to_string(rondas);
  if (rondas < kMostRounds) setInteractable(masbt, true);
}

void setting::EnableDisableVibration() {
  // Any nonzero value counts as on.
  if (prefs().getInt(keys::kVivrate) != 0) {
    prefs().setInt(keys::kVivrate, 0);
    showVibration(false);
  } else {
    device().vibrate(kSwitchOnPulseMs);  // a taste of it, whatever the old setting said
    prefs().setInt(keys::kVivrate, 1);
    showVibration(true);
  }
}

// ---- NombresSwitch ----

std::span<const Handler> NombresSwitch::handlers() const {
  static const Handler table[] = {{"Mostrar", handler<&NombresSwitch::Mostrar>}};
  return table;
}

void NombresSwitch::Mostrar() {
  // Exactly 1 means with names; every other value shows the side without.
  const bool withNames = prefs().getInt(keys::kConName) == 1;
  setShown(conNombre, withNames);
  setShown(sinNombre, !withNames);
}

}  // namespace pelunix
