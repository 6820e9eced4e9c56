/*
 * Keeps the stored players and their rows on screen in step. The store leads: rows are built from
 * the filled slots, and each row remembers its slot key so that a delete removes the right entry.
 * An add writes the slot, then appends the row and recounts; a delete removes the slot, has the
 * wired list recount, and only then destroys the row. SoloMostrar takes the count from the slots
 * themselves and overwrites the stored one, so the steps of one made by adds and deletes are
 * provisional.
 */
#include "bottle/roster.h"

#include "core/keys.h"
#include "core/slots.h"
#include "grid/list_grid.h"
#include "lists/name_entry.h"
#include "platform/engine.h"

namespace pelunix {

namespace {
constexpr double kRebuildRecountDelay = 6.0;

}  // namespace

// ---- playersBottle ----

std::span<const Handler> playersBottle::handlers() const {
  static const Handler table[] = {
      {"AñadirPLayersBotella", handler<&playersBottle::AnadirPLayersBotella>},
      {"SoloMostrar", handler<&playersBottle::SoloMostrar>},
      {"MostrarPlayersCreados", handler<&playersBottle::MostrarPlayersCreados>},
  };
  return table;
}

void playersBottle::start() {
  // This is the highest slot used, not the number of players: after every player is deleted it is
  // still set, and the rebuild simply makes no rows.
  if (prefs().getInt(keys::kPlayerb) != 0) {
    MostrarPlayersCreados();
  } else {
    SoloMostrar();
  }
  playerLimite = kRosterLimit;
}

void playersBottle::SoloMostrar() {
  const auto names = filledSlots(prefs(), keys::kPlayerSlot, prefs().getInt(keys::kPlayerb));
  if (!names.empty()) getname = names.back().text;
  // Holes do not count: with j1 and j3 stored and a mark of 3, the count is 2 and the label reads
  // 2/15.
  const auto count = static_cast<int32_t>(names.size());
  prefs().setInt(keys::kPlayercount, count);
  if (totalPlayers) totalPlayers->text = std::to_string(count) + "/" + std::to_string(kRosterLimit);

  const int32_t players = prefs().getInt(keys::kPlayercount);
  // Play needs at least two players.
  if (players <= 1) {
    setInteractable(playButton, false);
    setInteractable(addButton, true);
  } else if (players < playerLimite) {
    setInteractable(addButton, true);
    setInteractable(playButton, true);
  } else {
    // Add stays usable at the limit: pressed, it says that the roster is full.
    setInteractable(addButton, true);
    setInteractable(playButton, true);
  }
}

void playersBottle::AnadirPLayersBotella() {
  if (!inputPlayers || !inputPlayers->input) return;
  const std::string name = inputPlayers->input->text;
  const auto stored = filledTexts(prefs(), keys::kPlayerSlot, prefs().getInt(keys::kPlayerb));
  const bool full = static_cast<int32_t>(stored.size()) >= playerLimite;
  // A refused or empty name returns before anything is stored, and the typed text stays in the
  // input to be corrected.
  if (refusedName(device(), name, stored, full) || name.empty()) return;

  // Only the mark is passed in, so a hole is not filled again: with j1 and j3 stored and a mark of
  // 3, the new name goes past j3 and j2 stays empty.
  const int32_t n = nextSlot(prefs().getInt(keys::kPlayerb));
  if (n == 0) return;  // an altered store at the last slot number: nowhere to add
  incremtplayer = n;
  namesPl = keys::numbered(keys::kPlayerSlot, n);
  // The mark is raised before the name is written, so a stored name never lies above the range
  // that is scanned.
  prefs().setInt(keys::kPlayerb, n);
  prefs().setString(namesPl, name);
  prefs().setInt(keys::kPlayercount, plusOne(prefs().getInt(keys::kPlayercount)));

  for (int32_t i = 0; i < itemCount; ++i) addRow(name, namesPl);
  layOut();
  SoloMostrar();
  inputPlayers->input->text.clear();
}

void playersBottle::MostrarPlayersCreados() {
  // rows() returns a vector of its own, so destroying objects does not disturb this loop.
  for (ScreenObject* row : rows()) scene().destroy(*row);
  for (const auto& slot : filledSlots(prefs(), keys::kPlayerSlot, prefs().getInt(keys::kPlayerb))) {
    getname = slot.text;
    addRow(getname, keys::numbered(keys::kPlayerSlot, slot.index));
  }
  layOut();
  invokeAfter(kRebuildRecountDelay, [this] { SoloMostrar(); });
}

std::vector<ScreenObject*> playersBottle::rows() const {
  std::vector<ScreenObject*> out;
  // The template carries an itenData too and is left out by its pointer. A destroyed row can still
  // be among the children, and without the check it would be given a place in the layout.
  for (const auto& child : object().children())
    if (child.get() != rowTemplate && !child->destroyed() && child->get<itenData>())
      out.push_back(child.get());
  return out;
}

void playersBottle::addRow(const std::string& name, const std::string& slotKey) {
  if (!rowTemplate) return;
  ScreenObject& row = grid::copyRow(scene(), *rowTemplate, object());
  if (auto* data = row.get<itenData>()) {
    data->nameStri = name;
    data->slotKey = slotKey;
    data->AplicarNombre();
  }
}

void playersBottle::layOut() {
  if (!rowTemplate) return;
  const auto list = rows();
  grid::layOutRows(object(), *rowTemplate, columnCount, list);
}

// ---- itenData ----

std::span<const Handler> itenData::handlers() const {
  static const Handler table[] = {
      {"EliminarJugador", handler<&itenData::EliminarJugador>},
      {"AplicarNombre", handler<&itenData::AplicarNombre>},
  };
  return table;
}

void itenData::EliminarJugador() {
  prefs().setInt(keys::kPlayercount, minusOne(prefs().getInt(keys::kPlayercount)));
  prefs().remove(slotKey);
  if (lista) lista->SoloMostrar();
  // Destroyed last, because slotKey and lista belong to this row and are needed by the steps
  // above.
  scene().destroy(object());
}

void itenData::AplicarNombre() {
  if (nameUI && nameUI->label) nameUI->label->text = nameStri;
}

}  // namespace pelunix
