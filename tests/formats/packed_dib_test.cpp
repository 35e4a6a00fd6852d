// Pictures as the clipboard carries them: the packed DIBs we make, and packed DIBs or BMP file
// images from other programs read through the BMP reader's checks, never changing the target
// when they are bad.
#include <gtest/gtest.h>

#include <filesystem>

#include "bmp_fixtures.h"
#include "formats/packed_dib.h"
#include "image/dib_image.h"
#include "support/paths.h"

namespace bmp_test {
namespace {

using PackedDibTest = FormatsTest;

// Drops the 14-byte BMP file header, which leaves the info header, colour table and rows: the
// layout of a packed DIB. The input must hold at least 14 bytes.
std::vector<uint8_t> PackedOf(const std::vector<uint8_t>& file) {
  return std::vector<uint8_t>(file.begin() + 14, file.end());
}

std::vector<uint8_t> BytesOf(const Block& block) {
  return std::vector<uint8_t>(block.data(), block.data() + block.size());
}

// Header, colour table and rows of two pictures, as one comparable text on failure.
void ExpectSamePicture(const DIBImage& got, const DIBImage& expected) {
  // The fatal checks end only this helper, not the calling test. Sizes and colour counts are
  // compared first, so the byte comparisons below run over buffers of the same shape.
  ASSERT_TRUE(got.HasPicture());
  ASSERT_EQ(got.Width(), expected.Width());
  ASSERT_EQ(got.Height(), expected.Height());
  ASSERT_EQ(got.GetColorCount(), expected.GetColorCount());
  ImageLock a(got), b(expected);
  EXPECT_EQ(std::memcmp(got.GetColorTable(), expected.GetColorTable(), got.ColorTableBytes(true)), 0);
  // Compares whole strides, so the padding at the end of each row has to match as well.
  for (int y = 0; y < got.Height(); ++y)
    ASSERT_EQ(std::memcmp(got.RowPtr(y), expected.RowPtr(y), got.GetRowStride()), 0) << "row " << y;
}

// ---- Made by us ----

struct MadeCase {
  const char* name;
  bool trueColor;
  // Zero for true colour, which makes the expected table 0 bytes long and puts the rows right
  // after the header.
  int colors;
  int width, height;
  uint64_t bytes;  // of the packed DIB
};

class MadeDibs : public testing::TestWithParam<MadeCase> {};

// Checks the three parts in the order they lie in memory: 40 bytes of header, four bytes per
// colour, then the rows exactly as the picture holds them.
TEST_P(MadeDibs, HoldTheHeaderExactlyTheColoursAndTheRows) {
  const MadeCase& c = GetParam();
  DIBImage picture;
  if (c.trueColor)
    MakeTrueColorPicture(picture, c.width, c.height);
  else
    MakePalettePicture(picture, c.width, c.height, c.colors, [&](int x, int y) { return (x + y) % c.colors; });
  Block dib = picture.CreatePackedDib();
  // Fatal, because the comparisons below would read past a block that came out too short.
  ASSERT_EQ(dib.size(), c.bytes);
  ImageLock lock(picture);
  EXPECT_EQ(std::memcmp(dib.data(), picture.GetHeader(), 40), 0);
  uint32_t table = uint32_t(c.colors) * 4;
  EXPECT_EQ(std::memcmp(dib.data() + 40, picture.GetColorTable(), table), 0);
  EXPECT_EQ(std::memcmp(dib.data() + 40 + table, picture.GetBits(), picture.GetImageBytes()), 0);
}

// Rows are padded to four bytes: 5 palette pixels take 8 bytes and 5 true-colour pixels take 16
// instead of 15. The totals are therefore 1088, 72 and 88 bytes.
INSTANTIATE_TEST_SUITE_P(PackedDib, MadeDibs,
                         testing::Values(MadeCase{"Palette256", false, 256, 5, 3, 40 + 1024 + 8 * 3},
                                         MadeCase{"Palette2", false, 2, 5, 3, 40 + 8 + 8 * 3},
                                         MadeCase{"TrueColour", true, 0, 5, 3, 40 + 16 * 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// The width of 7 forces row padding at both depths, and 13 colours make a table that is neither
// full nor a power of two.
TEST_F(PackedDibTest, OursPasteBackAsTheSamePicture) {
  for (bool trueColor : {false, true}) {
    DIBImage picture, pasted;
    if (trueColor)
      MakeTrueColorPicture(picture, 7, 5);
    else
      MakePalettePicture(picture, 7, 5, 13, [](int x, int y) { return (x * y) % 13; });
    Block dib = picture.CreatePackedDib();
    ASSERT_TRUE(pasted.PastePackedDib(dib.data(), size_t(dib.size())));
    ExpectSamePicture(pasted, picture);
  }
}

TEST_F(PackedDibTest, AnAreaIsCutAtThePicturesEdges) {
  DIBImage picture, pasted;
  MakePalettePicture(picture, 6, 4, 30, [](int x, int y) { return 10 * y + x; });
  // Of columns 4 to 8 and rows 2 to 8 only columns 4 and 5 and rows 2 and 3 exist, so a 2 x 2
  // picture is left. Its corners hold 10 * 2 + 4 = 24 and 10 * 3 + 5 = 35.
  Block dib = picture.CreatePackedDib(Rect{4, 2, 9, 9});
  ASSERT_TRUE(pasted.PastePackedDib(dib.data(), size_t(dib.size())));
  ASSERT_EQ(pasted.Width(), 2);
  ASSERT_EQ(pasted.Height(), 2);
  ImageLock lock(pasted);
  EXPECT_EQ(pasted.RowPtr(0)[0], 24);
  EXPECT_EQ(pasted.RowPtr(1)[1], 35);
  // An area starting at column 6 of a picture 6 wide has nothing left after the cut, and gives an
  // empty block just as an image without a picture does.
  EXPECT_FALSE(bool(picture.CreatePackedDib(Rect{6, 0, 9, 3})));
  EXPECT_FALSE(bool(DIBImage().CreatePackedDib()));
}

TEST(PackedDib, TheFileImageGetsAHeaderPointingPastTheColourTable) {
  DIBImage picture;
  MakePalettePicture(picture, 3, 2, 5, [](int x, int) { return x; });
  Block dib = picture.CreatePackedDib();
  Block file = BmpFileFromPackedDib(dib.data(), size_t(dib.size()));
  std::vector<uint8_t> bytes = BytesOf(file);
  ASSERT_EQ(bytes.size(), 14 + dib.size());
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  // Byte 2 of the file header holds the size of the whole file, and byte 10 the distance from its
  // start to the rows: here 14 + 40 + 20 = 74.
  EXPECT_EQ(Le32(bytes, 2), bytes.size());
  EXPECT_EQ(Le32(bytes, 10), 14u + 40 + 5 * 4);
}

// ---- From other programs ----

// 2 x 2 pictures in the forms other programs put on the clipboard; each reads as blue, green,
// red pixels top row first.
struct ForeignCase {
  const char* name;
  BmpFields fields;
  // The depth expected after reading, not the depth of the source: the 16-bit and 32-bit cases
  // become true colour as well.
  bool trueColor;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, top-left, top-right, bottom-left, bottom-right
};

class ForeignDibs : public PackedDibTest, public testing::WithParamInterface<ForeignCase> {};

TEST_P(ForeignDibs, ReadAsTheFileReaderReadsThem) {
  const ForeignCase& c = GetParam();
  // Without the file header there is no stored offset to the rows, so the reader has to work it
  // out from the info header, the masks and the colour entries.
  std::vector<uint8_t> packed = PackedOf(BuildBmp(c.fields));
  DIBImage pasted;
  ASSERT_TRUE(pasted.PastePackedDib(packed.data(), packed.size()));
  ASSERT_EQ(pasted.Width(), 2);
  ASSERT_EQ(pasted.Height(), 2);
  ASSERT_EQ(pasted.IsTrueColor(), c.trueColor);
  for (int i = 0; i < 4; ++i) {
    int x = i % 2, y = i / 2;
    ImageLock lock(pasted);
    const uint8_t* p = pasted.RowPtr(y);
    uint8_t blue, green, red;
    if (c.trueColor) {
      blue = p[x * 3], green = p[x * 3 + 1], red = p[x * 3 + 2];
    } else {
      // Palette pixels are compared by the colour they stand for, so the test does not depend on
      // how the reader numbers its table.
      RgbQuad q = pasted.ColorAt(p[x]);
      blue = q.blue, green = q.green, red = q.red;
    }
    // Puts the components together in the form of the expected values: red 0x11, green 0x22 and
    // blue 0x33 give 0x112233.
    EXPECT_EQ(uint32_t(red) << 16 | uint32_t(green) << 8 | blue, c.pixels[size_t(i)]) << "pixel " << i;
  }
  EXPECT_TRUE(host_.messages.empty());
}

// Pixels of 32 bits fill whole four-byte units, so rows of any width follow each other without
// padding.
std::vector<uint8_t> Rows32(std::vector<uint32_t> values) {
  std::vector<uint8_t> out;
  for (uint32_t v : values) Put32(out, v);
  return out;
}

// A positive height stores the bottom row first, so the expected pixels start with the second half
// of the data. In Info565 the words 0x001F and 0x07E0 come first and give the blue and green of
// the bottom row. In FourBitsThreeColours byte 0x21 holds indices 2 and 1 of the top row.
// RunLength8 reads as two pixels of colour 1, end of line, one pixel of colour 0, one of colour 1,
// end of picture.
INSTANTIATE_TEST_SUITE_P(
    PackedDib, ForeignDibs,
    testing::Values(
        // A 124-byte header, rows top-down, 32-bit pixels with bit-field masks inside it.
        ForeignCase{"V5TopDownBitFields32",
                    BmpFields{.headerSize = 124, .width = 2, .height = -2, .bits = 32,
                              .compression = 3,
                              .masks = {0x00FF0000, 0x0000FF00, 0x000000FF},
                              .pixels = Rows32({0x112233, 0x445566, 0x778899, 0xAABBCC})},
                    true, {0x112233, 0x445566, 0x778899, 0xAABBCC}},
        // 16-bit 5-6-5 with the masks after a 40-byte header: red 0xF800 is full red.
        ForeignCase{"Info565",
                    BmpFields{.width = 2, .height = 2, .bits = 16, .compression = 3,
                              .masks = {0xF800, 0x07E0, 0x001F},
                              .pixels = {0x1F, 0x00, 0xE0, 0x07, 0x00, 0xF8, 0xFF, 0xFF}},
                    true, {0xFF0000, 0xFFFFFF, 0x0000FF, 0x00FF00}},
        // A 24-bit DIB carrying colour entries: the rows start after them.
        ForeignCase{"TrueColourWithColourEntries",
                    BmpFields{.width = 2, .height = 2, .bits = 24, .colorsUsed = 2,
                              .palette = {0x123456, 0x654321},
                              .pixels = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0}},
                    true, {0x090807, 0x0C0B0A, 0x030201, 0x060504}},
        // Three colours in a 4-bit DIB.
        ForeignCase{"FourBitsThreeColours",
                    BmpFields{.width = 2, .height = 2, .bits = 4, .colorsUsed = 3,
                              .palette = {0xFF0000, 0x00FF00, 0x0000FF},
                              .pixels = {0x01, 0, 0, 0, 0x21, 0, 0, 0}},
                    false, {0x0000FF, 0x00FF00, 0xFF0000, 0x00FF00}},
        ForeignCase{"RunLength8",
                    BmpFields{.width = 2, .height = 2, .bits = 8, .compression = 1, .colorsUsed = 2,
                              .palette = {0x000000, 0xFFFFFF},
                              .pixels = {2, 1, 0, 0, 1, 0, 1, 1, 0, 1}},
                    false, {0x000000, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}}),
    [](const auto& info) { return std::string(info.param.name); });

// Data that is no picture: the paste fails and the picture it was meant to replace stays.
struct BadCase {
  const char* name;
  std::vector<uint8_t> bytes;
};

// The cut must not exceed the size, since the subtraction is unsigned and would wrap round.
std::vector<uint8_t> Truncated(std::vector<uint8_t> bytes, size_t cut) {
  bytes.resize(bytes.size() - cut);
  return bytes;
}

class BadDibs : public PackedDibTest, public testing::WithParamInterface<BadCase> {};

TEST_P(BadDibs, AreRefusedAndChangeNothing) {
  DIBImage picture, original;
  MakePalettePicture(picture, 3, 2, 4, [](int x, int) { return x; });
  // A twin built by the same call, to compare against once the refused pastes are over.
  MakePalettePicture(original, 3, 2, 4, [](int x, int) { return x; });
  const std::vector<uint8_t>& bytes = GetParam().bytes;
  EXPECT_FALSE(picture.PastePackedDib(bytes.data(), bytes.size()));
  // Both ways of pasting run on the same target, so neither may touch it before the data has
  // passed the checks.
  EXPECT_FALSE(picture.PastePackedDibKeepingSize(bytes.data(), bytes.size()));
  ExpectSamePicture(picture, original);
  // A refusal shows only in the return value; the host gets no message.
  EXPECT_TRUE(host_.messages.empty());
}

// Sound as it stands, so in the cases built from it the cut is the only thing wrong. Its data ends
// with 8 bytes of colour table and 8 bytes of rows: cutting 1 byte shortens the last row, cutting
// 9 takes all the rows and one byte of the table.
const BmpFields kGood8{.width = 4, .height = 2, .bits = 8, .colorsUsed = 2,
                       .palette = {0, 0xFFFFFF}, .pixels = std::vector<uint8_t>(8, 1)};

// The colour count 0x40000000 times four bytes is 2 to the power 32, which becomes 0 in 32-bit
// arithmetic; a size check done at that width would let it pass. Compression 4 marks an embedded
// JPEG stream.
INSTANTIATE_TEST_SUITE_P(
    PackedDib, BadDibs,
    testing::Values(
        BadCase{"Empty", {}},
        BadCase{"ShorterThanAHeader", {40, 0, 0}},
        BadCase{"UnknownHeaderSize", PackedOf(BuildBmp(BmpFields{.headerSize = 64, .pixels = {0, 0, 0, 0}}))},
        BadCase{"TruncatedRows", Truncated(PackedOf(BuildBmp(kGood8)), 1)},
        BadCase{"TruncatedColourTable", Truncated(PackedOf(BuildBmp(kGood8)), 9)},
        BadCase{"ColourCountPastTheData",
                PackedOf(BuildBmp(BmpFields{.bits = 8, .colorsUsed = 0x40000000, .pixels = {0, 0, 0, 0}}))},
        BadCase{"ZeroWidth", PackedOf(BuildBmp(BmpFields{.width = 0, .bits = 24, .pixels = {0, 0, 0, 0}}))},
        BadCase{"TruncatedFileImage", Truncated(BuildBmp(kGood8), 2)},
        BadCase{"JpegCompression",
                PackedOf(BuildBmp(BmpFields{.bits = 24, .compression = 4, .pixels = {0, 0, 0, 0}}))}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PackedDibTest, PasteIgnoresTheQuantizeOnReadOptions) {
  // Both options are turned on before the pastes, so a paste that followed them could change the
  // colours or the table and fail the comparison.
  TheSettings().needQuantizeRead = 1;
  TheSettings().useSysPalette = 1;
  for (bool trueColor : {false, true}) {
    DIBImage picture, pasted;
    if (trueColor)
      MakeTrueColorPicture(picture, 4, 3);
    else
      MakePalettePicture(picture, 4, 3, 5, [](int x, int y) { return (x + y) % 5; });
    Block dib = picture.CreatePackedDib();
    ASSERT_TRUE(pasted.PastePackedDib(dib.data(), size_t(dib.size())));
    ExpectSamePicture(pasted, picture);
  }
}

TEST_F(PackedDibTest, KeepingSizeResamplesToThePictureItReplaces) {
  DIBImage source, area;
  MakeTrueColorPicture(source, 4, 4);
  MakePalettePicture(area, 2, 3, 4, [](int, int) { return 0; });
  // Asks for the size before pasting, as the paste replaces the picture it is taken from.
  ASSERT_EQ(KeptPasteSize(area), (PictureSize{2, 3}));
  Block dib = source.CreatePackedDib();
  ASSERT_TRUE(area.PastePackedDibKeepingSize(dib.data(), size_t(dib.size())));
  EXPECT_EQ(area.Width(), 2);
  EXPECT_EQ(area.Height(), 3);
  // Only the size of the old picture is kept; the depth comes from the pasted data.
  EXPECT_TRUE(area.IsTrueColor());

  // With no picture to take a size from, the paste keeps the 4 x 4 of its source.
  DIBImage empty;
  EXPECT_EQ(KeptPasteSize(empty), std::nullopt);
  ASSERT_TRUE(empty.PastePackedDibKeepingSize(dib.data(), size_t(dib.size())));
  EXPECT_EQ(empty.Width(), 4);
  EXPECT_EQ(empty.Height(), 4);
}

// Every file of the BMP suite, handed over as a file image and, where its rows follow the
// colour table directly, as a packed DIB: read exactly as the file reader reads the file, and
// refused where the file is.
class SuiteFiles : public PackedDibTest, public testing::WithParamInterface<std::string> {};

TEST_P(SuiteFiles, PasteAsTheFileLoads) {
  std::string path = CorpusPath("bmpsuite/" + GetParam());
  if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is not in the corpus";
  std::vector<uint8_t> file = ReadFile(path);
  DIBImage loaded;
  // The file reader's verdict, good or bad, is the expectation for the paste; the test itself does
  // not say which files are valid.
  bool fileRead = loaded.LoadFile(path);

  // The target starts out with a picture of its own, so that a refused file can be shown to leave
  // it alone.
  DIBImage pasted, original;
  MakePalettePicture(pasted, 3, 2, 4, [](int x, int) { return x; });
  MakePalettePicture(original, 3, 2, 4, [](int x, int) { return x; });
  bool fromFile = pasted.PastePackedDib(file.data(), file.size());
  ASSERT_EQ(fromFile, fileRead);
  ExpectSamePicture(pasted, fileRead ? loaded : original);

  std::vector<uint8_t> packed = PackedOf(file);
  std::optional<uint64_t> rows = PackedDibPixelOffset(packed.data(), packed.size());
  // A packed DIB cannot say where its rows start. The second half runs only if the computed place,
  // moved on by the 14 bytes of file header, is the one the file names: 14 + 40 + 1024 = 1078 for
  // a 40-byte header and 256 colours. With a gap before the rows the two would differ, and the
  // test ends here.
  if (!fileRead || !rows || 14 + *rows != Le32(file, 10)) return;
  DIBImage fromPacked;
  ASSERT_TRUE(fromPacked.PastePackedDib(packed.data(), packed.size()));
  ExpectSamePicture(fromPacked, loaded);
}

std::vector<std::string> SuiteNames() {
  std::vector<std::string> names;
  for (const char* folder : {"g", "q", "b"}) {
    std::string dir = CorpusPath(std::string("bmpsuite/") + folder);
    // Opening a directory that does not exist would throw, so a missing folder just adds no names.
    if (!std::filesystem::exists(dir)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.path().extension() == ".bmp")
        names.push_back(std::string(folder) + "/" + entry.path().filename().string());
  }
  // Directory order is unspecified; sorting keeps the order of the tests the same from run to run.
  std::sort(names.begin(), names.end());
  return names;
}

INSTANTIATE_TEST_SUITE_P(PackedDib, SuiteFiles, testing::ValuesIn(SuiteNames()),
                         [](const auto& info) {
                           // GoogleTest takes only letters, digits and underscores in test names,
                           // so g/a-1.bmp becomes g_a_1_bmp. The results must stay distinct, as
                           // duplicate names are rejected.
                           std::string name = info.param;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

}  // namespace
}  // namespace bmp_test
