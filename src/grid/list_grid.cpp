/*
 * Computes cell sizes and positions for rows in a list container, with the container's centre as
 * origin; the container must be sized before its items are placed, since positions depend on its
 * height.
 */
#include "grid/list_grid.h"

#include <cstdint>
#include <string>

namespace pelunix::grid {

namespace {
// Keeps a column count of zero or less from reaching a division or remainder.
int atLeastOne(int columns) {
  return columns < 1 ? 1 : columns;
}
}  // namespace

Vec2 gridCell(const ScreenObject& container, const ScreenObject& rowTemplate, int columns) {
  const float cw = container.size.x / static_cast<float>(atLeastOne(columns));
  const float tw = rowTemplate.size.x, th = rowTemplate.size.y;
  // Keeps the template's proportions: a 100 x 50 template in a 300 wide container with 2 columns
  // gives 150 x 75. A template without width keeps its own height.
  const float ch = tw > 0 ? th * cw / tw : th;
  return {cw, ch};
}

void sizeForItems(ScreenObject& container, Vec2 cell, int columns, int items) {
  const int k = atLeastOne(columns);
  // Counted wide: an item count near the int range must not overflow the rounding up.
  const int64_t rows = items <= 0 ? 0 : (static_cast<int64_t>(items) + k - 1) / k;
  container.size.y = cell.y * static_cast<float>(rows);
}

// In a 300 x 150 container with 150 x 75 cells and 2 columns, index 3 is column 1, row 2, centred
// at (75, -37.5).
void placeItem(const ScreenObject& container, ScreenObject& item, Vec2 cell, int columns,
               int index) {
  const int k = atLeastOne(columns);
  const int column = index % k;
  const int64_t row = index / k + int64_t{1};
  const float w = container.size.x, h = container.size.y;
  const float left = cell.x * static_cast<float>(column) - w / 2;
  const float bottom = h / 2 - cell.y * static_cast<float>(row);
  item.position.x = left + cell.x / 2;
  item.position.y = bottom + cell.y / 2;
  item.size = cell;
  item.name =
      container.name + " item at (" + std::to_string(index) + "," + std::to_string(row) + ")";
}

void layOutRows(ScreenObject& container, const ScreenObject& rowTemplate, int columns,
                std::span<ScreenObject* const> rows) {
  const Vec2 cell = gridCell(container, rowTemplate, columns);
  sizeForItems(container, cell, columns, static_cast<int>(rows.size()));
  int index = 0;
  for (ScreenObject* row : rows) placeItem(container, *row, cell, columns, index++);
}

ScreenObject& copyRow(Scene& scene, const ScreenObject& rowTemplate, ScreenObject& container) {
  ScreenObject& row = scene.instantiate(rowTemplate, container);
  // The template is hidden, so its copy has to be switched on.
  row.setActive(true);
  return row;
}

}  // namespace pelunix::grid
