// ombrix-cli's failures: status 1 with OUT left exactly as it was, partial decodes held back
// unless --keep-partial, and questions answered so that the work goes on.
#include <gtest/gtest.h>

#include <filesystem>

#include "cli_runner.h"
#include "picture_bytes.h"
#include "picture_probe.h"

namespace {

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

const std::vector<uint8_t> kOldOut{'o', 'l', 'd'};

struct BadInputCase {
  const char* name;
  std::vector<uint8_t> input;  // empty: the file does not exist
  const char* message;
};

class CliBadInput : public testing::TestWithParam<BadInputCase> {};

TEST_P(CliBadInput, FailsWithOneAndLeavesOutAlone) {
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), out = scratch.File("out.bmp"),
              fresh = scratch.File("fresh.bmp");
  if (!GetParam().input.empty()) WriteBytes(in, GetParam().input);
  WriteBytes(out, kOldOut);

  CliRun run = RunCli(scratch, {"convert", in, out});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(Contains(run.err, GetParam().message)) << run.err;
  EXPECT_EQ(ReadBytes(out), kOldOut);

  EXPECT_EQ(RunCli(scratch, {"convert", in, fresh}).status, 1);
  EXPECT_FALSE(FileExists(fresh));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CliBadInput,
    testing::Values(
        BadInputCase{"Missing", {}, "Cannot open:\n\n"},
        BadInputCase{"NotAPicture", {'t', 'e', 'x', 't', '\n'}, "File type is not supported:\n\n"},
        BadInputCase{"BmpWithoutPixels", Bmp24(64, 64, false), "Short file: "},
        BadInputCase{"BmpCompressed", BmpCompressed(), "Compressed Bitmap files are not supported"}),
    [](const testing::TestParamInfo<BadInputCase>& info) { return std::string(info.param.name); });

TEST(CliExitStatus, SaveIntoMissingFolderFails) {
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), out = scratch.File("no/such/folder/out.bmp");
  WriteBytes(in, Bmp24());
  EXPECT_EQ(RunCli(scratch, {"convert", in, out}).status, 1);
  EXPECT_FALSE(FileExists(out));
}

TEST(CliExitStatus, SuccessReplacesOut) {
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), out = scratch.File("out.bmp");
  WriteBytes(in, Bmp24());
  WriteBytes(out, kOldOut);
  CliRun run = RunCli(scratch, {"convert", in, out});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadBytes(out), Bmp24());
}

struct CutShortCase {
  const char* name;
  const char* inName;
  std::vector<uint8_t> (*make)();
  const char* text;
  int width, height;
};

class CliCutShort : public testing::TestWithParam<CutShortCase> {};

TEST_P(CliCutShort, IsWrittenOnlyWhenAskedFor) {
  const CutShortCase& c = GetParam();
  ScratchDir scratch;
  std::string in = scratch.File(c.inName), out = scratch.File("out.bmp");
  WriteBytes(in, c.make());
  WriteBytes(out, kOldOut);

  CliRun refused = RunCli(scratch, {"convert", in, out});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(Contains(refused.err, c.text)) << refused.err;
  EXPECT_TRUE(Contains(refused.err, "--keep-partial")) << refused.err;
  EXPECT_EQ(ReadBytes(out), kOldOut);

  CliRun kept = RunCli(scratch, {"convert", in, out, "--keep-partial"});
  EXPECT_EQ(kept.status, 0) << kept.err;
  Probe p = ProbePicture(out);
  EXPECT_EQ(p.width, c.width);
  EXPECT_EQ(p.height, c.height);
}

// A plain Targa whose last pixel is missing: its rows are filled, but the read is partial.
std::vector<uint8_t> TargaCutShort() {
  std::vector<uint8_t> bytes = Targa24();
  bytes.resize(bytes.size() - 3);
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, CliCutShort,
    testing::Values(
        // The GIF reader stops after two of sixteen pixels and keeps the rows it has.
        CutShortCase{"Gif", "cut.gif", [] { return GifCutShort(); }, "Premature EOF in GIF file",
                     4, 4},
        CutShortCase{"PlainTarga", "cut.tga", TargaCutShort, "Premature EOF in Targa file", 2,
                     2}),
    [](const testing::TestParamInfo<CutShortCase>& info) { return std::string(info.param.name); });

// A truncated JPEG: the library's warning is answered "No" (go on), and what it made of the
// missing part counts as a partial decode.
TEST(CliKeepPartial, TruncatedJpegAnswersGoOnButIsHeldBack) {
  ScratchDir scratch;
  std::string bmp = scratch.File("in.bmp"), jpeg = scratch.File("in.jpg"),
              out = scratch.File("out.bmp");
  ASSERT_TRUE(WritePatternBmp(bmp, 128, 128));
  ASSERT_EQ(RunCli(scratch, {"convert", bmp, jpeg, "--quality", "95"}).status, 0);
  std::vector<uint8_t> bytes = ReadBytes(jpeg);
  bytes.resize(bytes.size() / 2);
  WriteBytes(jpeg, bytes);

  CliRun refused = RunCli(scratch, {"convert", jpeg, out});
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(Contains(refused.err, ".\nAbort decompression? [answered No]")) << refused.err;
  EXPECT_FALSE(FileExists(out));

  EXPECT_EQ(RunCli(scratch, {"convert", jpeg, out, "--keep-partial"}).status, 0);
  EXPECT_EQ(ProbePicture(out).width, 128);
}

// An unknown GIF version is a question whose OK goes on with an intact picture.
TEST(CliQuestions, OddGifVersionGoesOnAndWrites) {
  ScratchDir scratch;
  std::string bmp = scratch.File("in.bmp"), gif = scratch.File("in.gif"),
              out = scratch.File("out.bmp");
  WriteBytes(bmp, Bmp8ThreeColours());
  ASSERT_EQ(RunCli(scratch, {"convert", bmp, gif}).status, 0);
  std::vector<uint8_t> bytes = ReadBytes(gif);
  bytes[3] = '9';  // "GIF87a" -> "GIF97a"
  WriteBytes(gif, bytes);

  CliRun run = RunCli(scratch, {"convert", gif, out});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(Contains(run.err, "Unexpected GIF version number '97a'\n\nDo you want to continue ? [answered OK]"))
      << run.err;
  EXPECT_EQ(ProbePicture(out).pixels, ProbePicture(bmp).pixels);
}

}  // namespace
