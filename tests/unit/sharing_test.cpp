// Sharing: the framed area in whole pixels, the picture file and its texts, and the two
// text shares.
#include <gtest/gtest.h>

#include "config/links.h"
#include "screens/layout.h"
#include "service_rig.h"
#include "services/screen_share.h"
#include "services/text_share.h"

namespace pelunix::testing {
namespace {

// The first row shows why the order matters: 310 - 10 gives a width of 300, while 310.4 - 10.6 =
// 299.8 would be cut to 299. In the last row edges only 0.02 apart still give a width of 1,
// because they fall on either side of 100, and a height of 0 is a valid result.
TEST(FramedArea, EdgesAreTruncatedBeforeTheyAreSubtracted) {
  const struct {
    float left, right, bottom, top;
    PixelArea area;
  } cases[] = {
      {10.6f, 310.4f, 20.9f, 120.1f, {10, 20, 300, 100}},
      {0, 1080, 0, 1920, {0, 0, 1080, 1920}},
      {99.99f, 100.01f, 5.5f, 5.7f, {99, 5, 1, 0}},
  };
  for (const auto& c : cases) {
    // The corners go round from bottom left to top left, top right and bottom right; another order
    // would swap the edges that the area is taken from.
    const ScreenCorners corners{
        {c.left, c.bottom}, {c.left, c.top}, {c.right, c.top}, {c.right, c.bottom}};
    EXPECT_EQ(framedArea(corners), c.area) << c.left << ".." << c.right;
  }
}

TEST(FramedArea, CornersOfANestedElementAreInScreenPixels) {
  ServiceRig rig([](Scene& s) {
    // The four numbers are the offset of the centre from the parent's centre, then width and
    // height.
    auto& panel = layout::group(s, "Panel", nullptr, {100, -200, 800, 800});
    layout::group(s, "Frame", &panel, {-50, 300, 400, 200});
  });
  rig.launch();
  // Centre: screen centre (540, 960) + (100, -200) + (-50, 300) = (590, 1060).
  const ScreenCorners c = screenCorners(rig.obj("Frame"));
  // Half the size of 400 by 200 is taken from the centre and added to it: 590 - 200 = 390 and 1060
  // - 100 = 960, then 790 and 1160. The y axis points up, so the top edge has the larger value.
  EXPECT_EQ(c.bottomLeft, (Vec2{390, 960}));
  EXPECT_EQ(c.topRight, (Vec2{790, 1160}));
  EXPECT_EQ(framedArea(c), (PixelArea{390, 960, 400, 200}));
}

// One screen with both picture shares: ShareScreen has no frame set, while SocialShared is given
// the Frame object to cut out.
struct ShareScreenRig : ServiceRig {
  ShareScreenRig()
      : ServiceRig([](Scene& s) {
          auto& root = layout::group(s, "Root", nullptr);
          s.add<ShareScreen>(root);
          auto& frame = layout::group(s, "Frame", &root, {-380, 0, 300, 100});
          s.add<SocialShared>(root).rectT = &frame;
        }) {}
};

TEST(PictureShare, WaitsForTheDrawnFrameThenSavesAndSharesWithTheInvitation) {
  for (const char* lang : {"en", "es", "ru", "zh-CN"}) {
    ShareScreenRig rig;
    // The language has to be set before launch, so that the screen is built with it.
    rig.phone.language = lang;
    rig.launch();
    rig.component<ShareScreen>().takeScreenShotAndShare();
    // The call only asks for the picture; nothing may be recorded until the next frame has run.
    EXPECT_TRUE(rig.phone.all<sim::record::Capture>().empty()) << "not before the frame is drawn";
    rig.frames(1);
    ASSERT_EQ(rig.phone.all<sim::record::Capture>().size(), 1u);
    const auto p = rig.phone.all<sim::record::Capture>()[0];
    EXPECT_EQ(p.file, "/data/ScreenShoop.png");
    // The scene also holds a Frame, but this share must ignore it and take the full 1080 by 1920
    // screen.
    EXPECT_EQ((PixelArea{p.x, p.y, p.width, p.height}), (PixelArea{0, 0, 1080, 1920}));
    ASSERT_EQ(rig.phone.all<sim::record::Share>().size(), 1u);
    EXPECT_EQ(rig.phone.all<sim::record::Share>()[0].file, p.file);
    EXPECT_EQ(rig.phone.all<sim::record::Share>()[0].subject, "Subject of message");
    // The same text is expected for all four languages, so the invitation is not translated.
    EXPECT_EQ(rig.phone.all<sim::record::Share>()[0].text,
              "Pelunix! - " + std::string(config::kStorePage))
        << lang;
  }
}

TEST(PictureShare, AFramedPictureTakesTheFrameAndTheChallenge) {
  ShareScreenRig rig;
  rig.launch();
  // Both methods lead to the same result: each one asks for a framed picture and a share of its
  // own.
  rig.component<SocialShared>().Capture();
  rig.component<SocialShared>().takeScreenShotAndShare();
  rig.frames(1);
  // Two presses in one frame: two pictures to the same file, two share requests.
  ASSERT_EQ(rig.phone.all<sim::record::Capture>().size(), 2u);
  for (const auto& p : rig.phone.all<sim::record::Capture>()) {
    EXPECT_EQ(p.file, "/data/ScreenShoop.png");
    // The frame's centre is at 540 - 380 = 160 and 960; taking off half of 300 by 100 gives the
    // corner 10, 910.
    EXPECT_EQ((PixelArea{p.x, p.y, p.width, p.height}), (PixelArea{10, 910, 300, 100}));
  }
  ASSERT_EQ(rig.phone.all<sim::record::Share>().size(), 2u);
  EXPECT_EQ(rig.phone.all<sim::record::Share>()[1].text,
            "¡Te desafio en Pelunix! - " + std::string(config::kStorePage));
  EXPECT_EQ(rig.phone.all<sim::record::Share>()[1].subject, "Subject of message");
}

TEST(TextShare, FixedTextAndLabelTextWithItsLink) {
  ServiceRig rig([](Scene& s) {
    auto& root = s.create("Root");
    auto& fixed = s.add<Share>(root);
    fixed.title = "Pelunix";
    fixed.content = "Come and play";
    auto& word = layout::text(s, "Word", &root, "Bea", {});
    auto& shown = s.add<txtShare>(root);
    shown.title = "Winner";
    // The component points at the label and keeps no text of its own, which is why a later change
    // of the label reaches the share.
    shown.content = &*word.label;
    shown.linkGame = "https://example.test/game";
  });
  rig.launch();
  rig.component<Share>().OnMouseDowd();
  // The label held "Bea" at launch, so a text read too early would show up in the result.
  rig.obj("Word").label->text = "Ana 🎉";  // whatever the label shows at the press
  rig.component<txtShare>().OnMouseDowd();
  ASSERT_EQ(rig.phone.all<sim::record::ShareText>().size(), 2u);
  EXPECT_EQ(rig.phone.all<sim::record::ShareText>()[0].headline, "Pelunix");  // the headline
  EXPECT_EQ(rig.phone.all<sim::record::ShareText>()[0].subject, "");
  EXPECT_EQ(rig.phone.all<sim::record::ShareText>()[0].text, "Come and play");
  EXPECT_EQ(rig.phone.all<sim::record::ShareText>()[1].headline, "Winner");
  EXPECT_EQ(rig.phone.all<sim::record::ShareText>()[1].subject, "");
  // The label text and the link are joined by a single space.
  EXPECT_EQ(rig.phone.all<sim::record::ShareText>()[1].text, "Ana 🎉 https://example.test/game");
  const std::vector<std::string> logs = rig.phone.logs();
  // Only the last four log lines are compared, a start and an end for each of the two shares, so
  // anything logged during launch does not matter.
  const std::vector<std::string> calls(logs.end() - 4, logs.end());
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "iniciamos la llamada a compartir", "terminamos la llamada a compartir",
                       "iniciamos la llamada a compartir", "terminamos la llamada a compartir"}));
}

}  // namespace
}  // namespace pelunix::testing
