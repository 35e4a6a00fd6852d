// The BMP reader on the kinds other programs write: longer Windows headers, run-length coded
// rows and 16 or 32-bit pixels. Each file is read next to a plain twin (40-byte header,
// uncompressed 8 or 24 bits) with the same picture, and both must come out alike under every
// reading option.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bmp_fixtures.h"
#include "colour/quantizer.h"
#include "formats/bmp_codec.h"
#include "image/codec_session.h"
#include "image/dib_image.h"

namespace {

using bmp_test::BmpFields;
using bmp_test::BuildBmp;
using bmp_test::FormatsTest;
using bmp_test::WriteFile;

// 3 x 2 palette pictures: bottom row 1 1 1, top row 2 0 1, over four colours.
const std::vector<uint32_t> kFourColours = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
const BmpFields kPlain8 = {.width = 3, .height = 2, .bits = 8, .palette = kFourColours,
                           .pixels = {1, 1, 1, 0, 2, 0, 1, 0}};
const BmpFields kPlain4 = {.width = 3, .height = 2, .bits = 4, .palette = kFourColours,
                           .pixels = {0x11, 0x10, 0, 0, 0x20, 0x10, 0, 0}};

BmpFields WithHeaderSize(BmpFields fields, uint32_t size) {
  fields.headerSize = size;
  return fields;
}

// 2 x 2 true-colour pictures: bottom row red, green; top row blue, white.
const BmpFields kPlain24 = {.width = 2, .height = 2, .bits = 24,
                            .pixels = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0}};

// The same four pixels in 16 or 32 bits as `masks` lay them out (none: the default layout).
BmpFields Packed(int bits, std::vector<uint32_t> masks, uint32_t headerSize = 40) {
  uint32_t red = 0x7C00, green = 0x03E0, blue = 0x001F;
  if (bits == 32) red = 0xFF0000, green = 0xFF00, blue = 0xFF;
  if (!masks.empty()) red = masks[0], green = masks[1], blue = masks[2];
  std::vector<uint8_t> pixels;
  auto put = [&](uint32_t pixel) {
    for (int i = 0; i < bits / 8; ++i) pixels.push_back(uint8_t(pixel >> (8 * i)));
  };
  // Rows of two pixels need no padding at either depth.
  for (uint32_t pixel : {red, green, blue, red | green | blue}) put(pixel);
  return {.headerSize = headerSize, .width = 2, .height = 2, .bits = uint16_t(bits),
          .compression = masks.empty() ? 0u : 3u, .masks = masks, .pixels = pixels};
}

struct TwinCase {
  const char* name;
  BmpFields file;
  BmpFields plain;
};

// The reading options each pair is read under.
struct Options {
  const char* name;
  int needQuantizeRead, useSysPalette, nColorsCreatePal, useDithering;
};
const Options kOptions[] = {
    {"as stored", 0, 0, 256, 0},
    {"quantized to 8 colours", 1, 0, 8, 1},
    {"Windows colours", 0, 1, 256, 0},
};

class BmpTwins : public FormatsTest, public ::testing::WithParamInterface<TwinCase> {
 protected:
  void Read(const BmpFields& fields, DIBImage& image, bool quiet) {
    std::string path = folder_.File("twin.bmp");
    WriteFile(path, BuildBmp(fields));
    image.SetFileName(path);
    bool loaded;
    {
      CodecSession session(image, quiet ? IoMode::Idle : IoMode::Loading);
      loaded = quiet ? BmpReadQuiet(image, nullptr, 100, 100) : BmpRead(image);
    }
    ASSERT_TRUE(loaded) << (host_.messages.empty() ? "" : host_.messages[0]);
  }
  // Kind, colour table and pixel bytes.
  static std::vector<uint8_t> Contents(const DIBImage& image) {
    ImageLock lock(image);
    std::vector<uint8_t> bytes = {uint8_t(image.IsTrueColor()), uint8_t(image.GetColorCount())};
    bytes.insert(bytes.end(), image.GetColorTable(),
                 image.GetColorTable() + image.GetColorCount() * 4);
    bytes.insert(bytes.end(), image.GetBits(), image.GetBits() + image.GetImageBytes());
    return bytes;
  }
};

