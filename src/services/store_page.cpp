/*
 * The stored mark records the press, not a rating: it is written once openUrl returns, whatever
 * the player does there.
 */
#include "services/store_page.h"

#include <string>

#include "config/links.h"
#include "core/keys.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace pelunix {

void openStorePageToRate(Device& device, PreferenceStore& prefs) {
  device.openUrl(std::string(config::kStorePage));
  prefs.setInt(keys::kCalifi, 1);
}

}  // namespace pelunix
