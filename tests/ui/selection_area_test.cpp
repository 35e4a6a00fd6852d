// The selection area through the main window's mouse input, timer 2 and Edit commands: making,
// stretching and moving an area, lifting it out, dragging and applying it, the marching frame,
// Undo after a cut, Crop, the turned area, the question before whole-picture commands, and the
// clipboard commands on the area.
#include <gtest/gtest.h>

#include "image/area_geometry.h"
#include "main_window_fixture.h"
#include "platform/clipboard.h"
#include "shell/app.h"
#include "shell/area_state.h"
#include "shell/view_scroller.h"
#include "shell/viewer_state.h"

namespace {

// The last column is 99 and the last row 79, the limits behind the expected rectangles below.
constexpr int kW = 100, kH = 80;

class SelectionAreaTest : public MainWindowTest {
 protected:
  // The window is fitted to the picture, so a client position in these tests is also a picture
  // position. Draining the queue keeps leftover messages out of the first drag.
  void SetUp() override {
    MainWindowTest::SetUp();
    MakePatternPicture(MainPicture(), kW, kH);
    FitWindowToPicture();
    Drain();
  }
  // Sets the backend's cursor in screen coordinates. The timer works from the cursor and not from
  // a mouse message, so both have to agree during a drag.
  void PlaceCursor(int x, int y) {
    POINT p{x, y};
    ClientToScreen(main, p);
    platform.cursorPos = p;
  }
  // Sent, not posted, so the area has already reacted when the call returns. The left button cuts
  // an area out when pressed inside it, the right button lifts a copy.
  void Press(int x, int y, bool left = true) {
    PlaceCursor(x, y);
    SendMessage(main, left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, 0, MAKELPARAM(x, y));
  }
  void MoveTo(int x, int y) {
    PlaceCursor(x, y);
    SendMessage(main, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
  }
  // No position is passed, so a drag ends where the last MoveTo put it.
  void Release(bool left = true) { SendMessage(main, left ? WM_LBUTTONUP : WM_RBUTTONUP); }
  void Drag(int x0, int y0, int x1, int y1, bool left = true) {
    Press(x0, y0, left);
    MoveTo(x1, y1);
    Release(left);
  }
  // Timer 2 advances the marching frame and, while a drag is going on, scrolls at the window edge.
  void Tick() { SendMessage(main, WM_TIMER, 2); }
  // Pixel (x, y) of the picture is the pattern's pixel (sx, sy).
  bool PictureShows(int x, int y, int sx, int sy) { return PixelAt(MainPicture(), x, y) == PatternAt(sx, sy); }
};

TEST_F(SelectionAreaTest, DraggingMakesAnAreaAndShowsItsSizeInTheCaption) {
  Press(10, 12);
  MoveTo(40, 30);
  // Both ends count: 40 - 10 + 1 = 31 columns and 30 - 12 + 1 = 19 rows.
  EXPECT_EQ(GetWindowText(main), "10, 12: 31x19");
  Release();
  EXPECT_TRUE(AreaDefined());
  EXPECT_FALSE(AreaDetached());
  // The right and bottom values are the last pixels inside the area, unlike the usual Win32
  // rectangle, where they lie one past the end.
  EXPECT_EQ(GetAreaRect(), (RECT{10, 12, 40, 30}));
  // Dragged up and left, the rectangle is normalised.
  Drag(80, 70, 60, 50);
  EXPECT_EQ(GetAreaRect(), (RECT{60, 50, 80, 70}));
}

TEST_F(SelectionAreaTest, AClickWithoutMovingLeavesNoArea) {
  Drag(20, 20, 20, 20);
  EXPECT_FALSE(AreaDefined());
  // Width alone is not enough: 31 columns by one row still makes no area.
  Drag(20, 20, 50, 20);  // one row high
  EXPECT_FALSE(AreaDefined());
}

TEST_F(SelectionAreaTest, TheFrameDraggedAgainstTheBorderKeepsItsSize) {
  Drag(10, 10, 60, 20);
  // The top bar (y 6 to 9 with the frame 4 thick) dragged far to the right.
  Drag(40, 8, 500, 8);
  // The cursor moves 460 to the right, but the area may shift only until its right side reaches
  // column 99. That is a shift of 39, so 10 becomes 49 and 60 becomes 99.
  EXPECT_EQ(GetAreaRect(), (RECT{49, 10, 99, 20}));
}

TEST_F(SelectionAreaTest, AHandleStretchesFromTheOppositeCorner) {
  Drag(20, 20, 40, 30);
  // Bottom-right handle: R + t .. R + 3t, B + t .. B + 3t.
  Drag(47, 37, 60, 50);
  // With t = 4 the handle covers x 44 to 52 and y 34 to 42, so (47, 37) hits it. The corner goes
  // to the cursor itself: moved by the distance dragged, 13, it would have ended at 53 and not at
  // 60.
  EXPECT_EQ(GetAreaRect(), (RECT{20, 20, 60, 50}));
}

TEST_F(SelectionAreaTest, CutOutAreaMovesAndAppliesAndUndoGivesThePictureBeforeTheCut) {
  Drag(10, 10, 29, 19);
  Press(15, 15);  // inside: lifted out as a cut
  EXPECT_TRUE(AreaDetached());
  // Colour left behind by the cut. Finding it at the opposite corner too shows that the hole
  // covers the whole area, both ends included.
  COLORREF hole = PixelAt(MainPicture(), 10, 10);
  EXPECT_EQ(PixelAt(MainPicture(), 29, 19), hole);
  MoveTo(55, 45);
  Release();
  // The cursor went from (15, 15) to (55, 45), so both corners move by 40 and 30.
  EXPECT_EQ(GetAreaRect(), (RECT{50, 40, 69, 49}));
  EXPECT_EQ(GetWindowText(main).find("50, 40"), std::string::npos) << "the caption stays after the drag";
  Press(5, 70);  // outside: applied
  Release();
  EXPECT_FALSE(AreaDefined());
  EXPECT_TRUE(PictureShows(50, 40, 10, 10));
  EXPECT_TRUE(PictureShows(69, 49, 29, 19));
  EXPECT_EQ(PixelAt(MainPicture(), 12, 12), hole);
  // One Undo takes back the cut and the apply together: the hole shows its old pixels and the
  // place of the apply shows what was there before.
  Command(cmd::kUndo);
  EXPECT_TRUE(PictureShows(12, 12, 12, 12));
  EXPECT_TRUE(PictureShows(50, 40, 50, 40));
}

TEST_F(SelectionAreaTest, RightButtonLiftsACopyAndTheAreaPaintsWhereItIsDragged) {
  Drag(10, 10, 29, 19);
  Press(15, 15, false);
  // This intermediate stop matters: it covers (22, 22), which the final place, (40, 30) to (59,
  // 39), does not. The last check uses that pixel to see that the window was repaired.
  MoveTo(25, 25);  // the area at (20, 20) for one step
  MoveTo(45, 35);
  Release(false);
  EXPECT_TRUE(PictureShows(10, 10, 10, 10)) << "a copy leaves the picture as it was";
  // The checks below read the window, not the picture, so pending painting has to be done first.
  UpdateWindow(main);
  EXPECT_EQ(platform.PixelAt(main, 40, 30), PatternAt(10, 10));
  EXPECT_EQ(platform.PixelAt(main, 10, 10), PatternAt(10, 10));
  EXPECT_EQ(platform.PixelAt(main, 22, 22), PatternAt(22, 22)) << "the picture shows again where the area passed";
}

struct FrameCase {
  const char* name;
  bool detach;
  int thick;
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class FrameTest : public SelectionAreaTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameTest, BarsMarchWithThePatternOfTheirPhase) {
  TheSettings().thickAreaFrame = GetParam().thick;
  SendMessage(main, WM_COMMAND, 0);  // nothing; the thickness is taken below
  // The setting was written directly, so the hook that announces a change of the frame is called
  // by hand, before the area is made.
  TheShellHooks().areaFrameChanged();
  Drag(20, 20, 60, 50);
  // A right click in place lifts a copy without moving it, so the expected bar positions are the
  // same for attached and detached rows.
  if (GetParam().detach) Drag(30, 30, 30, 30, false);
  // Two ticks, with the phase read after each, so that a frame painted once and left standing
  // would fail on the second.
  for (int tick = 0; tick < 2; ++tick) {
    Tick();
    const AreaState& a = TheAreaState();
    int brush = FrameBrush(a.Detached(), a.phase);
    int t = FrameThickness(GetParam().thick == 1);
    // The left bar: x from L - t to L - 1, y from T - t to B.
    for (int y = 20 - t; y <= 50; ++y) {
      for (int x = 20 - t; x < 20; ++x) {
        COLORREF want = FramePatternColor(brush, x, y);
        // The pattern colour has red in its high byte, while a COLORREF keeps red in the low one,
        // so the bytes are regrouped before comparing.
        ASSERT_EQ(platform.PixelAt(main, x, y), RGB(want >> 16, (want >> 8) & 255, want & 255))
            << "pixel (" << x << ", " << y << ") at tick " << tick;
      }
    }
    // Just inside the area the picture shows.
    EXPECT_EQ(platform.PixelAt(main, 20, 20), PatternAt(20, 20));
  }
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameTest,
                         ::testing::Values(FrameCase{"AttachedThick", false, 1}, FrameCase{"AttachedThin", false, 0},
                                           FrameCase{"DetachedThick", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionAreaTest, StillStripesWithoutAnimation) {
  TheSettings().animateAreaFrame = 0;
  Drag(20, 20, 60, 50);
  Tick();
  Tick();
  // Ticks go on arriving while animation is off but leave the phase alone. Turning it on again
  // takes effect at the next tick, with the same area.
  EXPECT_EQ(TheAreaState().phase, 0);
  TheSettings().animateAreaFrame = 1;
  Tick();
  EXPECT_EQ(TheAreaState().phase, 1);
}

TEST_F(SelectionAreaTest, UndefineHidesTheFrameAgain) {
  Drag(20, 20, 60, 50);
  Tick();
  Command(cmd::kUndefineArea);
  EXPECT_FALSE(AreaDefined());
  // Column 18 lies just left of the area, where the left bar was painted.
  EXPECT_EQ(platform.PixelAt(main, 18, 30), PatternAt(18, 30));
}

TEST_F(SelectionAreaTest, CropKeepsTheAreaAndUndoBringsTheWholePictureBack) {
  Drag(10, 20, 39, 29);
  Command(cmd::kCrop);
  // 39 - 10 + 1 = 30 columns and 29 - 20 + 1 = 10 rows.
  ASSERT_EQ(MainPicture().Width(), 30);
  ASSERT_EQ(MainPicture().Height(), 10);
  EXPECT_TRUE(PictureShows(0, 0, 10, 20));
  EXPECT_FALSE(AreaDefined());
  Command(cmd::kUndo);
  EXPECT_EQ(MainPicture().Width(), kW);
  EXPECT_TRUE(PictureShows(10, 20, 10, 20));
}

TEST_F(SelectionAreaTest, CropOfACutAreaUndoesToThePictureBeforeTheCut) {
  Drag(10, 20, 39, 29);
  // A click inside cuts the area out and leaves a hole in the picture. Crop must then use the
  // lifted pixels, and Undo must go back beyond the hole.
  Press(15, 25);
  Release();
  Command(cmd::kCrop);
  EXPECT_TRUE(PictureShows(0, 0, 10, 20));
  Command(cmd::kUndo);
  EXPECT_TRUE(PictureShows(15, 25, 15, 25));
}

TEST_F(SelectionAreaTest, ATurnedAreaKeepsAllItsPixels) {
  Drag(10, 10, 29, 15);  // 20 x 6
  Command(cmd::kRotateRight);
  ASSERT_TRUE(AreaDetached());
  // Read before the apply, because the turned size and place are needed to find the pixels
  // afterwards.
  RECT r = GetAreaRect();
  EXPECT_EQ(r.right - r.left + 1, 6);
  EXPECT_EQ(r.bottom - r.top + 1, 20);
  Command(cmd::kApplyArea);
  // The area's bottom-left pixel (10, 15) turns to the top-left.
  EXPECT_TRUE(PictureShows(r.left, r.top, 10, 15));
  EXPECT_TRUE(PictureShows(r.right, r.bottom, 29, 10));
}

TEST_F(SelectionAreaTest, FlipOnAnAreaMirrorsOnlyItsPixels) {
  Drag(10, 10, 29, 19);
  Command(cmd::kFlipHorizontal);
  Command(cmd::kApplyArea);
  // Columns 10 to 29 are mirrored, so 10 takes the pixel of 29. Column 30 is the first one outside
  // and must stay.
  EXPECT_TRUE(PictureShows(10, 10, 29, 10));
  EXPECT_TRUE(PictureShows(30, 10, 30, 10));
}

// Yes applies the area and ends it, No drops it, and Cancel keeps it detached and stops the
// command.
struct QuestionCase {
  const char* name;
  int answer;
  bool areaAfter, applied;
};
void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

class DetachedQuestionTest : public SelectionAreaTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(DetachedQuestionTest, WholePictureCommandsAskAboutADetachedArea) {
  Drag(10, 10, 29, 19);
  Drag(15, 15, 55, 45, false);  // a copy moved to (50, 40)
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(GetParam().answer);
  // Cleared so that the question about saving does not come up as well and use the scripted
  // answer.
  TheShellState().imageChanged = 0;
  Command(cmd::kNew);  // asks before the picture is discarded; the New dialog is then closed
  EXPECT_EQ(BoxText(0), "Apply detached selection area ?");
  EXPECT_EQ(AreaDefined(), GetParam().areaAfter);
  EXPECT_EQ(PictureShows(50, 40, 10, 10), GetParam().applied);
}

INSTANTIATE_TEST_SUITE_P(Answers, DetachedQuestionTest,
                         ::testing::Values(QuestionCase{"Yes", kYes, false, true}, QuestionCase{"No", kNo, false, false},
                                           QuestionCase{"Cancel", kCancel, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionAreaTest, CopyPutsTheAreaOnTheClipboardAndLeavesItSelected) {
  Drag(10, 10, 29, 19);
  Command(cmd::kCopy);
  ASSERT_TRUE(platform.clipboard.count(CF_DIB));
  const std::vector<uint8_t>& dib = platform.clipboard[CF_DIB];
  BitmapInfoHeader h = BitmapInfoHeader::Read(dib.data());
  EXPECT_EQ(h.biWidth, 20);
  EXPECT_EQ(h.biHeight, 10);
  // A 40-byte header and 10 rows of 20 pixels at 3 bytes each. Those 60 bytes are a multiple of 4,
  // so the rows need no padding.
  EXPECT_EQ(dib.size(), 40u + 10 * 60);
  EXPECT_TRUE(AreaDefined());
  EXPECT_FALSE(AreaDetached());
  EXPECT_EQ(TheShellState().imageChanged, 0);
}

TEST_F(SelectionAreaTest, PasteArmsADetachedAreaAtTheTopLeftAndApplyPutsItThere) {
  Drag(10, 10, 29, 19);
  Command(cmd::kCopy);
  // Without this the paste would take the size of the area still defined, as the next test shows.
  Command(cmd::kUndefineArea);
  Command(cmd::kPaste);
  ASSERT_TRUE(AreaDetached());
  EXPECT_EQ(GetAreaRect(), (RECT{0, 0, 19, 9}));
  Command(cmd::kApplyArea);
  EXPECT_TRUE(PictureShows(0, 0, 10, 10));
  EXPECT_TRUE(PictureShows(19, 9, 29, 19));
}

TEST_F(SelectionAreaTest, PasteIntoAnAreaTakesTheAreaSize) {
  Drag(10, 10, 29, 19);
  Command(cmd::kCopy);
  Drag(50, 50, 99, 79);  // 50 x 30
  Command(cmd::kPaste);
  ASSERT_TRUE(AreaDetached());
  EXPECT_EQ(AreaCopy().Width(), 50);
  EXPECT_EQ(AreaCopy().Height(), 30);
}

TEST_F(SelectionAreaTest, CutRemovesTheAreaAndUndoRestoresIt) {
  Drag(10, 10, 29, 19);
  Command(cmd::kCut);
  EXPECT_FALSE(AreaDefined());
  EXPECT_TRUE(platform.clipboard.count(CF_DIB));
  EXPECT_FALSE(PictureShows(15, 15, 15, 15));
  Command(cmd::kUndo);
  EXPECT_TRUE(PictureShows(15, 15, 15, 15));
}

TEST_F(SelectionAreaTest, DeleteWithoutAnAreaAsksToSaveAndCanBeUndone) {
  // Only a changed picture brings up the question. Cancel stops the delete, while No goes on
  // without saving.
  TheShellState().imageChanged = 1;
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kCancel);
  Command(cmd::kDeleteArea);
  EXPECT_TRUE(MainPicture().HasPicture()) << "Cancel keeps the picture";
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kNo);
  Command(cmd::kDeleteArea);
  EXPECT_FALSE(MainPicture().HasPicture());
  Command(cmd::kUndo);
  ASSERT_TRUE(MainPicture().HasPicture());
  EXPECT_TRUE(PictureShows(7, 5, 7, 5));
}

TEST_F(SelectionAreaTest, ABadClipboardPictureChangesNothing) {
  // Only 12 bytes are supplied where the header alone takes 40, so the paste has to fail before it
  // touches the picture.
  platform.clipboard[CF_DIB] = {40, 0, 0, 0, 0xFF, 0xFF, 0, 0, 1, 0, 0, 0};  // truncated header
  Drag(10, 10, 29, 19);
  Command(cmd::kPaste);
  EXPECT_EQ(BoxText(0), "Not enough memory !");
  EXPECT_TRUE(PictureShows(10, 10, 10, 10));
  EXPECT_EQ(MainPicture().Width(), kW);
}

TEST_F(SelectionAreaTest, NothingOnTheClipboardPastesNothing) {
  Command(cmd::kPaste);
  EXPECT_TRUE(platform.openedDialogs.empty());
  EXPECT_FALSE(AreaDefined());
}

TEST_F(SelectionAreaTest, CommandsAndClicksAreRefusedWhileTheInterfaceIsLocked) {
  Drag(10, 10, 29, 19);
  // The lock is a counter, so it is raised and lowered in pairs. It has to hold back mouse input
  // as well as commands.
  ++TheShellState().uiLockCount;
  Command(cmd::kCrop);
  Drag(50, 50, 70, 70);
  --TheShellState().uiLockCount;
  EXPECT_EQ(MainPicture().Width(), kW);
  EXPECT_EQ(GetAreaRect(), (RECT{10, 10, 29, 19}));
}

TEST_F(SelectionAreaTest, UndoEndsAnAttachedArea) {
  // Gives Undo something to take back; the area is drawn only afterwards.
  Command(cmd::kFlipVertical);
  Drag(10, 10, 29, 19);
  Command(cmd::kUndo);
  EXPECT_FALSE(AreaDefined());
}

TEST_F(SelectionAreaTest, PasteOntoAPalettePictureTakesThePictureColours) {
  Drag(10, 10, 29, 19);
  Command(cmd::kCopy);  // true colour on the clipboard
  Command(cmd::kUndefineArea);
  MainPicture().CreateFilled(kW, kH, false, nullptr, 16, 0);
  Command(cmd::kPaste);
  ASSERT_TRUE(AreaDetached());
  EXPECT_FALSE(AreaCopy().IsTrueColor());
  EXPECT_EQ(AreaCopy().GetColorCount(), 16);
  // A palette picture stores indexes, so the area's pixels keep their colours when applied only if
  // both palettes agree entry by entry.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(AreaCopy().ColorAt(i), MainPicture().ColorAt(i)) << "entry " << i;
}

TEST_F(SelectionAreaTest, DraggingAtTheWindowEdgeScrollsHalfAPage) {
  MakePatternPicture(MainPicture(), 3000, 2500);
  FitWindowToPicture();
  RECT client;
  GetClientRect(main, client);
  Press(10, 10);
  // Only the cursor moves and no mouse message is sent, so the scrolling has to come from the
  // tick.
  PlaceCursor(client.right - 1, 20);
  Tick();
  int x = 0, y = 0;
  GetScrollPosition(x, y);
  // Half of a page of 1 is 0, and the next check would then pass without any scrolling.
  ASSERT_GT(TheViewerState().hPage, 1);
  EXPECT_EQ(x, TheViewerState().hPage / 2);
  EXPECT_EQ(y, 0);
  // The area's right side follows the cursor in picture coordinates: the scroll offset plus the
  // client position.
  EXPECT_EQ(GetAreaRect().right, x + client.right - 1);
  Release();
}

}  // namespace
