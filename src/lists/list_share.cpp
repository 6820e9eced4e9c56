#include "lists/list_share.h"

#include <algorithm>
#include <set>

#include "content/ui_texts.h"
#include "core/entry_form.h"
#include "core/keys.h"
#include "core/language.h"
#include "core/slots.h"
#include "core/text_template.h"
#include "lists/custom_list.h"
#include "platform/engine.h"

namespace pelunix {

void ImportarLista::fields(FieldVisitor& v) {
  v.add("panel", panel);
  v.add("pregunta", pregunta);
  v.add("resumen", resumen);
  v.add("vista", vista);
  v.add("mas", mas);
  v.add("addButton", addButton);
  v.add("cancelButton", cancelButton);
  v.add("okButton", okButton);
  v.add("editor", editor);
  v.add("turno", turno);
}

namespace {

// The entries of `incoming` that neither the stored list nor an earlier entry already has.
std::vector<std::string> newEntries(const std::vector<std::string>& stored,
                                    const std::vector<std::string>& incoming) {
  std::set<std::string, std::less<>> seen(stored.begin(), stored.end());
  std::vector<std::string> out;
  for (const auto& e : incoming)
    if (!e.empty() && seen.insert(e).second) out.push_back(e);
  return out;
}

}  // namespace

std::string listCounts(std::string_view pattern, size_t truths, size_t dares) {
  return fillTemplate(pattern, {{"{t}", std::to_string(truths)}, {"{d}", std::to_string(dares)}});
}

// ---- CompartirLista ----

std::span<const Handler> CompartirLista::handlers() const {
  // Static because the returned span only points at the table, which must outlive the call.
  static const Handler table[] = {
      {"Compartir", handler<&CompartirLista::Compartir>},
      {"EnviarEnlace", handler<&CompartirLista::EnviarEnlace>},
  };
  return table;
}

std::string CompartirLista::text(std::string_view key) const {
  return std::string(content::uiText(key, device()));
}

void CompartirLista::Compartir() {
  // Each entry travels as its plain text: the quick add's number is this phone's own.
  const auto fitted = fitForSharing(
      plainEntries(filledTexts(prefs(), kTruthFamily.prefix, prefs().getInt(kTruthFamily.highest))),
      plainEntries(filledTexts(prefs(), kDareFamily.prefix, prefs().getInt(kDareFamily.highest))));
  if (fitted.list.truths.empty() && fitted.list.dares.empty()) {
    device().toast(text(fitted.leftOut ? "share.nothingFits" : "share.empty"), 3.5, "top");
    return;
  }
  fragment = std::string(kPackFragment) + encodePack(fitted.list);
  if (resumen)
    resumen->text =
        listCounts(text("share.counts"), fitted.list.truths.size(), fitted.list.dares.size());
  if (fuera) {
    fuera->setActive(fitted.leftOut > 0);
    if (fuera->label) {
      fuera->label->text =
          fillTemplate(text("share.leftOut"), {{"{n}", std::to_string(fitted.leftOut)}});
    }
  }
  setShown(panel, true);
  if (code) device().showCode(code->name, fragment);
  log("Lista compartida: " + std::to_string(fragment.size()) + " caracteres");
}

void CompartirLista::EnviarEnlace() {
  // The fragment stays empty until Compartir has packed a list, so before that there is no link to
  // send.
  if (fragment.empty()) return;
  device().shareLink(text("share.subject"), text("share.text"), fragment);
}

// ---- ImportarLista ----

std::span<const Handler> ImportarLista::handlers() const {
  static const Handler table[] = {
      {"Agregar", handler<&ImportarLista::Agregar>},
      {"Cancelar", handler<&ImportarLista::Cancelar>},
  };
  return table;
}

std::string ImportarLista::text(std::string_view key) const {
  return std::string(content::uiText(key, device()));
}

bool ImportarLista::linkWaits() const {
  const std::string fragment = device().openedFragment();
  return current_.empty() && fragment.starts_with(kPackFragment) && fragment != handled_;
}

void ImportarLista::start() {
  if (turno) turno->enlaceEsperando = linkWaits();
}

void ImportarLista::update() {
  // A link opened while the menu runs (the page's fragment changed) counts as well; it is
  // asked about once no other first-run panel shows.
  const bool waits = linkWaits();
  if (turno) turno->enlaceEsperando = waits;
  if (waits && (!turno || turno->libre(true))) open(device().openedFragment());
}

void ImportarLista::open(const std::string& fragment) {
  current_ = fragment;
  nuevas = {};
  const PackResult pack = decodePack(fragment);
  bool adds = false;
  if (pack.error != PackError::None) {
    if (pregunta) pregunta->text = text(packErrorKey(pack.error));
    log("Lista compartida ilegible: " + std::string(packErrorKey(pack.error)));
  } else {
    // Compared and added as plain texts: a link from an older game may still carry the
    // quick add's numbers.
    nuevas.truths = newEntries(plainEntries(filledTexts(prefs(), kTruthFamily.prefix,
                                                        prefs().getInt(kTruthFamily.highest))),
                               plainEntries(pack.list.truths));
    nuevas.dares = newEntries(
        plainEntries(filledTexts(prefs(), kDareFamily.prefix, prefs().getInt(kDareFamily.highest))),
        plainEntries(pack.list.dares));
    adds = !nuevas.truths.empty() || !nuevas.dares.empty();
    if (pregunta) pregunta->text = text(adds ? "import.question" : "import.nothingNew");
  }
  if (resumen)
    resumen->text =
        adds ? listCounts(text("share.counts"), nuevas.truths.size(), nuevas.dares.size()) : "";
  // The preview: the first new truths, then the first new dares, as plain text.
  std::vector<const std::string*> first;
  for (const auto* kind : {&nuevas.truths, &nuevas.dares})
    for (const auto& e : *kind) first.push_back(&e);
  for (size_t i = 0; i < vista.size(); ++i)
    if (vista[i]) vista[i]->text = i < first.size() ? *first[i] : "";
  if (mas) {
    mas->text.clear();
    if (first.size() > vista.size()) {
      mas->text =
          fillTemplate(text("import.more"), {{"{n}", std::to_string(first.size() - vista.size())}});
    }
  }
  setShown(addButton, adds);
  setShown(cancelButton, adds);
  setShown(okButton, !adds);
  setShown(panel, true);
}

void ImportarLista::Agregar() {
  // What was stored is what is told: an altered store may have fewer slot numbers left.
  size_t truths = 0, dares = 0;
  for (const auto& e : nuevas.truths) truths += appendSlot(prefs(), kTruthFamily, e) != 0;
  for (const auto& e : nuevas.dares) dares += appendSlot(prefs(), kDareFamily, e) != 0;
  const size_t left = nuevas.truths.size() + nuevas.dares.size() - truths - dares;
  log("Lista agregada: " + std::to_string(truths) + " verdades, " + std::to_string(dares) +
      " retos" + (left > 0 ? ", " + std::to_string(left) + " sin sitio" : ""));
  std::string said = truths + dares > 0 ? listCounts(text("import.added"), truths, dares) : "";
  if (left > 0) {
    const std::string noRoom = fillTemplate(text("import.noRoom"), {{"{n}", std::to_string(left)}});
    said += (said.empty() ? "" : " ") + noRoom;
  }
  nuevas = {};
  // The editor shows the new rows at once when it has been opened already.
  if (editor && editor->started()) editor->MostrarPlayersCreados();
  close();
  device().toast(said, 3, "top");
}

void ImportarLista::Cancelar() {
  // Nothing has been written to the stored lists at this point, so dropping the pending entries is
  // all the undoing needed.
  nuevas = {};
  close();
}

void ImportarLista::close() {
  setShown(panel, false);
  // A device that keeps the fragment must not reopen the same list.
  handled_ = std::move(current_);
  // A moved-from string has no guaranteed content, and update relies on current_ being empty to
  // resume polling.
  current_.clear();
  device().clearOpenedFragment();
}

}  // namespace pelunix
