#include "screens/layout.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "content/ui_texts.h"
#include "core/translator.h"
#include "platform/engine.h"

namespace pelunix::layout {

namespace {
[[noreturn]] void layoutFault(const std::string& what) {
#if defined(__cpp_exceptions)
  throw std::logic_error(what);
#else
  // The web build has no exceptions: the module stops with the reason in the console
  // (written without printf, which would bring its formatter into the module).
  std::fputs((what + '\n').c_str(), stderr);
  std::abort();
#endif
}

void place(ScreenObject& o, const Box& b) {
  o.position = {b.x, b.y, 0};
  o.size = {b.w, b.h};
}
}  // namespace

namespace detail {
ScreenObject& group(Scene& s, Str name, ScreenObject* parent, float x, float y, float w, float h,
                    Str style, bool active) {
  auto& o = s.create(std::string(name), parent);
  place(o, {x, y, w, h});
  o.style = style;
  o.setActive(active);
  return o;
}

ScreenObject& text(Scene& s, Str name, ScreenObject* parent, Str t, float x, float y, float w,
                   float h, Str style) {
  auto& o = group(s, name, parent, x, y, w, h, style, true);
  o.label = Label{std::string(t), {}};
  return o;
}

ScreenObject& button(Scene& s, Str name, ScreenObject* parent, Str caption, float x, float y,
                     float w, float h, Str style) {
  auto& o = group(s, name, parent, x, y, w, h, style, true);
  o.button = Button{};
  if (!caption.empty()) o.label = Label{std::string(caption), {}};
  return o;
}

ScreenObject& input(Scene& s, Str name, ScreenObject* parent, Str placeholder, float x, float y,
                    float w, float h) {
  auto& o = group(s, name, parent, x, y, w, h, "input", true);
  o.input = TextInput{"", std::string(placeholder)};
  return o;
}

ScreenObject& picture(Scene& s, Str name, ScreenObject* parent, Str asset, float x, float y,
                      float w, float h) {
  auto& o = group(s, name, parent, x, y, w, h, "picture", true);
  o.picture = Picture{std::string(asset)};
  return o;
}

ScreenObject& localized(Scene& s, Str name, ScreenObject* parent, Str key, float x, float y,
                        float w, float h, Str style) {
  // The label starts in the device language already, so a panel shown later never
  // flashes another language before its translator starts.
  const Language lang = screenLanguage(s);
  auto& o = group(s, name, parent, x, y, w, h, style, true);
  o.label = Label{std::string(content::uiText(key, lang)), {}};
  auto& t = s.add<TraductorMult>(o);
  t.setAll(content::uiTexts(key));
  return o;
}

ScreenObject& localizedButton(Scene& s, Str name, ScreenObject* parent, Str key, float x, float y,
                              float w, float h, Str style) {
  auto& o = localized(s, name, parent, key, x, y, w, h, style);
  o.button = Button{};
  return o;
}
}  // namespace detail

ScreenObject& soundObject(Scene& s, Str name, ScreenObject& parent) {
  auto& o = group(s, name, &parent, {0, 0, 0, 0}, "sound");
  o.sound = SoundSource{};
  return o;
}

void bind(ScreenObject& b, Component& c, Str handlerName) {
  // The name bound is the one in the component's table: a name it lacks is a layout fault,
  // caught when the screen is built rather than as a button that does nothing.
  for (const auto& h : c.handlers()) {
    if (h.name != handlerName) continue;
    if (!b.button) b.button = Button{};
    b.button->handlers.push_back({&c, std::string(h.name)});
    return;
  }
  layoutFault("layout binds " + b.name + " to " + std::string(c.typeName()) + "." +
              std::string(handlerName) + ", a handler " + std::string(c.typeName()) +
              " does not have");
}

Language screenLanguage(Scene& s) {
  return currentLanguage(s.engine().device()).value_or(Language::English);
}

}  // namespace pelunix::layout
