/*
 * Keeps the stored couples names, their rows on screen, the two counts and the start buttons in
 * step. AddMyH stores an added name in a slot first and then makes its row; a row's delete handler
 * frees the slot and goes back through its roster. Both paths recount with SoloMostrarM or
 * SoloMostrarH, which end in Comprobador, and both call layOut. The rows are found by walking the
 * container's children, so no second list of them has to be maintained. The women's and the men's
 * code mirror each other.
 */
#include "couples/couples_roster.h"

#include <algorithm>
#include <limits>

#include "core/keys.h"
#include "core/slots.h"
#include "grid/list_grid.h"
#include "lists/name_entry.h"
#include "platform/engine.h"

namespace pelunix {

namespace {

// The result is a snapshot, so a caller can destroy the rows it walks without changing the list
// under its own loop.
template <class Row>
std::vector<ScreenObject*> rowsOf(const ScreenObject& container, const ScreenObject* tmpl) {
  std::vector<ScreenObject*> out;
  // The template carries the same component as its copies, so it is left out by address. Destroyed
  // rows are filtered because MostrarPlayersCreados destroys the old rows and lays out the new
  // ones within one call.
  for (const auto& child : container.children())
    if (child.get() != tmpl && !child->destroyed() && child->get<Row>()) out.push_back(child.get());
  return out;
}

// A shown row copied from the template, holding the name and its slot.
template <class Row>
void makeRow(Scene& scene, const ScreenObject* tmpl, ScreenObject& container,
             const std::string& name, const std::string& key, std::string Row::*nameField) {
  // Without a template the name stays stored and only its row is missing.
  if (!tmpl) return;
  ScreenObject& row = grid::copyRow(scene, *tmpl, container);
  if (auto* data = row.get<Row>()) {
    // The field is filled before AplicarNombre runs, since that call copies it into the label.
    data->*nameField = name;
    data->slotKey = key;
    data->AplicarNombre();
  }
}

// Rounds up: 5 items in 2 columns give (5 + 1) / 2 = 3 lines. The cap leaves room for layOut to
// multiply the lines by twice the columns within int32_t. `columns` must be at least 1.
int32_t linesFor(int64_t items, int32_t columns) {
  if (items <= 0) return 0;
  return static_cast<int32_t>(std::min<int64_t>((items + columns - 1) / columns,
                                                std::numeric_limits<int32_t>::max() / 2 / columns));
}

}  // namespace

// ---- AddMyH ----

std::span<const Handler> AddMyH::handlers() const {
  static const Handler table[] = {
      {"AñadirM", handler<&AddMyH::AnadirM>},
      {"AñadirH", handler<&AddMyH::AnadirH>},
      {"MostrarPlayersCreados", handler<&AddMyH::MostrarPlayersCreados>},
      {"SoloMostrarM", handler<&AddMyH::SoloMostrarM>},
      {"SoloMostrarH", handler<&AddMyH::SoloMostrarH>},
      {"Comprobador", handler<&AddMyH::Comprobador>},
  };
  return table;
}

void AddMyH::start() {
  const int32_t women = prefs().getInt(keys::kCountMreal);
  const int32_t men = prefs().getInt(keys::kCountHreal);
  // These are high-water marks, which a delete does not lower. A list emptied by deletes still
  // passes here, and Comprobador then decides about the buttons.
  if (women >= 1 && men >= 1) {
    MostrarPlayersCreados();
  } else {
    // Nothing is listed until both lists have had a name; the counts keep the layout's text.
    setPlay(false);
  }
}

std::vector<ScreenObject*> AddMyH::womenRows() const {
  return rowsOf<dataMbutton>(object(), rowTemplateM);
}

std::vector<ScreenObject*> AddMyH::menRows() const {
  return rowsOf<dataHbutton>(object(), rowTemplateH);
}

// Rebuilds both lists from storage. The old rows go first, or a second call would show the names
// twice. SoloMostrarH comes last, so its check of the start buttons runs after both recounts.
void AddMyH::MostrarPlayersCreados() {
  for (ScreenObject* row : womenRows()) scene().destroy(*row);
  for (ScreenObject* row : menRows()) scene().destroy(*row);
  for (const auto& slot :
       filledSlots(prefs(), keys::kWomanSlot, prefs().getInt(keys::kCountMreal))) {
    getInfo = slot.text;
    makeRow(scene(), rowTemplateM, object(), slot.text,
            keys::numbered(keys::kWomanSlot, slot.index), &dataMbutton::mDataStri);
  }
  for (const auto& slot : filledSlots(prefs(), keys::kManSlot, prefs().getInt(keys::kCountHreal))) {
    getInfo = slot.text;
    makeRow(scene(), rowTemplateH, object(), slot.text, keys::numbered(keys::kManSlot, slot.index),
            &dataHbutton::hDataStri);
  }
  layOut();
  SoloMostrarM();
  SoloMostrarH();
}

// A name that is refused, empty or left without a slot returns early, so the typed text stays in
// the input; it is cleared only once the name is stored.
void AddMyH::AnadirM() {
  if (!inputM || !inputM->input) return;
  const std::string name = inputM->input->text;
  const auto stored =
      filledTexts(prefs(), kWomanFamily.prefix, prefs().getInt(kWomanFamily.highest));
  if (refusedName(device(), name, stored, false) || name.empty()) return;
  // The next free slot of the family, which the compact and fixed-slot editors share.
  const int32_t n = appendSlot(prefs(), kWomanFamily, name);
  if (n == 0) return;  // every index is taken: nothing can be numbered after it
  incremtM = n;
  Mkey = keys::numbered(keys::kWomanSlot, n);
  // With itemCount at 1 the name gets one row. A higher value gives several rows sharing one slot
  // key, and deleting one of them removes the stored name behind the others.
  for (int32_t i = 0; i < itemCount; ++i)
    makeRow(scene(), rowTemplateM, object(), name, Mkey, &dataMbutton::mDataStri);
  layOut();
  SoloMostrarM();
  inputM->input->text.clear();
}

void AddMyH::AnadirH() {
  if (!inputH || !inputH->input) return;
  const std::string name = inputH->input->text;
  const auto stored = filledTexts(prefs(), kManFamily.prefix, prefs().getInt(kManFamily.highest));
  if (refusedName(device(), name, stored, false) || name.empty()) return;
  // The next free slot of the family, which the compact and fixed-slot editors share.
  const int32_t n = appendSlot(prefs(), kManFamily, name);
  if (n == 0) return;
  incremtH = n;
  HKey = keys::numbered(keys::kManSlot, n);
  for (int32_t i = 0; i < itemCount; ++i)
    makeRow(scene(), rowTemplateH, object(), name, HKey, &dataHbutton::hDataStri);
  layOut();
  SoloMostrarH();
  inputH->input->text.clear();
}

// Counts the filled slots afresh instead of adjusting a number, so holes left by deletes do not
// matter. The slot must be written or removed before this call.
void AddMyH::SoloMostrarM() {
  const int32_t count = recountSlots(prefs(), kWomanFamily);
  if (totalM) totalM->text = std::to_string(count);
  Comprobador();
}

void AddMyH::SoloMostrarH() {
  const int32_t count = recountSlots(prefs(), kManFamily);
  if (totalH) totalH->text = std::to_string(count);
  Comprobador();
}

// Goes by the stored counts, not by the rows on screen: 3 women and 0 men leave the start buttons
// off.
void AddMyH::Comprobador() {
  if (prefs().getInt(keys::kMcount) < 1 || prefs().getInt(keys::kHcount) < 1) {
    setPlay(false);
    log("Off button");
  } else {
    setPlay(true);
    log("On button");
  }
}

void AddMyH::setPlay(bool on) {
  for (ScreenObject* b : {playButton, playButtonExtremo})
    if (b && b->button) b->button->interactable = on;
}

void AddMyH::layOut() {
  // Cells take the women's template's proportions; each list has columnCount columns of
  // its own, the women's first. The list is as tall as the longer of the two, and never
  // shorter than the women's high-water mark.
  const ScreenObject* sizing = rowTemplateM ? rowTemplateM : rowTemplateH;
  if (!sizing) return;
  const int32_t perList = std::max(columnCount, 1);
  const int32_t columns = 2 * perList;
  const Vec2 cell = grid::gridCell(object(), *sizing, columns);
  const auto women = womenRows();
  const auto men = menRows();
  // The women's mark includes deleted slots: with a mark of 5, 2 women, 3 men and one column per
  // list, the container is 5 lines tall.
  const int32_t lines = std::max({linesFor(prefs().getInt(keys::kCountMreal), perList),
                                  linesFor(static_cast<int64_t>(women.size()), perList),
                                  linesFor(static_cast<int64_t>(men.size()), perList)});
  // The height is set before any row is placed, because placeItem measures from the container's
  // top edge.
  grid::sizeForItems(object(), cell, columns, lines * columns);

  auto place = [&](const std::vector<ScreenObject*>& rows, int32_t firstColumn,
                   std::string_view prefix, auto slotKeyOf) {
    int32_t k = 0;
    for (ScreenObject* row : rows) {
      const int32_t line = k / perList;
      const int32_t column = firstColumn + k % perList;
      // placeItem also names the row by its grid index, so the roster's own name has to be set
      // after it.
      grid::placeItem(object(), *row, cell, columns, line * columns + column);
      ++k;
      // Named by its slot and its row in its own list: "... item at (4,3)".
      row->name = object().name + " item at (" +
                  std::to_string(slotIndex(slotKeyOf(*row), prefix)) + "," + std::to_string(k) +
                  ")";
    }
  };
  // The component pointer is used unchecked because womenRows returns only objects that carry a
  // dataMbutton.
  place(women, 0, keys::kWomanSlot,
        [](const ScreenObject& r) -> const std::string& { return r.get<dataMbutton>()->slotKey; });
  place(men, perList, keys::kManSlot,
        [](const ScreenObject& r) -> const std::string& { return r.get<dataHbutton>()->slotKey; });
}

// ---- rows ----

std::span<const Handler> dataMbutton::handlers() const {
  static const Handler table[] = {
      {"AplicarNombre", handler<&dataMbutton::AplicarNombre>},
      {"EliminarM", handler<&dataMbutton::EliminarM>},
  };
  return table;
}

void dataMbutton::AplicarNombre() {
  if (MUI && MUI->label) MUI->label->text = mDataStri;
}

void dataMbutton::EliminarM() {
  if (object().destroyed()) return;  // a second press in the same frame
  // Without a roster this is the only update of the count; with one, SoloMostrarM recounts from
  // the slots.
  prefs().setInt(keys::kMcount, minusOne(prefs().getInt(keys::kMcount)));
  prefs().remove(slotKey);
  if (roster) roster->SoloMostrarM();
  // Destroyed before layOut, which then skips this row and moves the later ones up.
  scene().destroy(object());
  if (roster) roster->layOut();
}

std::span<const Handler> dataHbutton::handlers() const {
  static const Handler table[] = {
      {"AplicarNombre", handler<&dataHbutton::AplicarNombre>},
      {"EliminarH", handler<&dataHbutton::EliminarH>},
  };
  return table;
}

void dataHbutton::AplicarNombre() {
  if (HUI && HUI->label) HUI->label->text = hDataStri;
}

void dataHbutton::EliminarH() {
  // A repeated press would otherwise lower the count a second time for the same man.
  if (object().destroyed()) return;
  prefs().setInt(keys::kHcount, minusOne(prefs().getInt(keys::kHcount)));
  prefs().remove(slotKey);
  if (roster) roster->SoloMostrarH();
  scene().destroy(object());
  if (roster) roster->layOut();
}

}  // namespace pelunix
