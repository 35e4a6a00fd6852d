// Screen capture through the main window's commands on the headless screen: the pixels each
// command takes at 24, 8 and 4 bits, the whole desktop with its last column and row, the
// window's frame against its client area, the drag, Esc, a click on no window, where the
// captured picture goes, and the windows coming back.
#include <gtest/gtest.h>

#include <ostream>

#include "main_window_fixture.h"
#include "message_text.h"
#include "platform/screen_capture.h"
#include "shell/app.h"

namespace {

// Captures parts of a simulated 64 by 48 screen and compares them pixel by pixel with the pattern
// painted on it. The screen's size and depth are set before the main window is made, and the
// pattern is painted afterwards. Mouse and key input is queued before the capture command is sent,
// since the command reads it from the queue while it runs. The result is then found in the main
// picture or, when a picture was already open, in the area copy.
constexpr int kScreenW = 64, kScreenH = 48;

// Colours that every simulated screen shows exactly: the Windows colours are on the 4-bit
// screen, and black, white, pure red and pure blue are in the 8-bit screen's cube.
const COLORREF kColours[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(255, 0, 0), RGB(0, 0, 255)};
// Colour steps are 3 columns wide and 5 rows high, so a capture that is off by one pixel disagrees
// at the edges. For example (2, 0) is black, (3, 0) is white, and (10, 5) gives 3 + 1 = 4, which
// is black again.
COLORREF ScreenColour(int x, int y) { return kColours[(x / 3 + y / 5) % 4]; }

class CaptureTest : public MainWindowTest {
 public:
  void SetUp() override {
    platform.screen.width = kScreenW;
    platform.screen.height = kScreenH;
    MainWindowTest::SetUp();
    ShowWindow(main, SW_SHOWNORMAL);
    platform.screenPixels.Resize(kScreenW, kScreenH);
    for (int y = 0; y < kScreenH; ++y) {
      for (int x = 0; x < kScreenW; ++x) platform.screenPixels.pixels[size_t(y * kScreenW + x)] = ScreenColour(x, y);
    }
  }
  // Mouse input as the overlay reports it, waiting in the queue for the capture's pump.
  void Mouse(UINT message, int x, int y) {
    // Mouse messages carry client coordinates, while the tests think in screen coordinates. A
    // point left of or above the client area becomes negative; the uint16_t casts keep its low 16
    // bits, so it can be read back as a signed value.
    POINT p{x, y};
    ScreenToClient(main, p);
    PostMessage(main, message, 0, MAKELPARAM(uint16_t(p.x), uint16_t(p.y)));
  }
  void Click(int x, int y) {
    Mouse(WM_LBUTTONDOWN, x, y);
    Mouse(WM_LBUTTONUP, x, y);
  }
  // The end point is not part of the captured rectangle: a drag from 0 to 16 covers columns 0 to
  // 15.
  void Drag(int x0, int y0, int x1, int y1) {
    Mouse(WM_LBUTTONDOWN, x0, y0);
    Mouse(WM_MOUSEMOVE, (x0 + x1) / 2, (y0 + y1) / 2);
    Mouse(WM_MOUSEMOVE, x1, y1);
    Mouse(WM_LBUTTONUP, x1, y1);
  }
  // The picture's pixel (x, y) as a colour, of either kind.
  static COLORREF ColourAt(const DIBImage& image, int x, int y) {
    if (image.IsTrueColor()) return PixelAt(image, x, y);
    // A palette pixel is an index into the colour table. The lock must last while the row pointer
    // is in use.
    ImageLock lock(image);
    RgbQuad c = image.ColorAt(image.RowPtr(y)[x]);
    return RGB(c.red, c.green, c.blue);
  }
  // Every pixel of `image` is the screen's at (left + x, top + y).
  static void ExpectScreenPart(const DIBImage& image, int left, int top, int w, int h) {
    // The sizes are checked first, so that the loops below read only pixels the picture has.
    ASSERT_EQ(image.Width(), w);
    ASSERT_EQ(image.Height(), h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        ASSERT_EQ(ColourAt(image, x, y), ScreenColour(left + x, top + y)) << "pixel " << x << ", " << y;
      }
    }
  }
  // Empty when no box was opened, as back() must not be called on an empty list.
  std::string LastBox() const { return platform.openedDialogs.empty() ? "" : ShownText(platform.openedDialogs.back()); }
};

struct ScreenCase {
  const char* name;
  int bits;
  bool palette;
  int pictureColours;  // 0: true colour
};
// Lets GoogleTest name the case in its messages instead of dumping the bytes of the struct.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.name; }

