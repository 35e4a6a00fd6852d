// ombrix-cli resize: flips, quarter turns and nearest-neighbour sizes, checked against
// ImageMagick doing the same to the same file (tools/install-deps installs it).
#include <gtest/gtest.h>

#include <cstdlib>

#include "cli_runner.h"
#include "picture_probe.h"

namespace {

// Runs ombrix-cli and ImageMagick's convert on the same small patterned BMP and expects the same
// size and pixels from both. Each case holds the two spellings of one change; the parameterized
// test writes the input, runs both programs to output files of their own and probes the results. A
// separate test checks the box fit of --keep-aspect by its size alone, without ImageMagick.
struct ReshapeCase {
  const char* name;
  std::vector<std::string> ours;  // after "resize IN OUT"
  std::string peer;               // ImageMagick's operators for the same change
};

class CliResize : public testing::TestWithParam<ReshapeCase> {};

TEST_P(CliResize, GivesThePeersPixels) {
  const ReshapeCase& c = GetParam();
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), out = scratch.File("out.bmp");
  std::string peer = scratch.File("peer.bmp");
  // The unequal sides let a quarter turn show in the size: 7x5 must come out as 5x7.
  ASSERT_TRUE(WritePatternBmp(in, 7, 5));
  std::vector<std::string> arguments{"resize", in, out};
  arguments.insert(arguments.end(), c.ours.begin(), c.ours.end());
  CliRun run = RunCli(scratch, arguments);
  ASSERT_EQ(run.status, 0) << run.err;
  std::string command = "convert " + in + " " + c.peer + " -type TrueColor BMP3:" + peer;
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  Probe ours = ProbePicture(out), theirs = ProbePicture(peer);
  ASSERT_TRUE(ours.loaded);
  ASSERT_TRUE(theirs.loaded);
  EXPECT_EQ(ours.width, theirs.width);
  EXPECT_EQ(ours.height, theirs.height);
  EXPECT_EQ(ours.pixels, theirs.pixels);
}

// FlipTurnAndDouble gives its options in the reverse order of the peer's operators, so the command
// has to flip, turn and size in that order however they are typed: 7x5 is mirrored, turns to 5x7
// and doubles to 10x14.
INSTANTIATE_TEST_SUITE_P(
    Steps, CliResize,
    testing::Values(ReshapeCase{"FlipH", {"--flip", "h"}, "-flop"},
                    ReshapeCase{"FlipV", {"--flip=v"}, "-flip"},
                    ReshapeCase{"RotateRight", {"--rotate", "right"}, "-rotate 90"},
                    ReshapeCase{"RotateLeft", {"--rotate", "left"}, "-rotate -90"},
                    // Whole multiples repeat every pixel, whatever the sampling's anchor.
                    ReshapeCase{"Triple", {"--size", "21x15"}, "-sample 21x15!"},
                    ReshapeCase{"FlipTurnAndDouble",
                                {"--size", "10x14", "--rotate", "right", "--flip", "h"},
                                "-flop -rotate 90 -sample 10x14!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliResizeSize, KeepAspectFitsTheSizeAsABox) {
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), out = scratch.File("out.bmp");
  // Fitting the width divides both sides by ten, which would leave 0.2 of a row, so the height has
  // to be held at 1.
  ASSERT_TRUE(WritePatternBmp(in, 1000, 2));
  CliRun run = RunCli(scratch, {"resize", in, out, "--size", "100x100", "--keep-aspect"});
  ASSERT_EQ(run.status, 0) << run.err;
  Probe written = ProbePicture(out);
  EXPECT_EQ(written.width, 100);
  EXPECT_EQ(written.height, 1);
}

}  // namespace
