// ombrix-cli info: the line format per file kind, headers-only reading, several files with
// failures among them.
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "picture_bytes.h"

namespace {

// Checks what the info command prints, and its exit status, for pictures written to a scratch
// folder. The parameterized test takes the function that builds the input and the expected text
// from one InfoCase per file kind. Separate tests cover a JPEG made by convert and a run over
// several files of which some fail.
struct InfoCase {
  const char* name;
  std::vector<uint8_t> (*make)();
  const char* line;  // after "PATH: "
};

class CliInfoLine : public testing::TestWithParam<InfoCase> {};

TEST_P(CliInfoLine, PrintsFormatSizeAndColours) {
  ScratchDir scratch;
  // No extension: the contents decide.
  std::string path = scratch.File("picture");
  WriteBytes(path, GetParam().make());
  CliRun run = RunCli(scratch, {"info", path});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, path + ": " + GetParam().line + "\n");
  EXPECT_EQ(run.err, "");
}

// Bmp24 and GifCutShort are wrapped in lambdas because default arguments are not part of the
// function type that make points to. The last figure is the number of table entries in use, not
// what the depth allows: Bmp8ThreeColours has 8 bits per pixel but prints 3. GifCutShort(8) has 2
// global and 8 local entries, and 8 is expected.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CliInfoLine,
    testing::Values(
        InfoCase{"WindowsBmp24", [] { return Bmp24(); }, "Windows BMP 3x2 true-colour"},
        InfoCase{"WindowsBmp8ColoursUsed", Bmp8ThreeColours, "Windows BMP 4x2 3"},
        InfoCase{"Os2Bmp1Bit", Os2Bmp1, "OS/2 BMP 5x3 2"},
        InfoCase{"WindowsBmpV5HeaderRle8", BmpV5Rle8, "Windows BMP 4x2 3"},
        InfoCase{"WindowsBmp32BitFields", Bmp32Bitfields, "Windows BMP 2x1 true-colour"},
        // A header promising 2000 x 1000 pixels with none behind it: a decode would fail.
        InfoCase{"BmpReadsHeaderOnly", [] { return Bmp24(2000, 1000, false); },
                 "Windows BMP 2000x1000 true-colour"},
        InfoCase{"GifGlobalTable", [] { return GifCutShort(); }, "GIF 4x4 2"},
        InfoCase{"GifLocalTableWins", [] { return GifCutShort(8); }, "GIF 4x4 8"},
        InfoCase{"TargaColourMapped", TargaMapped10, "TGA 2x1 10"},
        InfoCase{"TargaTrueColour", Targa24, "TGA 2x2 true-colour"}),
    [](const testing::TestParamInfo<InfoCase>& info) { return std::string(info.param.name); });

TEST(CliInfo, JpegWrittenByConvert) {
  ScratchDir scratch;
  std::string bmp = scratch.File("in.bmp"), jpeg = scratch.File("out.jpg");
  WriteBytes(bmp, Bmp24());
  ASSERT_EQ(RunCli(scratch, {"convert", bmp, jpeg}).status, 0);
  CliRun run = RunCli(scratch, {"info", jpeg});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, jpeg + ": JPEG 3x2 true-colour\n");
}

// Good files stand first and last, so the line for the last one shows that the failures in between
// do not end the run, although the status is still 1.
TEST(CliInfo, ListsEveryReadableFileAndFailsForTheOthers) {
  ScratchDir scratch;
  std::string good1 = scratch.File("a.bmp"), missing = scratch.File("missing.bmp"),
              text = scratch.File("notes.txt"), compressed = scratch.File("rle.bmp"),
              good2 = scratch.File("b.tga");
  WriteBytes(good1, Bmp8ThreeColours());
  WriteBytes(text, {'h', 'e', 'l', 'l', 'o', '\n'});
  WriteBytes(compressed, BmpCompressed());
  WriteBytes(good2, Targa24());

  CliRun run = RunCli(scratch, {"info", good1, missing, text, compressed, good2});
  EXPECT_EQ(run.status, 1);
  // An exact match: nothing about the failed files may reach standard output, and the lines follow
  // the argument order.
  EXPECT_EQ(run.out, good1 + ": Windows BMP 4x2 3\n" + good2 + ": TGA 2x2 true-colour\n");
  EXPECT_NE(run.err.find("Cannot open:\n\n" + missing), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("File type is not supported:\n\n" + text), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Compressed Bitmap files are not supported:\n\n" + compressed),
            std::string::npos)
      << run.err;
}

}  // namespace
