// The grid of the menu's lists: cell sizes from the template, rows from the top down,
// names after the container, and the plain filler that uses the same rule.
#include "grid/list_grid.h"

#include <gtest/gtest.h>

#include <limits>

#include "bottle/scrollable_list.h"
#include "platform/engine.h"

namespace pelunix {
namespace {

struct GridCase {
  const char* what;
  Vec2 container, rowTemplate;
  int columns, items;
  float height;                 // the container's height after sizing
  std::vector<Vec2> lowerLeft;  // of each item, from the container's centre
  std::vector<std::string> names;
};

TEST(ListGrid, ItemsFillColumnsThenRowsFromTheTop) {
  const GridCase cases[] = {
      {"one column, template as wide as the list",
       {1000, 0},
       {1000, 130},
       1,
       3,
       390,
       {{-500, 65}, {-500, -65}, {-500, -195}},
       {"L item at (0,1)", "L item at (1,2)", "L item at (2,3)"}},
      {"a narrow template is scaled to the cell",
       {1000, 0},
       {500, 100},
       1,
       2,
       400,
       {{-500, 0}, {-500, -200}},
       {"L item at (0,1)", "L item at (1,2)"}},
      {"two columns, last row half full",
       {1000, 0},
       {500, 100},
       2,
       3,
       200,
       {{-500, 0}, {0, 0}, {-500, -100}},
       {"L item at (0,1)", "L item at (1,1)", "L item at (2,2)"}},
      {"no column count falls back to one",
       {600, 0},
       {600, 50},
       0,
       1,
       50,
       {{-300, -25}},
       {"L item at (0,1)"}},
  };
  for (const GridCase& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryPreferenceStore store;
    Device device;
    Engine engine(store, device, 1);
    engine.addScreen(0, [](Scene& s) { s.create("root"); });
    engine.launch(0);
    Scene& s = *engine.scene();
    ScreenObject& list = s.create("L");
    list.size = c.container;
    ScreenObject& tmpl = s.create("tmpl");
    tmpl.size = c.rowTemplate;
    std::vector<ScreenObject*> rows;
    for (int i = 0; i < c.items; ++i) rows.push_back(&s.create("row", &list));
    grid::layOutRows(list, tmpl, c.columns, rows);
    EXPECT_FLOAT_EQ(list.size.y, c.height);
    for (int i = 0; i < c.items; ++i) {
      const ScreenObject& r = *rows[static_cast<size_t>(i)];
      EXPECT_FLOAT_EQ(r.position.x - r.size.x / 2, c.lowerLeft[static_cast<size_t>(i)].x) << i;
      EXPECT_FLOAT_EQ(r.position.y - r.size.y / 2, c.lowerLeft[static_cast<size_t>(i)].y) << i;
      EXPECT_EQ(r.name, c.names[static_cast<size_t>(i)]);
    }
  }
}

// An altered store can ask for a list as long as the int range; the rounding up to whole
// rows and the row number of the last item must not wrap.
TEST(ListGrid, ItemCountsAtTheTopOfTheIntRangeDoNotWrap) {
  constexpr int kMost = std::numeric_limits<int>::max();
  ScreenObject list(1, "L");
  list.size = {1000, 0};
  for (const int columns : {1, 2, 7}) {
    SCOPED_TRACE(columns);
    grid::sizeForItems(list, {10, 2}, columns, kMost);
    EXPECT_GT(list.size.y, 0);
    ScreenObject item(2, "row");
    grid::placeItem(list, item, {10, 2}, columns, kMost);
    EXPECT_EQ(item.name, "L item at (" + std::to_string(kMost) + "," +
                             std::to_string(int64_t{kMost} / columns + 1) + ")");
  }
}

TEST(ListGrid, TheFillerCopiesItsTemplateWhenItsScreenStarts) {
  MemoryPreferenceStore store;
  Device device;
  Engine engine(store, device, 1);
  engine.addScreen(0, [](Scene& s) {
    auto& list = s.create("Grid");
    list.size = {800, 0};
    auto& tmpl = s.create("cell");
    tmpl.size = {200, 200};
    tmpl.label = Label{"x", {}};
    tmpl.setActive(false);
    auto& filler = s.add<ScrollableList>(list);
    filler.rowTemplate = &tmpl;
    filler.itemCount = 5;
    filler.columnCount = 2;
  });
  engine.launch(0);
  engine.frame(1.0 / 30);
  const ScreenObject& list = *engine.scene()->find("Grid");
  ASSERT_EQ(list.children().size(), 5u);
  EXPECT_FLOAT_EQ(list.size.y, 3 * 400);  // cells of 400 x 400, three rows
  EXPECT_EQ(list.children()[4]->name, "Grid item at (4,3)");
  EXPECT_TRUE(list.children()[4]->activeSelf());
  EXPECT_FLOAT_EQ(list.children()[4]->position.y, 600 - 3 * 400 + 200);
}

}  // namespace
}  // namespace pelunix
