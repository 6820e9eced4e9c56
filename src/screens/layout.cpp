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

ScreenObject& group(Scene& s, std::string name, ScreenObject* parent, Box box, std::string style,
                    bool active) {
  auto& o = s.create(std::move(name), parent);
  place(o, box);
  o.style = std::move(style);
  o.setActive(active);
  return o;
}

ScreenObject& text(Scene& s, std::string name, ScreenObject* parent, std::string t, Box box,
                   std::string style) {
  auto& o = group(s, std::move(name), parent, box, std::move(style));
  o.label = Label{std::move(t), {}};
  return o;
}

ScreenObject& button(Scene& s, std::string name, ScreenObject* parent, std::string caption, Box box,
                     std::string style) {
  auto& o = group(s, std::move(name), parent, box, std::move(style));
  o.button = Button{};
  if (!caption.empty()) o.label = Label{std::move(caption), {}};
  return o;
}

ScreenObject& input(Scene& s, std::string name, ScreenObject* parent, std::string placeholder,
                    Box box) {
  auto& o = group(s, std::move(name), parent, box, "input");
  o.input = TextInput{"", std::move(placeholder)};
  return o;
}

ScreenObject& picture(Scene& s, std::string name, ScreenObject* parent, std::string asset,
                      Box box) {
  auto& o = group(s, std::move(name), parent, box, "picture");
  o.picture = Picture{std::move(asset)};
  return o;
}

ScreenObject& soundObject(Scene& s, std::string name, ScreenObject& parent) {
  auto& o = group(s, std::move(name), &parent, {0, 0, 0, 0}, "sound");
  o.sound = SoundSource{};
  return o;
}

void bind(ScreenObject& b, Component& c, std::string handlerName) {
  // The name bound is the one in the component's table: a name it lacks is a layout fault,
  // caught when the screen is built rather than as a button that does nothing.
  for (const auto& h : c.handlers()) {
    if (h.name != handlerName) continue;
    if (!b.button) b.button = Button{};
    b.button->handlers.push_back({&c, std::string(h.name)});
    return;
  }
  layoutFault("layout binds " + b.name + " to " + std::string(c.typeName()) + "." + handlerName +
              ", a handler " + std::string(c.typeName()) + " does not have");
}

Language screenLanguage(Scene& s) {
  return currentLanguage(s.engine().device()).value_or(Language::English);
}

ScreenObject& localized(Scene& s, std::string name, ScreenObject* parent, std::string_view key,
                        Box box, std::string style) {
  // The label starts in the device language already, so a panel shown later never
  // flashes another language before its translator starts.
  const Language lang = screenLanguage(s);
  auto& o = text(s, std::move(name), parent, std::string(content::uiText(key, lang)), box,
                 std::move(style));
  auto& t = s.add<TraductorMult>(o);
  t.setAll(content::uiTexts(key));
  return o;
}

ScreenObject& localizedButton(Scene& s, std::string name, ScreenObject* parent,
                              std::string_view key, Box box, std::string style) {
  auto& o = localized(s, std::move(name), parent, key, box, std::move(style));
  o.button = Button{};
  return o;
}

}  // namespace pelunix::layout
