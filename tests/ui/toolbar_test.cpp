// The toolbar on the headless backend, started with the program: clicks post the buttons'
// commands, grayed buttons follow the menu, the title strip and the caption button, placing
// beside the main window, the legend's timing and place, the UI lock and the exit's settings.
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/graphics.h"
#include "resources/commands.h"
#include "settings/settings.h"
#include "shell/app.h"
#include "shell/message_loop.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "shell/toolbar/toolbar.h"
#include "shell/toolbar/toolbar_state.h"
#include "support/scratch_files.h"
#include "viewer_fixture.h"

namespace {

// SetUp does not start the program; a test calls Start itself, which lets it change the platform
// or register a window class first. After that it drives the toolbar with messages and reads the
// result from TheToolbarState, the queue or the drawn pixels.
class ToolbarTest : public ViewerTest {
 public:
  // Must be in place before Start writes and reads the settings. The path is a temporary string,
  // which is fine because setenv copies it.
  void SetUp() override { setenv("OMBRIX_INI", (scratch.Root() / "ombrix.ini").c_str(), 1); }
  void TearDown() override { unsetenv("OMBRIX_INI"); }

  // Starts the program with the toolbar settings given.
  bool Start(int caption = 0, int right = 1) {
    // Start-up takes the toolbar's state from the settings file, so the file is written first. The
    // defaults mean expanded and on the right.
    WriteSettingsFile(caption, right);
    StartArguments arguments;
    arguments.executablePath = "/opt/ombrix/bin/ombrix";
    // On failure main and bar stay null, so a test must check the result before it uses them.
    if (!StartUp(arguments)) return false;
    main = TheShellState().mainWindow;
    bar = TheToolbarState().toolbar;
    // Handles what start-up left in the queue, so that messages read later come from the test's
    // own actions.
    Drain();
    return true;
  }
  // The settings file as an exit with these toolbar settings leaves it.
  static void WriteSettingsFile(int caption, int right) {
    TheSettings().tBarCaption = caption;
    TheSettings().tBarRight = right;
    // A failed assertion leaves just this helper, which has to return void for that; Start then
    // goes on with the test already marked as failed.
    ASSERT_TRUE(SaveExitSettings());
  }

  // Packs x into the low and y into the high 16 bits, as mouse messages expect. The casts keep a
  // negative x from spilling into y.
  static LPARAM At(POINT p) { return MAKELPARAM(uint16_t(p.x), uint16_t(p.y)); }
  // The positions are in the toolbar's client coordinates. A button is 24 wide, so 12 is its
  // middle; the index must be that of an existing button.
  static POINT Centre(int index) {
    POINT p = TheToolbarState().positions[size_t(index)];
    return {p.x + 12, p.y + 11};
  }
  void Click(int index, bool right = false) { ClickAt(Centre(index), Centre(index), right); }
  // Sent straight to the toolbar's window procedure, so the click is handled on return, while the
  // command it posts is still waiting in the queue.
  void ClickAt(POINT down, POINT up, bool right = false) {
    SendMessage(bar, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, right ? MK_RBUTTON : MK_LBUTTON, At(down));
    SendMessage(bar, right ? WM_RBUTTONUP : WM_LBUTTONUP, 0, At(up));
  }
  // The commands waiting for the main window, taken from the queue.
  std::vector<int> PostedCommands() {
    // Empties the whole queue without dispatching: other messages are dropped, the commands are
    // not carried out, and a second call sees just what was posted since.
    std::vector<int> commands;
    MSG msg;
    while (PeekMessage(msg, PM_REMOVE)) {
      if (msg.hwnd == main && msg.message == WM_USER) commands.push_back(int(msg.wParam));
    }
    return commands;
  }
  RECT BarRect() const {
    RECT r;
    GetWindowRect(bar, r);
    return r;
  }
  RECT MainRect() const {
    RECT r;
    GetWindowRect(main, r);
    return r;
  }
  void Tick(int n) {
    // Timer messages are sent by hand, so the legend's delay is counted in ticks and the tests do
    // not depend on real time.
    for (int i = 0; i < n; ++i) SendMessage(bar, WM_TIMER, kToolbarTimer);
  }
  void RestCursorOn(int index) {
    POINT p = Centre(index);
    // The cursor is kept in screen coordinates, so this has to be called again after the toolbar
    // has moved.
    ClientToScreen(bar, p);
    platform.cursorPos = p;
  }

