// ScrollControl on a dialog scroll bar with a number label: every scroll code, clamping, and
// the end code that tells the dialog to do its expensive work.
#include "platform/dialog.h"
#include "shell/scroll_control.h"
#include "shell_fixture.h"

namespace {

// A scroll bar 200 with its label 201.
DialogTemplate ScrollDialog() {
  return {902, "Scroll", 0, 0, 150, 40,
          {
              {ControlKind::ScrollBar, 200, "", 4, 4, 100, 10, SBS_HORZ},
              {ControlKind::Static, 201, "", 110, 4, 30, 10, SS_LEFT},
          }};
}

class ScrollControlTest : public ShellTest {
 protected:
  void SetUp() override {
    RegisterDialogTemplate(ScrollDialog());
    // The procedure handles nothing, so the bar moves only through the direct Handle calls in the
    // tests and a result cannot come from dialog code.
    dialog = CreateDialogParam(902, nullptr, [](HWND, UINT, WPARAM, LPARAM) -> intptr_t { return FALSE; });
    // The range is 0 to 255, the start value 100 and the page step 16; the expected values in the
    // cases below follow from these.
    control.Init(dialog, 200, 201, 0, 255, 100, 16);
  }
  std::string Label() { return GetDlgItemText(dialog, 201); }
  HWND dialog = nullptr;
  ScrollControl control;
};

// One scroll code applied to a control that starts at 100. The thumb matters just for the two
// thumb codes, and a result of 1 marks the end of the scroll.
struct CodeCase {
  const char* name;
  int code;
  int thumb;
  int value;
  int result;
};

class ScrollCodeTest : public ScrollControlTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(ScrollCodeTest, MovesTheValueAndTheLabel) {
  const CodeCase& c = GetParam();
  EXPECT_EQ(control.Handle(c.code, c.thumb), c.result);
  EXPECT_EQ(control.Value(), c.value);
  // The stored value, the bar's position and the label are three separate copies, so all of them
  // are checked after each code.
  EXPECT_EQ(GetScrollPos(GetDlgItem(dialog, 200), SB_CTL), c.value);
  EXPECT_EQ(Label(), std::to_string(c.value));
}

// A page moves by 16, from 100 to 84 or 116, and a line by 1. A thumb of 999 is cut to the
// maximum, 255. The end code ignores its thumb of 7: the value stays 100 and the result is 1.
INSTANTIATE_TEST_SUITE_P(
    Codes, ScrollCodeTest,
    ::testing::Values(CodeCase{"LineUp", SB_LINEUP, 0, 99, 0}, CodeCase{"LineDown", SB_LINEDOWN, 0, 101, 0},
                      CodeCase{"PageUp", SB_PAGEUP, 0, 84, 0}, CodeCase{"PageDown", SB_PAGEDOWN, 0, 116, 0},
                      CodeCase{"ThumbTrack", SB_THUMBTRACK, 40, 40, 0},
                      CodeCase{"ThumbPosition", SB_THUMBPOSITION, 200, 200, 0},
                      CodeCase{"ThumbBeyondRange", SB_THUMBTRACK, 999, 255, 0},
                      CodeCase{"Top", SB_TOP, 0, 0, 0}, CodeCase{"Bottom", SB_BOTTOM, 0, 255, 0},
                      CodeCase{"EndScroll", SB_ENDSCROLL, 7, 100, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollControlTest, PagingStopsAtTheMaximum) {
  // Nine pages reach 244 and the tenth would reach 260, so the value stops at 255 and the
  // remaining pages must leave it there.
  for (int i = 0; i < 20; ++i) control.Handle(SB_PAGEDOWN, 0);
  EXPECT_EQ(control.Value(), 255);
  EXPECT_EQ(Label(), "255");
}

TEST_F(ScrollControlTest, DraggingUpdatesTheLabelAndReleaseEndsOnce) {
  std::vector<int> results;
  // Tracking keeps the label up to date but returns 0 each time, as does the final thumb position.
  // A dialog that waits for 1 therefore does its slow work once per drag.
  for (int thumb : {110, 120, 130}) results.push_back(control.Handle(SB_THUMBTRACK, thumb));
  EXPECT_EQ(Label(), "130");
  results.push_back(control.Handle(SB_THUMBPOSITION, 130));
  results.push_back(control.Handle(SB_ENDSCROLL, 0));
  EXPECT_EQ(results, (std::vector<int>{0, 0, 0, 0, 1}));
}

TEST_F(ScrollControlTest, NewRangeClampsTheValueAndNegativeValuesShowSigned) {
  // The old value of 100 lies above the new maximum, so it is pulled down to 50.
  control.SetRange(-50, 50);
  EXPECT_EQ(control.Value(), 50);
  control.SetValue(-20);
  EXPECT_EQ(Label(), "-20");
  EXPECT_EQ(GetScrollPos(GetDlgItem(dialog, 200), SB_CTL), -20);
}

TEST_F(ScrollControlTest, ScriptedScrollReachesTheDialogAsAMessage) {
  // A dialog procedure is a plain function pointer and its lambda cannot capture, so the control
  // and the results are reached through statics. They outlive the test, which is why both are set
  // again before use.
  static ScrollControl* bound;
  static std::vector<int> results;
  bound = &control;
  results.clear();
  DialogTemplate t = ScrollDialog();
  t.items.push_back({ControlKind::Button, IDOK, "OK", 110, 20, 30, 14, BS_DEFPUSHBUTTON});
  // The copy gets its own id so that it does not collide with template 902, which SetUp has
  // already registered and opened.
  t.id = 903;
  RegisterDialogTemplate(t);
  platform.WhenDialogOpens(903).Scroll(200, SB_PAGEDOWN).Scroll(200, SB_ENDSCROLL).Press(IDOK);
  DialogBoxParam(903, nullptr, [](HWND d, UINT m, WPARAM w, LPARAM l) -> intptr_t {
    // This binds the fixture's control to the new dialog and starts it at 10, so one page down
    // gives 26.
    if (m == WM_INITDIALOG) bound->Init(d, 200, 201, 0, 255, 10, 16);
    // lParam holds the handle of a scroll bar control and is zero for a window's own scroll bar,
    // so this test lets through just the messages from control 200.
    if (m == WM_HSCROLL && l != 0) {
      results.push_back(bound->Handle(LOWORD(w), HIWORD(w)));
    }
    if (m == WM_COMMAND && LOWORD(w) == IDOK) EndDialog(d, IDOK);
    return m == WM_INITDIALOG;
  });
  EXPECT_EQ(results, (std::vector<int>{0, 1}));
  EXPECT_EQ(control.Value(), 26);
}

// Positions in a picture wider than 32767 pixels.
TEST_F(ScrollControlTest, ValuesBeyondSixteenBitsAreKept) {
  // 40000 plus a page of 30000 is 70000, more than 16 bits can hold. A position kept in 16 bits
  // would wrap to 4464.
  control.Init(dialog, 200, 201, 0, 100000, 40000, 30000);
  control.Handle(SB_PAGEDOWN, 0);
  EXPECT_EQ(control.Value(), 70000);
  EXPECT_EQ(Label(), "70000");
  control.Handle(SB_BOTTOM, 0);
  EXPECT_EQ(control.Value(), 100000);
  EXPECT_EQ(control.Maximum(), 100000);
}

}  // namespace
