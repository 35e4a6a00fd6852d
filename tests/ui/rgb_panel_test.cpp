// The Interactive RGB panel through the headless backend: points drawn with the mouse (capture,
// drags leaving the graph), the orderings, the lock, curves from formulas and their errors,
// the function editor, Exec with OK and Cancel, and what the panel stores however it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "platform/backend.h"
#include "platform/dialog.h"
#include "retouch/ui/rgb_panel.h"
#include "shell/app.h"

namespace {

// Takes its own duplicate first, so the vector is a snapshot that later edits of the picture
// cannot reach. Comparing two snapshots therefore tells whether a preview was undone to the last
// byte.
std::vector<uint8_t> Bytes(const DIBImage& picture) {
  Block copy = picture.Duplicate();
  return {copy.data(), copy.data() + copy.size()};
}

class RgbPanelTest : public MainWindowTest {
 protected:
  // Undo is switched on and the picture marked as saved before the panel opens, so an undo step or
  // a raised imageChanged seen later comes from the panel itself.
  void SetUp() override {
    MainWindowTest::SetUp();
    MakePatternPicture(MainPicture(), 64, 32);
    MainPicture().EnableUndo(true);
    MarkPictureSaved();
    // Hand-drawn curves: every component starts from the identity.
    FunctionTable& table = TheSettings().functions;
    table.useFunctionR = table.useFunctionG = table.useFunctionB = 0;
  }
  // Returns the script that runs once the panel opens. Steps must be queued before
  // Command(cmd::kInteractiveRgb), and what their lambdas capture is read after that call returns.
  DialogScript& Panel() { return platform.WhenDialogOpens(dlg::kInteractiveRgb); }
  RgbPanelState& State() { return TheRgbPanelState(); }