  test_support::ScratchDir scratch{"tb"};
  HWND main = nullptr;
  HWND bar = nullptr;
};

struct ClickCase {
  const char* name;
  int index;
  bool right;
  // Empty when the click must post nothing.
  std::vector<int> posted;
};

class ToolbarClick : public ToolbarTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ToolbarClick, PostsTheButtonsCommandToTheMainWindow) {
  ASSERT_TRUE(Start());
  TheToolbarState().disabled = {};  // every button usable, whatever the menu says
  Click(GetParam().index, GetParam().right);
  EXPECT_EQ(PostedCommands(), GetParam().posted);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ToolbarClick,
    ::testing::Values(ClickCase{"OpenFile", 0, false, {cmd::kOpen}},
                      ClickCase{"SaveFileAsksForAName", 1, false, {cmd::kSaveAs}},
                      ClickCase{"RightOnOpenFileReopens", 0, true, {cmd::kReopen}},
                      ClickCase{"RightOnSaveFileSaves", 1, true, {cmd::kSave}},
                      ClickCase{"RightOnCropDoesNothing", 7, true, {}},
                      ClickCase{"AddText", 9, false, {cmd::kAddText}},
                      ClickCase{"ImageFilters", 25, false, {cmd::kImageFilters}},
                      ClickCase{"FullScreen", 27, false, {cmd::kFullScreen}},
                      ClickCase{"JpegOptions", 29, false, {cmd::kJpegOptions}},
                      ClickCase{"Help", 31, false, {cmd::kHelpContents}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolbarTest, ReleasingOutsideTheButtonPostsNothing) {
  ASSERT_TRUE(Start());
  TheToolbarState().disabled = {};
  // The release lands on another button, so the test rules out the command of either one.
  POINT other = Centre(2);
  ClickAt(Centre(0), other);
  EXPECT_TRUE(PostedCommands().empty());
  // The press captures the mouse to see a release elsewhere; keeping the capture would take later
  // clicks away from other windows.
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(TheToolbarState().pressed[0], 0);
}

// The image's colour at one of its pixels, as drawn on the raised button.
COLORREF ImagePixel(const HeadlessPlatform& platform, HWND bar, int index, int x, int y) {
  // The image starts 3 right of and 4 below the raised button's corner.
  POINT p = TheToolbarState().positions[size_t(index)];
  return platform.PixelAt(bar, p.x + 3 + x, p.y + 4 + y);
}

TEST_F(ToolbarTest, AButtonIsGrayedWithItsMenuItemAndComesBack) {
  ASSERT_TRUE(Start());
  HMENU menu = TheShellState().mainMenu;
  EnableMenuItem(menu, cmd::kAbout, MF_GRAYED);
  // The menu is what decides: this call carries its state over to the buttons, so it is needed
  // after each EnableMenuItem here.
  RefreshToolbarButtons();
  const ToolbarState& t = TheToolbarState();
  EXPECT_EQ(t.disabled[30], 1);
  // The disabled image's dot at (2, 2) against the About image's blue disc there.
  EXPECT_EQ(ImagePixel(platform, bar, 30, 2, 2), RGB(128, 128, 128));
  Click(30);
  EXPECT_TRUE(PostedCommands().empty()) << "a grayed button ignores clicks";

  EnableMenuItem(menu, cmd::kAbout, MF_ENABLED);
  RefreshToolbarButtons();
  EXPECT_EQ(t.disabled[30], 0);
  EXPECT_EQ(ImagePixel(platform, bar, 30, 7, 4), RGB(255, 255, 255)) << "the i's dot";
  Click(30);
  EXPECT_EQ(PostedCommands(), std::vector<int>{cmd::kAbout});
}

TEST_F(ToolbarTest, MainLoopGraysButtonsAfterEachMessage) {
  ASSERT_TRUE(Start());
  EnableMenuItem(TheShellState().mainMenu, cmd::kNegative, MF_GRAYED);
  // WM_NULL asks for nothing itself; it just gives the loop a message after which the buttons are
  // brought up to date. RefreshToolbarButtons is not called by the test.
  PostMessage(main, WM_NULL);
  // Posted before the loop starts, as otherwise RunMessageLoop would wait for more messages and
  // not return.
  PostQuitMessage(0);
  RunMessageLoop();
  EXPECT_EQ(TheToolbarState().disabled[24], 1);
}

TEST_F(ToolbarTest, RightButtonOnTheJpegButtonTogglesTheDecompressionSet) {
  ASSERT_TRUE(Start());
  TheToolbarState().disabled = {};
  // Kept to show that the button is really redrawn and not just given another image in the state.
  int first = ImagePixel(platform, bar, 29, 3, 3);
  Click(29, true);
  EXPECT_EQ(TheSettings().jpegDecompressionSetup, 1);
  EXPECT_EQ(TheToolbarState().jpegButtonState, 1);
  EXPECT_EQ(TheToolbarState().images[29].id, 734) << "the preview set's image";
  EXPECT_NE(ImagePixel(platform, bar, 29, 3, 3), first);
  Click(29, true);
  EXPECT_EQ(TheSettings().jpegDecompressionSetup, 0);
  EXPECT_EQ(TheToolbarState().images[29].id, 729);
  EXPECT_TRUE(PostedCommands().empty());
}

TEST_F(ToolbarTest, StandsOutsideTheMainWindowsEdgeOnTheChosenSide) {
  ASSERT_TRUE(Start());
  int frame = GetSystemMetrics(SM_CXFRAME);
  // Caption, menu and frame heights together bring the toolbar's top level with the top of the
  // main window's client area.
  int below = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYFRAME);
  RECT m = MainRect(), r = BarRect();
  EXPECT_TRUE(IsWindowVisible(bar));
  // The toolbar covers the window's right frame, so its left edge is one frame width inside
  // m.right. It measures 54 by 365.
  EXPECT_EQ(r, (RECT{m.right - frame, m.top + below, m.right - frame + 54, m.top + below + 365}));

  ClickAt({30, 4}, {30, 4});  // the title strip right of the small box
  EXPECT_EQ(TheToolbarState().onLeft, 1);
  m = MainRect(), r = BarRect();
  // Mirrored on the left: the right edge covers the left frame. With too little room the toolbar
  // stops at the screen's edge, hence the 0.
  EXPECT_EQ(r.left, std::max(0, m.left + frame - 54));
  EXPECT_EQ(r.right - r.left, 54);

  // At 400 there is room for the 54 pixels on the left, so the expected value needs no limit.
  MoveWindow(main, 400, 200, 300, 300, true);
  r = BarRect();
  EXPECT_EQ(r.left, 400 + frame - 54) << "it follows the main window";
  EXPECT_EQ(r.top, 200 + below);
}

TEST_F(ToolbarTest, StaysOnTheScreenWhenTheMainWindowReachesItsEdge) {
  ASSERT_TRUE(Start());
  // The main window's right edge ends up 200 pixels beyond the screen. The toolbar would stand out
  // there too, so it must be pushed back until it is flush with both edges.
  MoveWindow(main, platform.screen.width - 100, platform.screen.height - 100, 300, 300, true);
  RECT r = BarRect();
  EXPECT_EQ(r.right, platform.screen.width);
  EXPECT_EQ(r.bottom, platform.screen.height);
}

TEST_F(ToolbarTest, SmallBoxCollapsesIntoTheCaptionAndTheCaptionButtonExpands) {
  ASSERT_TRUE(Start());
  // The small box at the left end of the title strip; a click further right in the strip changes
  // sides instead.
  ClickAt({5, 4}, {5, 4});
  const ToolbarState& t = TheToolbarState();
  EXPECT_EQ(t.collapsed, 1);
  RECT m = MainRect(), r = BarRect();
  // Leaves two caption-button widths and the frame free at the right, then takes off the button's
  // own 24.
  int x = m.right - 2 * GetSystemMetrics(SM_CXSIZE) - GetSystemMetrics(SM_CXFRAME) - 24;
  // Centres a height of 24 on the caption. With a caption of 18, for example, the button would
  // begin (24 - 18) / 2 = 3 above it.
  int y = m.top + GetSystemMetrics(SM_CYFRAME) - (24 - GetSystemMetrics(SM_CYCAPTION)) / 2;
  EXPECT_EQ(r, (RECT{x, y, x + 24, y + 23}));
  EXPECT_TRUE(IsWindowVisible(bar));

  ClickAt({5, 5}, {40, 40});  // released outside: stays collapsed
  EXPECT_EQ(t.collapsed, 1);
  ClickAt({5, 5}, {5, 5});
  EXPECT_EQ(t.collapsed, 0);
  r = BarRect();
  EXPECT_EQ(r.right - r.left, 54);
  EXPECT_EQ(r.bottom - r.top, 365);
}

TEST_F(ToolbarTest, StartsCollapsedAndOnTheLeftAsTheSettingsSay) {
  // Caption 1 and right 0 in the file: collapsed, and on the left once expanded.
  ASSERT_TRUE(Start(1, 0));
  EXPECT_EQ(TheToolbarState().collapsed, 1);
  EXPECT_EQ(TheToolbarState().onLeft, 1);
  RECT r = BarRect();
  EXPECT_EQ(r.right - r.left, 24);
}

TEST_F(ToolbarTest, LockCollapsesAndIgnoresClicksUnlockExpands) {
  ASSERT_TRUE(Start());
  LockUi();
  const ToolbarState& t = TheToolbarState();
  // Paints now, since the pixel check below reads what has been drawn.
  UpdateWindow(bar);
  EXPECT_EQ(t.collapsed, 1);
  EXPECT_EQ(BarRect().right - BarRect().left, 24);
  // The caption button shows the disabled image while locked.
  EXPECT_EQ(platform.PixelAt(bar, 3 + 2, 4 + 2), RGB(128, 128, 128));
  ClickAt({5, 5}, {5, 5});
  EXPECT_EQ(t.collapsed, 1) << "clicks are ignored";
  UnlockUi();
  EXPECT_EQ(t.collapsed, 0);
  EXPECT_EQ(BarRect().right - BarRect().left, 54);
}

TEST_F(ToolbarTest, UnlockKeepsAToolbarTheUserCollapsed) {
  // Collapsed by the user's setting before the lock, so unlocking has nothing of its own to
  // reverse.
  ASSERT_TRUE(Start(1));
  LockUi();
  UnlockUi();
  EXPECT_EQ(TheToolbarState().collapsed, 1);
}

TEST_F(ToolbarTest, FollowsTheMainWindowsActivation) {
  ASSERT_TRUE(Start());
  // The last argument tells whether to hide, 0, or show, 1, the toolbar.
  SendMessage(main, WM_USER, cmd::kToolbarFollows, 0);
  EXPECT_FALSE(IsWindowVisible(bar));
  SendMessage(main, WM_USER, cmd::kToolbarFollows, 1);
  EXPECT_TRUE(IsWindowVisible(bar));
}

TEST_F(ToolbarTest, ClickingTheToolbarLeavesTheMainWindowActive) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(GetActiveWindow(), main);
  // Posted through the queue, unlike ClickAt, so that the click takes the path on which a window
  // can be activated.
  PostMouseMessage(bar, WM_LBUTTONDOWN, {30, 4}, MK_LBUTTON);  // the strip: to the other side
  PostMouseMessage(bar, WM_LBUTTONUP, {30, 4}, 0);
  Drain();
  EXPECT_EQ(GetActiveWindow(), main);
  EXPECT_EQ(TheToolbarState().onLeft, 1) << "the click itself went through";
  EXPECT_TRUE(IsWindowVisible(bar));
}

