/*
 * Clones the template row itemCount times under its own object, then hands all the copies to the
 * grid layout together.
 */
#include "bottle/scrollable_list.h"

#include <vector>

#include "grid/list_grid.h"

namespace pelunix {

void ScrollableList::start() {
  if (!rowTemplate) return;
  std::vector<ScreenObject*> copies;
  for (int32_t i = 0; i < itemCount; ++i)
    copies.push_back(&grid::copyRow(scene(), *rowTemplate, object()));
  grid::layOutRows(object(), *rowTemplate, columnCount, copies);
}

}  // namespace pelunix
