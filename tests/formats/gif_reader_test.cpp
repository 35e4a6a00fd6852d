// The GIF reader: row order, colour tables, extensions, the fatal errors and warnings with
// their texts and questions, progress and cancel, partial pictures, the quiet reader and the
// mapping to the fixed 16 colours.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "colour/quantizer.h"
#include "formats/gif_codec.h"
#include "formats/lzw_encoder.h"
#include "gif_tga_test_util.h"
#include "support/recording_host.h"

namespace {

using namespace codec_test;

// Keeps the LZW encoder's output in memory in the layout a GIF file uses, each sub-block as its
// length byte followed by its data. MakeGif wraps these bytes in the header, tables and image
// descriptor of a GifSpec, and the fixture's Load writes the result to a scratch file and runs
// GifRead on it. The tests then look at the picture and at what the recording host was told or
// asked. Malformed files that MakeGif cannot express are spelled out byte by byte from Header2x1
// and kDescriptor2x1.
struct BlockCollector : LzwOutput {
  std::vector<uint8_t> bytes;
  void WriteSubBlock(const uint8_t* data, int length) override {
    bytes.push_back(uint8_t(length));
    bytes.insert(bytes.end(), data, data + length);
  }
};

// What a test GIF holds; the image data is LZW-encoded from `pixels` (in stream order).
struct GifSpec {
  std::string version = "89a";
  // Width and height serve for both the logical screen and the image, which MakeGif places at (0,
  // 0).
  int width = 1;
  int height = 1;
  std::vector<uint8_t> globalRgb;  // red, green, blue triples; empty: no global table
  std::vector<uint8_t> localRgb;
  bool interlaced = false;
  std::vector<uint8_t> beforeImage;  // extension blocks or stray bytes
  // Should hold width * height entries; MakeGif encodes whatever is here without checking the
  // count.
  std::vector<uint8_t> pixels;
  // Each pixel must be below 1 << codeSize, so the default 2 allows indices 0 to 3. It is set
  // apart from the table size: a test using Ramp16 with higher indices has to raise it to 4.
  int codeSize = 2;
};

// Low byte first, as GIF stores its words: 300 becomes 0x2C, 0x01. Values above 65535 lose their
// upper bits.
void PutWord(std::vector<uint8_t>& out, int v) {
  out.push_back(uint8_t(v & 0xFF));
  out.push_back(uint8_t(v >> 8));
}

// Table-size bits of a flags byte for a table of `bytes` / 3 entries (a power of two).
uint8_t SizeBits(const std::vector<uint8_t>& rgb) {
  // The field means 2 << bits entries: 2 entries give 0, 4 give 1 and 16 give 3. An empty table
  // would also give 0, the same as two entries, so callers test for empty first.
  int entries = int(rgb.size() / 3), bits = 0;
  while ((2 << bits) < entries) ++bits;
  return uint8_t(bits);
}

std::vector<uint8_t> MakeGif(const GifSpec& spec) {
  std::vector<uint8_t> out = {'G', 'I', 'F'};
  out.insert(out.end(), spec.version.begin(), spec.version.end());
  PutWord(out, spec.width);
  PutWord(out, spec.height);
  // Bit 7 announces a global table and the low three bits give its size, so sixteen colours make
  // 0x83.
  out.push_back(spec.globalRgb.empty() ? 0 : uint8_t(0x80 | SizeBits(spec.globalRgb)));
  out.push_back(0);  // background index
  out.push_back(0);  // aspect
  out.insert(out.end(), spec.globalRgb.begin(), spec.globalRgb.end());
  // Goes between the global table and the image separator, where a reader expects the start of a
  // block; that is why both extensions and stray bytes can be tried here.
  out.insert(out.end(), spec.beforeImage.begin(), spec.beforeImage.end());
  out.push_back(',');
  PutWord(out, 0);
  PutWord(out, 0);
  PutWord(out, spec.width);
  PutWord(out, spec.height);
  uint8_t flags = spec.interlaced ? 0x40 : 0;
  if (!spec.localRgb.empty()) flags |= uint8_t(0x80 | SizeBits(spec.localRgb));
  out.push_back(flags);
  out.insert(out.end(), spec.localRgb.begin(), spec.localRgb.end());
  out.push_back(uint8_t(spec.codeSize));
  // The tables and the collector are declared before the encoder that works on them, so they
  // outlive it.
  auto tables = std::make_unique<LzwEncodeTables>();
  BlockCollector blocks;
  LzwEncoder encoder(*tables, blocks, spec.codeSize);
  encoder.Encode(spec.pixels.data(), int(spec.pixels.size()));
  // Has to come before the blocks are copied, as the encoder may still hold codes it has not
  // handed out.
  encoder.Finish();
  out.insert(out.end(), blocks.bytes.begin(), blocks.bytes.end());
  // A sub-block of length zero ends the image data; the ';' after it is the file's trailer.
  out.push_back(0);
  out.push_back(';');
  return out;
}

// Sixteen distinct colours: entry i is (16 i, 255 - 16 i, i).
std::vector<uint8_t> Ramp16() {
  std::vector<uint8_t> rgb;
  for (int i = 0; i < 16; ++i)
    rgb.insert(rgb.end(), {uint8_t(16 * i), uint8_t(255 - 16 * i), uint8_t(i)});
  return rgb;
}

class GifReaderTest : public testing::Test {
 protected:
  // Returns the reader's own result. image_ is left as the reader made it, even after a failure,
  // so tests can examine partial pictures.
  bool Load(const std::vector<uint8_t>& bytes) {
    WriteBytes(path_, bytes);
    return ReadFile(image_, path_, GifRead);
  }
  bool Load(const GifSpec& spec) { return Load(MakeGif(spec)); }

