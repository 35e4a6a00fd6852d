// The headless drawing context and text masks, the clipboard and the screen metrics.
#include <gtest/gtest.h>

#include "platform/clipboard.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"

namespace {

TEST(TextMaskTest, BuiltInFontGivesCellsPerCharacterAndScalesWithHeight) {
  HeadlessPlatform platform;
  TextMask small = RenderTextMask(nullptr, "Hi");
  EXPECT_EQ(small.width, 12);
  EXPECT_EQ(small.height, 10);
  int ink = 0;
  for (uint8_t v : small.coverage) ink += v ? 1 : 0;
  EXPECT_GT(ink, 8);
  LOGFONT big;
  big.lfHeight = -20;
  HFONT font = CreateFontIndirect(big);
  TextMask large = RenderTextMask(font, "Hi\nthere");
  EXPECT_EQ(large.width, 5 * 12);
  EXPECT_EQ(large.height, 2 * 20);
  DeleteFont(font);
}

TEST(SoftDCTest, InvertingTwiceRestoresAndPolylineJointsInvertOnce) {
  SoftSurface surface;
  surface.Resize(20, 20);
  SoftDC dc(surface);
  dc.FillRect({0, 0, 20, 20}, RGB(10, 20, 30));
  dc.InvertRect({2, 2, 8, 8});
  EXPECT_EQ(surface.At(3, 3), RGB(245, 235, 225));
  dc.InvertRect({2, 2, 8, 8});
  EXPECT_EQ(surface.At(3, 3), RGB(10, 20, 30));
  dc.InvertPolyline({{1, 1}, {10, 1}, {10, 10}});
  EXPECT_EQ(surface.At(10, 1), RGB(245, 235, 225)) << "the corner is inverted once, not twice";
  EXPECT_EQ(surface.At(10, 5), RGB(245, 235, 225));
}

TEST(SoftDCTest, WordBreakKeepsLongWordsWhole) {
  std::vector<std::string> lines = BreakTextLines("a bb /a/very/long/path c", 30, 6, true);
  EXPECT_EQ(lines, (std::vector<std::string>{"a bb", "/a/very/long/path", "c"}));
}

TEST(ClipboardTest, ContentsAppearWhenTheClipboardCloses) {
  HeadlessPlatform platform;
  ASSERT_TRUE(OpenClipboard(nullptr));
  EXPECT_FALSE(OpenClipboard(nullptr)) << "one opening at a time";
  EmptyClipboard();
  SetClipboardData(CF_DIB, {1, 2, 3});
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
  CloseClipboard();
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
  EXPECT_EQ(GetClipboardData(CF_DIB), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(ScreenTest, MetricsAndCapabilitiesComeFromTheScreen) {
  HeadlessPlatform platform;
  platform.screen.width = 800;
  platform.screen.bitsPerPixel = 8;
  platform.screen.hasPalette = true;
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
  EXPECT_EQ(GetDeviceCaps(RASTERCAPS) & RC_PALETTE, RC_PALETTE);
  EXPECT_EQ(GetDeviceCaps(NUMCOLORS), 256);
  EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 768 - platform.screen.CaptionHeight());
}

}  // namespace
