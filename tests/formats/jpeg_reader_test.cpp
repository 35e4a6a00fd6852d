// The JPEG reader: libjpeg-turbo's own pixels for each option of the two decompression sets,
// the fixed 16 colours, grayscale pictures, captions, progress and cancel, the truncated file's
// question, and bad input ending with the library's own message.
#include <gtest/gtest.h>

#include <algorithm>

#include "colour/quantizer.h"
#include "jpeg_test_util.h"
#include "support/picture_match.h"
#include "support/reference_png.h"

namespace {

using namespace jpeg_test;

// ---- Pixels equal djpeg's for the same options ----

struct ReferenceCase {
  const char* name;
  const char* file;
  const char* reference;  // djpeg output beside the fixture
  // Applied to TheSettings() just before the load, on top of the defaults.
  void (*configure)(Settings&);
  // 24 for true colour, which includes grayscale results, and 8 for palette pictures.
  int bitCount;  // of the loaded picture
};

void NoChange(Settings&) {}
// Sets by hand in the Normal set what PreviewHalf gets mostly from defaults; both cases are
// compared with the same reference file.
void NormalHalfFast(Settings& s) {
  s.jpegDenomNormal = 2;
  s.jpegFastUpNormal = 1;
  s.jpegDCTTypeNormal = 1;
}
void PreviewHalf(Settings& s) {
  s.jpegDecompressionSetup = 1;
  s.jpegDenomPreview = 2;  // the Preview set's defaults are fast upsampling and fast DCT
}
void LoadGray(Settings& s) { s.loadJpegGSNormal = 1; }
// Common start of the palette cases. It also turns dithering on, so a caller that wants another
// value has to set it after this call.
void Quantize(Settings& s, int colors) {
  s.needQuantizeRead = 1;
  s.nColorsCreatePal = colors;
  s.useDithering = 1;
}
void TwoPass256(Settings& s) { Quantize(s, 256); }
// Dithering stays on from Quantize; the two options added here change the method to a single pass
// with an ordered pattern, as the reference's name says.
void OnePassOrdered64(Settings& s) {
  Quantize(s, 64);
  s.jpegOption1PassNormal = 1;
  s.jpegOptionFastQuantNormal = 1;
}
void Undithered32(Settings& s) {
  Quantize(s, 32);
  // Must follow Quantize, which has just set this to 1.
  s.useDithering = 0;
}
// Asks for 256 colours on purpose: the fixed table has to win over the requested count and give
// 16.
void Fixed16(Settings& s) {
  Quantize(s, 256);
  s.useSysPalette = 1;
}

class JpegReference : public ::testing::TestWithParam<ReferenceCase> {
 protected:
  // No test puts a setting back by hand, so keeping one case's options out of the next rests on
  // this member.
  SettingsScope settings;
  CaptionHost host;
};

TEST_P(JpegReference, MatchesTheLibrarysDecode) {
  const ReferenceCase& c = GetParam();
  c.configure(TheSettings());
  DIBImage image;
  ASSERT_TRUE(image.LoadFile(JpegFixture(c.file)));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(image.Header().biBitCount, c.bitCount);
  EXPECT_EQ(image.GetFormatCode(), FormatCode::Jpeg);
  // The comparison is with djpeg's output for the same options, so a setting that fails to reach
  // the decoder shows up as different pixels even when size and depth are right.
  EXPECT_TRUE(SamePixels(image, ReadPnm(JpegFixture(c.reference))));
}

// Grayscale results are compared with one-component PGM files although the loaded picture has 24
// bits. The palette cases are compared by the colours their pixels show, since a PPM holds no
// table.
INSTANTIATE_TEST_SUITE_P(
    Options, JpegReference,
    ::testing::Values(
        ReferenceCase{"Default", "colour_64x48.jpg", "colour_64x48.default.ppm", NoChange, 24},
        ReferenceCase{"HalfScaleFastDctFastUpsampling", "colour_64x48.jpg",
                      "colour_64x48.half_fast.ppm", NormalHalfFast, 24},
        ReferenceCase{"PreviewSetActive", "colour_64x48.jpg", "colour_64x48.half_fast.ppm",
                      PreviewHalf, 24},
        ReferenceCase{"LoadGrayscale", "colour_64x48.jpg", "colour_64x48.gray.pgm", LoadGray, 24},
        ReferenceCase{"GrayscaleFile", "gray_64x48.jpg", "gray_64x48.default.pgm", NoChange, 24},
        ReferenceCase{"TwoPassFloydSteinberg256", "colour_64x48.jpg", "colour_64x48.colors256.ppm",
                      TwoPass256, 8},
        ReferenceCase{"OnePassOrdered64", "colour_64x48.jpg", "colour_64x48.onepass_ordered64.ppm",
                      OnePassOrdered64, 8},
        ReferenceCase{"Undithered32", "colour_64x48.jpg", "colour_64x48.nodither32.ppm",
                      Undithered32, 8},
        ReferenceCase{"FixedWindows16", "colour_64x48.jpg", "colour_64x48.windows16.ppm", Fixed16,
                      8}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Sizes, colour tables and grayscale ----

class JpegReader : public ::testing::Test {
 protected:
  SettingsScope settings;
  CaptionHost host;
};

TEST_F(JpegReader, PreviewSetWithDenominator8LoadsAnEighth) {
  TheSettings().jpegDecompressionSetup = 1;
  TheSettings().jpegDenomPreview = 8;
  DIBImage image;
  ASSERT_TRUE(image.LoadFile(JpegFixture("gradient_1600x1200.jpg")));
  // The library does the scaling while decoding: 1600 / 8 = 200 and 1200 / 8 = 150.
  EXPECT_EQ(image.Width(), 200);
  EXPECT_EQ(image.Height(), 150);
}

TEST_F(JpegReader, GrayscaleFileBecomesTrueColourWithEqualComponents) {
  DIBImage image;
  ASSERT_TRUE(image.LoadFile(JpegFixture("gray_64x48.jpg")));
  ASSERT_TRUE(image.IsTrueColor());
  ImageLock lock(image);
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      // Three bytes to a pixel, which holds only because the picture was asserted to be true
      // colour.
      const uint8_t* p = image.RowPtr(y) + 3 * x;
      ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]) << "column " << x << ", row " << y;
    }
}

