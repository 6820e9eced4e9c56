/*
 * Passes texts to the device's share call and logs around it. A press on either class ends in
 * Share::CallShare, as txtShare's version only forwards to it, so both log the same lines.
 */
#include "services/text_share.h"

#include "platform/device.h"

namespace pelunix {

// Every device offers the text share; one without it ignores the call.
void reportPlugin(Device& device) {
  device.log("sharePluginClass no es nula");
}

std::span<const Handler> Share::handlers() const {
  static const Handler kHandlers[] = {{"OnMouseDowd", handler<&Share::OnMouseDowd>}};
  return kHandlers;
}

void Share::start() {
  reportPlugin(device());
}

void Share::OnMouseDowd() {
  CallShare(device(), title, "", content);
}

void Share::CallShare(Device& device, const std::string& handline, const std::string& subject,
                      const std::string& text) {
  device.log("iniciamos la llamada a compartir");
  device.shareText(handline, subject, text);
  // Logged once shareText returns, which says nothing about whether the player finished sharing.
  device.log("terminamos la llamada a compartir");
}

std::span<const Handler> txtShare::handlers() const {
  static const Handler kHandlers[] = {{"OnMouseDowd", handler<&txtShare::OnMouseDowd>}};
  return kHandlers;
}

void txtShare::start() {
  reportPlugin(device());
}

void txtShare::OnMouseDowd() {
  // Read at press time, so the label's current words go out. "Hola" gives "Hola " plus the link;
  // without a label, the text is a space and the link.
  const std::string shown = content ? content->text : "";
  CallShare(device(), title, "", shown + " " + linkGame);
}

void txtShare::CallShare(Device& device, const std::string& handline, const std::string& subject,
                         const std::string& text) {
  Share::CallShare(device, handline, subject, text);
}

}  // namespace pelunix
