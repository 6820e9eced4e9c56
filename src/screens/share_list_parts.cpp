/*
 * Builds the widgets for passing a list by link and the on/off row of the deck setting, and wires
 * them to the components behind them. The builders store pointers to labels, buttons and panels in
 * a component's public fields and bind button presses to its methods by name. Sharing starts at a
 * button on the custom list panel, while its two panels hang from the top of the object tree. The
 * import panel gets no opening button here; its component is handed the list editor once the panel
 * is built.
 */
#include "screens/share_list_parts.h"

#include <string>

#include "lists/list_share.h"
#include "menu/deck_setting.h"
#include "screens/menu_panels.h"
#include "screens/panel_parts.h"

namespace pelunix {

using namespace layout;

namespace {
// Climbs the parent links until there is none; an object without a parent is its own root.
ScreenObject& rootOf(ScreenObject& o) {
  ScreenObject* root = &o;
  while (root->parent()) root = root->parent();
  return *root;
}

void buildSharePanel(Scene& s, ScreenObject& root, CompartirLista& share, SoundClick& click) {
  auto& panel = closablePanel(s, "CompartirLista.panel", &root, {0, 0, 960, 1700}, "panel popup");
  share.panel = &panel;
  localized(s, "CompartirLista.title", &panel, "share.title", {0, 750, 880, 110}, "heading");
  // The device draws the code here; it takes the middle of the panel, as big as it fits,
  // so that another phone's camera reads it from the screen.
  share.code = &group(s, "CompartirLista.code", &panel, {0, 330, 680, 680}, "qr");
  share.resumen = &*text(s, "CompartirLista.resumen", &panel, "", {0, -70, 860, 70}).label;
  // fuera keeps the whole object, while resumen above keeps only the label inside its object.
  share.fuera = &text(s, "CompartirLista.fuera", &panel, "", {0, -150, 860, 70}, "hint");
  localized(s, "CompartirLista.scan", &panel, "share.scan", {0, -240, 860, 100}, "hint");
  auto& send = localizedButton(s, "CompartirLista.EnviarEnlace", &panel, "share.send",
                               {0, -420, 600, 130}, "button primary");
  bind(send, share, "EnviarEnlace");
  withClick(send, click);
}

ImportarLista& buildImportPanel(Scene& s, ScreenObject& root, SoundClick& click) {
  auto& panel = group(s, "ImportarLista.panel", &root, {0, 0, 960, 1500}, "panel popup", false);
  auto& import = s.add<ImportarLista>(root);
  import.panel = &panel;
  localized(s, "ImportarLista.title", &panel, "import.title", {0, 640, 880, 110}, "heading");
  // The live region reads the question, or what is wrong with the link.
  import.pregunta =
      &*text(s, "ImportarLista.pregunta", &panel, "", {0, 490, 860, 150}, "text live").label;
  import.resumen =
      &*text(s, "ImportarLista.resumen", &panel, "", {0, 370, 860, 80}, "counter").label;
  // Entries from the link are someone else's text: shown as labels, never read as markup.
  for (size_t i = 0; i < ImportarLista::kPreviewRows; ++i) {
    // Rows are 130 tall and step down by 150, which leaves a gap of 20: row 0 is at 230, row 1 at
    // 80, row 2 at -70. vista is filled in the same order, so vista[i] is the row whose name
    // carries i.
    const float y = 230 - 150 * static_cast<float>(i);
    import.vista.push_back(&*text(s, "ImportarLista.vista[" + std::to_string(i) + "]", &panel, "",
                                  {0, y, 860, 130}, "text preview")
                                 .label);
  }
  import.mas = &*text(s, "ImportarLista.mas", &panel, "", {0, -360, 860, 80}, "hint").label;
  auto& add = localizedButton(s, "ImportarLista.Agregar", &panel, "import.add",
                              {-215, -540, 390, 130}, "button primary");
  bind(add, import, "Agregar");
  withClick(add, click);
  import.addButton = &add;
  auto& cancel = localizedButton(s, "ImportarLista.Cancelar", &panel, "import.cancel",
                                 {215, -540, 390, 130}, "button secondary");
  bind(cancel, import, "Cancelar");
  withClick(cancel, click);
  import.cancelButton = &cancel;
  // Close runs the same Cancelar as the cancel button. Its box overlaps those of add and cancel,
  // so it takes their place rather than standing beside them.
  auto& ok = localizedButton(s, "ImportarLista.ok", &panel, "common.close", {0, -540, 420, 130},
                             "button secondary");
  bind(ok, import, "Cancelar");
  withClick(ok, click);
  import.okButton = &ok;
  // Both buttons passed for Back lead to Cancelar; add is left out, so Back is not tied to
  // accepting the list.
  closesOnBack(s, panel, {&cancel, &ok});
  return import;
}
}  // namespace

void buildListSharing(Scene& s, ScreenObject& customPanel, AddVoR& editor, SoundClick& click) {
  auto& open = localizedButton(s, "CompartirLista.Compartir", &customPanel, "share.open",
                               {385, -865, 270, 110}, "button secondary");
  // Beside the menu's own Share (of the game), a screen reader says which share this is.
  spoken(s, open, "share.title");
  // The component must exist before bind and buildSharePanel, which both take it by reference.
  auto& share = s.add<CompartirLista>(open);
  bind(open, share, "Compartir");
  withClick(open, click);
  ScreenObject& root = rootOf(customPanel);
  buildSharePanel(s, root, share, click);
  buildImportPanel(s, root, click).editor = &editor;
}

void buildDeckSetting(Scene& s, ScreenObject& panel, SoundClick& click, float y) {
  localized(s, "Settings.deck", &panel, "settings.deck", {-330, y, 360, 120});
  auto& deck = s.add<MazoSinRepetir>(panel);
  auto& on = localizedButton(s, "MazoSinRepetir.btOn", &panel, "settings.turnOn",
                             {140, y, 250, 120}, "button toggle");
  auto& off = localizedButton(s, "MazoSinRepetir.btOff", &panel, "settings.turnOff",
                              {400, y, 250, 120}, "button toggle");
  // The button captions do not say what they switch, so the setting's name is put before each for
  // a screen reader.
  spokenAs(s, on, {"settings.deck", "settings.turnOn"});
  spokenAs(s, off, {"settings.deck", "settings.turnOff"});
  bind(on, deck, "Activar");
  bind(off, deck, "Desactivar");
  withClick(on, click);
  withClick(off, click);
  deck.btOn = &on;
  deck.btOff = &off;
}

}  // namespace pelunix
