// PlaceDialog and StoreDialogPlace: the remembered offset from the main window, kept on the
// screen, and remembered again on every move.
#include "platform/dialog.h"
#include "shell/dialog_placement.h"
#include "shell/run_dialog.h"
#include "shell_fixture.h"

namespace {

constexpr int kPlaced = 920;

intptr_t PlacedProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      PlaceDialog(dialog, DialogSize::Small);
      return TRUE;
    case WM_MOVE:
      StoreDialogPlace(dialog, DialogSize::Small);
      return FALSE;
    case WM_COMMAND:
      EndDialog(dialog, IDOK);
      return TRUE;
    default:
      return FALSE;
  }
}

struct PlaceCase {
  const char* name;
  int mainX, mainY;
  int dlgX, dlgY;
  int expectX, expectY;  // dialog's screen corner
};

class DialogPlacementTest : public ShellTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(DialogPlacementTest, OpensAtTheOffsetKeptOnTheScreen) {
  const PlaceCase& c = GetParam();
  HWND main = MakeMainWindow(c.mainX, c.mainY, 300, 300);
  RegisterDialogTemplate({kPlaced, "p", 0, 0, 100, 50, {{ControlKind::Button, IDOK, "OK", 4, 4, 30, 14, 0}}});
  TheSettings().dlgX = c.dlgX;
  TheSettings().dlgY = c.dlgY;
  RECT placed{};
  platform.WhenDialogOpens(kPlaced).Do([&](HWND d) { GetWindowRect(d, placed); }).Press(IDOK);
  RunDialog(kPlaced, main, PlacedProc);
  EXPECT_EQ(placed.left, c.expectX);
  EXPECT_EQ(placed.top, c.expectY);
  EXPECT_EQ(TheSettings().dlgX, c.expectX - c.mainX) << "the move stored where it really went";
  EXPECT_EQ(TheSettings().dlgY, c.expectY - c.mainY);
}

// The dialog is 100 x 50 dialog units: 150 x 63 pixels of client area in the built-in font,
// plus the frame and caption of a dialog.
constexpr int kOuterWidth = 150 + 8;
constexpr int kOuterHeight = 63 + 8 + 20;

INSTANTIATE_TEST_SUITE_P(
    Clamping, DialogPlacementTest,
    ::testing::Values(PlaceCase{"Inside", 100, 100, 60, 60, 160, 160},
                      PlaceCase{"NegativeBecomesZero", 100, 100, -400, -300, 0, 0},
                      PlaceCase{"FlushWithTheRightEdge", 900, 100, 60, 60, 1024 - kOuterWidth, 160},
                      PlaceCase{"FlushWithTheBottomEdge", 100, 700, 60, 60, 160, 768 - kOuterHeight}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