TEST_F(ToolbarTest, LegendShowsOnTheFifthTickInBlueOnYellow) {
  ASSERT_TRUE(Start());
  const ToolbarState& t = TheToolbarState();
  TheToolbarState().disabled = {};
  RestCursorOn(0);
  // The first tick notes the button and the next four count, so nothing shows after five; the
  // sixth tick is the fifth one counted.
  Tick(5);
  EXPECT_EQ(t.legendShown, 0) << "the first tick only notes the button";
  Tick(1);
  ASSERT_EQ(t.legendShown, 1);
  EXPECT_TRUE(IsWindowVisible(t.legend));
  UpdateWindow(t.legend);
  EXPECT_EQ(t.legendText, "Open file");
  const SoftSurface* surface = platform.SurfaceOf(t.legend);
  ASSERT_NE(surface, nullptr);
  RECT r;
  GetClientRect(t.legend, r);
  EXPECT_EQ(platform.PixelAt(t.legend, 2, 1), RGB(255, 255, 0));
  // The whole legend is searched, so the test does not depend on where the font puts its strokes.
  bool blueInk = false;
  for (int y = 0; y < r.bottom; ++y) {
    for (int x = 0; x < r.right; ++x) blueInk = blueInk || platform.PixelAt(t.legend, x, y) == RGB(0, 0, 255);
  }
  EXPECT_TRUE(blueInk);
  // Left column: the legend stands left of the button.
  RECT legend, button;
  GetWindowRect(t.legend, legend);
  GetWindowRect(bar, button);
  EXPECT_EQ(legend.right, button.left + 3);
}

