/*
 * Picks the reminder words and delay for the phone's language and weekday, and hands reminders to
 * the device. NofiManager works both out once at start, then on each pause change clears what is
 * pending and, when going to the background, sends a new one. Notificacion sends its own on
 * request and uses none of that state.
 */
#include "services/reminders.h"

namespace pelunix {

namespace {
constexpr double kDay = 24 * 60 * 60;
constexpr double kFixedReminderDelay = 42 * 60 * 60;
constexpr const char* kBellIcon = "bell";
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

constexpr ReminderText kEnglish{"It's time to have fun!", "encourages parties and meetings"};
}  // namespace

std::string NofiManager::Titulo = "Es momento de divertirse";
std::string NofiManager::Contenido = "Anima las fiestas y las reuniones";

ReminderText reminderText(std::optional<Language> language, const OwnText& ownText) {
  if (!language) return kEnglish;
  switch (*language) {
    case Language::Spanish:
      return {"Es momento de romper el hielo", "Anima las fiestas y las reuniones"};
    case Language::Portuguese:
      return {"É hora de se divertir", "Incentivar festas e reuniões"};
    case Language::French:
      return {"Il est temps de s'amuser", "Encourager les fêtes et les réunions"};
    case Language::Italian:
      return {"È tempo di divertirsi", "Incoraggiare feste e incontri"};
    case Language::German:
      return {"Es ist Zeit, Spaß zu haben", "Ermutigen Sie Parteien und Treffen"};
    case Language::Turkish:
    case Language::Polish:
    case Language::Japanese:
    case Language::Arabic:
      // Both texts must exist: a language with a title but no message falls through to English,
      // never a mix of the two.
      if (!ownText) break;
      if (auto title = ownText("reminder.title", *language))
        if (auto message = ownText("reminder.message", *language)) return {*title, *message};
      break;
    case Language::English:
    case Language::Indonesian:
    case Language::Russian:
      break;
  }
  return kEnglish;
}

int reminderDays(int weekday) {
  if (weekday == 6) return 6;
  if (weekday == 0) return 7;
  return 5;
}

void NofiManager::start() {
  prepare();
}

void NofiManager::prepare() {
  prepared_ = true;
  Dia = device().localDateTime();
  Showtime = reminderDays(Dia.weekday);
  const ReminderText t = reminderText(currentLanguage(device()), ownText);
  // The texts are views, so they are copied into the shared strings here.
  Titulo = t.title;
  Contenido = t.message;
}

void NofiManager::onApplicationPause(bool paused) {
  // Sent away before the first frame: the screen counts as started now.
  if (!prepared_) prepare();
  // Cancelling comes first in both directions, so repeated pauses don't pile up reminders; it also
  // drops one set by Notificacion.
  device().cancelAllNotifications();
  if (!paused) return;
  // A Saturday start gives 6 * 86400 = 518400 seconds, counted from this pause.
  device().sendNotification({Titulo, Contenido, Showtime * kDay, kGreen, kBellIcon});
}

std::span<const Handler> Notificacion::handlers() const {
  static const Handler kHandlers[] = {{"Notifi", handler<&Notificacion::Notifi>}};
  return kHandlers;
}

void Notificacion::Notifi() {
  // These are the class's own constant members, not NofiManager's translated strings.
  device().sendNotification({Titulo, Contenido, kFixedReminderDelay, kBlue, kBellIcon});
}

}  // namespace pelunix
