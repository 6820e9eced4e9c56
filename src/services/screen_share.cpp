/*
 * Turns a share press into a saved picture and an open share sheet. A press only queues the work
 * for the end of the frame; captureAndShare then saves the area and shares the same path, so the
 * capture has to come before the share. The framed variant first walks up the element's parents to
 * find its corners on the screen, then cuts them to whole pixels.
 */
#include "services/screen_share.h"

#include <cmath>

#include "config/links.h"
#include "platform/engine.h"

namespace pelunix {

namespace {
// Cuts toward zero, so 10.6 gives 10 and -10.6 gives -10.
int truncated(float v) {
  return static_cast<int>(std::trunc(v));
}
}  // namespace

std::string screenShareText() {
  return std::string(kGameName) + "! - " + std::string(config::kStorePage);
}

std::string challengeShareText() {
  return "¡Te desafio en " + std::string(kGameName) + "! - " + std::string(config::kStorePage);
}

std::string screenshotPath(Device& device) {
  std::string folder = device.dataFolder();
  // Adds the separator only where it is lacking; an empty folder leaves the bare file name instead
  // of a path at the root.
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + std::string(kScreenshotFile);
}

ScreenCorners screenCorners(const ScreenObject& element) {
  // Children sit relative to their parent's centre; the screen's centre is (540, 960).
  float cx = static_cast<float>(kScreenWidth) / 2, cy = static_cast<float>(kScreenHeight) / 2;
  float sx = 1, sy = 1;
  for (const ScreenObject* o = &element; o; o = o->parent()) {
    cx += o->position.x;
    cy += o->position.y;
  }
  // Scales multiply up the chain and change only the size: 0.5 under a parent of 2 keeps the
  // element's own size. An unscaled 200 by 100 element at the centre spans x 440 to 640 and y 910
  // to 1010.
  for (const ScreenObject* o = &element; o; o = o->parent()) {
    sx *= o->scale.x;
    sy *= o->scale.y;
  }
  const float hw = element.size.x * sx / 2, hh = element.size.y * sy / 2;
  return {{cx - hw, cy - hh}, {cx - hw, cy + hh}, {cx + hw, cy + hh}, {cx + hw, cy - hh}};
}

// Width is taken along the bottom edge and height along the left one, which is enough for the
// upright rectangle screenCorners builds.
PixelArea framedArea(const ScreenCorners& c) {
  return {truncated(c.bottomLeft.x), truncated(c.bottomLeft.y),
          truncated(c.bottomRight.x) - truncated(c.bottomLeft.x),
          truncated(c.topLeft.y) - truncated(c.bottomLeft.y)};
}

void captureAndShare(Device& device, const PixelArea& area, const std::string& text) {
  const std::string path = screenshotPath(device);
  device.captureArea(path, area.x, area.y, area.width, area.height);
  device.log(path);
  device.share(path, std::string(kShareSubject), text);
}

std::span<const Handler> ShareScreen::handlers() const {
  static const Handler kHandlers[] = {
      {"takeScreenShotAndShare", handler<&ShareScreen::takeScreenShotAndShare>}};
  return kHandlers;
}

void ShareScreen::takeScreenShotAndShare() {
  // After everything of this frame is drawn; the routine needs nothing of the component.
  Device& d = device();
  engine().atEndOfFrame([&d] {
    captureAndShare(d, {0, 0, kScreenWidth, kScreenHeight}, screenShareText());
  });
}

std::span<const Handler> SocialShared::handlers() const {
  static const Handler kHandlers[] = {
      {"takeScreenShotAndShare", handler<&SocialShared::takeScreenShotAndShare>},
      {"Capture", handler<&SocialShared::Capture>}};
  return kHandlers;
}

void SocialShared::takeScreenShotAndShare() {
  Capture();
}

void SocialShared::Capture() {
  // Without a frame there is nothing to measure, so the press saves no picture and opens no share
  // sheet.
  if (!rectT) return;
  Device& d = device();
  // The pointer is copied out so that the callback does not reach back into this component; the
  // element and the device must still exist when it runs.
  ScreenObject* frame = rectT;
  // The frame is measured when the frame is drawn, where it is then.
  engine().atEndOfFrame(
      [&d, frame] { captureAndShare(d, framedArea(screenCorners(*frame)), challengeShareText()); });
}

}  // namespace pelunix
