#pragma once
// The rating prompt: Inicount counts the days on which the menu starts and offers the rating
// panel on every third counted change of date, 5 s after the menu shows.
#include <string>

#include "platform/component.h"
#include "platform/device.h"
#include "platform/screen_object.h"

namespace pelunix {

// "Tuesday:March:2024": the weekday, the month and the year with at least three digits. It
// holds no day of the month, so the Tuesdays of one March share one text.
std::string ratingDateText(const LocalDateTime& when);

class Inicount : public Behaviour<Inicount> {
 public:
  std::string_view typeName() const override { return "Inicount"; }
  void fields(FieldVisitor& v) override { v.add("PanelCalifi", PanelCalifi); }
  std::span<const Handler> handlers() const override;
  void start() override;

  void ComproCali();
  void Calificar();
  void AhoraNo();

  static constexpr double kShowDelay = 5;
  static constexpr int kCountToOffer = 2;

  std::string NowTime;
  std::string Oldtiempo;
  int IniCount = 0;
  ScreenObject* PanelCalifi = nullptr;

 private:
  void DelayShow();
};

}  // namespace pelunix
