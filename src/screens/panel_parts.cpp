/*
 * Finishes controls that the layout helpers have already made: click sound, placeholder and spoken
 * texts, the tie to the back key, and the shared group for row templates. Texts are looked up
 * once, while the screen is being built, and stored in the control.
 */
#include "screens/panel_parts.h"

#include "content/ui_texts.h"
#include "core/text_template.h"
#include "menu/back_key.h"
#include "platform/engine.h"
#include "sound/sound_click.h"

namespace pelunix::layout {

void withClick(ScreenObject& b, SoundClick& click) {
  bind(b, click, "Reproducir");
}

ScreenObject& localizedInput(Scene& s, Str name, ScreenObject* parent, Str key, Box box) {
  const Language l = screenLanguage(s);
  auto& o = input(s, name, parent, "", box);
  o.input->placeholder = content::uiText(key, l);
  return o;
}

void spoken(Scene& s, ScreenObject& button, Str key) {
  const Language l = screenLanguage(s);
  // An object without a button part is left as it is.
  if (button.button) button.button->spoken = std::string(content::uiText(key, l));
}

void spokenAs(Scene& s, ScreenObject& button, std::initializer_list<Str> keys) {
  const Language l = screenLanguage(s);
  std::string said;
  for (std::string_view key : keys) {
    // Testing what has been said so far, not the position in the list, keeps an empty first text
    // from leaving a leading comma.
    if (!said.empty()) said += ", ";
    said += content::uiText(key, l);
  }
  if (button.button) button.button->spoken = said;
}

void spokenFor(Scene& s, ScreenObject& button, Str key, Str modeKey) {
  const Language l = screenLanguage(s);
  if (button.button)
    button.button->spoken =
        fillTemplate(content::uiText(key, l), {{"{mode}", content::uiText(modeKey, l)}});
}

void closesOnBack(Scene& s, ScreenObject& panel, std::initializer_list<ScreenObject*> closers) {
  auto& marker = s.add<ClosesOnBack>(panel);
  for (ScreenObject* b : closers) {
    // Null entries are skipped, so a caller may pass a lookup that found nothing.
    if (!b) continue;
    marker.cerrar.push_back(b);
    bind(*b, marker, "Cerrando");
  }
}

ScreenObject& templateShelf(Scene& s, ScreenObject& inScreen) {
  // Climbing to the topmost parent gives each screen one shelf, whichever panel asks. The first
  // call creates it and later ones find it by name among the root's direct children.
  ScreenObject* root = &inScreen;
  while (root->parent()) root = root->parent();
  for (const auto& child : root->children())
    if (child->name == "Row templates") return *child;
  return group(s, "Row templates", root, {0, 0, 0, 0}, "templates", false);
}

}  // namespace pelunix::layout
