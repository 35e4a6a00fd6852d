// Modal dialogs on the headless backend: scripts answer them, keys reach the default and
// cancel buttons, unanswered dialogs are closed, and WM_QUIT ends the dialog and the program.
#include <gtest/gtest.h>

#include <string>

#include "platform/dialog.h"
#include "platform/headless/headless.h"
#include "platform/platform_state.h"

namespace {

constexpr ControlKind B = ControlKind::Button;

// Dialog 38 for these tests: edit 104 for a number, check box 105, OK and Cancel.
DialogTemplate NumberDialog() {
  return {38, "Number", 20, 20, 120, 60,
          {
              {ControlKind::Edit, 104, "", 6, 6, 40, 12, ES_LEFT},
              {B, 105, "Twice", 6, 22, 50, 10, BS_AUTOCHECKBOX},
              {B, IDOK, "OK", 70, 6, 40, 14, BS_DEFPUSHBUTTON},
              {B, IDCANCEL, "Cancel", 70, 24, 40, 14, BS_PUSHBUTTON},
          }};
}

int changes = 0;

// Ends with the number read from 104 (doubled when 105 is checked), or -2 on Cancel.
intptr_t NumberProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetDlgItemInt(dialog, 104, int(lParam), false);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == 104 && HIWORD(wParam) == EN_CHANGE) ++changes;
      if (LOWORD(wParam) == IDOK) {
        bool ok;
        int v = GetDlgItemInt(dialog, 104, &ok, false);
        EndDialog(dialog, IsDlgButtonChecked(dialog, 105) ? 2 * v : v);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, -2);
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterDialogTemplate(NumberDialog());
    changes = 0;
  }
  HeadlessPlatform platform;
};

TEST_F(DialogTest, ScriptTypesAndPresses) {
  platform.WhenDialogOpens(38).Type(104, "15").Press(105).Press(IDOK);
  EXPECT_EQ(DialogBoxParam(38, nullptr, NumberProc, 3), 30);
  ASSERT_EQ(platform.openedDialogs.size(), 1u);
  const OpenedDialog& d = platform.openedDialogs[0];
  EXPECT_EQ(d.caption, "Number");
  EXPECT_EQ(d.controls.at(104).text, "3") << "the snapshot shows the dialog as it opened";
  EXPECT_EQ(changes, 2) << "one EN_CHANGE from the initial text, one from typing";
  EXPECT_TRUE(platform.unscriptedDialogs.empty());
}

TEST_F(DialogTest, ScriptsAreUsedOncePerOpeningInOrder) {
  platform.WhenDialogOpens(38).Type(104, "1").Press(IDOK);
  platform.WhenDialogOpens(38).Type(104, "2").Press(IDOK);
  EXPECT_EQ(DialogBoxParam(38, nullptr, NumberProc), 1);
  EXPECT_EQ(DialogBoxParam(38, nullptr, NumberProc), 2);
}

TEST_F(DialogTest, UnscriptedDialogIsClosedAndCloseMeansCancel) {
  EXPECT_EQ(DialogBoxParam(38, nullptr, NumberProc), -2);
  EXPECT_EQ(platform.unscriptedDialogs, std::vector<int>{38});
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
  platform.WhenDialogOpens(38).Do([](HWND dialog) {
    PostKeyMessage(dialog, WM_KEYDOWN, VK_RETURN, '\r', 0);
  });
  EXPECT_EQ(DialogBoxParam(38, nullptr, NumberProc, 9), 9);
  platform.WhenDialogOpens(38).Do([](HWND dialog) {
    PostKeyMessage(dialog, WM_KEYDOWN, VK_ESCAPE, 0x1B, 0);
  });
  EXPECT_EQ(DialogBoxParam(38, nullptr, NumberProc, 9), -2);
}

TEST_F(DialogTest, OwnerIsDisabledWhileTheDialogRuns) {
  HWND owner = CreateDialogParam(38, nullptr, [](HWND, UINT, WPARAM, LPARAM) -> intptr_t { return FALSE; });
  bool enabledInside = true;
  platform.WhenDialogOpens(38)
      .Do([&](HWND) { enabledInside = IsWindowEnabled(owner); })
      .Press(IDOK);
  DialogBoxParam(38, owner, NumberProc);
  EXPECT_FALSE(enabledInside);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

// Whatever unwinds out of a modal dialog leaves the platform as the dialog found it: the owner
// enabled, the dialog gone, no modal level left over, so the next dialog runs normally.
TEST_F(DialogTest, UnwindingOutOfADialogRestoresTheModalState) {
  struct Unwound {};
  HWND owner = CreateDialogParam(38, nullptr, [](HWND, UINT, WPARAM, LPARAM) -> intptr_t { return FALSE; });
  HWND thrower = nullptr;
  platform.WhenDialogOpens(38).Do([&](HWND dialog) {
    thrower = dialog;
    throw Unwound{};
  });
  EXPECT_THROW(DialogBoxParam(38, owner, NumberProc), Unwound);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_FALSE(IsWindow(thrower));
  EXPECT_EQ(State().modalDepth, 0);

  platform.WhenDialogOpens(38).Type(104, "7").Press(IDOK);
  EXPECT_EQ(DialogBoxParam(38, owner, NumberProc), 7);
  EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(DialogTest, QuitInsideADialogEndsItAndReachesTheOuterLoop) {
  platform.WhenDialogOpens(38).Do([](HWND) { PostQuitMessage(4); });
  EXPECT_EQ(DialogBoxParam(38, nullptr, NumberProc), IDCANCEL);
  MSG msg;
  EXPECT_FALSE(GetMessage(msg));
  EXPECT_EQ(msg.wParam, 4u);
}

TEST_F(DialogTest, MissingTemplateGivesMinusOne) { EXPECT_EQ(DialogBoxParam(12345, nullptr, NumberProc), -1); }

}  // namespace
