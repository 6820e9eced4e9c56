#pragma once
// Small builders that the screen layouts use to make objects with their parts. Positions
// are in the screen's logical space (1080 x 1920, origin at the centre, y up).
#include <initializer_list>
#include <string>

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

ScreenObject& group(Scene& s, std::string name, ScreenObject* parent, Box box = {},
                    std::string style = "group", bool active = true);
ScreenObject& text(Scene& s, std::string name, ScreenObject* parent, std::string text, Box box,
                   std::string style = "text");
ScreenObject& button(Scene& s, std::string name, ScreenObject* parent, std::string caption, Box box,
                     std::string style = "button");
ScreenObject& input(Scene& s, std::string name, ScreenObject* parent, std::string placeholder,
                    Box box);
ScreenObject& picture(Scene& s, std::string name, ScreenObject* parent, std::string asset, Box box);
// A sound source the view never draws, playing nothing until a clip is set.
ScreenObject& soundObject(Scene& s, std::string name, ScreenObject& parent);

// The language the screen is laid out in: the device's at load time, English outside the eight.
Language screenLanguage(Scene& s);

// Binds a button to a component's handler ("Component.Handler" as the button shows it).
// A name the component's handler table lacks is a layout fault: std::logic_error where
// exceptions are on (the native builds and their tests), an abort with the reason on stderr
// in the web build.
void bind(ScreenObject& button, Component& c, std::string handlerName);

// A label whose text follows the device language: the interface text `key` in the eight
// languages, through a TraductorMult on the label.
ScreenObject& localized(Scene& s, std::string name, ScreenObject* parent, std::string_view key,
                        Box box, std::string style = "text");
// A button with a localized caption.
ScreenObject& localizedButton(Scene& s, std::string name, ScreenObject* parent,
                              std::string_view key, Box box, std::string style = "button");

}  // namespace pelunix::layout