// The library refuses to choose fewer than 8 colours ("Black & White" asks for 2): such a read
// is what our own quantizer makes of the true-colour picture.
struct FewColoursCase {
  const char* name;
  int colors;
  // An int because it goes straight into the useDithering setting; ConvertDepth gets it as a bool.
  int dither;
};

class JpegFewColours : public ::testing::TestWithParam<FewColoursCase> {
 protected:
  SettingsScope settings;
  CaptionHost host;
};

TEST_P(JpegFewColours, ReadInTrueColourAndReducedByOurQuantizer) {
  const FewColoursCase& c = GetParam();
  // The expected picture has to be loaded before the settings change. Loaded after Quantize, it
  // would itself come in reduced, and the test would compare the reader with itself.
  DIBImage expected;
  ASSERT_TRUE(expected.LoadFile(JpegFixture("colour_64x48.jpg")));
  ASSERT_TRUE(expected.ConvertDepth(c.colors, c.dither != 0, false));

  Quantize(TheSettings(), c.colors);
  // Replaces the 1 that Quantize has just stored, so the undithered case really runs without
  // dithering.
  TheSettings().useDithering = c.dither;
  DIBImage image;
  ASSERT_TRUE(image.LoadFile(JpegFixture("colour_64x48.jpg")));
  // front() is not reached on an empty list: gtest evaluates the streamed text only when the check
  // fails.
  EXPECT_TRUE(host.messages.empty()) << host.messages.front();
  ASSERT_EQ(image.GetColorCount(), c.colors);
  EXPECT_TRUE(PicturesMatch(image, expected));
}

