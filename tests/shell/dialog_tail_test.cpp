// The messages every option dialog handles alike: OK goes to the dialog's accept step, Cancel
// and closing end with the cancel code, Help opens the help page and leaves the dialog open, a
// move remembers the dialog's place, and any other control is left to the dialog.
#include <functional>

#include "platform/dialog.h"
#include "settings/settings.h"
#include "shell/dialog_buttons.h"
#include "shell/run_dialog.h"
#include "shell_fixture.h"

namespace {

constexpr int kTailDialog = 912;
constexpr int kOtherButton = 101;
constexpr int kCancelCode = 7;
constexpr int kHelpContext = 42;

// Dialog procedures are plain functions with no place for test state, so these counters are shared
// globals. The fixture's constructor sets both to zero, which keeps a count from one case out of
// the next.
int accepted = 0;
int othersSeen = 0;

void Accept(HWND dialog) {
  ++accepted;
  EndDialog(dialog, IDOK);
}

// The cancel code 7 is deliberately neither IDOK (1) nor IDCANCEL (2). A dialog that ends with 7
// therefore proves that the code came from this record and not from the button that was pressed.
constexpr DialogTail kTail = {Accept, kCancelCode, kHelpContext, DialogSize::Small};

// The shared tail gets each message first, and its result is returned at once when it reports the
// message as handled. A WM_COMMAND is counted only after the tail has declined it, so othersSeen
// stays 0 for OK, Cancel and Help and rises to 1 for kOtherButton.
intptr_t TailProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  intptr_t result = FALSE;
  if (HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  if (message == WM_COMMAND) ++othersSeen;
  return message == WM_INITDIALOG;
}

// One user action with the dialog's end code and the three counts it must leave behind. Checking
// all three in each case also shows that an action did not trigger a neighbouring one.
struct TailCase {
  const char* name;
  std::function<void(DialogScript&)> script;
  intptr_t endCode;
  int accepts;
  int others;
  int helpUsed;
};

class DialogTailTest : public ShellTest, public ::testing::WithParamInterface<TailCase> {
 protected:
  DialogTailTest() {
    MakeMainWindow();
    accepted = othersSeen = 0;
    RegisterDialogTemplate({kTailDialog, "tail", 10, 10, 120, 60,
                            {{ControlKind::Button, kOtherButton, "Other", 4, 4, 40, 14, BS_PUSHBUTTON},
                             {ControlKind::Button, IDOK, "OK", 80, 4, 32, 14, BS_DEFPUSHBUTTON},
                             {ControlKind::Button, IDCANCEL, "Cancel", 80, 20, 32, 14, BS_PUSHBUTTON},
                             {ControlKind::Button, kHelpButton, "Help", 80, 36, 32, 14, BS_PUSHBUTTON}}});
  }
};

TEST_P(DialogTailTest, HandlesItsMessagesAndLeavesTheRest) {
  // The script has to be queued before RunDialog, because that call is modal and does not return
  // until the dialog has ended.
  GetParam().script(platform.WhenDialogOpens(kTailDialog));
  EXPECT_EQ(RunDialog(kTailDialog, TheShellState().mainWindow, TailProc), GetParam().endCode);
  EXPECT_EQ(accepted, GetParam().accepts);
  EXPECT_EQ(othersSeen, GetParam().others);
  EXPECT_EQ(TheShellState().helpUsed, GetParam().helpUsed);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, DialogTailTest,
    ::testing::Values(TailCase{"OkAccepts", [](DialogScript& s) { s.Press(IDOK); }, IDOK, 1, 0, 0},
                      TailCase{"CancelEndsWithTheCancelCode", [](DialogScript& s) { s.Press(IDCANCEL); },
                               kCancelCode, 0, 0, 0},
                      TailCase{"CloseIsCancel", [](DialogScript& s) { s.Close(); }, kCancelCode, 0, 0, 0},
                      TailCase{"HelpKeepsTheDialogOpen",
                               [](DialogScript& s) { s.Press(kHelpButton).Press(IDCANCEL); }, kCancelCode, 0,
                               0, 1},
                      TailCase{"OtherControlsAreTheDialogs",
                               [](DialogScript& s) { s.Press(kOtherButton).Press(IDCANCEL); }, kCancelCode, 0,
                               1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellTest, DialogTailRemembersWhereTheDialogWasMoved) {
  HWND main = MakeMainWindow(100, 100);
  RegisterDialogTemplate({kTailDialog, "tail", 10, 10, 120, 60,
                          {{ControlKind::Button, IDOK, "OK", 80, 4, 32, 14, BS_DEFPUSHBUTTON}}});
  // The target is computed from the window's real corner, so the expected offsets hold wherever
  // the main window ends up.
  RECT mainRect;
  GetWindowRect(main, mainRect);
  platform.WhenDialogOpens(kTailDialog)
      .Do([&](HWND d) {
        // With the main window at (100, 100) the dialog goes to (170, 150), and the stored place
        // must be the difference, (70, 50), not the screen position. SWP_NOSIZE makes the two zero
        // sizes ignored.
        SetWindowPos(d, nullptr, mainRect.left + 70, mainRect.top + 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
      })
      .Press(IDCANCEL);
  // The dialog ends through Cancel here, so the place must have been stored by the move itself and
  // does not depend on OK.
  RunDialog(kTailDialog, main, TailProc);
  EXPECT_EQ(TheSettings().dlgX, 70);
  EXPECT_EQ(TheSettings().dlgY, 50);
}

}  // namespace
