/*
 * Each frame works out where the pages rest on the scroll bar, finds the page nearest the bar's
 * value and draws everything toward it. The bar's value is the shared state: a drag or the glide
 * here moves it, and the content's position follows from it.
 */
#include "menu/carousel.h"

#include "core/keys.h"
#include "platform/engine.h"

namespace pelunix {

namespace {
float lerp(float a, float b, float t) {
  return a + (b - a) * t;
}
}  // namespace

void MenuTransition::start() {
  if (prefs().getInt(keys::kInicio) == 0) {
    if (carrucel) carrucel->play("carrucel");
    prefs().setInt(keys::kInicio, 1);
  }
}

void MenuTransition::update() {
  const auto& pages = object().children();
  const size_t n = pages.size();
  // One page would make the division below a division by zero.
  if (n < 2 || !scrollbar || !scrollbar->scrollbar) return;
  // Five pages give d = 0.25 and rest points 0, 0.25, 0.5, 0.75 and 1.
  const float d = 1.0f / static_cast<float>(n - 1);
  pos.resize(n);
  for (size_t i = 0; i < n; ++i) pos[i] = d * static_cast<float>(i);
  float& value = scrollbar->scrollbar->value;
  // Focus is judged on this copy, so the glide changing `value` below can't shift it mid-frame.
  scroll_pos = value;
  auto focused = [&](size_t i) {
    return pos[i] - d / 2 < scroll_pos && scroll_pos < pos[i] + d / 2;
  };
  if (!engine().input().pointerDown) {
    for (size_t i = 0; i < n; ++i)
      if (focused(i)) value = lerp(value, pos[i], 0.1f);
  }
  for (size_t i = 0; i < n; ++i) {
    if (!focused(i)) continue;
    for (size_t j = 0; j < n; ++j) {
      const bool on = j == i;
      if (j < FondosBack.size() && FondosBack[j]) FondosBack[j]->setActive(on);
      if (j < Particulas.size() && Particulas[j]) Particulas[j]->setActive(on);
      Vec2& sc = pages[j]->scale;
      const float target = on ? 1.0f : 0.9f, t = on ? 0.2f : 0.1f;
      sc = {lerp(sc.x, target, t), lerp(sc.y, target, t)};
    }
  }
  // The content slides with the bar, as a scroll view's content does.
  object().position.x = -value * static_cast<float>(n - 1) * pageWidth;
}

}  // namespace pelunix
