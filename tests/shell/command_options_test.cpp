// The ombrix command line: a relative screenshot file is fixed against the starting folder (a
// later load changes folders), and the other arguments arrive as whole picture names.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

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

struct RequestCase {
  const char* name;
  std::vector<const char*> arguments;
  bool help;
  bool version;
  std::vector<std::string> fileNames;
};

class CommandRequests : public testing::TestWithParam<RequestCase> {};

TEST_P(CommandRequests, UsageAndVersionAreNotPictureNames) {
  std::vector<const char*> argv = {"ombrix"};
  argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  CommandOptions options = ParseCommandOptions(int(argv.size()), argv.data());
  EXPECT_EQ(options.help, GetParam().help);
  EXPECT_EQ(options.version, GetParam().version);
  EXPECT_EQ(options.fileNames, GetParam().fileNames);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CommandRequests,
    testing::Values(RequestCase{"Help", {"--help"}, true, false, {}},
                    RequestCase{"Version", {"--version"}, false, true, {}},
                    RequestCase{"HelpAmongNames", {"a.bmp", "--help"}, true, false, {"a.bmp"}},
                    RequestCase{"NamesAfterDoubleDash", {"--", "--help", "--version"}, false, false,
                                {"--help", "--version"}}),
    [](const testing::TestParamInfo<RequestCase>& info) { return info.param.name; });

#ifdef OMBRIX_VIEWER_PATH
struct ViewerRun {
  int status = -1;
  std::string out;
};

// The viewer with no display at all: usage and version must not need one.
ViewerRun RunViewer(const std::string& argument) {
  std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '") +
                        OMBRIX_VIEWER_PATH + "' " + argument + " 2>/dev/null";
  ViewerRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(ViewerCommandLine, HelpAndVersionPrintWithoutADisplay) {
  ViewerRun help = RunViewer("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("Usage: ombrix [OPTION]... [FILE]...\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("--version"), std::string::npos);
  ViewerRun version = RunViewer("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "ombrix (Ombrix) 1.6\n");
}
#endif

}  // namespace
