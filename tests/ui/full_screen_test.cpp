// The full-screen view on the headless backend: where the picture stands, what is drawn and
// drawn again, and every way the view ends (or must not end).
#include <functional>

#include "main_window_fixture.h"
#include "shell/full_screen.h"
#include "shell/long_operations.h"
#include "shell/message_loop.h"
#include "shell/messages.h"

namespace {

// Opens the view with the full-screen command and judges it by the shell state, by window calls
// such as GetCapture and by pixels read back from the headless platform. FullScreenPlacement is
// tested apart as a plain calculation. FullScreenTest fixes the screen at 640x480, on which the
// coordinates in the tests rest, and FullScreenEndingTest builds on it to try one ending per case.
// Input to the view is mostly posted, so a test has to drain the queue before it looks at the
// outcome.
constexpr COLORREF kBlack = RGB(0, 0, 0);

struct PlacementCase {
  const char* label;
  int width, height;
  // Left, top, right, bottom, with right and bottom one past the last pixel: 270 to 370 is 100
  // wide.
  RECT expected;
};

class FullScreenPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(FullScreenPlacementTest, FitsWithoutEnlargingAndCentres) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(FullScreenPlacement(c.width, c.height, 640, 480), c.expected);
}

// The smaller of the two side ratios sets the scale, and it stays at 1 for a picture that fits.
// 1000x200 shrinks by 640/1000 to 640x128, which leaves (480 - 128) / 2 = 176 rows above it.
// 100x960 halves to 50x480 and starts at (640 - 50) / 2 = 295.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FullScreenPlacementTest,
    ::testing::Values(PlacementCase{"SmallStaysItsSize", 100, 50, {270, 215, 370, 265}},
                      PlacementCase{"ExactlyTheScreen", 640, 480, {0, 0, 640, 480}},
                      PlacementCase{"LargerKeepsAspect", 1600, 1200, {0, 0, 640, 480}},
                      PlacementCase{"WideIsLetterboxed", 1000, 200, {0, 176, 640, 304}},
                      PlacementCase{"TallIsPillarboxed", 100, 960, {295, 0, 345, 480}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.label); });

class FullScreenTest : public MainWindowTest {
 public:
  void SetUp() override {
    // The screen size is set ahead of the base set-up, so that whatever it creates already sees
    // 640x480.
    platform.screen.width = 640;
    platform.screen.height = 480;
    MainWindowTest::SetUp();
  }
  HWND View() const { return TheShellState().fullScreenWindow; }
  // The flag and the window must agree: a flag left on after the window is gone does not count as
  // an open view, nor does a window without the flag.
  bool Active() const { return TheShellState().fullScreenActive != 0 && IsWindow(View()); }
  // The view starts at the screen's origin, so these window coordinates are screen coordinates
  // too.
  COLORREF At(int x, int y) const { return platform.PixelAt(View(), x, y); }
};

TEST_F(FullScreenTest, CommandCoversTheScreenWithTheCentredPictureOnBlack) {
  MakePatternPicture(MainPicture(), 20, 10);
  Command(cmd::kFullScreen);
  ASSERT_TRUE(Active());
  RECT r;
  GetWindowRect(View(), r);
  EXPECT_EQ(r, (RECT{0, 0, 640, 480}));
  EXPECT_EQ(GetCapture(), View());
  EXPECT_EQ(GetFocus(), View());
  EXPECT_EQ(At(0, 0), kBlack);
  // A 20x10 picture stands at x = (640 - 20) / 2 = 310 and y = (480 - 10) / 2 = 235. Columns 309
  // and 330 are therefore the first ones outside it, and an error of one pixel in the placement
  // would colour one of them.
  EXPECT_EQ(At(309, 240), kBlack);
  EXPECT_EQ(At(330, 240), kBlack);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(At(310 + x, 235 + y), PatternAt(x, y)) << x << "," << y;
}

TEST_F(FullScreenTest, LargerPictureIsShrunkToTheScreen) {
  // Exactly twice the screen on both sides, so screen pixel (x, y) must show the single picture
  // pixel (2x, 2y), such as (1278, 958) at (639, 479), and not a mean of its neighbours.
  MakePatternPicture(MainPicture(), 1280, 960);
  Command(cmd::kFullScreen);
  ASSERT_TRUE(Active());
  for (POINT p : {POINT{0, 0}, POINT{100, 7}, POINT{639, 479}, POINT{127, 300}})
    EXPECT_EQ(At(p.x, p.y), PatternAt(2 * p.x, 2 * p.y)) << p.x << "," << p.y;
}

TEST_F(FullScreenTest, RepaintDrawsThePictureAgain) {
  MakePatternPicture(MainPicture(), 20, 10);
  Command(cmd::kFullScreen);
  ASSERT_TRUE(Active());
  // The new picture also has another size, so the repaint must work out the placement afresh: (640
  // - 40) / 2 = 300 and (480 - 30) / 2 = 225, with the last pixel at (339, 254).
  MakePatternPicture(MainPicture(), 40, 30);
  InvalidateRect(View(), nullptr, true);
  // InvalidateRect just marks the area; UpdateWindow has it painted before the pixels are read.
  UpdateWindow(View());
  EXPECT_EQ(At(300, 225), PatternAt(0, 0));
  EXPECT_EQ(At(339, 254), PatternAt(39, 29));
}

