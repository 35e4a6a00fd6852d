// ombrix-cli sheet: the sheet sizes, names read from list files, and what stops a sheet.
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "picture_probe.h"

namespace {

TEST(CliSheet, SizeChoosesTheSheetAndListFilesAddTheirNamesAfterTheOperands) {
  ScratchDir scratch;
  std::string a = scratch.File("a.bmp");
  // A long name with CR LF line ends: read whole, the line end not part of it.
  std::string b = scratch.File(std::string(150, 'b') + " Two.bmp");
  ASSERT_TRUE(WritePatternBmp(a, 40, 30));
  ASSERT_TRUE(WritePatternBmp(b, 30, 40));
  std::string list = "\r\n" + b + "\r\n\n";
  WriteBytes(scratch.File("list.txt"), std::vector<uint8_t>(list.begin(), list.end()));
  std::string out = scratch.File("sheet.bmp");
  CliRun run = RunCli(scratch, {"sheet", out, a, "--list", scratch.File("list.txt"), "--size", "1024x768"});
  ASSERT_EQ(run.status, 0) << run.err;
  Probe sheet = ProbePicture(out);
  ASSERT_TRUE(sheet.loaded);
  EXPECT_EQ(sheet.width, 1024);
  EXPECT_EQ(sheet.height, 768);
  EXPECT_EQ(sheet.colors, 0);
  // One column of two cells: a thumbnail crosses a row in each half of the sheet.
  auto rowInked = [&](int y) {
    for (int x = 0; x < 1024; ++x)
      if (sheet.pixels[size_t(y) * 1024 + size_t(x)] != RgbQuad{}) return true;
    return false;
  };
  EXPECT_TRUE(rowInked(190)) << "first file placed";
  EXPECT_TRUE(rowInked(570)) << "the listed file placed";
}

struct RefusalCase {
  const char* label;
  std::vector<std::string> arguments;  // after "sheet OUT"; "@" stands for a picture
  int status;
  const char* message;
};

class CliSheetRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(CliSheetRefusal, WritesNothingAndSaysWhy) {
  const RefusalCase& c = GetParam();
  ScratchDir scratch;
  std::string picture = scratch.File("p.bmp");
  ASSERT_TRUE(WritePatternBmp(picture, 8, 8));
  std::string out = scratch.File("sheet.bmp");
  std::vector<std::string> arguments{"sheet", out};
  for (const std::string& a : c.arguments) {
    bool option = a.rfind("--", 0) == 0 || a.find('x') != std::string::npos;
    arguments.push_back(a == "@" ? picture : option ? a : scratch.File(a));
  }
  CliRun run = RunCli(scratch, arguments);
  EXPECT_EQ(run.status, c.status);
  EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  EXPECT_FALSE(FileExists(out));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CliSheetRefusal,
    testing::Values(
        RefusalCase{"UnknownSize", {"@", "--size", "700x500"}, 2, "--size needs 640x480"},
        RefusalCase{"MissingFile", {"@", "gone.bmp"}, 1, "Cannot open file: "},
        RefusalCase{"NoFiles", {}, 2, "sheet needs at least one FILE"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
