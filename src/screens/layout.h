#pragma once
// Small builders that the screen layouts use to make objects with their parts. Positions
// are in the screen's logical space (1080 x 1920, origin at the centre, y up).
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/language.h"
#include "platform/component.h"
#include "platform/scene.h"

namespace pelunix::layout {

// How much a player can type: a name, and the feedback form's two fields (every other
// input, a truth or a dare, keeps the engine's 200).
inline constexpr size_t kNameLength = 30;
inline constexpr size_t kEmailLength = 254;
inline constexpr size_t kReportLength = 2000;

struct Box {
  float x = 0, y = 0, w = 1080, h = 1920;
};

// A text the builders copy into the object (a name, a style, a caption, a key), passed as
// one pointer: a literal, or a std::string that lives until the call returns. The layouts
// make over a thousand objects, and a std::string or std::string_view parameter costs a
// string built and destroyed, or a pair stored, at every call site.
class Str {
 public:
  // Always inlined: at -Oz the module would otherwise call a constructor for every literal.
  [[gnu::always_inline]] Str(const char* s) : s_(s) {}  // NOLINT(google-explicit-constructor)
  [[gnu::always_inline]] Str(const std::string& s)      // NOLINT(google-explicit-constructor)
      : s_(s.c_str()) {}
  operator std::string_view() const { return s_; }  // NOLINT(google-explicit-constructor)
  bool empty() const { return *s_ == '\0'; }

 private:
  const char* s_;
};

// The builders out of line take a box's four numbers as arguments: passed as a Box, each
// call site stored one on the stack, the largest part of the layouts' code. The inline
// builders below keep the Box literals of the layouts.
namespace detail {
ScreenObject& group(Scene& s, Str name, ScreenObject* parent, float x, float y, float w, float h,
                    Str style, bool active);
ScreenObject& text(Scene& s, Str name, ScreenObject* parent, Str text, float x, float y, float w,
                   float h, Str style);
ScreenObject& button(Scene& s, Str name, ScreenObject* parent, Str caption, float x, float y,
                     float w, float h, Str style);
ScreenObject& input(Scene& s, Str name, ScreenObject* parent, Str placeholder, float x, float y,
                    float w, float h);
ScreenObject& picture(Scene& s, Str name, ScreenObject* parent, Str asset, float x, float y,
                      float w, float h);
ScreenObject& localized(Scene& s, Str name, ScreenObject* parent, Str key, float x, float y,
                        float w, float h, Str style);
ScreenObject& localizedButton(Scene& s, Str name, ScreenObject* parent, Str key, float x, float y,
                              float w, float h, Str style);
}  // namespace detail

[[gnu::always_inline]] inline ScreenObject& group(Scene& s, Str name, ScreenObject* parent,
                                                  Box box = {}, Str style = "group",
                                                  bool active = true) {
  return detail::group(s, name, parent, box.x, box.y, box.w, box.h, style, active);
}
[[gnu::always_inline]] inline ScreenObject& text(Scene& s, Str name, ScreenObject* parent, Str text,
                                                 Box box, Str style = "text") {
  return detail::text(s, name, parent, text, box.x, box.y, box.w, box.h, style);
}
[[gnu::always_inline]] inline ScreenObject& button(Scene& s, Str name, ScreenObject* parent,
                                                   Str caption, Box box, Str style = "button") {
  return detail::button(s, name, parent, caption, box.x, box.y, box.w, box.h, style);
}
[[gnu::always_inline]] inline ScreenObject& input(Scene& s, Str name, ScreenObject* parent,
                                                  Str placeholder, Box box) {
  return detail::input(s, name, parent, placeholder, box.x, box.y, box.w, box.h);
}
[[gnu::always_inline]] inline ScreenObject& picture(Scene& s, Str name, ScreenObject* parent,
                                                    Str asset, Box box) {
  return detail::picture(s, name, parent, asset, box.x, box.y, box.w, box.h);
}
// A sound source the view never draws, playing nothing until a clip is set.
ScreenObject& soundObject(Scene& s, Str name, ScreenObject& parent);

// The language the screen is laid out in: the device's at load time, English outside the eight.
Language screenLanguage(Scene& s);

// Binds a button to a component's handler ("Component.Handler" as the button shows it).
// A name the component's handler table lacks is a layout fault: std::logic_error where
// exceptions are on (the native builds and their tests), an abort with the reason on stderr
// in the web build.
void bind(ScreenObject& button, Component& c, Str handlerName);

// A label whose text follows the device language: the interface text `key` in the eight
// languages, through a TraductorMult on the label.
[[gnu::always_inline]] inline ScreenObject& localized(Scene& s, Str name, ScreenObject* parent,
                                                      Str key, Box box, Str style = "text") {
  return detail::localized(s, name, parent, key, box.x, box.y, box.w, box.h, style);
}
// A button with a localized caption.
[[gnu::always_inline]] inline ScreenObject& localizedButton(Scene& s, Str name,
                                                            ScreenObject* parent, Str key, Box box,
                                                            Str style = "button") {
  return detail::localizedButton(s, name, parent, key, box.x, box.y, box.w, box.h, style);
}

}  // namespace pelunix::layout
