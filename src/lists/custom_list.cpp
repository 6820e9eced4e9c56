/*
 * Shows two stored lists of texts as rows in one area and writes adds and deletes back to the
 * preference store. An add appends a slot, copies a row from that list's template and lays the
 * area out again; a delete removes the slot named by the row's key, then destroys the row. Both
 * paths end in a recount from the store, which updates the total label and decides whether Play
 * can be pressed. The store is the source of truth: a full refresh drops the rows and rebuilds
 * them from the filled slots.
 */
#include "lists/custom_list.h"

#include "core/keys.h"
#include "core/slots.h"
#include "grid/list_grid.h"
#include "platform/engine.h"

namespace pelunix {

namespace {

// Picks out one list's rows by the component they carry, since both kinds are children of the same
// area. The template carries that component too, so it is excluded by address. Rows already marked
// destroyed are skipped, so a rebuild doesn't lay out the ones it has just dropped.
template <class Row>
std::vector<ScreenObject*> rowsOf(const ScreenObject& area, const ScreenObject* tmpl) {
  std::vector<ScreenObject*> out;
  for (const auto& child : area.children())
    if (child.get() != tmpl && !child->destroyed() && child->get<Row>()) out.push_back(child.get());
  return out;
}

// Recounts one list into its count key and returns the count.
int32_t recount(PreferenceStore& prefs, const SlotFamily& list, std::string& scratch) {
  // The scan runs to the highest slot number, not to the old count: with V1 and V3 filled and V2
  // deleted, the highest is 3 and the count becomes 2, and stopping at 2 would miss V3.
  const auto filled = filledSlots(prefs, list.prefix, prefs.getInt(list.highest));
  if (!filled.empty()) scratch = filled.back().text;
  const auto count = static_cast<int32_t>(filled.size());
  prefs.setInt(list.count, count);
  return count;
}

// A shown row copied from the template, holding the entry's text and slot.
template <class Row>
void makeRow(Scene& scene, const ScreenObject* tmpl, ScreenObject& area, const std::string& text,
             const std::string& key, std::string Row::*textField) {
  if (!tmpl) return;
  ScreenObject& row = grid::copyRow(scene, *tmpl, area);
  if (auto* data = row.get<Row>()) {
    data->*textField = text;
    // The key keeps the slot number, which can differ from the row's position once there are
    // holes: the second row may hold "V3".
    data->slotKey = key;
    // Has to follow the text assignment, because it copies that field into the label.
    data->AplicarNombre();
  }
}

}  // namespace

// ---- AddVoR ----

std::span<const Handler> AddVoR::handlers() const {
  // Static because the returned span only refers to the table, which must outlive the call.
  static const Handler table[] = {
      {"AñadirVerdad", handler<&AddVoR::AnadirVerdad>},
      {"AñadirRetos", handler<&AddVoR::AnadirRetos>},
      {"SoloMostrarVerdades", handler<&AddVoR::SoloMostrarVerdades>},
      {"SoloMostrarRetos", handler<&AddVoR::SoloMostrarRetos>},
      {"MostrarPlayersCreados", handler<&AddVoR::MostrarPlayersCreados>},
  };
  return table;
}

void AddVoR::start() {
  const int32_t truths = prefs().getInt(keys::kCountVreal);
  const int32_t dares = prefs().getInt(keys::kCountRreal);
  // Either list alone shows its rows too; Play follows the counts (two of each).
  if (truths > 0 || dares > 0) {
    MostrarPlayersCreados();
  } else if (playButton && playButton->button) {
    playButton->button->interactable = false;
  }
}

std::vector<ScreenObject*> AddVoR::truthRows() const {
  return rowsOf<AddVdata>(object(), verdadRowTemplate);
}
std::vector<ScreenObject*> AddVoR::dareRows() const {
  return rowsOf<AddRdata>(object(), retoRowTemplate);
}

void AddVoR::MostrarPlayersCreados() {
  for (ScreenObject* row : truthRows()) scene().destroy(*row);
  for (ScreenObject* row : dareRows()) scene().destroy(*row);
  for (const auto& slot :
       filledSlots(prefs(), keys::kTruthSlot, prefs().getInt(keys::kCountVreal))) {
    getVerdades = slot.text;
    makeRow(scene(), verdadRowTemplate, object(), getVerdades,
            keys::numbered(keys::kTruthSlot, slot.index), &AddVdata::vDataStri);
  }
  for (const auto& slot :
       filledSlots(prefs(), keys::kDareSlot, prefs().getInt(keys::kCountRreal))) {
    getVerdades = slot.text;
    makeRow(scene(), retoRowTemplate, object(), getVerdades,
            keys::numbered(keys::kDareSlot, slot.index), &AddRdata::rDataStri);
  }
  layOut();
  // Each call recounts its own list and then sets Play from both stored counts, so only after the
  // second call does Play rest on two fresh counts.
  SoloMostrarVerdades();
  SoloMostrarRetos();
}

// One add, for either list: the typed text takes the next slot, also when empty.
template <class Row>
bool AddVoR::addEntry(const SlotFamily& list, ScreenObject* input, int32_t& incremt,
                      std::string& key, const ScreenObject* rowTemplate,
                      std::string Row::*textField) {
  const std::string text = input && input->input ? input->input->text : "";
  const int32_t n = appendSlot(prefs(), list, text);
  if (n == 0) return false;  // an altered store at the last slot number: nowhere to add
  incremt = n;
  key = keys::numbered(list.prefix, n);
  for (int32_t i = 0; i < itemCount; ++i)
    makeRow(scene(), rowTemplate, object(), text, key, textField);
  layOut();
  // Reached only after a successful append, so a refused text stays in the input.
  if (input && input->input) input->input->text.clear();
  return true;
}

void AddVoR::AnadirVerdad() {
  if (addEntry(kTruthFamily, inputVerdad, incremtVerdad, verdakey, verdadRowTemplate,
               &AddVdata::vDataStri))
    SoloMostrarVerdades();
}

void AddVoR::AnadirRetos() {
  if (addEntry(kDareFamily, inputReto, incremtReto, retoKey, retoRowTemplate, &AddRdata::rDataStri))
    SoloMostrarRetos();
}

void AddVoR::SoloMostrarVerdades() {
  const int32_t count = recount(prefs(), kTruthFamily, getVerdades);
  if (totalVerdades) totalVerdades->text = std::to_string(count);
  refreshPlay();
}

void AddVoR::SoloMostrarRetos() {
  const int32_t count = recount(prefs(), kDareFamily, getVerdades);
  if (totalRetos) totalRetos->text = std::to_string(count);
  refreshPlay();
}

// Reads the stored counts, so a recount has to come first. One truth and five dares leave Play
// disabled.
void AddVoR::refreshPlay() {
  const bool ready =
      prefs().getInt(keys::kVerdacount) >= 2 && prefs().getInt(keys::kRetocount) >= 2;
  if (playButton && playButton->button) playButton->button->interactable = ready;
}

void AddVoR::layOut() {
  // Both lists share the area: the truths from the top, the dares right below them.
  // Cells take the truth template's proportions.
  const ScreenObject* sizing = verdadRowTemplate ? verdadRowTemplate : retoRowTemplate;
  if (!sizing) return;
  // Collecting by kind puts a newly added truth ahead of the dares, wherever it sits among the
  // area's children.
  std::vector<ScreenObject*> all = truthRows();
  for (ScreenObject* row : dareRows()) all.push_back(row);
  grid::layOutRows(object(), *sizing, columnCount, all);
}

// ---- rows ----

std::span<const Handler> AddVdata::handlers() const {
  static const Handler table[] = {
      {"EliminarVerdad", handler<&AddVdata::EliminarVerdad>},
      {"AplicarNombre", handler<&AddVdata::AplicarNombre>},
  };
  return table;
}

void AddVdata::EliminarVerdad() {
  // With an editor set, the recount below replaces this value; without one, this decrement is what
  // keeps the count in step.
  prefs().setInt(keys::kVerdacount, minusOne(prefs().getInt(keys::kVerdacount)));
  // The slot must go before the recount, which reads the store and would otherwise still count
  // this entry.
  prefs().remove(slotKey);
  if (editor) editor->SoloMostrarVerdades();
  scene().destroy(object());
}

void AddVdata::AplicarNombre() {
  if (verdaUI && verdaUI->label) verdaUI->label->text = vDataStri;
}

std::span<const Handler> AddRdata::handlers() const {
  static const Handler table[] = {
      {"EliminarReto", handler<&AddRdata::EliminarReto>},
      {"AplicarNombre", handler<&AddRdata::AplicarNombre>},
  };
  return table;
}

// Works as the truth row's delete does, on the dare count and the dare list's recount.
void AddRdata::EliminarReto() {
  prefs().setInt(keys::kRetocount, minusOne(prefs().getInt(keys::kRetocount)));
  prefs().remove(slotKey);
  if (editor) editor->SoloMostrarRetos();
  scene().destroy(object());
}

void AddRdata::AplicarNombre() {
  if (retoUI && retoUI->label) retoUI->label->text = rDataStri;
}

}  // namespace pelunix