TEST_F(ToolbarTest, LegendFollowsTheMouseAndGoesWhenItLeaves) {
  ASSERT_TRUE(Start());
  const ToolbarState& t = TheToolbarState();
  TheToolbarState().disabled = {};
  RestCursorOn(3);
  Tick(6);
  ASSERT_EQ(t.legendText, "Undo");
  RestCursorOn(5);
  // Once a legend is showing, one tick is enough to move it to another button; the waiting applies
  // to the first one.
  Tick(1);
  EXPECT_EQ(t.legendText, "Copy");
  EXPECT_EQ(t.legendShown, 1);
  platform.cursorPos = {1, 1};
  Tick(1);
  EXPECT_EQ(t.legendShown, 0);
  EXPECT_FALSE(IsWindowVisible(t.legend));
}

TEST_F(ToolbarTest, NoLegendForAGrayedButtonOrWhenTheSettingIsOff) {
  ASSERT_TRUE(Start());
  const ToolbarState& t = TheToolbarState();
  TheToolbarState().disabled = {};
  TheToolbarState().disabled[4] = 1;
  RestCursorOn(4);
  // Eight ticks are more than the six that would bring up a legend for a usable button.
  Tick(8);
  EXPECT_EQ(t.legendShown, 0);
  TheSettings().showToolBarLegend = 0;
  // Button 6 is not grayed, so it is the setting alone that holds the legend back.
  RestCursorOn(6);
  Tick(8);
  EXPECT_EQ(t.legendShown, 0);
}

