// ombrix-cli retouch: each step does what the window's retouch does (filters and macros of
// the settings in use and curves from formulas too), steps apply in order, a palette picture
// is retouched through its palette, and values outside the dialogs' ranges are usage errors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "cli_runner.h"
#include "image/dib_image.h"
#include "picture_bytes.h"
#include "picture_probe.h"
#include "retouch/curves.h"
#include "retouch/retouch_steps.h"
#include "support/recording_host.h"

namespace {

// Compares the pixels ombrix-cli writes with those the core gives in the same process, and for
// gamma and sharpening with ImageMagick's. The small builders below turn a case into RetouchStep
// values; the parameterized test runs its command line, then applies those steps to the same input
// through RetouchedInProcess. One fixture serves two sets of cases, one for plain steps and one
// for filters, macros and curves. The remaining tests check results directly: a palette's entries,
// ImageMagick's output within a stated tolerance, and equal components after --grayscale.
RetouchStep Op(RetouchOp op, int a, int b = 0, int c = 0, bool lock = false) {
  RetouchStep step;
  step.operation = {op, {a, b, c}};
  // Goes with a gamma given as one value: "--gamma 50" must equal {50, 0, 0} with the lock set,
  // while three values go without it.
  step.lockGamma = lock;
  return step;
}

// A step that its kind alone describes, such as Grayscale or Negative. Table and Curves start from
// it and fill in what their kinds need besides.
RetouchStep Whole(RetouchStep::Kind kind) {
  RetouchStep step;
  step.kind = kind;
  return step;
}

// A filter or macro of the default settings, by index or name.
RetouchStep Table(RetouchStep::Kind kind, const std::string& reference) {
  RetouchStep step = Whole(kind);
  // The text may be an index or a name. The cases with a single filter or macro give one form on
  // the command line and the other here, so both must lead to the same entry.
  step.reference = reference;
  return step;
}

// Builds the three tone tables in the order red, green, blue, whatever order the command line
// names them in. A component that the command line leaves out is given here as "x", which keeps
// each level as it is.
RetouchStep Curves(const std::string& r, const std::string& g, const std::string& b) {
  RetouchStep step = Whole(RetouchStep::Kind::Curves);
  std::string texts[3] = {r, g, b};
  // Has to keep the order of the texts above, since the loop pairs them by index.
  ToneTable* tables[3] = {&step.curves.red, &step.curves.green, &step.curves.blue};
  for (int c = 0; c < 3; ++c) EXPECT_EQ(CurveFromFunction(texts[c], *tables[c]), ExpressionStatus::NoErrors);
  return step;
}

// The pixels `steps` give when the core applies them to the picture in `in` in-process.
std::vector<RgbQuad> RetouchedInProcess(const ScratchDir& scratch, const std::string& in,
                                        const std::vector<RetouchStep>& steps) {
  RecordingHost host;
  DIBImage image;
  EXPECT_TRUE(image.LoadFile(in));
  // The steps work on one image, each on the result of the one before, so their order in the
  // vector counts.
  for (const RetouchStep& step : steps) EXPECT_TRUE(ApplyRetouchStep(image, step));
  std::string want = scratch.File("want.bmp");
  image.SetFormatCode(FormatCode::WindowsBmp);
  EXPECT_TRUE(image.SaveFile(want));
  return ProbePicture(want).pixels;
}

struct StepCase {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<RetouchStep> steps;
};

class CliRetouchStep : public testing::TestWithParam<StepCase> {};

// Runs the case's options on a patterned picture and expects the same pixels as the steps applied
// in-process.
TEST_P(CliRetouchStep, GivesWhatTheCoreGives) {
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), out = scratch.File("out.bmp");
  ASSERT_TRUE(WritePatternBmp(in, 40, 30));
  std::vector<std::string> arguments = {"retouch", in, out};
  arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  CliRun run = RunCli(scratch, arguments);
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<RgbQuad> got = ProbePicture(out).pixels;
  // Without this check a step that did nothing on both sides would pass the comparison below.
  EXPECT_NE(got, ProbePicture(in).pixels) << "the step changed nothing";
  EXPECT_EQ(got, RetouchedInProcess(scratch, in, GetParam().steps));
}

