#pragma once
// Sharing a picture of the screen: ShareScreen takes the whole screen, SocialShared one
// framed element of it. The picture is saved as "ScreenShoop.png" in the app's data folder
// once the frame is drawn, then handed to the share sheet with the invitation text.
#include <string>

#include "platform/component.h"
#include "platform/screen_object.h"

namespace pelunix {

class Device;

inline constexpr std::string_view kGameName = "Pelunix";
inline constexpr std::string_view kScreenshotFile = "ScreenShoop.png";
inline constexpr std::string_view kShareSubject = "Subject of message";
// The screen in pixels: its logical size, with the origin at the bottom left.
inline constexpr int kScreenWidth = 1080;
inline constexpr int kScreenHeight = 1920;

// "Pelunix! - <store page>" and "¡Te desafio en Pelunix! - <store page>", in every language.
std::string screenShareText();
std::string challengeShareText();

// The path of the picture in the device's data folder.
std::string screenshotPath(Device& device);

struct PixelArea {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

// The screen corners of an element, in pixels from the bottom left of the screen.
struct ScreenCorners {
  Vec2 bottomLeft, topLeft, topRight, bottomRight;
};
ScreenCorners screenCorners(const ScreenObject& element);
// The area a framed picture takes: edges truncated to whole pixels before they are
// subtracted, so 10.6 .. 310.4 is 300 pixels wide.
PixelArea framedArea(const ScreenCorners& corners);

// Saves the area as the picture, logs its path and opens the share sheet.
void captureAndShare(Device& device, const PixelArea& area, const std::string& text);

class ShareScreen : public Behaviour<ShareScreen> {
 public:
  std::string_view typeName() const override { return "ShareScreen"; }
  std::span<const Handler> handlers() const override;

  void takeScreenShotAndShare();
};

class SocialShared : public Behaviour<SocialShared> {
 public:
  std::string_view typeName() const override { return "SocialShared"; }
  void fields(FieldVisitor& v) override { v.add("rectT", rectT); }
  std::span<const Handler> handlers() const override;

  void takeScreenShotAndShare();
  void Capture();

  ScreenObject* rectT = nullptr;
};

}  // namespace pelunix