TEST_F(ToolbarTest, RightColumnLegendNearTheScreensEdgeGoesLeftOfItsButton) {
  ASSERT_TRUE(Start());
  const ToolbarState& t = TheToolbarState();
  TheToolbarState().disabled = {};
  // The window's right edge touches the screen's, so the toolbar is pushed to the edge and its
  // right column has no room beside it.
  MoveWindow(main, platform.screen.width - 300, 50, 300, 300, true);
  RestCursorOn(1);
  Tick(6);
  ASSERT_EQ(t.legendShown, 1);
  RECT legend;
  GetWindowRect(t.legend, legend);
  POINT button = t.positions[1];
  ClientToScreen(bar, button);
  EXPECT_EQ(legend.right, button.x);

  // Takes the first legend away, so that the wait begins anew and the second one is placed from
  // the new position.
  platform.cursorPos = {1, 1};
  Tick(1);
  MoveWindow(main, 50, 50, 300, 300, true);
  RestCursorOn(1);
  Tick(6);
  GetWindowRect(t.legend, legend);
  button = t.positions[1];
  ClientToScreen(bar, button);
  EXPECT_EQ(legend.left, button.x + 24) << "with room, right of it";
}

TEST_F(ToolbarTest, ExitStoresTheUsersChoiceNotTheLocksCollapse) {
  ASSERT_TRUE(Start());
  ClickAt({30, 4}, {30, 4});  // to the left
  // Closing locks the interface, which collapses the toolbar. Storing that state would give 1 and
  // start the next session collapsed.
  SendMessage(main, WM_CLOSE);
  EXPECT_EQ(TheSettings().tBarCaption, 0) << "exit locks the toolbar, which is no choice of the user's";
  EXPECT_EQ(TheSettings().tBarRight, 0);
}

