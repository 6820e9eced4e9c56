#pragma once
// Pieces the menu's panels share: clicking buttons, localized inputs, and the hidden shelf
// of row templates that the lists copy their rows from.
#include <initializer_list>
#include <string>
#include <string_view>

#include "screens/layout.h"

namespace pelunix {

class SoundClick;

namespace layout {

// The button also plays the menu's click.
void withClick(ScreenObject& b, SoundClick& click);

// A text input whose placeholder is in the device's language at the time the screen loads.
ScreenObject& localizedInput(Scene& s, Str name, ScreenObject* parent, Str key, Box box);

// What a screen reader says for the button: the interface text `key` in the device language.
void spoken(Scene& s, ScreenObject& button, Str key);
// The same, said as several interface texts one after the other: {"settings.vibration",
// "settings.turnOn"} says "Vibration, Switch on".
void spokenAs(Scene& s, ScreenObject& button, std::initializer_list<Str> keys);
// The interface text `key` with "{mode}" filled by the text `modeKey`: "Play Fun".
void spokenFor(Scene& s, ScreenObject& button, Str key, Str modeKey);

// The back key closes `panel` by pressing the first of `closers` that shows; a panel given
// none holds the key while it shows (it waits for an answer).
void closesOnBack(Scene& s, ScreenObject& panel, std::initializer_list<ScreenObject*> closers);

// The screen's hidden group that keeps the row templates out of the panels.
ScreenObject& templateShelf(Scene& s, ScreenObject& inScreen);

// A row template on the shelf: the row itself shows the entry's text (its `label` field
// points at it) and a child button runs the row's delete handler.
template <class Row>
ScreenObject& rowTemplate(Scene& s, Str name, ScreenObject& inScreen, Str style,
                          ScreenObject* Row::*label, Str deleteHandler, SoundClick& click,
                          float width, float height) {
  auto& row = text(s, name, &templateShelf(s, inScreen), "", {0, 0, width, height}, style);
  auto& data = s.add<Row>(row);
  data.*label = &row;
  auto& del = button(s, "Row.delete", &row, "✕", {width / 2 - 95, 0, 120, 110}, "button delete");
  // Read with the row's entry: "Remove Ana".
  spoken(s, del, "a11y.remove");
  layout::bind(del, data, deleteHandler);
  withClick(del, click);
  row.setActive(false);
  s.keepAsTemplate(row);
  return row;
}

}  // namespace layout
}  // namespace pelunix
