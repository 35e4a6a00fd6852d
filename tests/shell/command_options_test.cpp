// The ombrix command line: a relative screenshot file is fixed against the starting folder (a
// later load changes folders), and the other arguments arrive as whole picture names.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "shell/command_options.h"
#include "support/child_process.h"
#include "support/peer_decode.h"
#include "support/picture_match.h"
#include "support/scratch_files.h"

namespace {

// The result is compared as text, so the path must be normalised as well as made absolute:
// "build/.." cancels out and leaves the starting folder followed by "shots/window.png".
TEST(CommandOptionsTest, RelativeScreenshotIsFixedAgainstTheStartingFolder) {
  const char* argv[] = {"ombrix", "--screenshot", "build/../shots/window.png", "pictures/cat.bmp"};
  CommandOptions options = ParseCommandOptions(4, argv);
  EXPECT_EQ(options.screenshot, (std::filesystem::current_path() / "shots/window.png").string());
  // Picture names stay as given: opening makes them whole itself.
  EXPECT_EQ(options.fileNames, std::vector<std::string>{"pictures/cat.bmp"});
}

TEST(CommandOptionsTest, OptionsAndWholeNames) {
  // The empty argument must vanish instead of becoming a picture name, and "/tmp/a b.bmp" must
  // stay one name despite its space. Names and options are mixed to show that order does not
  // matter.
  const char* argv[] = {"ombrix", "--first-paint", "/tmp/a b.bmp", "", "--command", "128",
                        "--screenshot", "/tmp/shot.png", "--batch", "112", "c.gif"};
  CommandOptions options = ParseCommandOptions(11, argv);
  EXPECT_TRUE(options.firstPaint);
  EXPECT_EQ(options.command, 128);
  EXPECT_EQ(options.batchDestination, 112);
  EXPECT_EQ(options.screenshot, "/tmp/shot.png");
  EXPECT_EQ(options.fileNames, (std::vector<std::string>{"/tmp/a b.bmp", "c.gif"}));
}

// `arguments` leaves out the program name, which the test puts in front.
struct RequestCase {
  const char* name;
  std::vector<const char*> arguments;
  bool help;
  bool version;
  std::vector<std::string> fileNames;
};

class CommandRequests : public testing::TestWithParam<RequestCase> {};

TEST_P(CommandRequests, UsageAndVersionAreNotPictureNames) {
  // Element 0 is the program name, as in a real argv. The array has no closing null pointer, so
  // the count passed below is what bounds it.
  std::vector<const char*> argv = {"ombrix"};
  argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  CommandOptions options = ParseCommandOptions(int(argv.size()), argv.data());
  EXPECT_EQ(options.help, GetParam().help);
  EXPECT_EQ(options.version, GetParam().version);
  EXPECT_EQ(options.fileNames, GetParam().fileNames);
}

// A name given before "--help" is still collected. After "--" everything is a picture name, even
// "--help", and the "--" itself is not kept.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandRequests,
    testing::Values(RequestCase{"Help", {"--help"}, true, false, {}},
                    RequestCase{"Version", {"--version"}, false, true, {}},
                    RequestCase{"HelpAmongNames", {"a.bmp", "--help"}, true, false, {"a.bmp"}},
                    RequestCase{"NamesAfterDoubleDash", {"--", "--help", "--version"}, false, false,
                                {"--help", "--version"}}),
    [](const testing::TestParamInfo<RequestCase>& info) { return info.param.name; });

#ifdef OMBRIX_VIEWER_PATH
// The status stays -1 unless the program ran and exited by itself, so a failed start cannot pass
// for exit code 0.
struct ViewerRun {
  int status = -1;
  std::string out;
};