TEST_F(ToolbarTest, LayoutSettingsActAtOnce) {
  ASSERT_TRUE(Start());
  TheSettings().tBarCaption = 1;
  // Changing the settings has no effect on the window by itself; this call applies them.
  RefreshToolbarLayout();
  EXPECT_EQ(BarRect().right - BarRect().left, 24);
  TheSettings().tBarCaption = 0;
  TheSettings().tBarRight = 0;
  RefreshToolbarLayout();
  EXPECT_EQ(BarRect().right - BarRect().left, 54);
  EXPECT_EQ(TheToolbarState().onLeft, 1);
}

TEST_F(ToolbarTest, WithoutPlaceableWindowsItDocksInsideTheMainWindow) {
  // Set before Start, because the toolbar gets its parent when it is created.
  platform.placesWindows = false;
  ASSERT_TRUE(Start());
  EXPECT_EQ(GetParent(bar), main);
  RECT client, r;
  GetClientRect(main, client);
  GetWindowRect(bar, r);
  POINT origin{0, 0};
  ClientToScreen(main, origin);
  EXPECT_EQ(r.left - origin.x, client.right - 54);
  EXPECT_EQ(r.top, origin.y);
}

LRESULT RefusingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Returning -1 for WM_CREATE makes the creation of the window fail.
  return message == WM_CREATE ? -1 : DefWindowProc(hwnd, message, wParam, lParam);
}

TEST_F(ToolbarTest, CannotCreateToolbarEndsTheStart) {
  WNDCLASS c;
  c.lpfnWndProc = RefusingProc;
  c.lpszClassName = kToolbarClass;
  // Registered under the toolbar's class name ahead of Start, so that the toolbar is created with
  // the refusing procedure.
  ASSERT_TRUE(RegisterClass(c));
  EXPECT_FALSE(Start());
  ASSERT_EQ(platform.openedDialogs.size(), 1u);
  EXPECT_EQ(BoxText(0), "Cannot create toolbar");
}

// Needs no running program, as it looks at the image table alone.
TEST(ToolbarImages, EveryImageIsSixteenByFifteenInTheSixteenColoursAndNoneRepeats) {
  std::vector<std::vector<std::string>> seen;
  // Both ends count, which makes 35 images, including 734, the second image of the JPEG button.
  for (int id = 700; id <= 734; ++id) {
    SCOPED_TRACE(id);
    const BitmapImage* image = FindBitmapImage(id);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->rows.size(), 15u);
    for (const std::string& row : image->rows) {
      ASSERT_EQ(row.size(), 16u);
      for (char letter : row) {
        COLORREF c;
        // A dot is accepted without a palette colour; other letters must be known to the palette.
        EXPECT_TRUE(letter == '.' || BitmapPaletteColour(letter, c)) << letter;
      }
    }
    // Compared with the images before it, so each pair is looked at once.
    for (const auto& other : seen) EXPECT_NE(image->rows, other);
    seen.push_back(image->rows);
  }
}

}  // namespace