class CaptureScreenDepth : public CaptureTest, public ::testing::WithParamInterface<ScreenCase> {
 public:
  void SetUp() override {
    // Depth and palette are set before the base SetUp, so that the main window is made on a screen
    // of this kind.
    platform.screen.bitsPerPixel = GetParam().bits;
    platform.screen.hasPalette = GetParam().palette;
    CaptureTest::SetUp();
  }
};

TEST_P(CaptureScreenDepth, WholeDesktopWithItsLastColumnAndRow) {
  Command(cmd::kCaptureDesktop);
  const DIBImage& picture = MainPicture();
  ASSERT_TRUE(picture.HasPicture());
  EXPECT_EQ(picture.GetColorCount(), GetParam().pictureColours);
  ExpectScreenPart(picture, 0, 0, kScreenW, kScreenH);
  // A capture is a new picture in no file yet, so it counts as changed.
  EXPECT_TRUE(TheShellState().imageChanged);
  EXPECT_TRUE(IsWindowVisible(main));
}

TEST_P(CaptureScreenDepth, DraggedRectangle) {
  // Start and end are put in order: left 10, top 5, width 40 - 10 = 30, height 30 - 5 = 25.
  Drag(40, 30, 10, 5);  // corners in any order
  Command(cmd::kCaptureDesktopArea);
  ExpectScreenPart(MainPicture(), 10, 5, 30, 25);
  // When the command returns, the overlay must be gone and the mouse capture released, or the
  // desktop would stay covered.
  EXPECT_FALSE(platform.overlayShown);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_TRUE(IsWindowVisible(main));
}

INSTANTIATE_TEST_SUITE_P(Screens, CaptureScreenDepth,
                         ::testing::Values(ScreenCase{"TrueColour24", 24, false, 0},
                                           ScreenCase{"DirectColour32", 32, false, 0},
                                           ScreenCase{"Palette8", 8, true, 256},
                                           ScreenCase{"SixteenColours4", 4, false, 16}),
                         [](const auto& info) { return std::string(info.param.name); });

class CaptureWindowTest : public CaptureTest {
 public:
  void SetUp() override {
    CaptureTest::SetUp();
    // The first rectangle is the frame, 30 by 30 at (20, 10); the second is the client area, 24 by
    // 19 at (23, 18).
    platform.screenWindows = {{{20, 10, 50, 40}, {23, 18, 47, 37}}};
  }
};

TEST_F(CaptureWindowTest, WindowTakesItsFrameClientAreaOnlyTheInside) {
  Click(30, 25);
  Command(cmd::kCaptureWindow);
  ExpectScreenPart(MainPicture(), 20, 10, 30, 30);
  // With a picture still open the second capture would become a pasted area instead of the main
  // picture.
  MainPicture().Clear();
  Click(30, 25);
  Command(cmd::kCaptureClientArea);
  ExpectScreenPart(MainPicture(), 23, 18, 24, 19);
}

TEST_F(CaptureWindowTest, ClickOnNoWindowEndsQuietly) {
  // The simulated window starts at (20, 10), so this point hits none.
  Click(5, 5);
  Command(cmd::kCaptureWindow);
  EXPECT_FALSE(MainPicture().HasPicture());
  EXPECT_TRUE(platform.openedDialogs.empty()) << LastBox();
  EXPECT_TRUE(IsWindowVisible(main));
}

TEST_F(CaptureWindowTest, EscCancelsAndTheWindowComesBack) {
  Mouse(WM_LBUTTONDOWN, 5, 5);
  Mouse(WM_MOUSEMOVE, 20, 20);
  PostMessage(main, WM_KEYDOWN, VK_ESCAPE, 0);
  // The release is queued behind Esc. It must not complete the drag that Esc has already
  // cancelled.
  Mouse(WM_LBUTTONUP, 20, 20);
  Command(cmd::kCaptureDesktopArea);
  EXPECT_FALSE(MainPicture().HasPicture());
  EXPECT_TRUE(platform.openedDialogs.empty()) << LastBox();
  EXPECT_TRUE(IsWindowVisible(main));
  EXPECT_FALSE(TheShellState().captureArmed);
}

TEST_F(CaptureTest, ClickWithoutDragHasNullDimension) {
  // Press and release at one point give a rectangle of width and height 0, which is reported
  // instead of captured.
  Click(12, 12);
  Command(cmd::kCaptureDesktopArea);
  EXPECT_FALSE(MainPicture().HasPicture());
  EXPECT_EQ(LastBox(), "Can't capture an area with NULL dimension.");
  EXPECT_TRUE(IsWindowVisible(main));
}

