// Device bitmaps at each simulated screen depth: what a picture becomes on the screen (indexes
// into the system palette, the 16 Windows colours, or direct colour) and the picture block
// made back from it, widened to 8 bits where the screen has fewer; the clipboard's forms
// refusing what does not fit.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "image/dib_image.h"
#include "platform/device_bitmap.h"
#include "platform/headless/headless.h"

namespace {

// A 4 x 2 true-colour DIB (header and rows) of colours every screen shows exactly.
std::vector<uint8_t> SmallDib() {
  const RgbQuad colours[8] = {{0, 0, 0, 0},   {255, 255, 255, 0}, {0, 0, 255, 0}, {255, 0, 0, 0},
                              {0, 255, 0, 0}, {255, 0, 0, 0},     {0, 0, 0, 0},   {255, 255, 255, 0}};
  std::vector<uint8_t> dib(40 + 2 * 12);
  BitmapInfoHeader h;
  h.biWidth = 4;
  h.biHeight = 2;
  h.biBitCount = 24;
  h.Write(dib.data());
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      uint8_t* p = &dib[40 + size_t(1 - y) * 12 + size_t(3 * x)];
      const RgbQuad& c = colours[y * 4 + x];
      p[0] = c.blue, p[1] = c.green, p[2] = c.red;
    }
  }
  return dib;
}

struct DepthCase {
  const char* name;
  int screenBits;
  bool palette;
  int deviceBits;
  int blockBits;
  int blockColours;  // biClrUsed of the block made back
  int whiteIndex;    // the device pixel white becomes (-1: direct colour)
};
void PrintTo(const DepthCase& c, std::ostream* out) { *out << c.name; }

class DeviceDepth : public ::testing::TestWithParam<DepthCase> {
 public:
  DeviceDepth() {
    platform.screen.bitsPerPixel = GetParam().screenBits;
    platform.screen.hasPalette = GetParam().palette;
  }
  HeadlessPlatform platform;
};

TEST_P(DeviceDepth, PictureToScreenAndBackKeepsEveryColour) {
  const DepthCase& c = GetParam();
  std::vector<uint8_t> dib = SmallDib();
  DeviceBitmap bitmap = DeviceBitmapFromDib(dib.data(), dib.size(), nullptr, 0);
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap.bitsPerPixel, c.deviceBits);
  if (c.whiteIndex >= 0) {
    int first = c.deviceBits == 8 ? bitmap.Row(0)[0] : bitmap.Row(0)[0] >> 4;
    int second = c.deviceBits == 8 ? bitmap.Row(0)[1] : bitmap.Row(0)[0] & 0x0F;
    EXPECT_EQ(first, 0) << "black";
    EXPECT_EQ(second, c.whiteIndex) << "white";
  }
  Block block = DibFromDeviceBitmap(bitmap, nullptr);
  ASSERT_TRUE(block);
  BitmapInfoHeader h = BitmapInfoHeader::Read(block.data());
  EXPECT_EQ(h.biBitCount, c.blockBits);
  EXPECT_EQ(int(h.biClrUsed), c.blockColours);
  DIBImage picture;
  picture.Attach(std::move(block));
  ImageLock lock(picture);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      const uint8_t* in = &dib[40 + size_t(1 - y) * 12 + size_t(3 * x)];
      const uint8_t* row = picture.RowPtr(y);
      RgbQuad got = picture.IsTrueColor() ? RgbQuad{row[3 * x], row[3 * x + 1], row[3 * x + 2], 0}
                                          : picture.ColorAt(row[x]);
      EXPECT_EQ(got, (RgbQuad{in[0], in[1], in[2], 0})) << "pixel " << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, DeviceDepth,
    ::testing::Values(DepthCase{"DirectColour32", 32, false, 32, 24, 0, -1},
                      DepthCase{"TrueColour24", 24, false, 24, 24, 0, -1},
                      // The cube's last entry is white.
                      DepthCase{"Palette8", 8, true, 8, 8, 0, 255},
                      DepthCase{"SixteenColours4", 4, false, 4, 8, 16, 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeviceBitmapBytes, ClipboardFormsRefuseWhatDoesNotFit) {
  HeadlessPlatform platform;
  DeviceBitmap bitmap = CreateCompatibleBitmap(3, 2, 32);
  bitmap.Row(1)[4] = 7;
  std::vector<uint8_t> bytes = DeviceBitmapBytes(bitmap);
  std::optional<DeviceBitmap> back = DeviceBitmapFromBytes(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->bits, bitmap.bits);
  bytes.pop_back();
  EXPECT_FALSE(DeviceBitmapFromBytes(bytes)) << "rows cut short";
  std::vector<uint8_t> wide = DeviceBitmapBytes(bitmap);
  wide[0] = 0xFF, wide[1] = 0xFF, wide[2] = 0xFF, wide[3] = 0x7F;
  EXPECT_FALSE(DeviceBitmapFromBytes(wide)) << "a width the rows do not hold";
  LogPalette palette;
  palette.palNumEntries = 2;
  palette.entries[1] = {10, 20, 30, 0};
  std::vector<uint8_t> p = PaletteBytes(palette);
  ASSERT_TRUE(PaletteFromBytes(p));
  EXPECT_EQ(PaletteFromBytes(p)->entries[1].green, 20);
  p[2] = 3;
  EXPECT_FALSE(PaletteFromBytes(p)) << "more entries than bytes";
}

}  // namespace