  // The graph pixel of curve point (x, level), in the dialog's client pixels.
  static POINT DialogPointOf(HWND dialog, CurvePoint point) {
    // The mouse messages go to the dialog, not to the graph control, so the graph pixel is
    // converted through screen coordinates into the dialog's client area. CurveToGraph scales to
    // the graph's real size, so no pixel position is written into the tests.
    HWND graph = GetDlgItem(dialog, kRgbGraph);
    RECT r;
    GetClientRect(graph, r);
    GraphPoint g = CurveToGraph(point, r.right, r.bottom);
    POINT p{g.x, g.y};
    ClientToScreen(graph, p);
    ScreenToClient(dialog, p);
    return p;
  }
  // Where a press at the dialog pixel lands on the curve.
  static CurvePoint CurvePointAt(HWND dialog, POINT p) {
    // The way back from DialogPointOf. Curve points and pixels need not match one to one, so tests
    // compare with the point a pixel really hits instead of the one they asked for.
    HWND graph = GetDlgItem(dialog, kRgbGraph);
    RECT r;
    GetClientRect(graph, r);
    ClientToScreen(dialog, p);
    ScreenToClient(graph, p);
    return GraphToCurve({p.x, p.y}, r.right, r.bottom);
  }
  static void Mouse(HWND dialog, UINT message, POINT p) {
    // The message is posted, so its effect has to be read in a later script step. The button state
    // is 0 for a release because the flags describe the buttons still held down.
    PostMouseMessage(dialog, message, p, message == WM_LBUTTONUP ? 0 : MK_LBUTTON);
  }
};

TEST_F(RgbPanelTest, PressDrawsThePointAndDragsFollowUntilTheGraphIsLeft) {
  CurvePoint first{}, second{}, outsideHit{};
  // Each flag starts with the value that would fail the test, so a script step that never ran
  // cannot pass unnoticed.
  bool capturedAfterPress = false, capturedAfterLeaving = true, useBoxChecked = true,
       listEnabled = true;
  ToneTable afterLeaving{};
  // The lock is on when the panel opens, so this press turns it off and the drawing stays in red.
  // With no ordering chosen, the second point cannot disturb the first.
  Panel()
      .Press(kRgbLockCheck)
      .Press(kRgbOrderNone)
      .Do([&](HWND d) {
        POINT p = DialogPointOf(d, {60, 200});
        first = CurvePointAt(d, p);
        Mouse(d, WM_LBUTTONDOWN, p);
      })
      .Do([&](HWND d) {
        // Read one step after the press, when the posted message has been handled. Drawing by hand
        // must also have left function mode, hence the check box and the list.
        capturedAfterPress = GetCapture() == d;
        useBoxChecked = IsChecked(d, kRgbUseFunctions);
        listEnabled = IsWindowEnabled(GetDlgItem(d, kRgbFunctionList));
        POINT p = DialogPointOf(d, {180, 40});
        second = CurvePointAt(d, p);
        Mouse(d, WM_MOUSEMOVE, p);
      })
      .Do([&](HWND d) {
        RECT r;
        GetWindowRect(GetDlgItem(d, kRgbGraph), r);
        // Twenty pixels beyond the right edge of the graph, in screen coordinates until the next
        // line converts them. The dialog receives this move as well.
        POINT outside{r.right + 20, r.top};
        ScreenToClient(d, outside);
        Mouse(d, WM_MOUSEMOVE, outside);
      })
      .Do([&](HWND d) {
        capturedAfterLeaving = GetCapture() == d;
        // Copied before the last move, so the comparison at the end shows that this move changed
        // no entry at all.
        afterLeaving = State().curves[0];
        // Without the capture a move over the graph draws nothing.
        POINT p = DialogPointOf(d, {120, 250});
        outsideHit = CurvePointAt(d, p);
        Mouse(d, WM_MOUSEMOVE, p);
      })
      .Press(IDOK);
  Command(cmd::kInteractiveRgb);
  const ToneTable& red = State().curves[0];
  EXPECT_TRUE(capturedAfterPress);
  EXPECT_FALSE(useBoxChecked);
  EXPECT_FALSE(listEnabled);
  EXPECT_EQ(red[size_t(first.x)], first.level);
  EXPECT_EQ(red[size_t(second.x)], second.level);
  EXPECT_FALSE(capturedAfterLeaving);
  EXPECT_EQ(red, afterLeaving);
  // Guards the equality above: had the entry already held the level under the cursor, an unchanged
  // curve would prove nothing.
  EXPECT_NE(red[size_t(outsideHit.x)], outsideHit.level);
  EXPECT_EQ(State().curves[1], IdentityTable()) << "the lock was off";
  EXPECT_EQ(TheSettings().functions.useFunctionR, 0);
}

// One row for each ordering radio. The check is a plain function pointer, so the lambdas in the
// table may capture nothing and get the curve and the point really hit as arguments.
struct OrderingCase {
  const char* name;
  int button;
  bool (*holds)(const ToneTable& curve, CurvePoint drawn);
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing row would be printed as raw bytes.
void PrintTo(const OrderingCase& row, std::ostream* out) { *out << row.name; }

const OrderingCase kOrderings[] = {
    {"NoneChangesTheTwoEntriesOnly",
     kRgbOrderNone,
     [](const ToneTable& c, CurvePoint p) {
       for (int i = 0; i < 256; ++i) {
         // A press writes its level to the entry hit and to the one after it. For a hit on (100,
         // 200), entries 100 and 101 hold 200, while 99 and 102 keep 99 and 102.
         bool drawn = i == p.x || i == p.x + 1;
         if (c[size_t(i)] != (drawn ? p.level : i)) return false;
       }
       return true;
     }},
    {"IncreasingStaysIncreasing",
     kRgbOrderIncreasing,
     [](const ToneTable& c, CurvePoint p) {
       // Equal neighbours count as sorted. The drawn level, about 200, lies above the identity at
       // about 100, so only entries to the right have to rise: for a hit on (100, 200), entry 99
       // must still be 99.
       return std::is_sorted(c.begin(), c.end()) && c[size_t(p.x)] == p.level &&
              c[size_t(p.x) - 1] == p.x - 1;
     }},
    {"DecreasingStaysDecreasing",
     kRgbOrderDecreasing,
     [](const ToneTable& c, CurvePoint p) {
       // Sorted when read from the end means that the curve never rises from left to right.
       // Entries before the point may therefore not lie below its level, nor later ones above it.
       return std::is_sorted(c.rbegin(), c.rend()) && c[size_t(p.x)] == p.level;
     }},
};

class RgbOrderingTest : public RgbPanelTest, public ::testing::WithParamInterface<OrderingCase> {};

// The curves are put back to the identity after the radio is pressed, so each row starts from the
// same curve and tests the drawing alone.
TEST_P(RgbOrderingTest, DrawnPointKeepsTheOrdering) {
  CurvePoint drawn{};
  Panel()
      .Press(GetParam().button)
      .Do([&](HWND d) {
        // The ordering radio alone leaves the identity as it is, except Decreasing (below).
        State().curves.fill(IdentityTable());
        POINT p = DialogPointOf(d, {100, 200});
        drawn = CurvePointAt(d, p);
        Mouse(d, WM_LBUTTONDOWN, p);
        Mouse(d, WM_LBUTTONUP, p);
      })
      .Press(IDOK);
  Command(cmd::kInteractiveRgb);
  EXPECT_TRUE(GetParam().holds(State().curves[0], drawn));
}

INSTANTIATE_TEST_SUITE_P(Orderings, RgbOrderingTest, ::testing::ValuesIn(kOrderings),
                         [](const auto& info) { return std::string(info.param.name); });

// The identity ends at 255, and a curve that may not rise towards that entry has to be 255
// everywhere before it. Later tests press this radio as a quick way to a curve that turns the
// picture white.
TEST_F(RgbPanelTest, ChoosingDecreasingOnTheIdentityMakesEveryLevelWhite) {
  ToneTable chosen{};
  Panel().Press(kRgbOrderDecreasing).Do([&](HWND) { chosen = State().curves[0]; }).Press(IDOK);
  Command(cmd::kInteractiveRgb);
  ToneTable white;
  white.fill(255);
  EXPECT_EQ(chosen, white);
}

TEST_F(RgbPanelTest, LockGivesEveryComponentTheDrawnCurveAndSwitchingKeepsAnUnlockedOne) {
  ToneTable lockedGreen{}, redAfterSwitch{};
  // The first press is made with the lock on and red current. Only then is the lock released,
  // green drawn on its own and red chosen again, so the order of the steps is the test.
  Panel()
      .Do([&](HWND d) { Mouse(d, WM_LBUTTONDOWN, DialogPointOf(d, {50, 220})); })
      .Do([&](HWND d) {
        Mouse(d, WM_LBUTTONUP, {0, 0});
        lockedGreen = State().curves[1];
      })
      .Press(kRgbLockCheck)
      .Press(kRgbGreenButton)
      .Do([&](HWND d) { Mouse(d, WM_LBUTTONDOWN, DialogPointOf(d, {200, 10})); })
      .Press(kRgbRedButton)
      .Do([&](HWND) { redAfterSwitch = State().curves[0]; })
      .Press(IDOK);
  Command(cmd::kInteractiveRgb);
  // Without this the equality below would also hold if the press had drawn nothing and both curves
  // were still the identity.
  EXPECT_NE(lockedGreen, IdentityTable());
  EXPECT_EQ(lockedGreen, State().curves[0]) << "locked: green took red's curve";
  EXPECT_EQ(redAfterSwitch, lockedGreen) << "red kept its hand-drawn curve";
  EXPECT_NE(State().curves[1], lockedGreen);
  EXPECT_FALSE(State().lock);
}

struct FormulaErrorCase {
  const char* name;
  const char* formula;
  const char* message;
  bool identityAfter;  // a failed evaluation leaves the identity; a failed compile the old curve
};
void PrintTo(const FormulaErrorCase& row, std::ostream* out) { *out << row.name; }

// The first formula compiles and fails only when evaluated, at level 0 where x is 0. The other two
// fail to compile, so no new curve is begun and the earlier one stays.
const FormulaErrorCase kFormulaErrors[] = {
    {"DivisionByZeroAtLevelZero", "1/x", "Division by Zero", true},
    {"MissingParenthesis", "sin(x", "Parenthesis expected", false},
    {"UnknownName", "y*2", "Undefined Variable", false},
};

class RgbFormulaErrorTest : public RgbPanelTest,
                            public ::testing::WithParamInterface<FormulaErrorCase> {};

TEST_P(RgbFormulaErrorTest, ChosenFormulaShowsItsErrorInABox) {
  const FormulaErrorCase& c = GetParam();
  // Written before the panel opens, so that entry 12 of its list already carries the faulty
  // formula.
  TheSettings().functions.texts[12] = c.formula;
  ToneTable drawn{}, after{};
  platform.WhenDialogOpens(dlg::kWarningBox).Press(kOk);
  Panel()
      .Press(kRgbLockCheck)
      .Press(kRgbUseFunctions)  // the curve of function 0, x^2
      .Do([&](HWND) { drawn = State().curves[0]; })
      .Choose(kRgbFunctionList, 12)
      .Do([&](HWND) { after = State().curves[0]; })
      .Press(IDCANCEL);
  Command(cmd::kInteractiveRgb);
  // The panel is dialog 0 and the warning dialog 1. A third would mean that one error was reported
  // twice.
  ASSERT_EQ(platform.openedDialogs.size(), 2u);
  EXPECT_EQ(platform.openedDialogs[1].templateId, dlg::kWarningBox);
  EXPECT_EQ(BoxText(1), c.message);
  // The curve of x^2 has to differ from the identity, or the two outcomes in the table could not
  // be told apart.
  EXPECT_NE(drawn, IdentityTable());
  EXPECT_EQ(after, c.identityAfter ? IdentityTable() : drawn);
}

INSTANTIATE_TEST_SUITE_P(Errors, RgbFormulaErrorTest, ::testing::ValuesIn(kFormulaErrors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RgbPanelTest, FormulaChosenInTheListGivesTheCurveToEveryLockedComponent) {
  TheSettings().functions.texts[13] = "x<0.5?0:1";
  Panel().Press(kRgbUseFunctions).Choose(kRgbFunctionList, 13).Press(IDOK);
  Command(cmd::kInteractiveRgb);
  for (const ToneTable& curve : State().curves) {
    // x is the level divided by 255, so the step falls between 127 / 255 = 0.498, which gives 0,
    // and 128 / 255 = 0.502, which gives 1 and is stored as 255.
    EXPECT_EQ(curve[127], 0);
    EXPECT_EQ(curve[128], 255);
  }
  const FunctionTable& table = TheSettings().functions;
  EXPECT_EQ(table.functionG, 13);
  EXPECT_EQ(table.useFunctionB, 1);
}

TEST_F(RgbPanelTest, OpeningRecomputesEveryComponentThatUsesAFunction) {
  FunctionTable& table = TheSettings().functions;
  // The constant 1 gives 255 at level 0, where the stale identity holds 0, so this one entry shows
  // whether blue was computed. The lock is off, so the curve cannot have come from red.
  table.texts[14] = "1";
  table.functionB = 14;
  table.useFunctionB = 1;
  State().lock = false;
  State().curves[2] = IdentityTable();  // what an earlier retouch left
  ToneTable blue{};
  Panel().Do([&](HWND) { blue = State().curves[2]; }).Press(IDCANCEL);
  Command(cmd::kInteractiveRgb);
  EXPECT_EQ(blue[0], 255) << "blue is not the current component, yet computed";
}

TEST_F(RgbPanelTest, EditorStoresTheFormulaWithoutSpacesAndTheCurveFollows) {
  FunctionTable& table = TheSettings().functions;
  // All three components use the same function, as they would with the lock on, so the edited
  // formula belongs to whichever is current.
  table.useFunctionR = table.useFunctionG = table.useFunctionB = 1;
  table.functionR = table.functionG = table.functionB = 15;
  std::string listed;
  platform.WhenDialogOpens(dlg::kFunctionEditor).Type(kFunctionEdit, " x ^ 2 ").Press(IDOK);
  Panel()
      .Press(kRgbEditFunction)
      .Do([&](HWND d) { listed = ListGetText(d, kRgbFunctionList, 15); })
      .Press(IDCANCEL);
  Command(cmd::kInteractiveRgb);
  EXPECT_EQ(table.texts[15], "x^2");
  EXPECT_EQ(listed, "x^2");
  // 128 / 255 squared is 0.252, and times 255 that is 64.25, stored as 64. The panel was
  // cancelled, yet the new formula and its curve remain.
  EXPECT_EQ(State().curves[0][128], 64);
  EXPECT_EQ(State().curves[0][255], 255);
}

TEST_F(RgbPanelTest, EditorRefusesAFormulaThatFailsAtSomeLevel) {
  FunctionTable& table = TheSettings().functions;
  table.useFunctionR = table.useFunctionG = table.useFunctionB = 1;
  table.functionR = table.functionG = table.functionB = 16;
  std::string before = table.texts[16];
  bool stillOpen = false;
  // Scripts wait by dialog template, so the order in which they are queued here does not have to
  // be the order of opening: panel, editor, then warning as dialog 2.
  platform.WhenDialogOpens(dlg::kWarningBox).Press(kOk);
  platform.WhenDialogOpens(dlg::kFunctionEditor)
      .Type(kFunctionEdit, "1/x")
      .Press(IDOK)
      .Do([&](HWND d) { stillOpen = IsWindow(d); })
      .Press(IDCANCEL);
  Panel().Press(kRgbEditFunction).Press(IDOK);
  Command(cmd::kInteractiveRgb);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(BoxText(2), "Division by Zero");
  // 1/x compiles and fails only at level 0, so the editor must have evaluated the formula over the
  // levels before accepting it.
  EXPECT_EQ(table.texts[16], before);
}

TEST_F(RgbPanelTest, ExecThenOkKeepsThePreviewWithTheOldPictureForUndo) {
  std::vector<uint8_t> before = Bytes(MainPicture());
  Panel().Press(kRgbOrderDecreasing).Press(kToneExecButton).Press(IDOK);
  Command(cmd::kInteractiveRgb);
  // With the lock on, all three curves are 255 at every level, so any pixel would do for this
  // check.
  EXPECT_EQ(PixelAt(MainPicture(), 3, 5), RGB(255, 255, 255));
  EXPECT_EQ(TheShellState().imageChanged, 1);
  ASSERT_TRUE(MainPicture().Undo());
  EXPECT_EQ(Bytes(MainPicture()), before);
}

TEST_F(RgbPanelTest, OkWithoutExecLeavesThePictureUnchanged) {
  std::vector<uint8_t> before = Bytes(MainPicture());
  // OK keeps the curve but does not apply it; only Exec touches the picture.
  Panel().Press(kRgbOrderDecreasing).Press(IDOK);
  Command(cmd::kInteractiveRgb);
  EXPECT_EQ(Bytes(MainPicture()), before);
  EXPECT_EQ(TheShellState().imageChanged, 0);
}

TEST_F(RgbPanelTest, CancelAfterExecRestoresATrueColourPictureBitForBit) {
  std::vector<uint8_t> before = Bytes(MainPicture());
  // Read while the panel is still open. It proves that Exec changed the picture, without which the
  // restore check would pass for an Exec that did nothing.
  COLORREF previewed = 0;
  Panel()
      .Press(kRgbOrderDecreasing)
      .Press(kToneExecButton)
      .Do([&](HWND) { previewed = PixelAt(MainPicture(), 3, 5); })
      .Press(IDCANCEL);
  Command(cmd::kInteractiveRgb);
  EXPECT_EQ(previewed, RGB(255, 255, 255));
  EXPECT_EQ(Bytes(MainPicture()), before);
  EXPECT_EQ(TheShellState().imageChanged, 0);
}

TEST_F(RgbPanelTest, PalettePictureIsRetouchedThroughItsPaletteAndCancelRestoresIt) {
  uint8_t table[16 * 4] = {};
  // A grey ramp from 0 to 240 in steps of 16, the fourth byte of each entry staying 0. No entry
  // starts at 255, so a 255 read during the preview can only come from the curve.
  for (int i = 0; i < 16; ++i) table[4 * i] = table[4 * i + 1] = table[4 * i + 2] = uint8_t(16 * i);
  ASSERT_TRUE(MainPicture().Create(8, 8, false, table, 16, 0));
  std::vector<uint8_t> before = Bytes(MainPicture());
  RgbQuad previewed{};
  Panel()
      .Press(kRgbOrderDecreasing)
      .Press(kToneExecButton)
      .Do([&](HWND) { previewed = MainPicture().ColorAt(3); })
      .Press(IDCANCEL);
  Command(cmd::kInteractiveRgb);
  EXPECT_EQ(previewed.red, 255);
  EXPECT_EQ(previewed.blue, 255);
  EXPECT_EQ(Bytes(MainPicture()), before);
}

TEST_F(RgbPanelTest, CancelStillStoresTheChoicesAndEditedFormulas) {
  FunctionTable& table = TheSettings().functions;
  // The three components start on the same function with the lock about to go off, so a choice
  // that leaked from green into red would show as 18 instead of 17.
  table.functionR = table.functionG = table.functionB = 17;
  Panel()
      .Press(kRgbLockCheck)
      .Press(kRgbGreenButton)
      .Press(kRgbUseFunctions)
      .Choose(kRgbFunctionList, 18)
      .Press(IDCANCEL);
  Command(cmd::kInteractiveRgb);
  EXPECT_EQ(table.functionR, 17);
  EXPECT_EQ(table.useFunctionR, 0);
  EXPECT_EQ(table.functionG, 18);
  EXPECT_EQ(table.useFunctionG, 1);
  EXPECT_EQ(table.nFunctions, kFunctionCount);
  EXPECT_EQ(State().component, kRgbGreenButton) << "the panel reopens on green";
}

TEST_F(RgbPanelTest, GraphShowsTheCurrentCurveInItsColour) {
  COLORREF atTop = 0, atBottom = 0;
  Panel()
      .Press(kRgbOrderDecreasing)
      .Do([&](HWND d) {
        HWND graph = GetDlgItem(d, kRgbGraph);
        // Paints the pending change at once; the pixels read next would otherwise be those of the
        // earlier curve.
        UpdateWindow(graph);
        RECT r;
        GetClientRect(graph, r);
        atTop = platform.PixelAt(graph, r.right / 2, 0);
        atBottom = platform.PixelAt(graph, r.right / 2, r.bottom - 1);
      })
      .Press(IDCANCEL);
  Command(cmd::kInteractiveRgb);
  EXPECT_EQ(atTop, RGB(255, 0, 0)) << "every level 255: the curve runs along the top";
  EXPECT_EQ(atBottom, RGB(255, 255, 255));
}

TEST_F(RgbPanelTest, WithoutAPictureNothingOpens) {
  MainPicture().Clear();
  Command(cmd::kInteractiveRgb);
  EXPECT_TRUE(platform.openedDialogs.empty());
}

}  // namespace
