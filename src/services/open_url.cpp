/*
 * Sends the stored address to the device when the handler runs; an empty address does nothing.
 */
#include "services/open_url.h"

#include "platform/device.h"

namespace pelunix {

std::span<const Handler> openUrl::handlers() const {
  static const Handler kHandlers[] = {{"OpenUrl", handler<&openUrl::OpenUrl>}};
  return kHandlers;
}

void openUrl::OpenUrl() {
  if (!url.empty()) device().openUrl(url);
}

}  // namespace pelunix
