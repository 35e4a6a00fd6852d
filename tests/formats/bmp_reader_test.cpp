// The BMP reader on hand-made files: header refusals with their exact messages, the depths
// and both header variants, top-down rows, odd colour counts, and the quantizing paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "bmp_fixtures.h"
#include "colour/quantizer.h"
#include "formats/bmp_codec.h"
#include "image/codec_session.h"
#include "image/dib_image.h"

namespace {

using bmp_test::BuildBmp;
using bmp_test::FormatsTest;
using bmp_test::WriteFile;

// A 2 x 2 1-bit Windows bitmap; the offsets of the fields the refusal cases patch are noted.
const std::vector<uint8_t> kTwoByTwo = {
    'B', 'M',             // 0  type
    70, 0, 0, 0,          // 2  file size
    0, 0, 0, 0,           // 6  reserved words
    62, 0, 0, 0,          // 10 pixel offset
    40, 0, 0, 0,          // 14 header size
    2, 0, 0, 0,           // 18 width
    2, 0, 0, 0,           // 22 height (bottom-up)
    1, 0,                 // 26 planes
    1, 0,                 // 28 bits per pixel
    0, 0, 0, 0,           // 30 compression
    8, 0, 0, 0,           // 34 image size
    0, 0, 0, 0,           // 38 horizontal resolution
    0, 0, 0, 0,           // 42 vertical resolution
    0, 0, 0, 0,           // 46 colours used (0: all 2)
    0, 0, 0, 0,           // 50 colours important
    0, 0, 0, 0,           // 54 colour 0: black
    255, 255, 255, 0,     // 58 colour 1: white
    0x40, 0, 0, 0,        // 62 bottom row: 0 1
    0x80, 0, 0, 0,        // 66 top row: 1 0
};

// Byte positions in kTwoByTwo, for Patched. They hold only for its 40-byte header and must move
// with the table above.
constexpr size_t kType = 0, kPixelOffset = 10, kHeaderSize = 14, kWidth = 18, kHeight = 22;
constexpr size_t kBits = 28, kCompression = 30, kColorsUsed = 46;

// Overwrites `bytes` bytes of a copy of kTwoByTwo, lowest byte first, so -2 cast to uint32_t is
// stored as FE FF FF FF. The two-byte fields must pass 2: a four-byte write at kBits would also
// clear the compression field at 30, and one at kType would reach into the file size.
std::vector<uint8_t> Patched(size_t at, uint32_t value, int bytes = 4) {
  std::vector<uint8_t> file = kTwoByTwo;
  for (int i = 0; i < bytes; ++i) file[at + i] = uint8_t(value >> (8 * i));
  return file;
}
// Keeps the first `length` bytes, which must not exceed the file's size, as the end iterator is
// not checked.
std::vector<uint8_t> Cut(const std::vector<uint8_t>& file, size_t length) {
  return std::vector<uint8_t>(file.begin(), file.begin() + ptrdiff_t(length));
}
std::vector<uint8_t> Cut(size_t length) { return Cut(kTwoByTwo, length); }

// The opening text of the reader's messages, compared character for character, line breaks
// included. The reader puts the file name right after it.
constexpr char kShort[] = "Short file: ";
constexpr char kNotBitmap[] = "Not a BITMAP file:\n\n";
constexpr char kNotWindows[] = "Not a MS Windows or OS/2 Bitmap file:\n\n";
constexpr char kCompressed[] = "Compressed Bitmap files are not supported:\n\n";
constexpr char kDepth[] = "Only 24, 8, 4, or 1 bit bitmaps are supported:\n\n";

// One refused file. Several faults share a message, so `name` tells the cases apart in the test's
// output.
struct RefusalCase {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* message;  // followed by the file name
};

class BmpRefusal : public FormatsTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(BmpRefusal, NamesTheFaultAndLeavesNoPicture) {
  std::string path = folder_.File("Case.bmp");
  WriteFile(path, GetParam().bytes);
  DIBImage image;
  image.SetFileName(path);
  // The session stays open to the end of the test, so the stream and work buffer checked below
  // must be gone before it closes.
  CodecSession session(image, IoMode::Loading);
  EXPECT_FALSE(BmpRead(image));
  // Stops the test here if there is no message, since the next line indexes the first one.
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0], GetParam().message + path);
  image.SetIoMode(IoMode::Idle);
  EXPECT_FALSE(image.HasPicture());
  EXPECT_EQ(image.ReadStream(), nullptr);
  EXPECT_EQ(image.GetWorkBuffer(), nullptr);

  // The quiet reader refuses the same files without a word.
  host_.messages.clear();
  // Uses the same image and file name after the failed read, so this also shows that a refusal
  // leaves the image fit for another attempt.
  EXPECT_FALSE(BmpReadQuiet(image, nullptr, 10, 10));
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_FALSE(image.HasPicture());
}