// The viewer with no display at all: usage and version must not need one.
ViewerRun RunViewer(const std::string& argument) {
  // `env -u` removes the display variables for this child only. The viewer path is quoted for the
  // shell but the argument is not, so callers pass a single plain word. Error output is dropped,
  // so `out` holds standard output alone.
  std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '") +
                        OMBRIX_VIEWER_PATH + "' " + argument + " 2>/dev/null";
  ViewerRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  // pclose returns a wait status, not an exit code, so it has to be unpacked. An end by signal
  // becomes -1.
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(ViewerCommandLine, HelpAndVersionPrintWithoutADisplay) {
  ViewerRun help = RunViewer("--help");
  EXPECT_EQ(help.status, 0);
  // With a start position of 0, rfind can only match at the very beginning, so this is a prefix
  // test. The usage text after the first line may change freely.
  EXPECT_EQ(help.out.rfind("Usage: ombrix [OPTION]... [FILE]...\n", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("--version"), std::string::npos);
  ViewerRun version = RunViewer("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "ombrix (Ombrix) 1.6\n");
}

// The viewer on the offscreen platform with its settings file in `folder`, ended by force after
// a minute so that a batch that never ends the program fails instead of hanging.
ChildRun RunViewerBatch(const test_support::ScratchDir& folder, std::vector<std::string> arguments) {
  // The order matters to `env`: first the variables to remove, then the ones to set, then the
  // command. That command is `timeout`, which runs the viewer and returns 124 when the minute is
  // up, so a hang fails the status checks.
  std::vector<std::string> line = {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=offscreen",
                                   "OMBRIX_INI=" + folder.File("ombrix.ini"), "timeout", "60",
                                   OMBRIX_VIEWER_PATH};
  line.insert(line.end(), arguments.begin(), arguments.end());
  return RunChild("env", line, folder.File("out.txt"), folder.File("err.txt"));
}

// Each name is a stem without extension: "only" stands for only.bmp as input and only.jpg as the
// expected result.
struct BatchCase {
  const char* name;
  std::vector<std::string> pictures;  // BMP files made by ImageMagick, compressed beside them
};

class ViewerBatch : public testing::TestWithParam<BatchCase> {};

TEST_P(ViewerBatch, CompressesEveryNamedFileToJpegThenEnds) {
  test_support::ScratchDir folder;
  std::vector<std::string> arguments = {"--batch", "112"};
  for (const std::string& name : GetParam().pictures) {
    // The path is stored first and then reused through `arguments.back()`, so convert writes
    // exactly the file that the viewer is told to read.
    arguments.push_back(folder.File(name + ".bmp"));
    ChildRun made = RunChild("convert", {"-size", "64x48", "gradient:red-blue", "-type", "TrueColor",
                                         "BMP3:" + arguments.back()},
                             folder.File("made.txt"), folder.File("made.txt"));
    ASSERT_EQ(made.status, 0) << "ImageMagick convert could not make " << name;
  }
  ChildRun run = RunViewerBatch(folder, arguments);
  // The viewer's error output is shown on failure. Stopping here also avoids decoding pictures
  // that were never written.
  ASSERT_EQ(run.status, 0) << ReadTextFile(folder.File("err.txt"));
  for (const std::string& name : GetParam().pictures) {
    // Both files are read by outside decoders, ImageMagick for the source and djpeg for the
    // result, so the check does not rest on the viewer reading its own output. JPEG is lossy,
    // hence a picture match and not a comparison of bytes.
    DIBImage source, compressed;
    std::string error;
    ASSERT_TRUE(PeerDecode(PeerTool::ImageMagick, folder.File(name + ".bmp"), source, error)) << error;
    ASSERT_TRUE(PeerDecode(PeerTool::Djpeg, folder.File(name + ".jpg"), compressed, error)) << error;
    EXPECT_TRUE(PicturesMatch(compressed, source, nullptr, 12)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, ViewerBatch,
    // One name alone would only be opened without the batch.
    testing::Values(BatchCase{"OneName", {"only"}},
                    BatchCase{"SeveralNamesOneWithSpaces", {"first", "second one", "third"}}),
    [](const testing::TestParamInfo<BatchCase>& info) { return info.param.name; });

// The file holds just the two letters "BM", enough for a name that exists, because 120 lies
// outside 111 to 114 and must be refused first. Status 2 also tells the refusal from a timeout,
// and the exact text means nothing else may be printed to the error stream.
TEST(ViewerCommandLine, UnknownBatchDestinationIsRefusedBeforeAnyWindow) {
  test_support::ScratchDir folder;
  test_support::WriteBytes(folder.File("a.bmp"), {'B', 'M'});
  ChildRun run = RunViewerBatch(folder, {"--batch", "120", folder.File("a.bmp")});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(ReadTextFile(folder.File("err.txt")), "ombrix: --batch needs a destination from 111 to 114\n");
}
#endif

}  // namespace
