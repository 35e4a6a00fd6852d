// The flips and quarter turns through the main window's commands: the pixels each one moves,
// the caption and the changed mark, Undo, the refusal while the picture is busy, and the
// window fitted to a picture of a new size.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "main_window_fixture.h"
#include "shell/app.h"

namespace {

// Sends geometry commands to the main window and compares the result with a known pattern. Each
// flip or turn is described by a function from a result pixel back to its source, and three tests
// share that table: the move itself, Undo and the lock. A second table scripts the dialogs of the
// resizing commands and looks at the window size. PictureBytes copies the whole bitmap under a
// lock for exact comparison, padding included: a row of 5 pixels takes 15 bytes rounded up to 16.
std::vector<uint8_t> PictureBytes(const DIBImage& image) {
  ImageLock lock(image);
  const uint8_t* bits = image.GetBits();
  return {bits, bits + size_t(image.Height()) * ((image.Width() * 3 + 3) & ~3)};
}

// Where pixel (x, y) of the result came from in the old w x h picture.
using SourceOf = std::function<POINT(int x, int y, int w, int h)>;

struct GeometryCase {
  const char* name;
  int command;
  bool turns;  // width and height exchange
  SourceOf source;
};
// GoogleTest finds this by the argument's type and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const GeometryCase& row, std::ostream* out) { *out << row.name; }

// Here w and h are the sides before the command. In a right turn of 5x3, result pixel (2, 0) comes
// from (0, 3 - 1 - 2) = (0, 0), so the old top left corner ends at the top right. In a left turn
// (0, 0) comes from (4, 0), the old top right.
const GeometryCase kCases[] = {
    {"FlipHorizontal", cmd::kFlipHorizontal, false, [](int x, int y, int w, int) { return POINT{w - 1 - x, y}; }},
    {"FlipVertical", cmd::kFlipVertical, false, [](int x, int y, int, int h) { return POINT{x, h - 1 - y}; }},
    {"RotateRight", cmd::kRotateRight, true, [](int x, int y, int, int h) { return POINT{y, h - 1 - x}; }},
    {"RotateLeft", cmd::kRotateLeft, true, [](int x, int y, int w, int) { return POINT{w - 1 - y, x}; }},
};

class GeometryCommandTest : public MainWindowTest, public ::testing::WithParamInterface<GeometryCase> {
 protected:
  // Unequal sides show a turn that fails to exchange them, and neither 5 nor 3 pixels fill a row
  // to a multiple of 4 bytes, so the padding is exercised as well.
  static constexpr int kWidth = 5, kHeight = 3;
  void SetUp() override {
    MainWindowTest::SetUp();
    MakePatternPicture(MainPicture(), kWidth, kHeight);
    // Undo is switched on before any command runs, since the command has to leave a snapshot for
    // the Undo test. The title is then refreshed so that it starts from this picture.
    MainPicture().EnableUndo(true);
    RefreshTitle();
  }
};

TEST_P(GeometryCommandTest, MovesEveryPixelAndMarksThePictureChanged) {
  const GeometryCase& c = GetParam();
  Command(c.command);
  const DIBImage& picture = MainPicture();
  int w = c.turns ? kHeight : kWidth, h = c.turns ? kWidth : kHeight;
  // The sizes are asserted first because the loops below would otherwise read outside a picture of
  // the wrong size.
  ASSERT_EQ(picture.Width(), w);
  ASSERT_EQ(picture.Height(), h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      POINT from = c.source(x, y, kWidth, kHeight);
      EXPECT_EQ(PixelAt(picture, x, y), PatternAt(from.x, from.y)) << "pixel " << x << ", " << y;
    }
  }
  EXPECT_EQ(TheShellState().imageChanged, 1);
  // Open at the end on purpose: "(3x5x" matches whatever the caption puts after the second x.
  std::string sides = "(" + std::to_string(w) + "x" + std::to_string(h) + "x";
  EXPECT_NE(GetWindowText(main).find(sides), std::string::npos) << GetWindowText(main);
  EXPECT_TRUE(platform.openedDialogs.empty()) << "no box on success";
}

