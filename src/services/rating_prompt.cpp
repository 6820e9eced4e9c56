/*
 * Decides at each menu start whether to offer the rating panel, from a date text and a counter
 * kept in the preferences. ComproCali compares today's text with the stored one, counts a change
 * and, at the right count, schedules DelayShow. The panel's two buttons end in Calificar, which
 * opens the store page, or AhoraNo; both hide it.
 */
#include "services/rating_prompt.h"

#include "core/keys.h"
#include "core/slots.h"
#include "platform/preferences.h"
#include "services/store_page.h"

namespace pelunix {

namespace {
constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

}  // namespace

std::string ratingDateText(const LocalDateTime& when) {
  // Wraps any weekday into 0 to 6, also a negative one: -1 becomes 6, Saturday.
  const int weekday = ((when.weekday % 7) + 7) % 7;
  const int month = (when.month >= 1 && when.month <= 12) ? when.month : 1;
  // The year with at least three digits ("%03d").
  std::string year = std::to_string(when.year < 0 ? -static_cast<int64_t>(when.year) : when.year);
  // Padding comes before the minus sign, so 33 gives "033" and -5 gives "-005".
  if (year.size() < 3) year.insert(0, 3 - year.size(), '0');
  if (when.year < 0) year.insert(0, 1, '-');
  return std::string(kWeekdays[weekday]) + ":" + kMonths[month - 1] + ":" + year;
}

std::span<const Handler> Inicount::handlers() const {
  static const Handler kHandlers[] = {
      {"ComproCali", handler<&Inicount::ComproCali>},
      {"Calificar", handler<&Inicount::Calificar>},
      {"AhoraNo", handler<&Inicount::AhoraNo>},
  };
  return kHandlers;
}

// Once each time the menu starts.
void Inicount::start() {
  ComproCali();
}

void Inicount::ComproCali() {
  NowTime = ratingDateText(device().localDateTime());
  Oldtiempo = prefs().getString(keys::kOldTime);
  // Read before the count goes up, so the test below sees the previous value. The first start only
  // stores the date; the next three changes read 0, 1 and 2, and the last offers the panel. A
  // restart under an unchanged date also offers it if 2 is stored.
  IniCount = prefs().getInt(keys::kIniCounter);
  if (Oldtiempo.empty()) {
    prefs().setString(keys::kOldTime, NowTime);
  } else if (Oldtiempo != NowTime) {
    prefs().setInt(keys::kIniCounter, plusOne(prefs().getInt(keys::kIniCounter)));
    prefs().setString(keys::kOldTime, NowTime);
  }
  if (IniCount == kCountToOffer) {
    invokeAfter(kShowDelay, [this] { DelayShow(); });
    // Must follow the increment above, which would otherwise leave 3 stored. The offer is used up
    // now, even if the menu closes before the delay ends.
    prefs().setInt(keys::kIniCounter, 0);
  } else {
    setShown(PanelCalifi, false);
  }
  log("Numero de inicios Calificacion; " + std::to_string(IniCount));
  log("Fecha vieja: " + Oldtiempo + " Nueva fecha: " + NowTime);
}

void Inicount::DelayShow() {
  setShown(PanelCalifi, true);
}

void Inicount::Calificar() {
  openStorePageToRate(device(), prefs());
  setShown(PanelCalifi, false);
}

void Inicount::AhoraNo() {
  prefs().setInt(keys::kIniCounter, 0);
  setShown(PanelCalifi, false);
}

}  // namespace pelunix
