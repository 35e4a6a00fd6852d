// The Targa reader: pixel depths, run-length packets across rows, row order, ID fields,
// colour maps and their refusals, truncated files, grayscale, quantizing on reading, and the
// quiet reader.
#include <gtest/gtest.h>

#include "formats/tga_codec.h"
#include "gif_tga_test_util.h"
#include "support/recording_host.h"

namespace {

using namespace codec_test;

// The defaults describe a valid file of one uncompressed 24-bit pixel, without ID or map and with
// the bottom row first. A test changes just the fields it is about.
struct TgaSpec {
  int idLength = 0;
  int mapType = 0;
  int imageType = 2;
  int mapFirst = 0;
  int mapLength = 0;
  int mapEntryBits = 0;
  int width = 1;
  int height = 1;
  int depth = 24;
  int descriptor = 0;
};

// The 18-byte header, field by field.
std::vector<uint8_t> Header(const TgaSpec& s) {
  // Two-byte fields go low byte first, the cast keeping the low eight bits: a map length of 257 is
  // written as 1, 1.
  return {uint8_t(s.idLength),                                   // ID length
          uint8_t(s.mapType),                                    // colour map type
          uint8_t(s.imageType),                                  // image type
          uint8_t(s.mapFirst), uint8_t(s.mapFirst >> 8),         // first map index
          uint8_t(s.mapLength), uint8_t(s.mapLength >> 8),       // map length
          uint8_t(s.mapEntryBits),                               // map entry size
          0, 0, 0, 0,                                            // origin
          uint8_t(s.width), uint8_t(s.width >> 8),               // width
          uint8_t(s.height), uint8_t(s.height >> 8),             // height
          uint8_t(s.depth),                                      // pixel depth
          uint8_t(s.descriptor)};                                // descriptor
}

std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Loads go through a real file: the bytes are written to path_, then read back with TgaRead. Each
// load overwrites the file of the one before, while pictures already read stay in their DIBImage.
class TgaReaderTest : public testing::Test {
 protected:
  bool Load(const std::vector<uint8_t>& bytes) { return LoadInto(image_, bytes); }
  // Taking the picture as a parameter lets a test hold two results side by side and compare them.
  bool LoadInto(DIBImage& image, const std::vector<uint8_t>& bytes) {
    WriteBytes(path_, bytes);
    return ReadFile(image, path_, TgaRead);
  }

