#pragma once
// Reminders for an absent group: NofiManager sets one a few days ahead whenever the app goes
// to the background and cancels every pending one when it comes back; Notificacion sets the
// fixed 42-hour reminder when asked.
#include <functional>
#include <optional>
#include <string>

#include "core/language.h"
#include "platform/component.h"
#include "platform/device.h"

namespace pelunix {

struct ReminderText {
  std::string_view title, message;
};

// A language's own interface text for a key, none when it has none (the layout hands in the
// content's lookup).
using OwnText = std::function<std::optional<std::string_view>(std::string_view key, Language)>;

// The reminder's words in `language`; English for Indonesian, Russian and any other. The
// languages added after the first eight read theirs from their interface texts
// (reminder.title, reminder.message), English while they have none.
ReminderText reminderText(std::optional<Language> language, const OwnText& ownText = {});
// Days ahead for a screen started on `weekday` (0 Sunday .. 6 Saturday): 7 on a Sunday,
// 6 on a Saturday, else 5.
int reminderDays(int weekday);

class NofiManager : public Behaviour<NofiManager> {
 public:
  std::string_view typeName() const override { return "NofiManager"; }
  void start() override;
  void onApplicationPause(bool paused) override;

  OwnText ownText;  // the interface texts the newer languages' words come from
  LocalDateTime Dia;
  int Showtime = 5;
  // Shared by every NofiManager of the run; the screen that starts last sets them.
  static std::string Titulo;
  static std::string Contenido;

 private:
  void prepare();
  bool prepared_ = false;
};

class Notificacion : public Behaviour<Notificacion> {
 public:
  std::string_view typeName() const override { return "Notificacion"; }
  std::span<const Handler> handlers() const override;

  void Notifi();

  const std::string Titulo = "Has girar la botella";
  const std::string Contenido = "Rompe los momentos aburridos";
};

}  // namespace pelunix