  SettingsScope settings_;
  RecordingHost host_;
  ScratchDir dir_;
  // Uses dir_, so it must stay declared after it.
  std::string path_ = dir_.File("test.gif");
  DIBImage image_;
};

TEST_F(GifReaderTest, InterlacedTenRowsLandInPassOrder) {
  GifSpec spec;
  spec.width = 2;
  spec.height = 10;
  spec.interlaced = true;
  spec.codeSize = 4;
  spec.globalRgb = Ramp16();
  // Both pixels of a row carry the row's number in stream order, so the index found on a picture
  // row tells which decoded row landed there.
  for (int i = 0; i < 10; ++i) spec.pixels.insert(spec.pixels.end(), {uint8_t(i), uint8_t(i)});
  ASSERT_TRUE(Load(spec));
  // The four passes for height 10: every 8th row from 0 (0, 8), every 8th from 4 (4), every 4th
  // from 2 (2, 6), every 2nd from 1 (1, 3, 5, 7, 9).
  const int rowOfDecoded[10] = {0, 8, 4, 2, 6, 1, 3, 5, 7, 9};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(IndexAt(image_, 1, rowOfDecoded[i]), i) << "row " << i;
}

TEST_F(GifReaderTest, PlainRowsRunFromTheTopWithTheFileColours) {
  GifSpec spec;
  spec.width = 3;
  spec.height = 2;
  spec.globalRgb = {10, 20, 30, 40, 50, 60, 70, 80, 90, 1, 2, 3};
  spec.pixels = {0, 1, 2, 3, 2, 1};
  ASSERT_TRUE(Load(spec));
  EXPECT_EQ(image_.GetColorCount(), 4);
  EXPECT_EQ(IndexAt(image_, 0, 0), 0);
  EXPECT_EQ(IndexAt(image_, 0, 1), 3);
  // Index 1 is red 40, green 50, blue 60 in the file; RgbQuad lists blue first.
  EXPECT_EQ(PixelAt(image_, 1, 0), (RgbQuad{60, 50, 40, 0}));
  EXPECT_EQ(image_.GetNaturalWidth(), 3);
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(GifReaderTest, LocalTableReplacesTheGlobalOne) {
  GifSpec spec;
  spec.globalRgb = {1, 1, 1, 2, 2, 2};
  spec.localRgb = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0};
  spec.pixels = {1};
  ASSERT_TRUE(Load(spec));
  EXPECT_EQ(image_.GetColorCount(), 4);
  // Index 1 is (6, 5, 4) in the local table but (2, 2, 2) in the global one, so the colour shows
  // which table was used.
  EXPECT_EQ(PixelAt(image_, 0, 0), (RgbQuad{4, 5, 6, 0}));
}

TEST_F(GifReaderTest, CommentExtensionBeforeTheImageIsSkipped) {
  GifSpec spec;
  spec.globalRgb = {0, 0, 0, 255, 255, 255};
  // Introducer, comment label, one sub-block of 5 bytes, then the zero-length block that ends the
  // extension.
  spec.beforeImage = {'!', 0xFE, 5, 'h', 'e', 'l', 'l', 'o', 0};
  spec.pixels = {1};
  ASSERT_TRUE(Load(spec));
  EXPECT_EQ(PixelAt(image_, 0, 0), (RgbQuad{255, 255, 255, 0}));
  EXPECT_TRUE(host_.questions.empty());
}

// Files that end in a fatal error, with the text shown.
struct FatalCase {
  // Becomes the test's name suffix, so it must be unique and made of letters and digits.
  const char* name;
  std::vector<uint8_t> bytes;
  const char* text;
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class GifFatal : public GifReaderTest, public testing::WithParamInterface<FatalCase> {};

TEST_P(GifFatal, ShowsItsText) {
  EXPECT_FALSE(Load(GetParam().bytes));
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_EQ(host_.messages[0], GetParam().text);
  EXPECT_TRUE(host_.questions.empty());
}

// 2 x 1 image, no tables: "GIF89a", screen 2 x 1, flags 0, then the blocks given.
std::vector<uint8_t> Header2x1(std::vector<uint8_t> rest) {
  std::vector<uint8_t> out = {'G', 'I', 'F', '8', '9', 'a',  // signature
                              2, 0, 1, 0,                    // screen 2 x 1
                              0x00, 0, 0};                   // no global table
  out.insert(out.end(), rest.begin(), rest.end());
  return out;
}

const std::vector<uint8_t> kDescriptor2x1 = {',', 0, 0, 0, 0,  // left, top
                                             2, 0, 1, 0,       // 2 x 1
                                             0x00};            // no local table

// Takes `a` by value, so the shared kDescriptor2x1 is not changed by appending to it.
std::vector<uint8_t> Concat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The bytes 0x84, 0x51 are valid data for code size 2, so the code-size and empty-image cases can
// fail only by the one field they alter. Reaching the trailer without an image gives "Too few
// images", while running out of bytes before it gives "Premature EOF". In DataBlockCutShort the
// sub-block announces 200 bytes and one follows.
INSTANTIATE_TEST_SUITE_P(
    Files, GifFatal,
    testing::Values(
        FatalCase{"NotGif", {'G', 'I', 'X', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, "Not a GIF file"},
        FatalCase{"ShortSignature", {'G', 'I', 'F', '8'}, "Not a GIF file"},
        FatalCase{"ShortScreen", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1}, "Short file"},
        FatalCase{"ExtensionsOnly",
                  Header2x1({'!', 0xFE, 2, 'h', 'i', 0,  // comment
                             '!', 0xF9, 4, 0, 0, 0, 0, 0,  // graphic control
                             ';'}),
                  "Too few images in GIF file"},
        FatalCase{"NoTrailerNoImage", Header2x1({'!', 0xFE, 0}), "Premature EOF in GIF file"},
        FatalCase{"ShortDescriptor", Header2x1({',', 0, 0, 0}), "Premature EOF in GIF file"},
        FatalCase{"ZeroLengthData", Header2x1(Concat(kDescriptor2x1, {2, 0, ';'})),
                  "Premature EOF in GIF file"},
        FatalCase{"CodeSize1", Header2x1(Concat(kDescriptor2x1, {1, 2, 0x84, 0x51, 0, ';'})),
                  "Bogus codesize 1"},
        FatalCase{"CodeSize12", Header2x1(Concat(kDescriptor2x1, {12, 2, 0x84, 0x51, 0, ';'})),
                  "Bogus codesize 12"},
        FatalCase{"DataBlockCutShort", Header2x1(Concat(kDescriptor2x1, {2, 200, 0x84})),
                  "Premature EOF in GIF file"},
        // An image of no pixels is refused by its own text, not as a lack of memory.
        FatalCase{"ZeroWidthImage",
                  Header2x1({',', 0, 0, 0, 0, 0, 0, 1, 0, 0x00, 2, 2, 0x84, 0x51, 0, ';'}),
                  "Empty GIF image"},
        FatalCase{"ZeroHeightImage",
                  Header2x1({',', 0, 0, 0, 0, 2, 0, 0, 0, 0x00, 2, 2, 0x84, 0x51, 0, ';'}),
                  "Empty GIF image"}),
    [](const testing::TestParamInfo<FatalCase>& info) { return info.param.name; });

TEST_F(GifReaderTest, UnknownVersionAsksAndGoesOnWithOk) {
  GifSpec spec;
  spec.version = "88a";
  spec.globalRgb = {0, 0, 0, 1, 2, 3};
  spec.pixels = {1};
  // No answer is queued; the test relies on the host taking that as consent.
  ASSERT_TRUE(Load(spec));
  ASSERT_EQ(host_.questions.size(), 1u);
  EXPECT_EQ(host_.questions[0],
            "Unexpected GIF version number '88a'\n\nDo you want to continue ?");
}

TEST_F(GifReaderTest, CancelOnAWarningEndsTheLoadWithoutAnotherMessage) {
  GifSpec spec;
  // A stray 'x' (0x78) where a block should start, which raises a question rather than a fatal
  // error.
  spec.beforeImage = {'x'};
  spec.globalRgb = {0, 0, 0, 1, 2, 3};
  spec.pixels = {1};
  host_.answers = {false};
  EXPECT_FALSE(Load(spec));
  ASSERT_EQ(host_.questions.size(), 1u);
  EXPECT_EQ(host_.questions[0], "Bogus input char 0x78, ignoring\n\nDo you want to continue ?");
  EXPECT_TRUE(host_.messages.empty());
}

TEST_F(GifReaderTest, CodeAboveTheNextFreeCodeIsAWarning) {
  // Clear, 1, then code 7 while 6 is the next free code, then end (see the LZW tests).
  std::vector<uint8_t> file =
      Header2x1(Concat(kDescriptor2x1, {2,                 // minimum code size
                                        2, 0xCC, 0x0B, 0,  // the codes
                                        ';'}));
  // Read as 3-bit codes from the low bit up, 0xCC, 0x0B gives 4 (clear), 1, 7, 5 (end). Code 6
  // would still be legal, being the next free one; 7 is not. After consent the load counts as a
  // success.
  host_.answers = {true};
  EXPECT_TRUE(Load(file));
  ASSERT_EQ(host_.questions.size(), 1u);
  EXPECT_EQ(host_.questions[0], "Corrupt data in GIF file\n\nDo you want to continue ?");
}

TEST_F(GifReaderTest, TruncatedDataKeepsTheRowsDecodedSoFar) {
  GifSpec spec;
  spec.width = 40;
  spec.height = 40;
  spec.globalRgb = Ramp16();
  spec.codeSize = 4;
  // Noise, so that the data spans several sub-blocks and the cut falls after whole ones.
  std::mt19937 random(1);
  // Values run from 1 to 15 and leave out 0, so a zero in the picture can only be a pixel that was
  // never decoded. The fixed seed gives the same file on each run.
  for (int i = 0; i < 1600; ++i) spec.pixels.push_back(uint8_t(1 + random() % 15));
  std::vector<uint8_t> bytes = MakeGif(spec);
  bytes.resize(bytes.size() / 2);
  EXPECT_FALSE(Load(bytes));
  EXPECT_EQ(host_.messages, std::vector<std::string>{"Premature EOF in GIF file"});
  ASSERT_EQ(image_.Width(), 40) << "the picture stays";
  EXPECT_EQ(IndexAt(image_, 5, 0), spec.pixels[5]);
  EXPECT_EQ(IndexAt(image_, 39, 39), 0) << "rows not reached stay zero";
}

TEST_F(GifReaderTest, ReportsProgressEvery32RowsAndPumpsOnTheOthers) {
  GifSpec spec;
  spec.width = 1;
  spec.height = 70;
  spec.globalRgb = {0, 0, 0, 9, 9, 9};
  spec.pixels.assign(70, 1);
  ASSERT_TRUE(Load(spec));
  // Rows 0, 32 and 64 of 70 report 100 * row / 70, rounded down: 0, 45, 91. The other 67 rows
  // account for the pumps expected below.
  EXPECT_EQ(host_.progress, (std::vector<int>{0, 45, 91}));
  EXPECT_GE(host_.pumps, 67);
}

TEST_F(GifReaderTest, CancelKeepsThePartialPicture) {
  GifSpec spec;
  spec.width = 1;
  spec.height = 70;
  spec.globalRgb = {0, 0, 0, 9, 9, 9};
  spec.pixels.assign(70, 1);
  // Cancels well before row 69, so that row keeps its initial 0 although each pixel in the file is
  // 1.
  host_.cancelAfterPumps = 10;
  EXPECT_FALSE(Load(spec));
  ASSERT_EQ(image_.Height(), 70);
  EXPECT_EQ(IndexAt(image_, 0, 0), 1);
  EXPECT_EQ(IndexAt(image_, 0, 69), 0);
  EXPECT_EQ(image_.GetIoMode(), IoMode::Idle);
}

TEST_F(GifReaderTest, QuietReaderAsksNothingAndFitsTheBox) {
  GifSpec spec;
  spec.version = "90z";
  spec.width = 40;
  spec.height = 20;
  spec.globalRgb = {0, 0, 0, 9, 9, 9};
  spec.pixels.assign(800, 1);
  WriteBytes(path_, MakeGif(spec));
  FILE* stream = std::fopen(path_.c_str(), "rb");
  ASSERT_NE(stream, nullptr);
  // Called directly on an open stream, without ReadFile's file name and session; the stream
  // remains the caller's to close. The version "90z" would make GifRead ask.
  EXPECT_TRUE(GifReadQuiet(image_, stream, 10, 10));
  std::fclose(stream);
  EXPECT_TRUE(host_.questions.empty());
  EXPECT_TRUE(host_.progress.empty());
  EXPECT_EQ(image_.Width(), 10);
  // 40 x 20 is scaled by the tighter ratio, 10 / 40, which gives 10 x 5 and keeps the proportions.
  EXPECT_EQ(image_.Height(), 5);
}

TEST_F(GifReaderTest, QuietReaderKeepsAPartialPictureUnfitted) {
  GifSpec spec;
  spec.width = 40;
  spec.height = 40;
  spec.globalRgb = Ramp16();
  spec.codeSize = 4;
  for (int i = 0; i < 1600; ++i) spec.pixels.push_back(uint8_t(i % 16));
  std::vector<uint8_t> bytes = MakeGif(spec);
  bytes.resize(bytes.size() / 2);
  WriteBytes(path_, bytes);
  FILE* stream = std::fopen(path_.c_str(), "rb");
  EXPECT_FALSE(GifReadQuiet(image_, stream, 10, 10));
  std::fclose(stream);
  EXPECT_TRUE(host_.messages.empty());
  // Still the file's width, not the box's 10: a picture cut short is kept at full size, and the
  // failure shows only in the return value.
  EXPECT_EQ(image_.Width(), 40);
}

TEST_F(GifReaderTest, BothOptionsMapToTheSixteenFixedColours) {
  // The fixture's settings_ has set both options to 0 and restores the saved settings after the
  // test, so these changes do not leak into others.
  TheSettings().needQuantizeRead = 1;
  TheSettings().useSysPalette = 1;
  GifSpec spec;
  spec.width = 2;
  spec.globalRgb = {250, 2, 3, 0, 0, 250};  // near red, near blue
  spec.pixels = {0, 1};
  ASSERT_TRUE(Load(spec));
  // The file's two-entry table gives way to all 16 fixed colours, and (250, 2, 3) moves to pure
  // red, (0, 0, 250) to pure blue.
  EXPECT_EQ(image_.GetColorCount(), 16);
  EXPECT_EQ(PixelAt(image_, 0, 0), (RgbQuad{0, 0, 255, 0}));
  EXPECT_EQ(PixelAt(image_, 1, 0), (RgbQuad{255, 0, 0, 0}));
}

TEST_F(GifReaderTest, OnlyOneOptionKeepsTheFileColours) {
  // useSysPalette stays 0 from the fixture, so the two file colours must come through unaltered.
  TheSettings().needQuantizeRead = 1;
  GifSpec spec;
  spec.globalRgb = {250, 2, 3, 0, 0, 250};
  spec.pixels = {0};
  ASSERT_TRUE(Load(spec));
  EXPECT_EQ(image_.GetColorCount(), 2);
  EXPECT_EQ(PixelAt(image_, 0, 0), (RgbQuad{3, 2, 250, 0}));
}

}  // namespace