TEST_P(BmpTwins, ReadLikeTheirPlainTwinUnderEveryOption) {
  for (const Options& options : kOptions) {
    for (bool quiet : {false, true}) {
      SCOPED_TRACE(std::string(options.name) + (quiet ? ", quiet" : ""));
      TheSettings().needQuantizeRead = options.needQuantizeRead;
      TheSettings().useSysPalette = options.useSysPalette;
      TheSettings().nColorsCreatePal = options.nColorsCreatePal;
      TheSettings().useDithering = options.useDithering;
      DIBImage ours, twin;
      Read(GetParam().file, ours, quiet);
      Read(GetParam().plain, twin, quiet);
      EXPECT_EQ(Contents(ours), Contents(twin));
      // The picture's own header is a plain one, so writing it again makes a plain file.
      BitmapInfoHeader header = ours.Header();
      EXPECT_EQ(header.biSize, 40u);
      EXPECT_EQ(header.biCompression, 0u);
      EXPECT_EQ(header.biHeight, 2);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BmpTwins,
    ::testing::Values(
        TwinCase{"V4Header", WithHeaderSize(kPlain8, 108), kPlain8},
        TwinCase{"V5Header", WithHeaderSize(kPlain8, 124), kPlain8},
        TwinCase{"Rle8",
                 {.width = 3, .height = 2, .bits = 8, .compression = 1, .palette = kFourColours,
                  .pixels = {3, 1, 0, 0, 0, 3, 2, 0, 1, 0, 0, 1}},
                 kPlain8},
        TwinCase{"Rle8InAV5Header",
                 {.headerSize = 124, .width = 3, .height = 2, .bits = 8, .compression = 1,
                  .palette = kFourColours, .pixels = {3, 1, 0, 0, 1, 2, 0, 2, 1, 0, 1, 1}},
                 kPlain8},
        // Fewer coded bytes than the rows would take uncompressed.
        TwinCase{"Rle8ShorterThanItsRows",
                 {.width = 8, .height = 2, .bits = 8, .compression = 1, .palette = kFourColours,
                  .pixels = {8, 1, 0, 0, 8, 2, 0, 1}},
                 {.width = 8, .height = 2, .bits = 8, .palette = kFourColours,
                  .pixels = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2}}},
        TwinCase{"Rle4",
                 {.width = 3, .height = 2, .bits = 4, .compression = 2, .palette = kFourColours,
                  .pixels = {3, 0x11, 0, 0, 0, 3, 0x20, 0x10, 0, 1}},
                 kPlain4},
        TwinCase{"SixteenBits", Packed(16, {}), kPlain24},
        TwinCase{"SixteenBitsFiveSixFive", Packed(16, {0xF800, 0x07E0, 0x001F}), kPlain24},
        TwinCase{"SixteenBitsMasksInAV5Header", Packed(16, {0xF800, 0x07E0, 0x001F}, 124),
                 kPlain24},
        TwinCase{"ThirtyTwoBits", Packed(32, {}), kPlain24},
        TwinCase{"ThirtyTwoBitsOtherOrder", Packed(32, {0xFF, 0xFF000000, 0xFF00}), kPlain24},
        TwinCase{"ThirtyTwoBitsMasksInAV4Header", Packed(32, {0xFF00, 0xFF0000, 0xFF}, 108),
                 kPlain24}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BmpTwins, TopDownThirtyTwoBitRowsReadFromTheTop) {
  BmpFields topDown = Packed(32, {});
  topDown.height = -2;
  std::rotate(topDown.pixels.begin(), topDown.pixels.begin() + 8, topDown.pixels.end());
  DIBImage ours, twin;
  Read(topDown, ours, false);
  Read(kPlain24, twin, false);
  EXPECT_EQ(Contents(ours), Contents(twin));
}

// Coded rows and widened pixels report their progress as the packed rows do.
TEST_F(BmpTwins, RowByRowReadsReportProgress) {
  BmpFields rle = {.width = 1, .height = 4, .bits = 8, .compression = 1, .palette = {0, 0xFFFFFF},
                   .pixels = {1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1}};
  DIBImage image;
  Read(rle, image, false);
  EXPECT_EQ(host_.pumps, 4);
  EXPECT_EQ(host_.progress, (std::vector<int>{0, 25, 50, 75}));

  host_.pumps = 0;
  TheSettings().useSysPalette = 1;
  Read(rle, image, false);
  EXPECT_EQ(host_.pumps, 8);  // the decode, then the remap

  host_.pumps = 0;
  TheSettings().useSysPalette = 0;
  Read(Packed(16, {}), image, false);
  EXPECT_EQ(host_.pumps, 2);
}

// A cancel confirmed at the second pump ends every row-by-row read at that step, with no
// picture, no message and nothing left open.
struct KindCase {
  const char* name;
  BmpFields file;
};

class BmpKindsCancel : public FormatsTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(BmpKindsCancel, EndsAtTheStepThatSawIt) {
  std::string path = folder_.File("cancel.bmp");
  WriteFile(path, BuildBmp(GetParam().file));
  host_.cancelAfterPumps = 1;
  DIBImage image;
  EXPECT_FALSE(image.LoadFile(path));
  EXPECT_EQ(host_.pumps, 2);
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_FALSE(image.HasPicture());
  EXPECT_EQ(image.GetIoMode(), IoMode::Idle);
  EXPECT_EQ(image.ReadStream(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BmpKindsCancel,
    ::testing::Values(
        KindCase{"Rle8",
                 {.width = 1, .height = 4, .bits = 8, .compression = 1, .palette = {0, 0xFFFFFF},
                  .pixels = {1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 0, 1, 0, 0, 1}}},
        KindCase{"SixteenBits",
                 {.width = 2, .height = 4, .bits = 16, .pixels = std::vector<uint8_t>(16, 0x55)}},
        KindCase{"ThirtyTwoBits",
                 {.width = 1, .height = 4, .bits = 32, .pixels = std::vector<uint8_t>(16, 0x55)}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