TEST_F(CaptureTest, RubberBandInvertsTheFrameOnTheFrozenScreenAndTwiceRestoresIt) {
  ASSERT_TRUE(FreezeScreen(true));
  ShellState& s = TheShellState();
  s.captureStart = {10, 10};
  s.captureCurrent = {30, 20};
  DrawRubberBand();
  // XOR with 0xFFFFFF flips all three channels: red 0x0000FF becomes 0xFFFF00. An inverted pixel
  // can never equal the original, so each check is decisive.
  auto inverted = [&](int x, int y) { return platform.overlay.At(x, y) == (ScreenColour(x, y) ^ 0xFFFFFF); };
  EXPECT_TRUE(inverted(10, 15)) << "left side";
  // The band runs from 10 to 30 with the end excluded, so its right side is column 29 and its
  // bottom is row 19.
  EXPECT_TRUE(inverted(29, 15)) << "right side, inside the captured columns";
  EXPECT_TRUE(inverted(20, 10)) << "top";
  EXPECT_TRUE(inverted(20, 19)) << "bottom";
  EXPECT_FALSE(inverted(20, 15)) << "inside";
  EXPECT_FALSE(inverted(30, 15)) << "past the right side";
  // Inverting the same pixels again brings back the old ones; this is how the band is erased
  // without a saved copy of the screen.
  DrawRubberBand();
  for (int y = 0; y < kScreenH; ++y) {
    for (int x = 0; x < kScreenW; ++x) ASSERT_EQ(platform.overlay.At(x, y), ScreenColour(x, y)) << x << ", " << y;
  }
  ThawScreen();
}

TEST_F(CaptureTest, NotAvailableSaysSoAndLeavesTheWindows) {
  platform.canCapture = false;
  Command(cmd::kCaptureDesktop);
  EXPECT_EQ(LastBox(), "Screen capture is not available on this display.");
  EXPECT_FALSE(MainPicture().HasPicture());
  EXPECT_TRUE(IsWindowVisible(main));
}

TEST_F(CaptureTest, OverAPictureBecomesAPastedArea) {
  MakePatternPicture(MainPicture(), 100, 80);
  Drag(0, 0, 16, 12);
  Command(cmd::kCaptureDesktopArea);
  EXPECT_EQ(MainPicture().Width(), 100) << "the picture stays";
  EXPECT_TRUE(AreaDefined());
  EXPECT_TRUE(AreaDetached());
  RECT r = GetAreaRect();
  EXPECT_EQ(r.left, 0);
  // The area's right edge is inclusive: 16 captured columns starting at 0 end at 15.
  EXPECT_EQ(r.right, 15);
  ExpectScreenPart(AreaCopy(), 0, 0, 16, 12);
}

TEST_F(CaptureTest, IntoASelectionAreaResizedToIt) {
  MakePatternPicture(MainPicture(), 100, 80);
  AreaState& a = TheAreaState();
  a.mode = AreaMode::Idle;
  // Inclusive edges again: 59 - 10 + 1 = 50 columns and 49 - 10 + 1 = 40 rows. The 20 by 20
  // capture must be stretched to that size.
  a.rect = {10, 10, 59, 49};
  Drag(0, 0, 20, 20);
  Command(cmd::kCaptureDesktopArea);
  ASSERT_TRUE(AreaDetached());
  EXPECT_EQ(AreaCopy().Width(), 50);
  EXPECT_EQ(AreaCopy().Height(), 40);
  EXPECT_TRUE(AreaCopy().IsTrueColor());
}

TEST_F(CaptureTest, OntoAPalettePictureTakesItsColourTable) {
  platform.screen.bitsPerPixel = 32;
  DIBImage& picture = MainPicture();
  // Four bytes an entry, blue first: black, white, red, blue. These are exactly the screen's four
  // colours, so matching them to this table loses nothing and the pixels can be compared for
  // equality.
  const uint8_t table[] = {0, 0, 0, 0, 255, 255, 255, 0, 0, 0, 255, 0, 255, 0, 0, 0};
  ASSERT_TRUE(picture.CreateFilled(40, 30, false, table, 4, 0));
  Drag(0, 0, 12, 12);
  Command(cmd::kCaptureDesktopArea);
  const DIBImage& copy = AreaCopy();
  ASSERT_FALSE(copy.IsTrueColor());
  EXPECT_EQ(copy.GetColorCount(), 4);
  ExpectScreenPart(copy, 0, 0, 12, 12);
}

TEST_F(CaptureTest, RefusedWhileThePictureIsBusy) {
  // The command arrives while the interface is locked and must be dropped, not kept for after the
  // unlock.
  LockUi();
  Command(cmd::kCaptureDesktop);
  UnlockUi();
  EXPECT_FALSE(MainPicture().HasPicture());
}

}  // namespace