// All three counts lie below the library's minimum of 8, with 7 as the last value that must take
// the detour through our quantizer.
INSTANTIATE_TEST_SUITE_P(Counts, JpegFewColours,
                         ::testing::Values(FewColoursCase{"BlackAndWhite", 2, 1},
                                           FewColoursCase{"FiveUndithered", 5, 0},
                                           FewColoursCase{"Seven", 7, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JpegReader, FixedColoursBecomeExactlyTheWindows16Table) {
  Fixed16(TheSettings());
  DIBImage image;
  ASSERT_TRUE(image.LoadFile(JpegFixture("colour_64x48.jpg")));
  // Asserted before the loop, so that the 16 lookups below stay inside the table.
  ASSERT_EQ(image.GetColorCount(), 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(image.ColorAt(i), Windows16Table[i]) << "entry " << i;
}

TEST_F(JpegReader, QuantizedGrayscaleOutputRepeatsTheGrayLevel) {
  // 16 is above the library's minimum, so its own quantizer can do the work. For grayscale output
  // its colour map has one component per entry, which must be copied to blue, green and red alike.
  Quantize(TheSettings(), 16);
  TheSettings().loadJpegGSNormal = 1;
  DIBImage image;
  ASSERT_TRUE(image.LoadFile(JpegFixture("colour_64x48.jpg")));
  ASSERT_FALSE(image.IsTrueColor());
  for (int i = 0; i < image.GetColorCount(); ++i) {
    RgbQuad q = image.ColorAt(i);
    EXPECT_TRUE(q.blue == q.green && q.green == q.red) << "entry " << i;
  }
}

// ---- Captions, progress, cancel ----

TEST_F(JpegReader, CaptionsFrameTheDecodeAndTheNormalTitleComesBack) {
  DIBImage image;
  ASSERT_TRUE(image.LoadFile(JpegFixture("gradient_1600x1200.jpg")));
  // The whole list is compared, so an extra caption or a changed order fails as well.
  EXPECT_EQ(host.captions,
            (std::vector<std::string>{"starting decompression...", "finishing decompression..."}));
  EXPECT_EQ(host.captionRestores, 1);
  // Reports come only in steps of more than 16 points.
  ASSERT_FALSE(host.progress.empty());
  for (size_t i = 1; i < host.progress.size(); ++i)
    EXPECT_GT(host.progress[i] - host.progress[i - 1], 16);
}

TEST_F(JpegReader, TwoPassQuantizingSpendsTheFirstHalfOnThePrescan) {
  TwoPass256(TheSettings());
  DIBImage image;
  ASSERT_TRUE(image.LoadFile(JpegFixture("gradient_1600x1200.jpg")));
  ASSERT_FALSE(host.progress.empty());
  // The percentage runs over both passes: halfway through the prescan counts as 25, halfway
  // through the output pass as 75. A first report below 50 and a last one of at least 50 show that
  // both passes were counted.
  EXPECT_LT(host.progress.front(), 50);
  EXPECT_GE(host.progress.back(), 50);
}

TEST_F(JpegReader, CancelEndsTheReadKeepingTheRowsSoFar) {
  host.cancelAfterPumps = 0;  // the first pump carries a confirmed cancel
  DIBImage image;
  // A cancelled load returns false yet leaves a picture behind, so callers can't take false to
  // mean that the image is empty.
  EXPECT_FALSE(image.LoadFile(JpegFixture("gradient_1600x1200.jpg")));
  EXPECT_EQ(host.pumps, 1);
  EXPECT_TRUE(host.messages.empty());
  // Title and I/O mode must be put back on the cancel path too, exactly as after a finished read.
  EXPECT_EQ(host.captionRestores, 1);
  EXPECT_EQ(image.GetIoMode(), IoMode::Idle);
  ASSERT_TRUE(image.HasPicture());
  EXPECT_EQ(image.Width(), 1600);
  // The top rows were decoded, the bottom one was never reached.
  ImageLock lock(image);
  const uint8_t* top = image.RowPtr(0);
  const uint8_t* bottom = image.RowPtr(1199);
  // A row is 1600 x 3 = 4800 bytes. The test relies on the new picture starting out zeroed: row 0
  // must hold something other than zeros, while row 1199 must still be all zeros.
  EXPECT_NE(std::count(top, top + 4800, 0), 4800);
  EXPECT_EQ(std::count(bottom, bottom + 4800, 0), 4800);
}

TEST(JpegReaderAbort, AbortRoutineEndsTheReadAtTheNextCallback) {
  SettingsScope settings;
  DIBImage image;
  // This host needs the image it is to abort, so the image is created first and the CaptionHost
  // fixture isn't used. The 2 is the pump on which it aborts, and no third pump may follow.
  AbortingHost host(image, 2);
  EXPECT_FALSE(image.LoadFile(JpegFixture("gradient_1600x1200.jpg")));
  EXPECT_EQ(host.pumps, 2);
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(image.HasPicture());
}

// ---- Truncated files ----

TEST_F(JpegReader, TruncatedFileAnsweredNoLoadsAsTheLibraryFillsIt) {
  host.defaultAnswer = false;
  DIBImage image;
  ASSERT_TRUE(image.LoadFile(JpegFixture("truncated_64x48.jpg")));
  // Each warning asks separately. When the data runs out, the library inserts an end marker of its
  // own, which gives the first warning; the entropy decoder then meets that marker in the middle
  // of the scan, which gives the second.
  EXPECT_EQ(host.questions,
            (std::vector<std::string>{
                "Premature end of JPEG file.\nAbort decompression?",
                "Corrupt JPEG data: premature end of data segment.\nAbort decompression?"}));
  EXPECT_TRUE(SamePixels(image, ReadPnm(JpegFixture("truncated_64x48.default.ppm"))));
}

TEST_F(JpegReader, TruncatedFileAnsweredYesAbortsKeepingThePicture) {
  host.answers = {true};
  DIBImage image;
  EXPECT_FALSE(image.LoadFile(JpegFixture("truncated_64x48.jpg")));
  // Yes to the first warning ends the read, so the second one of the test above is never raised.
  // The picture already exists by then and is kept.
  EXPECT_EQ(host.questions.size(), 1u);
  EXPECT_TRUE(image.HasPicture());
  EXPECT_EQ(host.captionRestores, 1);
}

TEST_F(JpegReader, HugeFrameInATinyFileIsRefusedBeforeMakingThePicture) {
  // The colour fixture with its frame size raised to 65500 x 65500 and its scan cut short.
  std::vector<uint8_t> bytes = ReadBytes(JpegFixture("colour_64x48.jpg"));
  const uint8_t sofMarker[] = {0xFF, 0xC0};
  auto sof = std::search(bytes.begin(), bytes.end(), std::begin(sofMarker), std::end(sofMarker));
  // Without this guard, a fixture that lacks a baseline frame header would have the copy below
  // write past the end.
  ASSERT_NE(sof, bytes.end());
  // 0xFFDC is 65500, the largest side the library accepts, so its own size check lets the frame
  // through. In 24 bits the picture would need 65500 x 65500 x 3 bytes, about 12.9 GB.
  const uint8_t size[] = {0xFF, 0xDC, 0xFF, 0xDC};  // height, width: 65500 each
  // The size follows the marker (2 bytes), the segment length (2) and the precision (1), hence the
  // offset of 5. Height comes before width.
  std::copy(std::begin(size), std::end(size), sof + 5);
  bytes.resize(700);
  ScratchDir dir;
  WriteBytes(dir.File("huge.jpg"), bytes);

  DIBImage image;
  EXPECT_FALSE(image.LoadFile(dir.File("huge.jpg")));
  // Not a question: going on would have to make a picture the file cannot fill.
  EXPECT_TRUE(host.questions.empty());
  // The text of the usual warning, but delivered as a message: there is nothing for the user to
  // decide.
  EXPECT_EQ(host.messages, std::vector<std::string>{"Premature end of JPEG file"});
  EXPECT_FALSE(image.HasPicture());
}

// ---- Bad input ends with the library's own message ----

// SOI, then a frame header (SOF0) of the given size and components, then a scan header whose
// component list matches it; no tables or data, which the checks below never reach.
std::vector<uint8_t> HeaderOnly(int width, int height, int components) {
  std::vector<uint8_t> f = {0xFF, 0xD8};  // SOI
  // The length counts itself (2), precision (1), height (2), width (2) and the component count
  // (1), then 3 bytes per component: 17 for three components, 20 for four. Such values fit the low
  // byte, so the high byte is written as 0.
  int sofLength = 8 + 3 * components;
  f.insert(f.end(), {0xFF, 0xC0, 0, uint8_t(sofLength),      // SOF0, length
                     8,                                      // precision
                     uint8_t(height >> 8), uint8_t(height),  // height
                     uint8_t(width >> 8), uint8_t(width),    // width
                     uint8_t(components)});
  for (int c = 1; c <= components; ++c) f.insert(f.end(), {uint8_t(c), 0x11, 0});  // id, 1x1, Tq 0
  // Length (2), component count (1) and the three closing bytes make 6, plus 2 per component: 12
  // for three components, 14 for four.
  int sosLength = 6 + 2 * components;
  f.insert(f.end(), {0xFF, 0xDA, 0, uint8_t(sosLength), uint8_t(components)});  // SOS
  for (int c = 1; c <= components; ++c) f.insert(f.end(), {uint8_t(c), 0x00});  // id, tables
  f.insert(f.end(), {0, 63, 0});  // spectral selection 0..63, approximation 0
  return f;
}

struct BadInputCase {
  const char* name;
  std::vector<uint8_t> bytes;
  const char* message;
};

class JpegBadInput : public ::testing::TestWithParam<BadInputCase> {
 protected:
  SettingsScope settings;
  CaptionHost host;
  ScratchDir dir;
};

TEST_P(JpegBadInput, EndsWithTheLibrarysMessage) {
  std::string path = dir.File("bad.jpg");
  WriteBytes(path, GetParam().bytes);
  host.defaultAnswer = false;  // go on past every warning to reach the error
  DIBImage image;
  EXPECT_FALSE(image.LoadFile(path));
  // Stops the test before back() is called on an empty list.
  ASSERT_FALSE(host.messages.empty());
  // Only the last message is compared, because the error that ends the read comes last.
  EXPECT_EQ(host.messages.back(), GetParam().message);
  EXPECT_EQ(image.GetIoMode(), IoMode::Idle);
  EXPECT_EQ(host.captionRestores, 1);
}

// Each case stops at a different point. The garbage holds no 0xFF, so the search for a marker runs
// to the end of the file, and the library's inserted end marker arrives before any frame, just as
// with a lone SOI. The four-component header passes the size checks and fails only when its
// quantization table is needed. A width of 65535 is over the limit of 65500, and a height of 0 is
// refused as empty.
INSTANTIATE_TEST_SUITE_P(
    Files, JpegBadInput,
    ::testing::Values(
        BadInputCase{"GarbageAfterSoi",
                     {0xFF, 0xD8, 'g', 'a', 'r', 'b', 'a', 'g', 'e'},  // SOI, then no marker
                     "JPEG datastream contains no image"},
        BadInputCase{"CmykWithoutTables", HeaderOnly(16, 16, 4),
                     "Quantization table 0x00 was not defined"},
        BadInputCase{"WidthOverTheLimit", HeaderOnly(65535, 16, 3),
                     "Maximum supported image dimension is 65500 pixels"},
        BadInputCase{"ZeroHeight", HeaderOnly(16, 0, 3), "Empty JPEG image (DNL not supported)"},
        BadInputCase{"OnlySoi", {0xFF, 0xD8}, "JPEG datastream contains no image"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JpegReader, GarbageAfterSoiAsksAboutTheWarningFirst) {
  ScratchDir dir;
  std::string path = dir.File("bad.jpg");
  WriteBytes(path, {0xFF, 0xD8, 'x', 'y', 'z'});
  DIBImage image;
  EXPECT_FALSE(image.LoadFile(path));  // answered Yes: abort at the warning
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0], "Premature end of JPEG file.\nAbort decompression?");
  // The abort comes at the warning, so the error that the GarbageAfterSoi case reaches by
  // answering No is never raised.
  EXPECT_TRUE(host.messages.empty());
}

// ---- The peer corpus: libjpeg-turbo's own decodes (djpeg, default options) ----

struct CorpusCase {
  const char* name;
  const char* file;  // under jpeg/ of the corpus; its reference is ref/<name>.png beside it
  bool warns;        // the library warns on the way (the questions are answered No)
};

class JpegCorpus : public ::testing::TestWithParam<CorpusCase> {
 protected:
  SettingsScope settings;
  CaptionHost host;
};

std::string CorpusReference(const std::string& file) {
  // "wuffs/a.jpeg" becomes "jpeg/wuffs/ref/a.jpeg.png": the picture's own extension stays in the
  // name. The path must contain a slash, or the second substr throws.
  size_t slash = file.rfind('/');
  return CorpusPath("jpeg/" + file.substr(0, slash) + "/ref" + file.substr(slash) + ".png");
}

TEST_P(JpegCorpus, MatchesTheLibrarysDecode) {
  const CorpusCase& c = GetParam();
  std::string path = CorpusPath(std::string("jpeg/") + c.file);
  // The corpus is optional: a missing file skips the case instead of failing it.
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "corpus file missing: " << path;
  if (!ReferencePngSupported()) GTEST_SKIP() << "this build reads no PNG references";
  DIBImage reference;
  ASSERT_TRUE(LoadReferencePng(CorpusReference(c.file), reference));
  // Answers No to every question, so files that warn are still decoded to the end and can be
  // compared.
  host.defaultAnswer = false;
  DIBImage image;
  ASSERT_TRUE(image.LoadFile(path));
  EXPECT_TRUE(host.messages.empty());
  // Checks both directions: a file marked as warning has to ask at least once, and any other file
  // must not ask at all.
  EXPECT_EQ(host.questions.empty(), !c.warns);
  EXPECT_TRUE(PicturesMatch(image, reference));
}

INSTANTIATE_TEST_SUITE_P(
    Files, JpegCorpus,
    ::testing::Values(CorpusCase{"Baseline420OddSize", "libjpeg-turbo/testorig.jpg", false},
                      CorpusCase{"ArithmeticCoding", "libjpeg-turbo/testimgari.jpg", false},
                      CorpusCase{"Progressive", "wuffs/peacock.progressive.jpeg", false},
                      CorpusCase{"Grayscale", "wuffs/peacock.grayscale.jpeg", false},
                      CorpusCase{"Sampling444", "wuffs/peacock.s1x1-444.jpeg", false},
                      CorpusCase{"Sampling422", "wuffs/peacock.s2x1-422.jpeg", false},
                      CorpusCase{"SamplingVeryWeird", "wuffs/peacock.s-very-weird.jpeg", false},
                      CorpusCase{"TruncatedBaseline", "wuffs/peacock.default.truncated.jpeg", true},
                      CorpusCase{"DhtAfterSof", "wuffs/hippopotamus-sof-dht-swap.jpeg", false},
                      CorpusCase{"ZeroLengthComment", "wuffs/hippopotamus-bad-comment-length.jpeg",
                                 false},
                      CorpusCase{"RestartMarkers", "pillow/pil_sample_rgb.jpg", false},
                      // Adobe's inverted CMYK, converted to RGB as djpeg does.
                      CorpusCase{"AdobeCmyk", "pillow/pil_sample_cmyk.jpg", false},
                      CorpusCase{"JunkBeforeMarker", "pillow/junk_jpeg_header.jpg", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Files the library cannot decode here: its message, and no crash.
struct RefusedCase {
  const char* name;
  const char* file;
  const char* message;
};

class JpegCorpusRefused : public ::testing::TestWithParam<RefusedCase> {
 protected:
  SettingsScope settings;
  CaptionHost host;
};

TEST_P(JpegCorpusRefused, EndsWithTheLibrarysMessage) {
  std::string path = CorpusPath(std::string("jpeg/") + GetParam().file);
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "corpus file missing: " << path;
  DIBImage image;
  EXPECT_FALSE(image.LoadFile(path));
  // The full list is compared, so the refusal must give exactly one message.
  EXPECT_EQ(host.messages, (std::vector<std::string>{GetParam().message}));
}

INSTANTIATE_TEST_SUITE_P(Files, JpegCorpusRefused,
                         ::testing::Values(RefusedCase{"TwelveBit", "libjpeg-turbo/monkey12.jpg",
                                                       "Unsupported JPEG data precision 12"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the library version changes the filled-in rows, only the size and a clean partial
// decode are certain.
TEST(JpegCorpusTruncated, ProgressiveFileDecodesPartially) {
  std::string path = CorpusPath("jpeg/wuffs/peacock.progressive.truncated.jpeg");
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "corpus file missing: " << path;
  SettingsScope settings;
  CaptionHost host;
  host.defaultAnswer = false;
  DIBImage image;
  EXPECT_TRUE(image.LoadFile(path));
  // The file must have warned; otherwise it wasn't treated as truncated and the test would prove
  // nothing about partial decoding.
  EXPECT_FALSE(host.questions.empty());
  // The size comes from the frame header, ahead of the scan data, so the cut can't change it.
  EXPECT_EQ(image.Width(), 100);
  EXPECT_EQ(image.Height(), 75);
}

}  // namespace
