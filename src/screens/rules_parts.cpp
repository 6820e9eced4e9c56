/*
 * Builds the two rules panels under one shared holder and hands their addresses to the tutoDat
 * component on it, so that component can reach either panel.
 */
#include "screens/rules_parts.h"

#include <string>

#include "menu/panel_timers.h"
#include "menu/rules_panels.h"
#include "screens/layout.h"
#include "screens/menu_panels.h"

namespace pelunix {

namespace {
using namespace layout;

ScreenObject& rulesPanel(Scene& s, ScreenObject& holder, const std::string& name, Str textKey) {
  auto& panel = closablePanel(s, name, &holder, {0, 0, 960, 1100}, "panel popup rules");
  localized(s, name + ".title", &panel, "rules.title", {0, 400, 860, 120}, "heading");
  localized(s, name + ".text", &panel, textKey, {0, 20, 860, 600}, "text");
  // The close button waits for delayActive.
  if (ScreenObject* close = panel.findChild(name + ".close")) {
    // The button starts hidden and its timer sits on the holder, outside the closable panel, which
    // starts hidden too. Each panel adds a timer of its own, so the holder ends up with two.
    close->setActive(false);
    s.add<delayActive>(holder).delayObj = close;
  }
  return panel;
}
}  // namespace

void buildRulesPanels(Scene& s, ScreenObject& root) {
  auto& holder = group(s, "tutoDat", &root, {0, 0, 0, 0}, "group");
  auto& rules = s.add<tutoDat>(holder);
  rules.reglaC = &rulesPanel(s, holder, "tutoDat.reglaC", "rules.con");
  rules.reglaS = &rulesPanel(s, holder, "tutoDat.reglaS", "rules.sin");
}

}  // namespace pelunix
