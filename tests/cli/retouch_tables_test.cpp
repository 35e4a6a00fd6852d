// ombrix-cli retouch with the tables of a settings file: --filter and --macro by name from
// --ini, the lists, and the usage errors of --filter, --macro, --curve and the lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "cli_runner.h"
#include "image/dib_image.h"
#include "picture_probe.h"
#include "retouch/filter.h"
#include "retouch/macro_run.h"
#include "retouch/retouch_steps.h"
#include "settings/ini_store.h"
#include "settings/settings.h"

namespace {

// The pixels of `in` after `change` in-process, as ombrix-cli would write them.
template <class Change>
std::vector<RgbQuad> InProcess(const ScratchDir& scratch, const std::string& in, Change change) {
  DIBImage image;
  // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and so don't
  // compile in a function that returns pixels.
  EXPECT_TRUE(image.LoadFile(in));
  change(image);
  // Each call in one scratch folder writes this same file again. That is fine as long as the
  // pixels are read out before the function returns, as they are below.
  std::string want = scratch.File("want.bmp");
  image.SetFormatCode(FormatCode::WindowsBmp);
  EXPECT_TRUE(image.SaveFile(want));
  return ProbePicture(want).pixels;
}

std::string PatternFile(const ScratchDir& scratch) {
  std::string path = scratch.File("in.bmp");
  EXPECT_TRUE(WritePatternBmp(path, 41, 29));
  return path;
}

// The settings file of a window session whose user set up macro 6 and changed filter 9.
std::string WriteSessionIni(const ScratchDir& scratch) {
  // Starts from the default tables, so everything but macro 6, filter 9 and the current macro
  // stays as the program ships it.
  Settings settings;
  MacroRetouch& mine = settings.macros.macros[6];
  mine.name = "my sharpen";
  // The steps go into slots 0, 2 and 5 with gaps between them: running and listing the macro must
  // pass over the unused slots and not stop at the first one.
  mine.steps[0] = {RetouchOp::LogEnhance, {40, 0, 0}};
  // This step points at filter 9, which is changed below, so the macro gives the expected pixels
  // only when it runs with the filters of the same settings file.
  mine.steps[2] = {RetouchOp::ImageFilter, {9, 0, 0}};
  mine.steps[5] = {RetouchOp::GammaCorrection, {20, -10, 0}};
  // The current macro is the one that --list-macros marks with a star.
  settings.macros.kSCurrent = 6;
  FilterSpec& filter = settings.filters.filters[9];
  filter.name = "soft red";
  // Switches the filter off for green and blue; the filter list shows this as "R--".
  filter.g = filter.b = 0;
  // Five rows of five weights. They add up to 8 * 1 + 2 = 10, the divisor below, so an area of one
  // colour keeps its level: 10 * v / 10 = v.
  filter.matrix = {0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 2, 1, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0};
  filter.div = 10;
  IniStore store;
  WriteSettings(store, settings);
  std::string path = scratch.File("ombrix.ini");
  EXPECT_TRUE(store.Save(path));
  return path;
}

// Runs the macro and then the filter from the command line and compares each with the core's own
// functions. The command asks for "My Sharpen" while the file says "my sharpen", so names have to
// match whatever their case.
TEST(CliRetouchTables, MacroOfTheSettingsFileRunsAsTheWindowRunsIt) {
  ScratchDir scratch;
  std::string ini = WriteSessionIni(scratch);
  std::string in = PatternFile(scratch), out = scratch.File("out.bmp");
  CliRun run = RunCli(scratch, {"retouch", in, out, "--ini", ini, "--macro", "My Sharpen"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The expected side reads the settings file back instead of reusing the values it was written
  // from, so both sides work with the tables as the file holds them.
  IniStore store;
  ASSERT_TRUE(store.Load(ini));
  Settings session;
  ASSERT_TRUE(ReadSettings(store, session));
  EXPECT_EQ(ProbePicture(out).pixels, InProcess(scratch, in, [&](DIBImage& image) {
              EXPECT_EQ(RunMacroRetouch(image, session.macros.macros[6], session.filters),
                        MacroRunResult::Changed);
            }));
  // Writes over the macro's out.bmp, so the comparison above has to be finished before this run.
  CliRun byFilter = RunCli(scratch, {"retouch", in, out, "--ini", ini, "--filter", "soft red"});
  ASSERT_EQ(byFilter.status, 0) << byFilter.err;
  EXPECT_EQ(ProbePicture(out).pixels, InProcess(scratch, in, [&](DIBImage& image) {
              EXPECT_TRUE(FilterPicture(image, session.filters.filters[9], false));
            }));
}

// Splits at each newline. The newline that ends the last line adds no empty entry, so "a\nb\n"
// gives two lines and the size can be compared with the number of table entries.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Lists the macros first without and then with a settings file. Unused entries keep their line, so
// a line's place in the output is also its index in the table.
TEST(CliRetouchTables, ListsTheMacrosInUse) {
  ScratchDir scratch;
  CliRun defaults = RunCli(scratch, {"retouch", "--list-macros"});
  ASSERT_EQ(defaults.status, 0) << defaults.err;
  std::vector<std::string> lines = Lines(defaults.out);
  ASSERT_EQ(lines.size(), size_t(kMacroCount));
  EXPECT_EQ(lines[0], " 0 * very dark+low contrast     SineH enhance 60, Log enhance 10");
  EXPECT_EQ(lines[4], " 4   dark+yellowish             Log enhance 30, Gamma correction 16,0,8");
  EXPECT_EQ(lines[16], "16   Not defined                (no steps)");

  CliRun session = RunCli(scratch, {"retouch", "--list-macros", "--ini", WriteSessionIni(scratch)});
  ASSERT_EQ(session.status, 0) << session.err;
  lines = Lines(session.out);
  ASSERT_EQ(lines.size(), size_t(kMacroCount));
  // The star has moved from macro 0 to macro 6, so the fourth column is blank here.
  EXPECT_EQ(lines[0].substr(0, 4), " 0  ");
  // Slots 0, 2 and 5 are listed one after the other without their gaps. The enhance and filter
  // steps show one value, gamma all three.
  EXPECT_EQ(lines[6], " 6 * my sharpen                 Log enhance 40, Image filter 9, Gamma correction 20,-10,0");
}

// Here --ini comes before the list option and in the macro test after it; the order must not
// matter.
TEST(CliRetouchTables, ListsTheFiltersInUse) {
  ScratchDir scratch;
  CliRun run = RunCli(scratch, {"retouch", "--ini", WriteSessionIni(scratch), "--list-filters"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), size_t(kFilterCount));
  EXPECT_EQ(lines[3], " 3 Sharpen         div 16 bias 0 RGB  0 0 0 0 0 / 0 -2 -2 -2 0 / 0 -2 32 -2 0 / "
                      "0 -2 -2 -2 0 / 0 0 0 0 0");
  // Compares just the index, name, divisor and bias: the expected text is 34 characters long and
  // ends before the channels and weights.
  EXPECT_EQ(lines[8].substr(0, 34), " 8 Contour         div 1 bias 255 ");
  EXPECT_EQ(lines[9], " 9 soft red        div 10 bias 0 R--  0 0 0 0 0 / 0 1 1 1 0 / 0 1 2 1 0 / "
                      "0 1 1 1 0 / 0 0 0 0 0");
  EXPECT_EQ(lines[19], "19 Identity        div 1 bias 0 RGB  0 0 0 0 0 / 0 0 0 0 0 / 0 0 1 0 0 / 0 0 0 0 0 / "
                       "0 0 0 0 0");
}

// usage_test.cpp has another struct of this name with other fields; the unnamed namespaces keep
// the two apart if both are linked into one program.
struct UsageCase {
  const char* name;
  std::vector<std::string> arguments;  // after "retouch IN OUT" when `withFiles`
  bool withFiles;
  const char* message;  // a part of the error shown
};

// gtest finds this function by the argument's type and uses it to print a case. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

class CliRetouchTablesUsage : public testing::TestWithParam<UsageCase> {};

// An error has to leave standard output empty as well as write no file, so a list that is refused
// must not be printed in part first.
TEST_P(CliRetouchTablesUsage, ExitsWithUsageAndWritesNothing) {
  const UsageCase& c = GetParam();
  ScratchDir scratch;
  std::string in = PatternFile(scratch), out = scratch.File("out.bmp");
  std::vector<std::string> arguments = {"retouch"};
  // The lists take no files, so their cases leave the two names out; otherwise the complaint about
  // files could come before the one under test.
  if (c.withFiles) arguments.insert(arguments.end(), {in, out});
  arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
  CliRun run = RunCli(scratch, arguments);
  EXPECT_EQ(run.status, 2) << run.err;
  EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  EXPECT_FALSE(FileExists(out));
  EXPECT_TRUE(run.out.empty()) << run.out;
}

// The index cases sit on both sides of the tables: -1, the first index past the end (20 filters,
// 17 macros) and a number too big for 32 bits, which must be reported as out of range and not wrap
// round to a valid entry. "dark" is only the start of "dark+yellowish", so a part of a name must
// not match. 1/x is good syntax but fails at x = 0, so a formula has to be evaluated before
// anything is written; the message names the component it belongs to.
INSTANTIATE_TEST_SUITE_P(
    Errors, CliRetouchTablesUsage,
    testing::Values(
        UsageCase{"FilterIndexPastTheTable", {"--filter", "20"}, true, "index from 0 to 19"},
        UsageCase{"FilterIndexNegative", {"--filter", "-1"}, true, "index from 0 to 19"},
        UsageCase{"FilterIndexHuge", {"--filter", "99999999999"}, true, "index from 0 to 19"},
        UsageCase{"FilterEmpty", {"--filter="}, true, "--filter needs"},
        UsageCase{"FilterUnknownName", {"--filter", "Sharpest"}, true, "no filter named 'Sharpest'"},
        UsageCase{"FilterWithoutValue", {"--filter"}, true, "requires an argument"},
        UsageCase{"MacroIndexPastTheTable", {"--macro", "17"}, true, "index from 0 to 16"},
        UsageCase{"MacroUnknownName", {"--macro", "dark"}, true, "no macro named 'dark'"},
        UsageCase{"CurveSyntax", {"--curve", "x+"}, true, "--curve"},
        UsageCase{"CurveUnknownName", {"--curve", "y*2"}, true, "Undefined"},
        UsageCase{"CurveDividesByZero", {"--curve", "R=x,G=1/x"}, true, "G='1/x': Division by Zero"},
        UsageCase{"CurveComponentTwice", {"--curve", "R=x,R=1-x"}, true, "R=FORMULA,G=FORMULA"},
        UsageCase{"CurveComponentUnknown", {"--curve", "R=x,Q=1-x"}, true, "R=FORMULA,G=FORMULA"},
        UsageCase{"ListWithFiles", {"--list-macros"}, true, "take no files"},
        UsageCase{"ListWithSteps", {"--list-filters", "--log", "3"}, false, "no steps"},
        UsageCase{"ListWithUnreadableIni", {"--list-filters", "--ini", "/nonexistent/ombrix.ini"}, false,
                  "cannot read settings file"},
        UsageCase{"NoFilesNoList", {"--filter", "3"}, false, "missing operand"}),
    [](const testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });

}  // namespace
