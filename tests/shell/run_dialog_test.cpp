// RunDialog and COMMONDLGPROC: the grey look, messages for an outer dialog reaching its own
// procedure while an inner one is open, and the limit of the procedure stack.
#include <vector>

#include "platform/dialog.h"
#include "shell/run_dialog.h"
#include "shell_fixture.h"

namespace {

constexpr int kOuter = 910;
constexpr int kInner = 911;
constexpr UINT kPing = WM_USER + 7;

DialogTemplate SmallDialog(int id) {
  return {id, "d", 10, 10, 80, 40,
          {{ControlKind::Static, 101, "Text", 4, 4, 40, 10, SS_LEFT},
           {ControlKind::Button, IDOK, "OK", 40, 20, 30, 14, BS_DEFPUSHBUTTON}}};
}

std::vector<std::string> log;

intptr_t InnerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kPing) log.push_back("inner ping");
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) EndDialog(dialog, 5);
  return message == WM_INITDIALOG;
}

intptr_t OuterProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kPing) log.push_back("outer ping");
  // Command 300 belongs to no control in the template; the test posts it to open the inner dialog
  // from within this procedure. RunDialog blocks here, so the log entry is written after
  // everything that happened while the inner dialog was open.
  if (message == WM_COMMAND && LOWORD(wParam) == 300) {
    log.push_back("inner ended " + std::to_string(RunDialog(kInner, dialog, InnerProc)));
  }
  if (message == WM_COMMAND && LOWORD(wParam) == IDOK) EndDialog(dialog, 4);
  return message == WM_INITDIALOG;
}

class RunDialogTest : public ShellTest {
 protected:
  void SetUp() override {
    RegisterDialogTemplate(SmallDialog(kOuter));
    RegisterDialogTemplate(SmallDialog(kInner));
    log.clear();
  }
};

TEST_F(RunDialogTest, OuterDialogKeepsItsProcedureWhileAnInnerOneIsOpen) {
  HWND outer = nullptr;
  platform.WhenDialogOpens(kOuter)
      .Do([&](HWND d) {
        outer = d;
        // Posting, unlike sending, returns at once. A sent message would run the whole inner
        // dialog inside this script step.
        PostMessage(d, WM_COMMAND, 300);
      })
      .Press(IDOK);
  platform.WhenDialogOpens(kInner)
      .Do([&](HWND d) {
        // Both pings are posted while the inner dialog is open. The inner loop has to dispatch the
        // first one to the outer dialog's own procedure; if the newest procedure got them all, the
        // log would show "inner ping" twice.
        PostMessage(outer, kPing);
        PostMessage(d, kPing);
      })
      .Press(IDOK);
  EXPECT_EQ(RunDialog(kOuter, nullptr, OuterProc), 4);
  EXPECT_EQ(log, (std::vector<std::string>{"outer ping", "inner ping", "inner ended 5"}));
  EXPECT_EQ(RunDialogDepth(), 0);
}

TEST_F(RunDialogTest, DialogsAndTheirStaticsAreGrey) {
  COLORREF dialogColour = 0, labelColour = 0;
  platform.WhenDialogOpens(kOuter)
      .Do([&](HWND d) {
        dialogColour = platform.PixelAt(d, 1, 1);
        // The label is 40 dialog units wide, about 60 pixels, so x = 55 is still inside it but
        // past its short text and shows the background.
        labelColour = platform.PixelAt(GetDlgItem(d, 101), 55, 1);  // right of the text
      })
      .Press(IDOK);
  RunDialog(kOuter, nullptr, OuterProc);
  EXPECT_EQ(dialogColour, RGB(192, 192, 192));
  EXPECT_EQ(labelColour, RGB(192, 192, 192));
}

std::vector<intptr_t> nestedResults;

// Opens another copy of itself while it is being initialised, until RunDialog refuses. Each result
// is stored after the inner call returns, so the innermost comes first. The end code is the depth,
// read while this dialog still counts.
intptr_t NestingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_INITDIALOG) return FALSE;
  nestedResults.push_back(RunDialog(kInner, dialog, NestingProc));
  EndDialog(dialog, RunDialogDepth());
  return TRUE;
}

TEST_F(RunDialogTest, ElevenDialogsNestAndATwelfthIsRefused) {
  nestedResults.clear();
  EXPECT_EQ(RunDialog(kInner, nullptr, NestingProc), 1);
  // Eleven dialogs open and each records the one call it made. The eleventh records -1 for the
  // refused twelfth and ends with 11, the tenth records that 11, and so on down to the first,
  // which records 2. The first dialog's own result, 1, goes to the test and is not in the list.
  ASSERT_EQ(nestedResults.size(), 11u);
  EXPECT_EQ(nestedResults.front(), -1) << "the innermost call found the stack full";
  EXPECT_EQ(nestedResults[1], 11);
  EXPECT_EQ(nestedResults.back(), 2);
  EXPECT_EQ(RunDialogDepth(), 0);
}

TEST_F(RunDialogTest, MissingTemplateLeavesTheStackEmpty) {
  EXPECT_EQ(RunDialog(4321, nullptr, InnerProc), -1);
  // A dialog that could not be created must also give back its place on the procedure stack, or
  // repeated failures would use up the limit.
  EXPECT_EQ(RunDialogDepth(), 0);
}

}  // namespace
