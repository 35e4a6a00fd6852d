// The main menu and accelerator resources through the menu calls: items by command number,
// graying, and accelerators that send WM_COMMAND to the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/window.h"

namespace {

// Filled by CommandProc, a plain function that cannot reach the fixture, hence a global. It
// outlives each test, so SetUp clears it.
std::vector<int> commands;

LRESULT CommandProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) commands.push_back(LOWORD(wParam));
  return DefWindowProc(hwnd, message, wParam, lParam);
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    commands.clear();
    WNDCLASS c;
    c.lpszClassName = "MenuTest";
    c.lpfnWndProc = CommandProc;
    // GetMenu(window) finds its menu through this id; the tests that gray or read items depend on
    // it.
    c.menuId = 1;
    RegisterClass(c);
    window = CreateWindow("MenuTest", "m", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr, 0);
    accel = LoadAccelerators("OmbrixMainAccel");
  }
  // Posts one key and runs the message loop until the queue is empty. With Alt held the key goes
  // out as WM_SYSKEYDOWN, as Windows does. PeekMessage is used because it returns when nothing is
  // waiting.
  void Key(int vk, uint32_t character, uint32_t modifiers) {
    PostKeyMessage(window, modifiers & kAltHeld ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, character, modifiers);
    MSG msg;
    while (PeekMessage(msg, PM_REMOVE)) {
      // A key taken as an accelerator is not also turned into a character. DispatchMessage follows
      // in both cases, but CommandProc records WM_COMMAND only, so the key messages leave nothing
      // in commands.
      if (!TranslateAccelerator(window, accel, msg)) TranslateMessage(msg);
      DispatchMessage(msg);
    }
  }
  HeadlessPlatform platform;
  HWND window = nullptr;
  HACCEL accel = nullptr;
};

TEST_F(MenuTest, MainMenuHoldsEveryCommandOfItsPopups) {
  HMENU menu = GetMenu(window);
  ASSERT_TRUE(menu);
  std::vector<int> all = GetMenuCommands(menu);
  EXPECT_EQ(all.size(), 60u);
  for (int command : {151, 158, 145, 148, 173, 186, 126, 130}) {
    EXPECT_NE(std::find(all.begin(), all.end(), command), all.end()) << command;
  }
  EXPECT_EQ(GetMenuItemText(menu, 159), "&Undo\tAlt+BkSp");
  EXPECT_EQ(GetMenuItemText(menu, 128), "&About Ombrix 1.6");
}

TEST_F(MenuTest, EnableMenuItemReturnsThePreviousState) {
  HMENU menu = GetMenu(window);
  // The return value is the state before the call, so the second call reports the graying done by
  // the first. An id that is not in the menu gives -1.
  EXPECT_EQ(EnableMenuItem(menu, 162, MF_GRAYED), int(MF_ENABLED));
  EXPECT_EQ(EnableMenuItem(menu, 162, MF_ENABLED), int(MF_GRAYED));
  EXPECT_EQ(EnableMenuItem(menu, 4242, MF_GRAYED), -1);
}

struct AccelCase {
  const char* name;
  int vk;
  uint32_t character;
  uint32_t modifiers;
  int command;  // 0: none
};

// MenuTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AcceleratorTest : public MenuTest, public ::testing::WithParamInterface<AccelCase> {};

TEST_P(AcceleratorTest, KeySendsItsCommand) {
  const AccelCase& c = GetParam();
  Key(c.vk, c.character, c.modifiers);
  EXPECT_EQ(commands, c.command ? std::vector<int>{c.command} : std::vector<int>{});
}

// Home with and without Ctrl must give different commands (106 and 133), so the modifiers have to
// match as well as the key. The characters with Ctrl are control codes: 'R' is 0x52, and its low
// five bits give 0x12.
INSTANTIATE_TEST_SUITE_P(
    MainAccelerators, AcceleratorTest,
    ::testing::Values(AccelCase{"PageUp", VK_PRIOR, 0, 0, 131},
                      AccelCase{"CtrlHome", VK_HOME, 0, MK_CONTROL, 106},
                      AccelCase{"Home", VK_HOME, 0, 0, 133},
                      AccelCase{"ShiftInsert", VK_INSERT, 0, MK_SHIFT, 162},
                      AccelCase{"AltBackspace", VK_BACK, 0, kAltHeld, 159},
                      AccelCase{"F1", VK_F1, 0, 0, 998},
                      AccelCase{"CtrlR", 'R', 0x12, MK_CONTROL, 164},
                      AccelCase{"CtrlX", 'X', 0x18, MK_CONTROL, 199},
                      AccelCase{"Enter", VK_RETURN, '\r', 0, 200},
                      AccelCase{"PlainLetter", 'A', 'a', 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, GrayedItemSwallowsItsAccelerator) {
  EnableMenuItem(GetMenu(window), 164, MF_GRAYED);
  // The same key sends 164 in the CtrlR case above, so an empty list here is due to the graying
  // alone.
  Key('R', 0x12, MK_CONTROL);
  EXPECT_TRUE(commands.empty());
}

TEST_F(MenuTest, MenuChoiceOfAGrayedItemDoesNothing) {
  NativeMenuCommand(window, 152);
  EnableMenuItem(GetMenu(window), 153, MF_GRAYED);
  NativeMenuCommand(window, 153);
  MSG msg;
  while (PeekMessage(msg, PM_REMOVE)) DispatchMessage(msg);
  // 152 was chosen while enabled and must arrive; 153 was grayed before it was chosen and must
  // not.
  EXPECT_EQ(commands, std::vector<int>{152});
}

}  // namespace
