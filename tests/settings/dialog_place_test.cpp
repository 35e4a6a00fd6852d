// Dialog placement: the stored offset from the main window, pushed back onto the screen, and
// the offset remembered when a dialog moves.
#include "settings/dialog_place.h"

#include <gtest/gtest.h>

#include "temp_ini.h"

namespace {

// A dialog of 300 x 200 fits this screen down to left 1024 - 300 = 724 and top 768 - 200 = 568,
// the limits used in the cases.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
const Rect kDialog{500, 500, 800, 700};  // 300 x 200; only the size counts

struct PlaceCase {
  const char* name;
  int offsetX, offsetY;
  Rect mainWindow;
  int expectedLeft, expectedTop;
};

class PlaceDialogRect : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceDialogRect, OffsetThenClamped) {
  const PlaceCase& c = GetParam();
  Rect placed = PlacedDialogRect(c.offsetX, c.offsetY, kDialog, c.mainWindow, kScreenWidth, kScreenHeight);
  // The parentheses keep the commas inside the braces from being taken as separate macro
  // arguments.
  EXPECT_EQ(placed, (Rect{c.expectedLeft, c.expectedTop, c.expectedLeft + 300, c.expectedTop + 200}));
}

// The axes are handled apart: with the main window at 900, 50 the left edge would be 960 and is
// pushed back to 724, while the top stays at 50 + 60 = 110. On the other side 20 - 80 = -60
// becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Dialog, PlaceDialogRect,
    ::testing::Values(PlaceCase{"InsideTheScreen", 60, 60, {100, 50, 600, 400}, 160, 110},
                      PlaceCase{"PastTheRightEdgeFlushWithIt", 60, 60, {900, 50, 1000, 400}, 724, 110},
                      PlaceCase{"PastTheBottomFlushWithIt", 40, 40, {0, 700, 400, 760}, 40, 568},
                      PlaceCase{"ExactlyFittingStays", 0, 0, {724, 568, 800, 700}, 724, 568},
                      PlaceCase{"LeftOfTheScreenToZero", -80, 10, {20, 0, 400, 300}, 0, 10},
                      PlaceCase{"AboveTheScreenToZero", 10, -50, {0, 20, 400, 300}, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

using DialogPlaces = TempIniTest;

TEST_F(DialogPlaces, SmallAndBigDialogsUseTheirOwnOffsets) {
  Rect mainWindow{100, 100, 500, 400};
  // Fresh settings hold 60 for small dialogs and 40 for big ones, added to the window's left edge
  // of 100.
  EXPECT_EQ(PlacedDialogRect(DialogSize::Small, kDialog, mainWindow, kScreenWidth, kScreenHeight).left, 160);
  EXPECT_EQ(PlacedDialogRect(DialogSize::Big, kDialog, mainWindow, kScreenWidth, kScreenHeight).left, 140);

  // The offset is the dialog's corner minus the main window's: 90 - 100 = -10 and 130 - 100 = 30.
  // It may be negative.
  StoreDialogOffset(DialogSize::Big, Rect{90, 130, 390, 330}, mainWindow);
  EXPECT_EQ(TheSettings().bigDlgX, -10);
  EXPECT_EQ(TheSettings().bigDlgY, 30);
  EXPECT_EQ(TheSettings().dlgX, 60);
  EXPECT_EQ(PlacedDialogRect(DialogSize::Big, kDialog, mainWindow, kScreenWidth, kScreenHeight),
            (Rect{90, 130, 390, 330}));
}

}  // namespace
