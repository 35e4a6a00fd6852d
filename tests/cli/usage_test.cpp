// ombrix-cli's command line: bad usage exits 2 without touching any file; --help and
// --version as GNU tools have them.
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "picture_bytes.h"

namespace {

// Runs ombrix-cli with command lines that must be refused and with the two that ask for
// information, and checks status, standard output and standard error each time. A case gives its
// arguments with short words in place of paths; the parameterized test turns these into names in a
// fresh scratch folder, runs the command and looks for the case's message. The help and version
// tests need no files and expect status 0 with nothing wrong reported.
struct UsageCase {
  const char* name;
  std::vector<std::string> arguments;  // "IN" and "OUT" stand for the scratch files
  // A part of the error text. For a value out of range it is often just the option's name, so the
  // wording around it may change freely.
  const char* message;
};

class CliBadUsage : public testing::TestWithParam<UsageCase> {};

// The same checks hold for each case: status 2, nothing on standard output, the message and the
// hint on standard error, and no output file.
TEST_P(CliBadUsage, ExitsTwoAndWritesNothing) {
  ScratchDir scratch;
  std::string in = scratch.File("in.bmp"), out = scratch.File("out.bmp");
  // A picture that is really there, so a refusal comes from the command line and not from a
  // missing input.
  WriteBytes(in, Bmp24());
  std::vector<std::string> arguments;
  for (const std::string& a : GetParam().arguments) {
    // Whole arguments are replaced, not parts of them. "PNG" becomes a name whose extension the
    // command knows no format for; anything else, such as "more", goes through unchanged.
    arguments.push_back(a == "IN" ? in : a == "OUT" ? out : a == "PNG" ? scratch.File("out.png") : a);
  }
  CliRun run = RunCli(scratch, arguments);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
  // The hint has to follow errors from each stage alike, from a missing command to a value out of
  // range.
  EXPECT_NE(run.err.find("Try 'ombrix-cli --help' for more information."), std::string::npos);
  EXPECT_FALSE(FileExists(out));
}

// The numeric cases lie just past a limit, such as 15 and 257 for 16 to 256 colours, or 301 and
// -100 for gamma. Where an option takes three values, the bad one is often the second or third, as
// in "0,-100,0", so checking the first alone is not enough. Gamma takes one value or three, hence
// the refusal of "1,2". Options are also tied to their command: --colors is known to depth but
// refused by convert and retouch. "-1" after --log must be read as a value and refused for its
// range.
INSTANTIATE_TEST_SUITE_P(
    Lines, CliBadUsage,
    testing::Values(
        UsageCase{"NoArguments", {}, "missing command"},
        UsageCase{"UnknownCommand", {"scale", "IN"}, "unknown command 'scale'"},
        UsageCase{"InfoWithoutFiles", {"info"}, "missing operand"},
        UsageCase{"ConvertOneOperand", {"convert", "IN"}, "missing operand"},
        UsageCase{"ConvertExtraOperand", {"convert", "IN", "OUT", "more"}, "extra operand 'more'"},
        UsageCase{"UnknownOption", {"convert", "IN", "OUT", "--bogus"}, "unrecognized option '--bogus'"},
        UsageCase{"OneLetterOption", {"convert", "IN", "OUT", "-q"}, "invalid option '-q'"},
        UsageCase{"OptionOfAnotherCommand", {"convert", "IN", "OUT", "--colors", "16"}, "'--colors'"},
        UsageCase{"MissingValue", {"convert", "IN", "OUT", "--quality"}, "requires an argument"},
        UsageCase{"FlagWithValue", {"convert", "IN", "OUT", "--dither=1"}, "doesn't allow an argument"},
        UsageCase{"QualityBelowRange", {"convert", "IN", "OUT", "--quality", "10"}, "--quality"},
        UsageCase{"PaletteNotANumber", {"convert", "IN", "OUT", "--palette", "abc"}, "--palette"},
        UsageCase{"PaletteAbove256", {"convert", "IN", "OUT", "--palette", "300"}, "--palette"},
        UsageCase{"ScaleThree", {"convert", "IN", "OUT", "--scale", "3"}, "--scale"},
        UsageCase{"UnknownFormat", {"convert", "IN", "OUT", "--format", "png"}, "unknown format 'png'"},
        UsageCase{"UnknownExtension", {"convert", "IN", "PNG"}, "use --format"},
        UsageCase{"MissingIni", {"convert", "IN", "OUT", "--ini", "/nonexistent/ombrix.ini"},
                  "cannot read settings file"},
        UsageCase{"DepthWithoutChoice", {"depth", "IN", "OUT"}, "depth needs"},
        UsageCase{"DepthFifteenColours", {"depth", "IN", "OUT", "--colors", "15"},
                  "Use an integer between 16 and 256."},
        UsageCase{"DepthTooManyColours", {"depth", "IN", "OUT", "--colors", "257"},
                  "Use an integer between 16 and 256."},
        UsageCase{"ResizeWithoutStep", {"resize", "IN", "OUT"}, "resize needs"},
        UsageCase{"ResizeZeroWidth", {"resize", "IN", "OUT", "--size", "0x10"}, "--size needs"},
        UsageCase{"ResizeTooHigh", {"resize", "IN", "OUT", "--size", "10x32768"}, "--size needs"},
        UsageCase{"ResizeOneSide", {"resize", "IN", "OUT", "--size", "10"}, "--size needs"},
        UsageCase{"ResizeFlipDiagonal", {"resize", "IN", "OUT", "--flip", "d"}, "--flip needs"},
        UsageCase{"ResizeRotateUp", {"resize", "IN", "OUT", "--rotate", "up"}, "--rotate needs"},
        UsageCase{"ResizeAspectAlone", {"resize", "IN", "OUT", "--flip", "h", "--keep-aspect"},
                  "--keep-aspect needs --size"},
        UsageCase{"ResizeDither", {"resize", "IN", "OUT", "--size", "2x2", "--dither"},
                  "unrecognized option '--dither'"},
        UsageCase{"RetouchNoStep", {"retouch", "IN", "OUT"}, "needs at least one step"},
        UsageCase{"RetouchGammaAbove300", {"retouch", "IN", "OUT", "--gamma", "301"}, "--gamma"},
        UsageCase{"RetouchGammaBelowMinus99", {"retouch", "IN", "OUT", "--gamma", "0,-100,0"},
                  "--gamma"},
        UsageCase{"RetouchGammaTwoValues", {"retouch", "IN", "OUT", "--gamma", "1,2"}, "--gamma"},
        UsageCase{"RetouchBalanceOneValue", {"retouch", "IN", "OUT", "--balance", "10"},
                  "--balance"},
        UsageCase{"RetouchBalanceBelowMinus255", {"retouch", "IN", "OUT", "--balance", "0,0,-256"},
                  "--balance"},
        UsageCase{"RetouchContrastAbove64", {"retouch", "IN", "OUT", "--contrast", "65"},
                  "--contrast"},
        UsageCase{"RetouchContrastThreeValues", {"retouch", "IN", "OUT", "--contrast", "1,2,3"},
                  "--contrast"},
        UsageCase{"RetouchExpAbove5", {"retouch", "IN", "OUT", "--exp", "6"}, "--exp"},
        UsageCase{"RetouchLogNegative", {"retouch", "IN", "OUT", "--log", "-1"}, "--log"},
        UsageCase{"RetouchLogAbove200", {"retouch", "IN", "OUT", "--log", "201"}, "--log"},
        UsageCase{"RetouchSineHAbove99", {"retouch", "IN", "OUT", "--sineh", "100"}, "--sineh"},
        UsageCase{"RetouchHueAbove359", {"retouch", "IN", "OUT", "--hsv", "360,0,0"}, "--hsv"},
        UsageCase{"RetouchSaturationAbove255", {"retouch", "IN", "OUT", "--hsv", "0,256,0"},
                  "--hsv"},
        UsageCase{"RetouchYccAbove255", {"retouch", "IN", "OUT", "--ycc", "0,0,256"}, "--ycc"},
        UsageCase{"RetouchNotANumber", {"retouch", "IN", "OUT", "--log", "ten"}, "--log"},
        UsageCase{"RetouchEmptyValue", {"retouch", "IN", "OUT", "--hsv", "1,,3"}, "--hsv"},
        UsageCase{"RetouchStepValueOnAFlag", {"retouch", "IN", "OUT", "--negative=1"},
                  "doesn't allow an argument"},
        UsageCase{"RetouchWithADepthOption", {"retouch", "IN", "OUT", "--log", "5", "--colors", "16"},
                  "'--colors'"},
        UsageCase{"RetouchStepOnConvert", {"convert", "IN", "OUT", "--log", "5"}, "'--log'"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

TEST(CliHelp, HelpGoesToStdoutWithEveryCommandAndOption) {
  ScratchDir scratch;
  // The second line has a command without its operands: --help must win over the "missing operand"
  // error and print the general help.
  for (const std::vector<std::string>& line :
       {std::vector<std::string>{"--help"}, std::vector<std::string>{"convert", "--help"}}) {
    CliRun run = RunCli(scratch, line);
    EXPECT_EQ(run.status, 0);
    // Help that was asked for is not an error, so standard error stays empty.
    EXPECT_EQ(run.err, "");
    // rfind with position 0 can match only at the very start, so this checks that the text begins
    // with the usage line.
    EXPECT_EQ(run.out.rfind("Usage: ombrix-cli info FILE...\n", 0), 0u) << run.out;
    // A sample from several commands, not the full list; a new option is checked here only once it
    // is added.
    for (const char* word : {"convert IN OUT", "depth IN OUT", "retouch IN OUT", "--format",
                             "--keep-partial", "--fast-upsampling", "--true-colour", "--hsv",
                             "--version"}) {
      // EXPECT lets the loop go on, so one run reports all the missing words.
      EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
  }
}

// The output is compared whole, with its line end, so this text must change together with the
// program's release number.
TEST(CliHelp, VersionNamesProgramAndRelease) {
  ScratchDir scratch;
  CliRun run = RunCli(scratch, {"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "ombrix-cli (Ombrix) 1.6\n");
}

}  // namespace
