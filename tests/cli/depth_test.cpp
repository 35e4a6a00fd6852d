// ombrix-cli depth: the Color Depth conversions from the command line.
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "colour/quantizer.h"
#include "picture_bytes.h"
#include "picture_probe.h"

namespace {

// Runs the depth command on a small BMP in a scratch folder and reads the result back with
// ProbePicture to check its colour table or pixels. The 32 x 16 pattern has 512 different colours,
// so reducing it to 2 or 16 has real work to do.
TEST(CliDepth, BlackAndWhiteFromTrueColour) {
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), out = scratch.File("out.bmp");
  ASSERT_TRUE(WritePatternBmp(in, 32, 16));
  CliRun run = RunCli(scratch, {"depth", in, out, "--colors", "2", "--dither"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ProbePicture(out).colors, 2);
}

TEST(CliDepth, SixteenColoursAreTheWindowsColours) {
  for (const char* choice : {"--colors=16", "--sys16"}) {
    ScratchDir scratch;
    std::string in = scratch.File("in.bmp"), out = scratch.File("out.bmp");
    ASSERT_TRUE(WritePatternBmp(in, 32, 16));
    ASSERT_EQ(RunCli(scratch, {"depth", in, out, choice}).status, 0) << choice;
    // Order and length count too: the same 16 colours in another order would fail.
    EXPECT_EQ(ProbePicture(out).table, std::vector<RgbQuad>(Windows16Table, Windows16Table + 16))
        << choice;
  }
}

TEST(CliDepth, TrueColourKeepsThePixelColours) {
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), out = scratch.File("out.bmp");
  WriteBytes(in, Bmp8ThreeColours());
  ASSERT_EQ(RunCli(scratch, {"depth", in, out, "--true-colour"}).status, 0);
  Probe written = ProbePicture(out);
  EXPECT_EQ(written.colors, 0);
  // ProbePicture resolves indexes to colours, so the 8-bit source and the true-colour result
  // compare directly.
  EXPECT_EQ(written.pixels, ProbePicture(in).pixels);
}

}  // namespace
