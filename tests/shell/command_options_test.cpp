// The ombrix command line: a relative screenshot file is fixed against the starting folder (a
// later load changes folders), and the other arguments arrive as whole picture names.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/command_options.h"

namespace {

TEST(CommandOptionsTest, RelativeScreenshotIsFixedAgainstTheStartingFolder) {
  const char* argv[] = {"ombrix", "--screenshot", "build/../shots/window.png", "pictures/cat.bmp"};
  CommandOptions options = ParseCommandOptions(4, argv);
  EXPECT_EQ(options.screenshot, (std::filesystem::current_path() / "shots/window.png").string());
  // Picture names stay as given: opening makes them whole itself.
  EXPECT_EQ(options.fileNames, std::vector<std::string>{"pictures/cat.bmp"});
}

TEST(CommandOptionsTest, OptionsAndWholeNames) {
  const char* argv[] = {"ombrix", "--first-paint", "/tmp/a b.bmp", "", "--command", "128",
                        "--screenshot", "/tmp/shot.png", "c.gif"};
  CommandOptions options = ParseCommandOptions(9, argv);
  EXPECT_TRUE(options.firstPaint);
  EXPECT_EQ(options.command, 128);
  EXPECT_EQ(options.screenshot, "/tmp/shot.png");
  EXPECT_EQ(options.fileNames, (std::vector<std::string>{"/tmp/a b.bmp", "c.gif"}));
}

}  // namespace