TEST_P(GeometryCommandTest, UndoGivesThePictureBefore) {
  DIBImage before;
  // Built anew from the pattern rather than copied from the main picture, so it shares nothing
  // with the picture or its undo snapshot.
  MakePatternPicture(before, kWidth, kHeight);
  Command(GetParam().command);
  Command(cmd::kUndo);
  ASSERT_EQ(MainPicture().Width(), kWidth);
  EXPECT_EQ(PictureBytes(MainPicture()), PictureBytes(before));
}

TEST_P(GeometryCommandTest, IsRefusedWhileTheInterfaceIsLocked) {
  std::vector<uint8_t> before = PictureBytes(MainPicture());
  LockUi();
  Command(GetParam().command);
  UnlockUi();
  // Compared after the unlock, so a command that was held back and run by UnlockUi would be seen
  // too.
  EXPECT_EQ(PictureBytes(MainPicture()), before);
  EXPECT_EQ(TheShellState().imageChanged, 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, GeometryCommandTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A turn of a picture wider than high gives a window higher than wide.
TEST_F(MainWindowTest, TurnFitsTheWindowToTheTurnedPicture) {
  MakePatternPicture(MainPicture(), 200, 40);
  FitWindowToPicture();
  SIZE before = WindowSize();
  // Without this precondition a window that was already higher than wide would pass even if the
  // turn left it alone.
  ASSERT_GT(before.cx, before.cy);
  Command(cmd::kRotateRight);
  SIZE size = WindowSize();
  EXPECT_GT(size.cy, size.cx);
}

// The commands that give the picture a new size fit the window to it.
struct ResizingCase {
  const char* name;
  int command;
  // A plain function pointer, so the answers capture nothing and receive the platform as an
  // argument.
  void (*answer)(HeadlessPlatform&);
};
void PrintTo(const ResizingCase& row, std::ostream* out) { *out << row.name; }

const ResizingCase kResizing[] = {
    {"New", cmd::kNew,
     [](HeadlessPlatform& p) { p.WhenDialogOpens(dlg::kNewImage).Type(kNewWidthEdit, "300").Type(kNewHeightEdit, "200").Press(IDOK); }},
    {"Redimension", cmd::kRedimension,
     [](HeadlessPlatform& p) { p.WhenDialogOpens(dlg::kNewImage).Type(kNewWidthEdit, "300").Type(kNewHeightEdit, "200").Press(IDOK); }},
    {"Resize", cmd::kResize,
     [](HeadlessPlatform& p) {
       // Keep-aspect is pressed first so that the two sides can be typed independently. Tied to
       // the 80x60 picture, a width of 300 would go with a height of 225, not 200.
       p.WhenDialogOpens(dlg::kResize).Press(kResizeKeepAspect).Type(kResizeWidthEdit, "300").Type(kResizeHeightEdit, "200").Press(IDOK);
     }},
};

class ResizingCommandTest : public MainWindowTest, public ::testing::WithParamInterface<ResizingCase> {};

TEST_P(ResizingCommandTest, FitsTheWindowToTheNewSize) {
  MakePatternPicture(MainPicture(), 80, 60);
  FitWindowToPicture();
  SIZE before = WindowSize();
  // The answers are queued before the command, because the dialog opens and is answered while the
  // command runs.
  GetParam().answer(platform);
  Command(GetParam().command);
  ASSERT_EQ(MainPicture().Width(), 300);
  SIZE after = WindowSize();
  EXPECT_GE(after.cx, 300);
  // The picture grows from 60 to 200 rows. Asking for more than 100 of those 140 proves the fit
  // without tying the test to the exact height of the window's other parts.
  EXPECT_GT(after.cy, before.cy + 100);
}

INSTANTIATE_TEST_SUITE_P(Commands, ResizingCommandTest, ::testing::ValuesIn(kResizing),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
