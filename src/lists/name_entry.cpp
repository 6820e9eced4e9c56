/*
 * Takes the verdict of refuseName on a typed name and turns a refusal into a 2.5-second toast, so
 * a caller only has to test the result.
 */
#include "lists/name_entry.h"

#include "content/ui_texts.h"
#include "core/names.h"
#include "platform/device.h"

namespace pelunix {

bool refusedName(Device& device, std::string_view name, const std::vector<std::string>& roster,
                 bool full) {
  const NameRefusal why = refuseName(name, roster, full);
  if (why == NameRefusal::None) return false;
  device.toast(std::string(content::uiText(refusalTextKey(why), device)), 2.5, "top");
  return true;
}

}  // namespace pelunix