TEST_F(FullScreenTest, RefusedWhileTheUserInterfaceIsLocked) {
  MakePatternPicture(MainPicture(), 20, 10);
  LockUi();
  Command(cmd::kFullScreen);
  EXPECT_FALSE(Active());
  UnlockUi();
  // The same command on the same picture now succeeds, which shows that the lock was the reason
  // for the refusal.
  Command(cmd::kFullScreen);
  EXPECT_TRUE(Active());
}

TEST_F(FullScreenTest, TheKeepTimerLeavesTheViewOpenWhileItHoldsThePointer) {
  MakePatternPicture(MainPicture(), 20, 10);
  Command(cmd::kFullScreen);
  // Focus moves away but the capture stays with the view. Losing the focus alone must not end it.
  SetFocus(main);
  // Two seconds in steps of 200 ms, with the queue pumped after each step so that the view can act
  // on its timer several times.
  for (int i = 0; i < 10; ++i) {
    platform.AdvanceClock(200);
    PumpPendingMessages();
  }
  EXPECT_TRUE(Active());
  EXPECT_EQ(GetFocus(), View()) << "the focus is taken back";
}

// What ends the view, each tried alone on a fresh view outside a job.
struct EndingCase {
  const char* label;
  // Both handles are passed in because the table's functions are built outside the fixture and
  // cannot reach its members.
  std::function<void(HWND view, HWND main)> act;
};

class FullScreenEndingTest : public FullScreenTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(FullScreenEndingTest, EndsTheViewAndGivesTheMainMenuBack) {
  MakePatternPicture(MainPicture(), 20, 10);
  // Asked for before the view opens, so that the check for mainMenu at the end has a menu to see
  // restored.
  ShowProgressMenu(menu::kLoading);
  Command(cmd::kFullScreen);
  ASSERT_TRUE(Active());
  // Kept in a local because View() reads the shell state, which is null once the view has ended,
  // while the old handle is still needed to show that the window was destroyed.
  HWND view = View();
  GetParam().act(view, main);
  Drain();
  EXPECT_FALSE(Active());
  EXPECT_FALSE(IsWindow(view));
  EXPECT_EQ(TheShellState().fullScreenWindow, nullptr);
  // Another window may rightly hold the pointer by now, as in the last case, so the check is just
  // that the old view does not.
  EXPECT_NE(GetCapture(), view);
  EXPECT_EQ(GetMenu(main), TheShellState().mainMenu);
}

// Characters 27 and 13 are Escape and Enter. The message box case sends the view nothing: opening
// the box must be enough to end it.
INSTANTIATE_TEST_SUITE_P(
    Ways, FullScreenEndingTest,
    ::testing::Values(
        EndingCase{"LeftClick", [](HWND view, HWND) { PostMessage(view, WM_LBUTTONDOWN, MK_LBUTTON, 0); }},
        EndingCase{"RightClickOutsideAJob", [](HWND view, HWND) { PostMessage(view, WM_RBUTTONDOWN, 0, 0); }},
        EndingCase{"Escape", [](HWND view, HWND) { PostMessage(view, WM_CHAR, 27, 0); }},
        EndingCase{"EnterOutsideAJob", [](HWND view, HWND) { PostMessage(view, WM_CHAR, 13, 0); }},
        EndingCase{"AMessageBox", [](HWND, HWND) { InfoMessage("x"); }},
        EndingCase{"AnotherWindowTakesThePointer",
                   [](HWND view, HWND main) {
                     SetCapture(main);
                     // The timer message is sent directly, so the view notices the lost capture
                     // without the clock being advanced.
                     SendMessage(view, WM_TIMER, 4, 0);
                   }}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.label); });

TEST_F(FullScreenTest, RightButtonAndEnterDuringAJobOnlyEndThePause) {
  MakePatternPicture(MainPicture(), 20, 10);
  Command(cmd::kFullScreen);
  BeginJob();
  // Key 0 stands for the right button and 13 for Enter. Outside a job both would end the view;
  // here they clear pausing, which is set again for the second round, and the view stays open.
  for (WPARAM key : {WPARAM(0), WPARAM(13)}) {
    TheShellState().pausing = 1;
    if (key) {
      PostMessage(View(), WM_CHAR, key, 0);
    } else {
      PostMessage(View(), WM_RBUTTONDOWN, 0, 0);
    }
    Drain();
    EXPECT_EQ(TheShellState().pausing, 0);
    EXPECT_TRUE(Active());
  }
  EndJob();
}

TEST_F(FullScreenTest, MainWindowIsNotPaintedUnderTheView) {
  MakePatternPicture(MainPicture(), 20, 10);
  Command(cmd::kFullScreen);
  // Ten columns wider than before, so pixel (29, 9) can reach the main window only by a paint made
  // after this line.
  MakePatternPicture(MainPicture(), 30, 10);
  InvalidateRect(main, nullptr, false);
  UpdateWindow(main);
  PostMessage(View(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
  Drain();
  // The window is not invalidated again here, so the area to paint must be left from the call made
  // under the view or come from the view's ending.
  UpdateWindow(main);
  EXPECT_EQ(platform.PixelAt(main, 29, 9), PatternAt(29, 9)) << "painted again once the view ended";
}

}  // namespace