// The cuts are measured on 70 bytes: the file header ends at 14, the info header at 54, the
// colours at 62. Cut(30) ends in the info header, Cut(58) after one of two colours, Cut(68)
// halfway through the top row, and a 124-byte header would need 138 bytes. MasksCut stops at 60,
// inside the second mask, as the masks fill 54 to 66. HeaderPromisesMoreRows asks for 65535 rows
// of 4 bytes where 8 bytes are left. In the run-length cases, {3, 0} is a run of three pixels in a
// row of two, and {0, 2, 0, 3} moves up three rows in a picture of two.
INSTANTIATE_TEST_SUITE_P(
    Headers, BmpRefusal,
    ::testing::Values(
        RefusalCase{"FileHeaderCut", Cut(10), kShort},
        RefusalCase{"NotBM", Patched(kType, 'B' | 'A' << 8, 2), kNotBitmap},
        RefusalCase{"InfoHeaderCut", Cut(30), kShort},
        // The file ends inside a header of a size that is read.
        RefusalCase{"V5HeaderCut", Patched(kHeaderSize, 124), kShort},
        RefusalCase{"Os2V2Header", Patched(kHeaderSize, 64), kNotWindows},
        RefusalCase{"HeaderOfNoVersion", Patched(kHeaderSize, 66), kNotWindows},
        // Each coding belongs to its depth: RLE8 to 8 bits, RLE4 to 4, bit fields to 16 and 32.
        RefusalCase{"Rle8AtOneBit", Patched(kCompression, 1), kCompressed},
        RefusalCase{"Rle4AtOneBit", Patched(kCompression, 2), kCompressed},
        RefusalCase{"BitfieldsAtOneBit", Patched(kCompression, 3), kCompressed},
        RefusalCase{"JpegCompression", Patched(kCompression, 4), kCompressed},
        RefusalCase{"AlphaBitfields", Patched(kCompression, 6), kCompressed},
        RefusalCase{"TopDownRle8",
                    BuildBmp({.height = -1, .compression = 1, .palette = {0}, .pixels = {0, 1}}),
                    kCompressed},
        RefusalCase{"TwoBits", Patched(kBits, 2, 2), kDepth},
        RefusalCase{"SixtyFourBits", Patched(kBits, 64, 2), kDepth},
        // Run-length data that would write past its row or the picture, or ends too soon.
        RefusalCase{"Rle8RunPastTheRow",
                    BuildBmp({.width = 2, .compression = 1, .palette = {0}, .pixels = {3, 0}}),
                    kNotWindows},
        RefusalCase{"Rle8LiteralPastTheRow",
                    BuildBmp({.width = 2, .compression = 1, .palette = {0},
                              .pixels = {0, 3, 0, 0, 0, 0}}),
                    kNotWindows},
        RefusalCase{"Rle4RunPastTheRow",
                    BuildBmp({.width = 3, .bits = 4, .compression = 2, .palette = {0},
                              .pixels = {4, 0x11}}),
                    kNotWindows},
        RefusalCase{"Rle8DeltaAboveThePicture",
                    BuildBmp({.width = 2, .height = 2, .compression = 1, .palette = {0},
                              .pixels = {0, 2, 0, 3}}),
                    kNotWindows},
        RefusalCase{"Rle8RunAboveThePicture",
                    BuildBmp({.width = 2, .compression = 1, .palette = {0},
                              .pixels = {0, 0, 1, 0}}),
                    kNotWindows},
        RefusalCase{"Rle8EndsBeforeThePicture",
                    BuildBmp({.width = 2, .height = 2, .compression = 1, .palette = {0},
                              .pixels = {2, 0, 0, 0}}),
                    kShort},
        RefusalCase{"Rle8LiteralCut",
                    BuildBmp({.width = 4, .compression = 1, .palette = {0},
                              .pixels = {0, 4, 1, 2}}),
                    kShort},
        // Bit-field masks that describe no picture, or are cut off.
        RefusalCase{"MasksOverlap",
                    BuildBmp({.bits = 16, .compression = 3, .masks = {0xF800, 0x0FE0, 0x001F},
                              .pixels = {0, 0, 0, 0}}),
                    kNotWindows},
        RefusalCase{"MaskSplitsAChannel",
                    BuildBmp({.bits = 16, .compression = 3, .masks = {0xF000, 0x0F00, 0x00F1},
                              .pixels = {0, 0, 0, 0}}),
                    kNotWindows},
        RefusalCase{"MaskLeavesTheSixteenBits",
                    BuildBmp({.bits = 16, .compression = 3, .masks = {0x1F0000, 0x07E0, 0x001F},
                              .pixels = {0, 0, 0, 0}}),
                    kNotWindows},
        RefusalCase{"MasksCut",
                    Cut(BuildBmp({.bits = 32, .compression = 3, .masks = {0xFF0000, 0xFF00, 0xFF},
                                  .pixels = {0, 0, 0, 0}}),
                        60),
                    kShort},
        RefusalCase{"ZeroWidth", Patched(kWidth, 0), kNotWindows},
        RefusalCase{"NegativeWidth", Patched(kWidth, uint32_t(-2)), kNotWindows},
        RefusalCase{"WiderThanAnyPicture", Patched(kWidth, 65536), kNotWindows},
        RefusalCase{"ZeroHeight", Patched(kHeight, 0), kNotWindows},
        RefusalCase{"MostNegativeHeight", Patched(kHeight, 0x80000000u), kNotWindows},
        // Refused from the file's length, before a block of gigabytes is asked for.
        RefusalCase{"HeaderPromisesMoreRows", Patched(kHeight, 65535), kShort},
        RefusalCase{"HugeTrueColourHeader",
                    BuildBmp({.width = 65535, .height = -65535, .bits = 24, .pixels = {1, 2, 3}}),
                    kShort},
        RefusalCase{"PixelOffsetPastTheEnd", Patched(kPixelOffset, 1000), kShort},
        RefusalCase{"ColourTableCut", Cut(58), kShort},
        RefusalCase{"PixelRowsCut", Cut(68), kShort}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Good files ----

class BmpRead_ : public FormatsTest {
 protected:
  // Goes through LoadFile, where the refusal test opens its own session and calls BmpRead. Each
  // call overwrites the same in.bmp, so the file on disk belongs to the latest picture only.
  bool Load(const std::vector<uint8_t>& bytes, DIBImage& image) {
    std::string path = folder_.File("in.bmp");
    WriteFile(path, bytes);
    return image.LoadFile(path);
  }
  // Row 0 is the top of the picture, whatever the order in the file. Reads one byte per pixel, so
  // it suits palette pictures only; true-colour rows take three.
  static int Index(const DIBImage& image, int x, int y) {
    ImageLock lock(image);
    return image.RowPtr(y)[x];
  }
  // Copies the whole pixel block, row padding included, while the lock is held, so the result
  // stays usable after the lock is gone.
  static std::vector<uint8_t> Pixels(const DIBImage& image) {
    ImageLock lock(image);
    return {image.GetBits(), image.GetBits() + image.GetImageBytes()};
  }
};

TEST_F(BmpRead_, OneBitBecomesEightBitWithItsTwoColours) {
  DIBImage image;
  ASSERT_TRUE(Load(kTwoByTwo, image));
  EXPECT_EQ(image.GetFormatCode(), FormatCode::WindowsBmp);
  BitmapInfoHeader header = image.Header();
  // Palette pictures are held at 8 bits per pixel whatever the file's depth, so the header
  // describes the widened rows and not the file's.
  EXPECT_EQ(header.biBitCount, 8);
  EXPECT_EQ(header.biClrUsed, 2u);
  EXPECT_EQ(header.biClrImportant, 2u);
  EXPECT_EQ(header.biSizeImage, 8u);  // two 8-bit rows of 4 bytes
  EXPECT_EQ(image.GetColorCount(), 2);
  // The leftmost pixel is the highest bit: 0x80 gives 1 0 and 0x40 gives 0 1. The file's second
  // row is the top one, because a positive height stores the bottom row first.
  EXPECT_EQ(Index(image, 0, 0), 1);  // top row 1 0
  EXPECT_EQ(Index(image, 1, 0), 0);
  EXPECT_EQ(Index(image, 0, 1), 0);  // bottom row 0 1
  EXPECT_EQ(Index(image, 1, 1), 1);
  EXPECT_EQ(image.ColorAt(1), (RgbQuad{255, 255, 255, 0}));
  EXPECT_EQ(image.GetNaturalWidth(), 2);
}

// 0x12 gives pixels 1 and 2 and 0x3F gives 3. Its low nibble F lies past the width of 3 and is
// padding.
TEST_F(BmpRead_, FourBitPixelsTakeTheHighNibbleFirst) {
  std::vector<uint32_t> palette(16);
  for (int i = 0; i < 16; ++i) palette[i] = uint32_t(i * 0x111111);
  DIBImage image;
  ASSERT_TRUE(Load(BuildBmp({.width = 3, .height = 1, .bits = 4, .palette = palette,
                             .pixels = {0x12, 0x3F, 0, 0}}),
                   image));
  EXPECT_EQ(image.GetColorCount(), 16);
  EXPECT_EQ(Index(image, 0, 0), 1);
  EXPECT_EQ(Index(image, 1, 0), 2);
  EXPECT_EQ(Index(image, 2, 0), 3);
}

// The colour table ends at 14 + 40 + 8 = 62, and the 37 gap bytes push the pixels to 99. The gap
// holds 0xEE, so a reader that took the pixels from right behind the table would return index 238
// here.
TEST_F(BmpRead_, PixelsAreReadFromTheStatedOffset) {
  DIBImage image;
  ASSERT_TRUE(Load(BuildBmp({.width = 2, .height = 1, .bits = 8, .colorsUsed = 2,
                             .palette = {0, 0xFF0000}, .gap = 37, .pixels = {1, 0, 0, 0}}),
                   image));
  EXPECT_EQ(Index(image, 0, 0), 1);
  EXPECT_EQ(Index(image, 1, 0), 0);
  EXPECT_EQ(image.GetColorCount(), 2);
}

TEST_F(BmpRead_, Os2HeaderWithThreeByteColours) {
  DIBImage image;
  ASSERT_TRUE(Load(BuildBmp({.os2 = true, .width = 2, .height = 2, .bits = 1,
                             .palette = {0x0000FF, 0x00FF00},
                             .pixels = {0x40, 0, 0, 0, 0x80, 0, 0, 0}}),
                   image));
  EXPECT_EQ(image.GetFormatCode(), FormatCode::Os2Bmp);
  EXPECT_EQ(image.GetColorCount(), 2);
  // RgbQuad lists blue first, so the palette entry 0x0000FF, pure blue, comes out as {255, 0, 0,
  // 0}.
  EXPECT_EQ(image.ColorAt(0), (RgbQuad{255, 0, 0, 0}));
  EXPECT_EQ(image.ColorAt(1), (RgbQuad{0, 255, 0, 0}));
  EXPECT_EQ(Index(image, 0, 0), 1);
}

TEST_F(BmpRead_, ColourTableNeverReachesIntoThePixels) {
  // An OS/2 8-bit file with only 4 colour entries before its pixels.
  DIBImage image;
  // The 12-byte header has no field for the number of colours, and 8 bits would allow 256. The
  // pixels start at 38 and the table at 26, which leaves room for (38 - 26) / 3 = 4 entries.
  ASSERT_TRUE(Load(BuildBmp({.os2 = true, .width = 4, .height = 1, .bits = 8,
                             .palette = {1, 2, 3, 4}, .pixels = {3, 2, 1, 0}}),
                   image));
  EXPECT_EQ(image.GetColorCount(), 4);
  EXPECT_EQ(Index(image, 0, 0), 3);
}

// The count in the header is cut to what the depth can address: 300 becomes 256 at 8 bits and 5
// becomes 2 at 1 bit. The pixels still come from the stated offset, behind the full table of 300
// or 5 entries, so clipping the count must not shift where they are read.
TEST_F(BmpRead_, ColoursUsedBeyondTheDepthAreClipped) {
  std::vector<uint32_t> palette(300, 0x808080);
  DIBImage eight;
  ASSERT_TRUE(Load(BuildBmp({.width = 1, .height = 1, .bits = 8, .colorsUsed = 300,
                             .palette = palette, .pixels = {255, 0, 0, 0}}),
                   eight));
  EXPECT_EQ(eight.GetColorCount(), 256);
  EXPECT_EQ(Index(eight, 0, 0), 255);

  DIBImage one;
  ASSERT_TRUE(Load(BuildBmp({.width = 1, .height = 1, .bits = 1, .colorsUsed = 5,
                             .palette = {0, 0xFFFFFF, 1, 2, 3}, .pixels = {0x80, 0, 0, 0}}),
                   one));
  EXPECT_EQ(one.GetColorCount(), 2);
  EXPECT_EQ(one.ColorAt(1), (RgbQuad{255, 255, 255, 0}));
}

TEST_F(BmpRead_, WidestPictureLoads) {
  // 65535 one-bit pixels need 8192 bytes, already a multiple of 4, so the row has no padding
  // bytes.
  std::vector<uint8_t> row(8192, 0);
  // 65534 is 8191 * 8 + 6, so the pixel sits in byte 8191 at bit 7 - 6 = 1, which is 0x02.
  row[8191] = 0x02;  // pixel 65534, the last one
  DIBImage image;
  ASSERT_TRUE(Load(BuildBmp({.width = 65535, .height = 1, .bits = 1, .palette = {0, 0xFFFFFF},
                             .pixels = row}),
                   image));
  // One pixel more, 65536, is refused in WiderThanAnyPicture, so the two cases together fix the
  // limit.
  EXPECT_EQ(image.Width(), 65535);
  EXPECT_EQ(Index(image, 65534, 0), 1);
  EXPECT_EQ(Index(image, 65533, 0), 0);
}

// The 24-bit pixels hold their own colours, so the two table entries are skipped and the picture's
// header counts none. The three bytes must come from behind the table, at 62, and keep their blue,
// green, red order.
TEST_F(BmpRead_, TrueColourDropsAnUnusedColourTable) {
  DIBImage image;
  ASSERT_TRUE(Load(BuildBmp({.width = 1, .height = 1, .bits = 24, .colorsUsed = 2,
                             .palette = {0x111111, 0x222222}, .pixels = {1, 2, 3, 0}}),
                   image));
  EXPECT_TRUE(image.IsTrueColor());
  EXPECT_EQ(image.Header().biClrUsed, 0u);
  ImageLock lock(image);
  EXPECT_EQ(image.RowPtr(0)[0], 1);
  EXPECT_EQ(image.RowPtr(0)[2], 3);
}

// The two row lists hold the same rows in opposite order, padded to 4 bytes. The rows within a
// case differ, so a reader that ignored the sign of the height would fail.
struct TopDownCase {
  const char* name;
  int bits;
  std::vector<uint8_t> bottomUpRows;  // two rows, bottom first
  std::vector<uint8_t> topDownRows;   // the same rows, top first
};

class BmpTopDown : public BmpRead_, public ::testing::WithParamInterface<TopDownCase> {};

TEST_P(BmpTopDown, ReadsLikeItsBottomUpTwin) {
  const TopDownCase& c = GetParam();
  // A 24-bit file gets no colour table; the other depths get two colours.
  std::vector<uint32_t> palette = c.bits == 24 ? std::vector<uint32_t>{}
                                               : std::vector<uint32_t>{0x0000FF, 0x00FF00};
  DIBImage bottomUp, topDown;
  ASSERT_TRUE(Load(BuildBmp({.width = 1, .height = 2, .bits = uint16_t(c.bits),
                             .palette = palette, .pixels = c.bottomUpRows}),
                   bottomUp));
  ASSERT_TRUE(Load(BuildBmp({.width = 1, .height = -2, .bits = uint16_t(c.bits),
                             .palette = palette, .pixels = c.topDownRows}),
                   topDown));
  // The negative height marks only the file's row order. The picture has a positive height and its
  // rows in the same order as the bottom-up twin, so the raw bytes can be compared.
  EXPECT_EQ(topDown.Height(), 2);
  EXPECT_EQ(Pixels(topDown), Pixels(bottomUp));
}

INSTANTIATE_TEST_SUITE_P(
    Depths, BmpTopDown,
    ::testing::Values(
        TopDownCase{"OneBit", 1, {0x80, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0x80, 0, 0, 0}},
        TopDownCase{"EightBit", 8, {1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 0, 0, 0}},
        TopDownCase{"TrueColour", 24, {1, 2, 3, 0, 4, 5, 6, 0}, {4, 5, 6, 0, 1, 2, 3, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Palettes wanted while reading ----

// A 24-bit file of 40 x 30 with many colours.
std::vector<uint8_t> Colourful24() {
  // 40 pixels of 3 bytes make 120 per row, a multiple of 4, so no padding is added. Changing the
  // width to one that breaks this would need padding here. The red value x * y reaches 1131 and
  // wraps at 256.
  std::vector<uint8_t> pixels;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      pixels.push_back(uint8_t(x * 6));
      pixels.push_back(uint8_t(y * 8));
      pixels.push_back(uint8_t(x * y));
    }
  return BuildBmp({.width = 40, .height = 30, .bits = 24, .pixels = pixels});
}

// From 0 up to the last step's (total - 1) x 100 / total, each percentage shown once.
void ExpectRisingTo(const std::vector<int>& progress, int last) {
  // Ends the helper before front() and back(), which need a non-empty list.
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), 0);
  EXPECT_EQ(progress.back(), last);
  // A strict comparison, so a percentage reported twice in a row fails as well as one that falls.
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_LT(progress[i - 1], progress[i]);
}

// One pass over the 30 rows gathers colours for the palette and the other maps pixels to it, so a
// load takes 60 steps. The last step reports 59 * 100 / 60 = 98.
TEST_F(BmpRead_, QuantizeOnReadChoosesAPaletteInTwoPasses) {
  TheSettings().needQuantizeRead = 1;
  TheSettings().nColorsCreatePal = 8;
  for (int dithering : {0, 1}) {
    TheSettings().useDithering = dithering;
    // The host outlives the loop's turns, so its progress and pump count must be emptied before
    // the second load.
    host_.progress.clear();
    host_.pumps = 0;
    DIBImage image;
    ASSERT_TRUE(Load(Colourful24(), image));
    EXPECT_FALSE(image.IsTrueColor());
    EXPECT_GE(image.GetColorCount(), 1);
    // 8 is an upper limit: the quantizer may settle on fewer colours, so the exact number is not
    // pinned down.
    EXPECT_LE(image.GetColorCount(), 8);
    EXPECT_EQ(image.Header().biClrUsed, uint32_t(image.GetColorCount()));
    EXPECT_EQ(host_.pumps, 60);  // every row, twice
    ExpectRisingTo(host_.progress, 59 * 100 / 60);
    // Step 30, the first row of the second pass, is 30 * 100 / 60 = 50. Finding it shows that both
    // passes share one scale rather than starting again at 0.
    EXPECT_NE(std::find(host_.progress.begin(), host_.progress.end(), 50), host_.progress.end());
  }
}

// The palette is fixed beforehand, so one pass over the rows is enough: 30 pumps, the last at 29 *
// 100 / 30 = 96. The table's order is checked too, because the pixels are indexes into it.
TEST_F(BmpRead_, SystemPaletteMapsTrueColourToTheWindowsColours) {
  TheSettings().useSysPalette = 1;
  DIBImage image;
  ASSERT_TRUE(Load(Colourful24(), image));
  ASSERT_EQ(image.GetColorCount(), 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(image.ColorAt(i), Windows16Table[i]) << i;
  EXPECT_EQ(host_.pumps, 30);
  ExpectRisingTo(host_.progress, 29 * 100 / 30);
}

TEST_F(BmpRead_, SystemPaletteRemapsPalettePictures) {
  TheSettings().useSysPalette = 1;
  DIBImage one;
  ASSERT_TRUE(Load(kTwoByTwo, one));
  // The remap may move a colour to another slot, so the pixel is looked up through the table
  // instead of comparing its index.
  ASSERT_EQ(one.GetColorCount(), 16);
  // Black and white are among the fixed colours, so each pixel keeps its colour.
  EXPECT_EQ(one.ColorAt(Index(one, 0, 0)), (RgbQuad{255, 255, 255, 0}));
  EXPECT_EQ(one.ColorAt(Index(one, 1, 0)), (RgbQuad{0, 0, 0, 0}));
  EXPECT_EQ(host_.pumps, 4);  // the read, then the remap: twice the height
  // The caption is put back once for the whole load, not once for the read and again for the
  // remap.
  EXPECT_EQ(host_.captionRestores, 1);

  // Leaves out the four pumps of the first picture, so the count below belongs to the second load
  // alone.
  host_.pumps = 0;
  DIBImage eight;
  ASSERT_TRUE(Load(BuildBmp({.width = 2, .height = 3, .bits = 8, .palette = {0xFF0000, 0x0000FF},
                             .pixels = {0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}}),
                   eight));
  ASSERT_EQ(eight.GetColorCount(), 16);
  // The first row in the file, 0 1, is the bottom one, so it is looked up at y = 2. Index 0 was
  // red and index 1 blue.
  EXPECT_EQ(eight.ColorAt(Index(eight, 0, 2)), (RgbQuad{0, 0, 255, 0}));  // red
  EXPECT_EQ(eight.ColorAt(Index(eight, 1, 2)), (RgbQuad{255, 0, 0, 0}));  // blue
  // Three pumps for three rows: only the remap reports here, while the 1-bit picture above also
  // pumped as its rows were widened.
  EXPECT_EQ(host_.pumps, 3);
}

TEST_F(BmpRead_, QuietReaderShowsNoProgress) {
  // Eight one-bit pixels fill one byte, padded to 4, for 20 rows. Rows of this depth do pump in a
  // normal load, so the zero below comes from the quiet reader and not from the kind of file.
  std::vector<uint8_t> rows(4 * 20, 0xAA);
  std::string path = folder_.File("rows.bmp");
  WriteFile(path, BuildBmp({.width = 8, .height = 20, .bits = 1, .palette = {0, 0xFFFFFF},
                            .pixels = rows}));
  DIBImage image;
  image.SetFileName(path);
  // Opened as Idle, not Loading, as a quiet read is not a load the user watches.
  CodecSession session(image, IoMode::Idle);
  EXPECT_TRUE(BmpReadQuiet(image, nullptr, 100, 100));
  // Checked next to the empty progress list, so that a reader which did nothing could not pass.
  EXPECT_TRUE(image.HasPicture());
  EXPECT_TRUE(host_.progress.empty());
  EXPECT_EQ(host_.pumps, 0);
}

}  // namespace
