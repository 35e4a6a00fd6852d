// --max-pixels and the default pixel ceiling: a picture above it is refused before it is
// made, with the sizes in the message.
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "picture_bytes.h"

namespace {

// Runs convert under a pixel limit and checks the status, the message and whether OUT appeared.
// The default limit is tried with a GIF that claims 900 million pixels, and --max-pixels with a 3
// x 2 BMP and limits around its 6 pixels.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(CliPixelCeiling, ClaimedHugeGifIsRefusedByDefault) {
  ScratchDir scratch;
  std::string in = scratch.File("bomb.gif"), out = scratch.File("out.bmp");
  WriteBytes(in, GifClaimingHugeSize());
  CliRun run = RunCli(scratch, {"convert", in, out});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, "Picture too large:\n\n" + in + "\n\n30000 x 30000 is 900000000 "
                                "pixels, more than the limit of 512000000 pixels."))
      << run.err;
  EXPECT_FALSE(FileExists(out));
  // Lifted, the reader goes on to the codes (and finds the picture cut short).
  CliRun lifted = RunCli(scratch, {"convert", in, out, "--max-pixels", "0"});
  // Only the absence of this message is checked, as the run may still fail on the missing pixels.
  EXPECT_FALSE(Contains(lifted.err, "Picture too large:")) << lifted.err;
}

// Expected status: 0 written, 1 refused as too large, 2 for a limit value that is not accepted.
struct LimitCase {
  const char* name;
  const char* limit;
  int status;
};

class CliMaxPixels : public testing::TestWithParam<LimitCase> {};

TEST_P(CliMaxPixels, RefusesOnlyAboveTheLimit) {
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), out = scratch.File("out.bmp");
  WriteBytes(in, Bmp24());  // 3 x 2
  CliRun run = RunCli(scratch, {"convert", in, out, "--max-pixels", GetParam().limit});
  EXPECT_EQ(run.status, GetParam().status) << run.err;
  EXPECT_EQ(Contains(run.err, "Picture too large:"), GetParam().status == 1) << run.err;
  EXPECT_EQ(FileExists(out), GetParam().status == 0);
}

// A limit of 5 is one short of the 6 pixels and refuses, 6 itself passes, and 0 means no limit
// rather than no pixels. If "6k" were read by its leading digit it would act as 6 and give status
// 0, so this case needs the whole value checked.
INSTANTIATE_TEST_SUITE_P(Limits, CliMaxPixels,
                         testing::Values(LimitCase{"Below", "5", 1}, LimitCase{"Equal", "6", 0},
                                         LimitCase{"None", "0", 0}, LimitCase{"NotANumber", "6k", 2},
                                         LimitCase{"Negative", "-1", 2}),
                         [](const testing::TestParamInfo<LimitCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
