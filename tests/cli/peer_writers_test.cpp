// Small pictures that once gave files the peer decoders refuse or misread, written by
// ombrix-cli and handed to giflib, djpeg and ImageMagick, which must see the picture we read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_runner.h"
#include "peer_check.h"
#include "picture_bytes.h"

namespace {

// Planes other than 1 in the information header (offset 14 + 12).
std::vector<uint8_t> Bmp8ThreePlanes() {
  std::vector<uint8_t> bytes = Bmp8ThreeColours();
  bytes[26] = 3;
  return bytes;
}

struct WriterCase {
  const char* name;
  std::vector<uint8_t> (*make)();
  const char* format;
};

class PeerWriters : public testing::TestWithParam<WriterCase> {};

TEST_P(PeerWriters, PeersReadWhatWeRead) {
  const WriterCase& c = GetParam();
  const PeerFormat& format = PeerFormatOf(c.format);
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), out = scratch.File(std::string("out") + format.extension);
  WriteBytes(in, c.make());
  CliRun run = RunCli(scratch, {"convert", in, out, "--format", c.format});
  ASSERT_EQ(run.status, 0) << run.err;
  DIBImage source;
  ASSERT_TRUE(LoadQuietly(in, source));
  EXPECT_TRUE(PeersSee(format, out, source));
}

INSTANTIATE_TEST_SUITE_P(
    Files, PeerWriters,
    testing::Values(
        // The table covers every index used; the entries past the colour count are black.
        WriterCase{"IndexesPastTable_gif", Bmp8IndexesPastTable, "gif"},
        WriterCase{"IndexesPastTable_bmp", Bmp8IndexesPastTable, "bmp"},
        WriterCase{"IndexesPastTable_os2", Bmp8IndexesPastTable, "os2"},
        WriterCase{"IndexesPastTable_tga", Bmp8IndexesPastTable, "tga"},
        // OS/2 readers take 2^depth table entries: a short table would eat the pixels.
        WriterCase{"ThreeColours_os2", Bmp8ThreeColours, "os2"},
        WriterCase{"OneBit_os2", Os2Bmp1, "os2"},
        WriterCase{"ThreePlanes_bmp", Bmp8ThreePlanes, "bmp"},
        WriterCase{"ThreePlanes_os2", Bmp8ThreePlanes, "os2"},
        WriterCase{"TrueColour_tga", [] { return Bmp24(); }, "tga"}),
    [](const testing::TestParamInfo<WriterCase>& info) { return std::string(info.param.name); });

}  // namespace