  SettingsScope settings_;
  RecordingHost host_;
  ScratchDir dir_;
  // Built from dir_, so it has to stay declared after it.
  std::string path_ = dir_.File("test.tga");
  DIBImage image_;
};

struct WordCase {
  const char* name;
  int depth;
  uint16_t word;
  RgbQuad expected;
};

class TgaWords : public TgaReaderTest, public testing::WithParamInterface<WordCase> {};

// The picture is a single pixel whose two bytes are the word, low byte first.
TEST_P(TgaWords, FiveBitComponentsScaleTo255) {
  const WordCase& c = GetParam();
  TgaSpec spec;
  spec.depth = c.depth;
  ASSERT_TRUE(Load(Concat(Header(spec), {uint8_t(c.word), uint8_t(c.word >> 8)})));
  EXPECT_TRUE(image_.IsTrueColor());
  EXPECT_EQ(PixelAt(image_, 0, 0), c.expected);
}

// Blue is in bits 0 to 4, green in 5 to 9 and red in 10 to 14, while the expected quads list blue,
// green, red and a zero. Level 31 becomes 255, and level 1 becomes 1 x 255 / 31 = 8.2, cut to 8.
// Bit 15 must leave no trace in the result.
INSTANTIATE_TEST_SUITE_P(
    Pixels, TgaWords,
    testing::Values(WordCase{"White15", 15, 0x7FFF, {255, 255, 255, 0}},
                    WordCase{"White16", 16, 0x7FFF, {255, 255, 255, 0}},
                    WordCase{"Blue16", 16, 0x001F, {255, 0, 0, 0}},
                    WordCase{"TopBitIgnored", 16, 0x8000 | (1 << 10), {0, 0, 8, 0}},
                    WordCase{"GreenLevel1", 16, 1 << 5, {0, 8, 0, 0}}),
    [](const testing::TestParamInfo<WordCase>& info) { return info.param.name; });

// A 3 x 3 true-colour picture whose pixel (x, y from the top) is (x, y, 7).
std::vector<uint8_t> Bgr(int x, int y) { return {uint8_t(x), uint8_t(y), 7}; }

// Writes the rows in file order. With the bottom row first, file row 0 holds y = 2, so both orders
// describe the same picture.
std::vector<uint8_t> PlainRows(bool topDown, int depth) {
  std::vector<uint8_t> out;
  for (int r = 0; r < 3; ++r) {
    int y = topDown ? r : 2 - r;
    for (int x = 0; x < 3; ++x) {
      out = Concat(out, Bgr(x, y));
      // The fourth byte is not zero, so it would show up if it were taken for part of a colour.
      if (depth == 32) out.push_back(0xAB);
    }
  }
  return out;
}

TEST_F(TgaReaderTest, BottomUpAndTopDownGiveTheSamePicture) {
  TgaSpec spec;
  spec.width = spec.height = 3;
  ASSERT_TRUE(Load(Concat(Header(spec), PlainRows(false, 24))));
  DIBImage topDown;
  // This descriptor bit says that the first row in the file is the top one.
  spec.descriptor = 0x20;
  ASSERT_TRUE(LoadInto(topDown, Concat(Header(spec), PlainRows(true, 24))));
  EXPECT_TRUE(SamePixels(image_, topDown));
  // Two pictures that were both upside down would still match each other, so one pixel is also
  // checked by value; x and y differ here to catch a flip or a swap.
  EXPECT_EQ(PixelAt(image_, 2, 1), (RgbQuad{2, 1, 7, 0}));
}

TEST_F(TgaReaderTest, ThirtyTwoBitDropsTheFourthByte) {
  TgaSpec spec;
  spec.width = spec.height = 3;
  spec.depth = 32;
  ASSERT_TRUE(Load(Concat(Header(spec), PlainRows(false, 32))));
  EXPECT_TRUE(image_.IsTrueColor());
  EXPECT_EQ(PixelAt(image_, 1, 2), (RgbQuad{1, 2, 7, 0}));
}

TEST_F(TgaReaderTest, RunLengthPacketsAcrossRowEndsMatchThePlainTwin) {
  // Rows bottom-up: (0,2) (1,2) (2,2) / (0,1) ... ; a packet stream that ignores row ends.
  std::vector<uint8_t> rle = {0x83};                 // run of 4: bottom row + next row's first
  rle = Concat(rle, {9, 9, 9});
  rle = Concat(rle, {0x01});                         // 2 literals, ending the middle row
  rle = Concat(rle, Concat({1, 2, 3}, {4, 5, 6}));
  rle = Concat(rle, {0x82, 8, 8, 8});                // run of 3: the whole top row
  std::vector<uint8_t> plain = {9, 9, 9, 9, 9, 9, 9, 9, 9,  // bottom row
                                9, 9, 9, 1, 2, 3, 4, 5, 6,  // middle row
                                8, 8, 8, 8, 8, 8, 8, 8, 8}; // top row
  TgaSpec spec;
  spec.width = spec.height = 3;
  // The plain twin stays in image_ while the packed file goes to a second picture.
  ASSERT_TRUE(Load(Concat(Header(spec), plain)));
  DIBImage fromRle;
  spec.imageType = 10;
  ASSERT_TRUE(LoadInto(fromRle, Concat(Header(spec), rle)));
  EXPECT_TRUE(SamePixels(fromRle, image_));
  // This is the first literal after the run that crossed a row end: three of its four pixels fill
  // the bottom row and the fourth is (0, 1).
  EXPECT_EQ(PixelAt(fromRle, 1, 1), (RgbQuad{1, 2, 3, 0}));
}

TEST_F(TgaReaderTest, IdFieldIsSkipped) {
  TgaSpec spec;
  spec.idLength = 5;
  // The picture takes three bytes, so a reader that did not skip the ID would return the letters
  // h, e, l as its pixel.
  ASSERT_TRUE(Load(Concat(Header(spec), {'h', 'e', 'l', 'l', 'o', 30, 20, 10})));
  EXPECT_EQ(PixelAt(image_, 0, 0), (RgbQuad{30, 20, 10, 0}));
}

TEST_F(TgaReaderTest, ColourMappedFileKeepsItsMap) {
  TgaSpec spec;
  spec.mapType = 1;
  spec.imageType = 1;
  spec.mapLength = 3;
  spec.mapEntryBits = 24;
  spec.width = 3;
  spec.depth = 8;
  std::vector<uint8_t> map = {1, 2, 3, 4, 5, 6, 7, 8, 9};  // blue, green, red per entry
  // The three pixels are the indexes 2, 0, 1; index 2 selects the third entry, bytes 7, 8, 9.
  ASSERT_TRUE(Load(Concat(Concat(Header(spec), map), {2, 0, 1})));
  // The colour count stays at the map's own length instead of growing to 256.
  EXPECT_EQ(image_.GetColorCount(), 3);
  EXPECT_EQ(IndexAt(image_, 0, 0), 2);
  EXPECT_EQ(PixelAt(image_, 0, 0), (RgbQuad{7, 8, 9, 0}));
}

TEST_F(TgaReaderTest, GrayValueBecomesBlueGreenAndRed) {
  TgaSpec spec;
  spec.imageType = 11;
  spec.width = 4;
  spec.depth = 8;
  // A run of two 77s and two literals, 0 and 255, make up the four pixels.
  ASSERT_TRUE(Load(Concat(Header(spec), {0x81, 77, 0x01, 0, 255})));
  EXPECT_TRUE(image_.IsTrueColor());
  EXPECT_EQ(PixelAt(image_, 1, 0), (RgbQuad{77, 77, 77, 0}));
  EXPECT_EQ(PixelAt(image_, 3, 0), (RgbQuad{255, 255, 255, 0}));
}

// A file cut short keeps its filled rows but is a partial read, not a complete picture.
TEST_F(TgaReaderTest, PlainFileCutShortReadsAs255AndIsReportedPartial) {
  TgaSpec spec;
  spec.width = 2;
  spec.height = 2;
  // The picture needs 12 bytes and gets 4: the first pixel of the bottom row is whole, the second
  // has just its blue byte, and everything after that reads as 255. Load returns false although
  // the picture is kept.
  EXPECT_FALSE(Load(Concat(Header(spec), {1, 2, 3, 4})));
  EXPECT_EQ(PixelAt(image_, 0, 1), (RgbQuad{1, 2, 3, 0}));
  EXPECT_EQ(PixelAt(image_, 1, 1), (RgbQuad{4, 255, 255, 0}));
  EXPECT_EQ(PixelAt(image_, 1, 0), (RgbQuad{255, 255, 255, 0}));
  EXPECT_EQ(host_.messages, std::vector<std::string>{"Premature EOF in Targa file"});
}

struct FatalCase {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* text;
};

class TgaFatal : public TgaReaderTest, public testing::WithParamInterface<FatalCase> {};

// Comparing the whole list also fails the test if a second message follows the first.
TEST_P(TgaFatal, ShowsItsText) {
  EXPECT_FALSE(Load(GetParam().bytes));
  EXPECT_EQ(host_.messages, std::vector<std::string>{GetParam().text});
}

// An 8-bit colour-mapped header; the map entries themselves are left for the caller to append.
TgaSpec Mapped(int length, int entryBits, int first = 0) {
  TgaSpec s;
  s.mapType = 1;
  s.imageType = 1;
  s.mapLength = length;
  s.mapEntryBits = entryBits;
  s.mapFirst = first;
  s.depth = 8;
  return s;
}

TgaSpec WithType(int type, int depth) {
  TgaSpec s;
  s.imageType = type;
  s.depth = depth;
  return s;
}

TgaSpec WithId(int idLength) {
  TgaSpec s;
  s.idLength = idLength;
  return s;
}

TgaSpec WithSize(int width, int height) {
  TgaSpec s;
  s.width = width;
  s.height = height;
  return s;
}

// Many of these files stop right after the header, so the refusal must come from the header fields
// and not from missing data, which has a different text. MapCutShort passes the header checks and
// then finds 4 of the 12 bytes its four entries need.
INSTANTIATE_TEST_SUITE_P(
    Files, TgaFatal,
    testing::Values(
        FatalCase{"ShortHeader", {0, 0, 2, 0, 0, 0, 0, 0, 0, 0}, "Unexpected end of file"},
        FatalCase{"TypeFour", Header(WithType(4, 24)), "Invalid or unsupported Targa file"},
        FatalCase{"TrueColourAt8Bits", Header(WithType(2, 8)),
                  "Invalid or unsupported Targa file"},
        FatalCase{"MapOf257Entries", Header(Mapped(257, 24)), "Colormap too large"},
        FatalCase{"MapStartingAt1", Header(Mapped(4, 24, 1)), "Colormap too large"},
        FatalCase{"SixteenBitMapEntries", Header(Mapped(4, 16)),
                  "Unsupported Targa colormap format"},
        FatalCase{"MapCutShort", Concat(Header(Mapped(4, 24)), {1, 2, 3, 4}),
                  "Premature EOF in Targa file"},
        FatalCase{"IdLongerThanTheFile", Concat(Header(WithId(10)), {1, 2}),
                  "Premature EOF in Targa file"},
        FatalCase{"NoPacketHeader", Header(WithType(10, 24)), "Premature EOF in Targa file"},
        // A picture of no pixels is refused by the format's own text, not as a lack of memory.
        FatalCase{"ZeroWidth", Concat(Header(WithSize(0, 2)), {1, 2, 3}),
                  "Invalid or unsupported Targa file"},
        FatalCase{"ZeroHeight", Concat(Header(WithSize(2, 0)), {1, 2, 3}),
                  "Invalid or unsupported Targa file"}),
    [](const testing::TestParamInfo<FatalCase>& info) { return info.param.name; });

TEST_F(TgaReaderTest, RunLengthFileCutShortKeepsTheRowsRead) {
  TgaSpec spec;
  spec.imageType = 10;
  spec.width = 2;
  spec.height = 3;
  // One run of 2 pixels: the bottom row; then the file ends where a header is due.
  EXPECT_FALSE(Load(Concat(Header(spec), {0x81, 5, 6, 7})));
  ASSERT_EQ(image_.Height(), 3);
  EXPECT_EQ(PixelAt(image_, 1, 2), (RgbQuad{5, 6, 7, 0}));
  // Rows the packets never reached stay 0, unlike the plain file above, whose missing bytes read
  // as 255.
  EXPECT_EQ(PixelAt(image_, 1, 0), (RgbQuad{0, 0, 0, 0}));
}

TEST_F(TgaReaderTest, ReportsProgressOncePerRow) {
  TgaSpec spec;
  spec.height = 4;
  ASSERT_TRUE(Load(Concat(Header(spec), std::vector<uint8_t>(12, 1))));
  // Each value is the row number x 100 / 4, starting at 0, so 100 is not reported.
  EXPECT_EQ(host_.progress, (std::vector<int>{0, 25, 50, 75}));
}

TEST_F(TgaReaderTest, TwoPassQuantizingReportsBothPassesAndLimitsTheColours) {
  TheSettings().needQuantizeRead = 1;
  TheSettings().nColorsCreatePal = 8;
  TgaSpec spec;
  spec.imageType = 10;
  spec.width = 4;
  spec.height = 2;
  // Runs that end exactly at the last pixel, so the second pass starts cleanly.
  std::vector<uint8_t> rle = {0x83, 0, 0, 255, 0x03, 0, 255, 0, 255, 0, 0, 9, 9, 9, 200, 200, 200};
  // The bottom row is a run of four red pixels; the top row holds the literals green, blue, dark
  // gray and light gray. That is five colours, within the limit of 8.
  ASSERT_TRUE(Load(Concat(Header(spec), rle)));
  EXPECT_FALSE(image_.IsTrueColor());
  EXPECT_LE(image_.GetColorCount(), 8);
  // Two passes over two rows make four steps: 0 and 25 belong to the first pass, 50 and 75 to the
  // second.
  EXPECT_EQ(host_.progress, (std::vector<int>{0, 25, 50, 75}));
  // Quantizing may shift a colour a little, so these checks allow a margin instead of asking for
  // exact values.
  EXPECT_GE(PixelAt(image_, 0, 1).red, 240);
  EXPECT_LE(PixelAt(image_, 0, 1).blue, 15);
  EXPECT_GE(PixelAt(image_, 1, 0).blue, 240);
}

TEST_F(TgaReaderTest, FixedColoursMapTrueColourPixels) {
  TheSettings().needQuantizeRead = 1;
  TheSettings().useSysPalette = 1;
  TgaSpec spec;
  spec.width = 2;
  ASSERT_TRUE(Load(Concat(Header(spec), {250, 0, 0, 0, 250, 0})));
  EXPECT_EQ(image_.GetColorCount(), 16);
  // 250 is not a level of the fixed colours, so the pixel moves to the nearest one, pure blue at
  // 255.
  EXPECT_EQ(PixelAt(image_, 0, 0), (RgbQuad{255, 0, 0, 0}));
  EXPECT_EQ(PixelAt(image_, 1, 0), (RgbQuad{0, 255, 0, 0}));
}

TEST_F(TgaReaderTest, QuietReaderFitsAGoodFileAndLeavesNothingOfABadOne) {
  TgaSpec spec;
  spec.width = 20;
  spec.height = 10;
  // 20 x 10 pixels of 3 bytes are exactly 600 bytes, so the file is complete.
  WriteBytes(path_, Concat(Header(spec), std::vector<uint8_t>(600, 40)));
  FILE* stream = std::fopen(path_.c_str(), "rb");
  EXPECT_TRUE(TgaReadQuiet(image_, stream, 10, 10));
  // The caller opened the stream and closes it; the quiet reader must leave it open.
  std::fclose(stream);
  EXPECT_EQ(image_.Width(), 10);
  // The 10 x 10 box is a limit and the proportions are kept: halving 20 x 10 gives 10 x 5.
  EXPECT_EQ(image_.Height(), 5);

  spec.imageType = 10;
  // One run of six pixels does not even fill the first row of 20, so the next packet header is
  // missing.
  WriteBytes(path_, Concat(Header(spec), {0x85, 1, 2, 3}));
  stream = std::fopen(path_.c_str(), "rb");
  DIBImage bad;
  EXPECT_FALSE(TgaReadQuiet(bad, stream, 10, 10));
  std::fclose(stream);
  // TgaRead keeps the rows it got from a file cut short; the quiet reader must drop them.
  EXPECT_FALSE(bad.HasPicture());
  // Nothing has cleared the host since the start, so these two checks cover the good read as well
  // as the bad one.
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_TRUE(host_.progress.empty());
}

}  // namespace
