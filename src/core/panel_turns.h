#pragma once
// The menu's first-run and promotional panels take turns: the question about a list link the
// game was opened with, the language panel, the share hint and the promotion show one at a
// time, the link's question first. Each waits until `libre()` before it shows.
#include <vector>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class TurnoPaneles : public Behaviour<TurnoPaneles> {
 public:
  std::string_view typeName() const override { return "TurnoPaneles"; }
  void fields(FieldVisitor& v) override { v.add("paneles", paneles); }

  // True when none of the panels shows, and (unless it is the link's own question asking)
  // no link waits to be asked about.
  bool libre(bool forTheLink = false) const;

  std::vector<ScreenObject*> paneles;
  bool enlaceEsperando = false;  // a list link waits for its question (set by the question)
};

// The bottle games the group has played to their end panel, from the store.
int32_t finishedGames(const PreferenceStore& prefs);

}  // namespace pelunix
