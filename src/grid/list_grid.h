#pragma once
// The scrolling lists of the menu (the bottle roster, the custom truths and dares): rows
// copied from a hidden template into a list container and laid out in a grid of
// `columns` columns from the top down.
//
// With W x H the container's size and tw x th the template's, a cell is W / columns wide
// and th x (cell width) / tw tall. Item i sits in column i mod columns and row
// i / columns + 1; measured from the container's centre its lower-left corner is
// (cw x column - W / 2, H / 2 - ch x row). Sizing the container for m items makes it
// ch x ceil(m / columns) tall around its anchor, its width unchanged.
#include <span>

#include "platform/scene.h"
#include "platform/vec.h"

namespace pelunix::grid {

// The size of one cell of the container's grid.
Vec2 gridCell(const ScreenObject& container, const ScreenObject& rowTemplate, int columns);

// Makes the container tall enough for `items` items, centred on its anchor.
void sizeForItems(ScreenObject& container, Vec2 cell, int columns, int items);

// Puts the item with 0-based `index` into its cell and names it after the container:
// "<container> item at (<index>,<row>)".
void placeItem(const ScreenObject& container, ScreenObject& item, Vec2 cell, int columns,
               int index);

// Sizes the container for the rows and places them in the order given.
void layOutRows(ScreenObject& container, const ScreenObject& rowTemplate, int columns,
                std::span<ScreenObject* const> rows);

// A shown copy of the hidden row template, as the container's last child.
ScreenObject& copyRow(Scene& scene, const ScreenObject& rowTemplate, ScreenObject& container);

}  // namespace pelunix::grid