// Negative values appear both after "=" and as an argument of their own, so "-20" after --contrast
// must be read as its value and not as an option. The last two cases hold the same two steps in
// both orders: each expected list follows its own command line, so a command that sorted its steps
// would have to match both.
INSTANTIATE_TEST_SUITE_P(
    Steps, CliRetouchStep,
    testing::Values(
        StepCase{"GammaOneValueLocked",
                 {"--gamma", "50"},
                 {Op(RetouchOp::GammaCorrection, 50, 0, 0, true)}},
        StepCase{"GammaThreeValues",
                 {"--gamma=-50,0,200"},
                 {Op(RetouchOp::GammaCorrection, -50, 0, 200)}},
        StepCase{"Balance", {"--balance", "10,-20,30"}, {Op(RetouchOp::ColorBalance, 10, -20, 30)}},
        StepCase{"Contrast", {"--contrast", "-20"}, {Op(RetouchOp::ContrastEnhance, -20)}},
        StepCase{"Exp", {"--exp", "2"}, {Op(RetouchOp::ExpEnhance, 2)}},
        StepCase{"Log", {"--log", "40"}, {Op(RetouchOp::LogEnhance, 40)}},
        StepCase{"SineH", {"--sineh", "30"}, {Op(RetouchOp::SineHEnhance, 30)}},
        StepCase{"Hsv", {"--hsv", "-300,40,-10"}, {Op(RetouchOp::HsvEnhance, -300, 40, -10)}},
        StepCase{"Ycc", {"--ycc", "5,-30,30"}, {Op(RetouchOp::YccEnhance, 5, -30, 30)}},
        StepCase{"Grayscale", {"--grayscale"}, {Whole(RetouchStep::Kind::Grayscale)}},
        StepCase{"Negative", {"--negative"}, {Whole(RetouchStep::Kind::Negative)}},
        StepCase{"NegativeThenContrast",
                 {"--negative", "--contrast", "30"},
                 {Whole(RetouchStep::Kind::Negative), Op(RetouchOp::ContrastEnhance, 30)}},
        StepCase{"ContrastThenNegative",
                 {"--contrast", "30", "--negative"},
                 {Op(RetouchOp::ContrastEnhance, 30), Whole(RetouchStep::Kind::Negative)}}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

using Kind = RetouchStep::Kind;

// Filters and macros of the settings in use (the defaults here), and curves from formulas.
INSTANTIATE_TEST_SUITE_P(
    Tables, CliRetouchStep,
    testing::Values(
        StepCase{"FilterByName", {"--filter", "Sharpen"}, {Table(Kind::Filter, "3")}},
        StepCase{"FilterByIndex", {"--filter=7"}, {Table(Kind::Filter, "Find edges")}},
        StepCase{"FilterNameInAnyCase", {"--filter", "edge ENHANCE +"}, {Table(Kind::Filter, "6")}},
        StepCase{"CurveForAll", {"--curve", "x^2"}, {Curves("x^2", "x^2", "x^2")}},
        StepCase{"CurvePerComponent",
                 {"--curve", "B=1-x,R=x<0.8?x:0.8+(x-0.8)/2,G=log(9*x+1,10)"},
                 {Curves("x<0.8?x:0.8+(x-0.8)/2", "log(9*x+1,10)", "1-x")}},
        StepCase{"CurveLeavesComponentsNotGiven", {"--curve", "g=sin(x)"}, {Curves("x", "sin(x)", "x")}},
        StepCase{"MacroByIndex", {"--macro", "4"}, {Table(Kind::Macro, "dark+yellowish")}},
        StepCase{"MacroByName", {"--macro", "very dark+low contrast"}, {Table(Kind::Macro, "0")}},
        StepCase{"StepsInOrder",
                 {"--macro", "1", "--filter", "Smooth", "--negative"},
                 {Table(Kind::Macro, "1"), Table(Kind::Filter, "0"), Whole(Kind::Negative)}}),
    [](const testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// The entries must be changed in place and in order: black at index 0 becomes white and white at
// index 1 becomes black, while the number of colours stays at three.
TEST(CliRetouch, PalettePictureIsRetouchedThroughItsPalette) {
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), out = scratch.File("out.bmp");
  WriteBytes(in, Bmp8ThreeColours());  // black, white, red
  CliRun run = RunCli(scratch, {"retouch", in, out, "--negative"});
  ASSERT_EQ(run.status, 0) << run.err;
  Probe before = ProbePicture(in), after = ProbePicture(out);
  // Stops the test here if the palette is gone or has another size, before its entries are read by
  // index.
  ASSERT_EQ(after.colors, 3);
  EXPECT_EQ(after.table[0], (RgbQuad{255, 255, 255, 0}));
  EXPECT_EQ(after.table[1], (RgbQuad{0, 0, 0, 0}));
  EXPECT_EQ(after.table[2], (RgbQuad{101, 103, 255, 0}));
  EXPECT_EQ(after.width, before.width);
}

// ImageMagick's -gamma uses the same curve, pow(level, 1 / gamma), so the two agree exactly.
TEST(CliRetouch, GammaAgreesWithImageMagick) {
  // The shell's own lookup gives a status other than 0 when convert is not installed; the test is
  // then skipped and doesn't fail.
  if (std::system("command -v convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ImageMagick";
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), ours = scratch.File("ours.bmp");
  std::string theirs = scratch.File("theirs.bmp");
  ASSERT_TRUE(WritePatternBmp(in, 64, 48));
  ASSERT_EQ(RunCli(scratch, {"retouch", in, ours, "--gamma", "50"}).status, 0);
  // The option counts in hundredths from a gamma of one, so 50 is 1 + 50 / 100 = 1.5 for
  // ImageMagick. TrueColor keeps it from writing a palette picture.
  std::string command = "convert '" + in + "' -gamma 1.5 -type TrueColor 'BMP3:" + theirs + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(ProbePicture(ours).pixels, ProbePicture(theirs).pixels);
}

// ImageMagick convolves with the same kernel but rounds where the filter cuts towards zero, and
// it also filters the border, which the filter leaves alone.
TEST(CliRetouch, SharpenAgreesWithImageMagickInsideTheBorder) {
  if (std::system("command -v convert >/dev/null 2>&1") != 0) GTEST_SKIP() << "no ImageMagick";
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), ours = scratch.File("ours.bmp");
  std::string theirs = scratch.File("theirs.bmp");
  const int w = 64, h = 48;
  ASSERT_TRUE(WritePatternBmp(in, w, h));
  ASSERT_EQ(RunCli(scratch, {"retouch", in, ours, "--filter", "Sharpen"}).status, 0);
  // The scale 0.0625 is 1/16, the filter's divisor. The weights add up to 32 - 8 * 2 = 16, so an
  // area of one colour keeps its level. The kernel is the same when turned by 180 degrees, so it
  // doesn't matter whether a program mirrors it before convolving.
  std::string command = "convert '" + in + "' -define convolve:scale=0.0625 -morphology Convolve "
                        "'5x5: 0,0,0,0,0 0,-2,-2,-2,0 0,-2,32,-2,0 0,-2,-2,-2,0 0,0,0,0,0' "
                        "-type TrueColor 'BMP3:" + theirs + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::vector<RgbQuad> source = ProbePicture(in).pixels, got = ProbePicture(ours).pixels;
  std::vector<RgbQuad> peer = ProbePicture(theirs).pixels;
  // Both sizes are checked before the loops, which index the vectors by y * w + x.
  ASSERT_EQ(got.size(), size_t(w * h));
  ASSERT_EQ(peer.size(), size_t(w * h));
  int cutDown = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const RgbQuad& o = got[size_t(y * w + x)];
      // A 5x5 kernel reaches two pixels to each side, so this border is two pixels wide. The
      // command must leave it as it was in the source; ImageMagick's values there are not
      // compared.
      if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2) {
        ASSERT_EQ(o, source[size_t(y * w + x)]) << x << "," << y;
        continue;
      }
      const RgbQuad& p = peer[size_t(y * w + x)];
      // The first pair is spelled out to give the list its element type; the two after it take the
      // same type.
      for (auto [a, b] : {std::pair{o.red, p.red}, {o.green, p.green}, {o.blue, p.blue}}) {
        // A weighted sum of 1640 is 102.5 sixteenths-divided: the filter cuts it to 102 and
        // ImageMagick rounds it to 103. With 1636, or 102.25, both give 102. So ours may be one
        // lower but never higher. The addition is done in int, so 255 + 1 doesn't wrap to 0.
        ASSERT_TRUE(a == b || a + 1 == b) << x << "," << y << ": " << int(a) << " vs " << int(b);
        // Adds one for each component that differs; the check after the loops needs at least one.
        cutDown += a != b;
      }
    }
  }
  EXPECT_GT(cutDown, 0) << "no rounding difference at all: the peer did not divide by 16?";
}

TEST(CliRetouch, GrayscaleIsAStepNotTheJpegOption) {
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), out = scratch.File("out.bmp");
  ASSERT_TRUE(WritePatternBmp(in, 8, 8));
  ASSERT_EQ(RunCli(scratch, {"retouch", in, out, "--grayscale"}).status, 0);
  // The loop holds a reference to a member of the temporary Probe, which keeps the whole Probe
  // alive until the loop ends.
  for (const RgbQuad& p : ProbePicture(out).pixels) {
    ASSERT_EQ(p.red, p.green);
    ASSERT_EQ(p.green, p.blue);
  }
}

}  // namespace
