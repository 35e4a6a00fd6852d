// The menu enabling table: every governed command under each condition that matters.
#include <gtest/gtest.h>

#include <map>

#include "shell/menu_states.h"

namespace {

std::map<int, bool> StatesFor(const MenuConditions& c) {
  std::map<int, bool> states;
  for (auto [command, on] : MenuItemStates(c)) states[command] = on;
  return states;
}

MenuConditions PalettePicture() {
  MenuConditions c;
  c.picture = true;
  return c;
}

struct StateCase {
  const char* name;
  MenuConditions conditions;
  std::map<int, bool> expected;  // the commands this row is about
};

class MenuStatesTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(MenuStatesTest, EnablesExactlyWhatTheConditionsAllow) {
  const StateCase& c = GetParam();
  std::map<int, bool> states = StatesFor(c.conditions);
  for (auto [command, on] : c.expected) {
    ASSERT_TRUE(states.count(command)) << "command " << command << " is not governed";
    EXPECT_EQ(states[command], on) << "command " << command;
  }
}

MenuConditions With(MenuConditions c, bool MenuConditions::*flag) {
  c.*flag = true;
  return c;
}

const std::map<int, bool> kNothing = {
    {162, false}, {155, false}, {195, false}, {185, false}, {159, false}, {168, false}, {166, false},
    {167, false}, {115, false}, {141, false}, {144, false}, {153, false}, {154, false}, {156, false},
    {160, false}, {161, false}, {163, false}, {164, false}, {165, false}, {169, false}, {173, false},
    {174, false}, {184, false}, {186, false}};

INSTANTIATE_TEST_SUITE_P(
    Conditions, MenuStatesTest,
    ::testing::Values(
        StateCase{"NoPictureGraysPictureCommands", MenuConditions{}, kNothing},
        StateCase{"PalettePicture", PalettePicture(),
                  {{185, true}, {153, true}, {154, true}, {141, true}, {164, true}, {186, true},
                   {159, false}, {166, false}, {168, false}}},
        StateCase{"TrueColourPictureHasNoPaletteEntry", With(PalettePicture(), &MenuConditions::trueColor),
                  {{185, false}, {153, true}}},
        StateCase{"UndoNeedsAPicture", With(MenuConditions{}, &MenuConditions::canUndo), {{159, false}}},
        StateCase{"UndoWithPicture", With(PalettePicture(), &MenuConditions::canUndo), {{159, true}}},
        StateCase{"AreaEnablesCropAndUndefine", With(MenuConditions{}, &MenuConditions::areaDefined),
                  {{166, true}, {167, true}, {168, false}}},
        StateCase{"DetachedAreaEnablesApply",
                  With(With(MenuConditions{}, &MenuConditions::areaDefined), &MenuConditions::areaDetached),
                  {{168, true}}},
        StateCase{"ClipboardEnablesPaste", With(MenuConditions{}, &MenuConditions::clipboardHasPicture),
                  {{162, true}, {153, false}}},
        StateCase{"FileNameEnablesDelete", With(MenuConditions{}, &MenuConditions::hasFileName),
                  {{155, true}, {195, false}}},
        StateCase{"RememberedFileEnablesReopen", With(MenuConditions{}, &MenuConditions::canReopen),
                  {{195, true}, {155, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MenuStates, CommandsOutsideTheTableAreNotGoverned) {
  std::map<int, bool> states = StatesFor(MenuConditions{});
  for (int command : {151, 152, 158, 190, 124, 127, 128, 200}) EXPECT_FALSE(states.count(command)) << command;
}

}  // namespace
