// The menu enabling table: every governed command under each condition that matters.
#include <gtest/gtest.h>

#include <map>

#include "resources/commands.h"
#include "shell/menu_states.h"

namespace {

// Turns the command and state pairs into a map, so a test can look a command up by its id. A
// command that MenuItemStates leaves out gets no key at all, which is how the tests tell "not
// governed" from "governed but grayed".
std::map<int, bool> StatesFor(const MenuConditions& c) {
  std::map<int, bool> states;
  for (auto [command, on] : MenuItemStates(c)) states[command] = on;
  return states;
}

// Sets the picture flag alone; the other flags keep whatever MenuConditions gives them, so the
// rows built on this need trueColor to start off.
MenuConditions PalettePicture() {
  MenuConditions c;
  c.picture = true;
  return c;
}

struct StateCase {
  const char* name;
  MenuConditions conditions;
  // A row need not be complete: commands left out of this map are not checked for that row.
  std::map<int, bool> expected;  // the commands this row is about
};

class MenuStatesTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(MenuStatesTest, EnablesExactlyWhatTheConditionsAllow) {
  const StateCase& c = GetParam();
  std::map<int, bool> states = StatesFor(c.conditions);
  for (auto [command, on] : c.expected) {
    // This has to come before the lookup below: operator[] would insert a missing command as
    // false, and a row expecting false would then pass without the command being in the table.
    ASSERT_TRUE(states.count(command)) << "command " << command << " is not governed";
    EXPECT_EQ(states[command], on) << "command " << command;
  }
}

// Works on its own copy, so calls can be nested: With(With({}, areaDefined), areaDetached) has
// both flags set.
MenuConditions With(MenuConditions c, bool MenuConditions::*flag) {
  c.*flag = true;
  return c;
}

// Besides the grayed state, this pins that these commands are governed at all, because the test
// asserts that each expected key is present.
const std::map<int, bool> kNothing = {
    {cmd::kPaste, false}, {cmd::kDeleteFile, false}, {cmd::kReopen, false}, {cmd::kPaletteEntry, false}, {cmd::kUndo, false}, {cmd::kApplyArea, false}, {cmd::kCrop, false},
    {cmd::kUndefineArea, false}, {cmd::kBackgroundColour, false}, {cmd::kColorDepth, false}, {cmd::kFullScreen, false}, {cmd::kSave, false}, {cmd::kSaveAs, false}, {cmd::kPrint, false},
    {cmd::kCut, false}, {cmd::kCopy, false}, {cmd::kDeleteArea, false}, {cmd::kResize, false}, {cmd::kRedimension, false}, {cmd::kAddText, false}, {cmd::kRotateRight, false},
    {cmd::kGammaCorrection, false}, {cmd::kNegative, false}, {cmd::kImageFilters, false}};

// Most rows set one flag without a picture, to show which flag drives a command: areaDefined alone
// enables Crop, and Apply also needs areaDetached. The row names become test names, so they must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Conditions, MenuStatesTest,
    ::testing::Values(
        StateCase{"NoPictureGraysPictureCommands", MenuConditions{}, kNothing},
        StateCase{"PalettePicture", PalettePicture(),
                  {{cmd::kPaletteEntry, true}, {cmd::kSave, true}, {cmd::kSaveAs, true}, {cmd::kColorDepth, true}, {cmd::kResize, true}, {cmd::kImageFilters, true},
                   {cmd::kUndo, false}, {cmd::kCrop, false}, {cmd::kApplyArea, false}}},
        StateCase{"TrueColourPictureHasNoPaletteEntry", With(PalettePicture(), &MenuConditions::trueColor),
                  {{cmd::kPaletteEntry, false}, {cmd::kSave, true}}},
        StateCase{"UndoBringsBackAClosedPicture", With(MenuConditions{}, &MenuConditions::canUndo), {{cmd::kUndo, true}}},
        StateCase{"NoUndoWithoutASnapshot", PalettePicture(), {{cmd::kUndo, false}}},
        StateCase{"UndoWithPicture", With(PalettePicture(), &MenuConditions::canUndo), {{cmd::kUndo, true}}},
        StateCase{"AreaEnablesCropAndUndefine", With(MenuConditions{}, &MenuConditions::areaDefined),
                  {{cmd::kCrop, true}, {cmd::kUndefineArea, true}, {cmd::kApplyArea, false}}},
        StateCase{"DetachedAreaEnablesApply",
                  With(With(MenuConditions{}, &MenuConditions::areaDefined), &MenuConditions::areaDetached),
                  {{cmd::kApplyArea, true}}},
        StateCase{"ClipboardEnablesPaste", With(MenuConditions{}, &MenuConditions::clipboardHasPicture),
                  {{cmd::kPaste, true}, {cmd::kSave, false}}},
        StateCase{"FileNameEnablesDelete", With(MenuConditions{}, &MenuConditions::hasFileName),
                  {{cmd::kDeleteFile, true}, {cmd::kReopen, false}}},
        StateCase{"RememberedFileEnablesReopen", With(MenuConditions{}, &MenuConditions::canReopen),
                  {{cmd::kReopen, true}, {cmd::kDeleteFile, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Looks for the key, not its value, so a command listed as grayed would fail here too.
TEST(MenuStates, CommandsOutsideTheTableAreNotGoverned) {
  std::map<int, bool> states = StatesFor(MenuConditions{});
  for (int command : {cmd::kNew, cmd::kOpen, cmd::kExit, cmd::kMultipleOpen, cmd::kLoadAll,
                      cmd::kHelpContents, cmd::kAbout, cmd::kMacroRetouch}) EXPECT_FALSE(states.count(command)) << command;
}

}  // namespace
