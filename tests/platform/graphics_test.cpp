// The headless drawing context and text masks, the clipboard and the screen metrics.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/clipboard.h"
#include "platform/graphics.h"
#include "platform/headless/headless.h"

namespace {

// The expected sizes follow from the built-in font's cell, 6 x 10 pixels when no font is given:
// two characters make 12 x 10.
TEST(TextMaskTest, BuiltInFontGivesCellsPerCharacterAndScalesWithHeight) {
  HeadlessPlatform platform;
  TextMask small = RenderTextMask(nullptr, "Hi");
  EXPECT_EQ(small.width, 12);
  EXPECT_EQ(small.height, 10);
  int ink = 0;
  for (uint8_t v : small.coverage) ink += v ? 1 : 0;
  // Only a lower bound on inked pixels, so the test shows that glyphs are drawn without fixing
  // their shapes.
  EXPECT_GT(ink, 8);
  LOGFONT big;
  big.lfHeight = -20;
  HFONT font = CreateFontIndirect(big);
  TextMask large = RenderTextMask(font, "Hi\nthere");
  // A height of 20 doubles the cell to 12 x 20. The width is that of the longest line, the five
  // letters of "there", and the height counts both lines.
  EXPECT_EQ(large.width, 5 * 12);
  EXPECT_EQ(large.height, 2 * 20);
  DeleteFont(font);
}

// The built-in font's block: the box's size, wrapped at blanks, aligned, 0 or 255 only.
TEST(TextMaskTest, BuiltInFontBlockFillsTheBoxWrappedAndAligned) {
  HeadlessPlatform platform;
  TextMask mask = RenderTextBlock(nullptr, "ab cd", 24, 25, DT_WORDBREAK | DT_RIGHT);
  ASSERT_EQ(mask.width, 24);
  ASSERT_EQ(mask.height, 25);
  // With no ink at all, rightmost and lowest stay at -1 and fail their checks below; leftmost
  // would stay at 24 and pass.
  int rightmost = -1, leftmost = 24, lowest = -1, other = 0;
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) {
      uint8_t v = mask.At(x, y);
      other += v != 0 && v != 255;
      if (!v) continue;
      rightmost = std::max(rightmost, x);
      leftmost = std::min(leftmost, x);
      lowest = std::max(lowest, y);
    }
  EXPECT_EQ(other, 0);
  // The last 6-pixel cell of a 24-pixel line starts at x = 18, so right-aligned text must leave
  // ink there or beyond. "ab cd" needs 30 pixels and breaks at the blank into two lines of 12.
  EXPECT_GE(rightmost, 18) << "right aligned";
  EXPECT_GE(leftmost, 12) << "two characters per line leave the left half empty";
  EXPECT_GE(lowest, 10) << "wrapped onto a second line";
  // A box without width gives an empty mask.
  EXPECT_TRUE(RenderTextBlock(nullptr, "x", 0, 10, DT_LEFT).coverage.empty());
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
  // Both segments contain (10, 1). Inverting it for each would bring back RGB(10, 20, 30), which
  // is what the next check would catch.
  dc.InvertPolyline({{1, 1}, {10, 1}, {10, 10}});
  EXPECT_EQ(surface.At(10, 1), RGB(245, 235, 225)) << "the corner is inverted once, not twice";
  EXPECT_EQ(surface.At(10, 5), RGB(245, 235, 225));
}

TEST(SoftDCTest, WordBreakKeepsLongWordsWhole) {
  // 30 pixels at 6 per character hold five characters. "a bb" fits, while the 17-character path is
  // wider than the line and still gets one of its own, uncut.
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
  // Offering a CF_DIB does not make CF_BITMAP available as well.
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
  // The height was not changed above, so it is still the default 768, less the caption.
  EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 768 - platform.screen.CaptionHeight());
}

}  // namespace
