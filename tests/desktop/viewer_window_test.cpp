// The viewer under a real window manager (Xvfb and openbox, started here): the fitted window
// with its scroll bars and caption stays on the screen, the corners put only the sizing border
// off it, maximize and restore hold, and dialogs offer no minimize or maximize.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <thread>

#include "bmp_file.h"
#include "support/scratch_files.h"
#include "x_session.h"

namespace {

constexpr int kScreenWidth = 1280, kScreenHeight = 1024;
constexpr int kSettleMs = 10000;
constexpr const char* kMainTitle = "Ombrix 1.6";

bool Has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

class ViewerWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x.Ok()) GTEST_SKIP() << x.Problem();
  }
  // The viewer on the test's display with `arguments`; its settings file in the scratch folder.
  void Start(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), OMBRIX_VIEWER_PATH);
    viewer = std::make_unique<ChildProcess>(
        arguments, std::vector<std::string>{"DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=xcb",
                                            "OMBRIX_INI=" + scratch.File("ombrix.ini"), "HOME=" + scratch.File("")});
  }
  xcb_window_t Main() { return x.WaitForWindow(kMainTitle, kSettleMs); }
  std::string Picture(int w, int h) {
    std::string path = scratch.File("picture.bmp");
    WriteFlatBmp(path, w, h, 0);
    return path;
  }

  XSession x{kScreenWidth, kScreenHeight};
  test_support::ScratchDir scratch;
  std::unique_ptr<ChildProcess> viewer;
};

struct PlaceCase {
  const char* name;
  int pictureWidth, pictureHeight;  // 0: no picture
  int command;                      // a placement command, 0 for none
  bool left, top, right, bottom;    // the sides that touch the screen's edge
};

class ViewerPlacement : public ViewerWindowTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ViewerPlacement, WholeWindowAndCaptionOnTheScreen) {
  const PlaceCase& c = GetParam();
  std::vector<std::string> arguments;
  if (c.command) arguments = {"--command", std::to_string(c.command)};
  if (c.pictureWidth) arguments.push_back(Picture(c.pictureWidth, c.pictureHeight));
  Start(arguments);
  xcb_window_t main = Main();
  ASSERT_TRUE(main) << "the viewer's window did not appear";
  XRect g = x.SettledGeometry(main, kSettleMs);
  XFrame f = x.FrameExtents(main);
  ASSERT_GT(f.top, 0) << "the window manager gave no frame";
  // The window's own area holds the menu bar, the picture and both scroll bars.
  EXPECT_GE(g.x, 0);
  EXPECT_LE(g.Right(), kScreenWidth);
  EXPECT_LE(g.Bottom(), kScreenHeight);
  // Of the frame only the sizing border, as wide as the sides, may be off the screen.
  EXPECT_GE(g.y - f.top, -f.left) << "the caption is off the screen";
  if (c.left) { EXPECT_EQ(g.x, 0); }
  if (c.top) { EXPECT_EQ(g.y - f.top, -f.left); }
  if (c.right) { EXPECT_EQ(g.Right(), kScreenWidth); }
  if (c.bottom) { EXPECT_EQ(g.Bottom(), kScreenHeight); }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ViewerPlacement,
    ::testing::Values(PlaceCase{"PictureLargerThanTheScreen", 3000, 2000, 0, true, true, true, true},
                      PlaceCase{"LargerThanTheScreenTopLeft", 3000, 2000, 106, true, true, true, true},
                      PlaceCase{"SmallPictureWhereItStarts", 200, 100, 0, false, false, false, false},
                      PlaceCase{"SmallPictureTopLeft", 200, 100, 106, true, true, false, false},
                      PlaceCase{"SmallPictureTopRight", 200, 100, 108, false, true, true, false},
                      PlaceCase{"SmallPictureBottomRight", 200, 100, 109, false, false, true, true},
                      PlaceCase{"NoPictureTopLeft", 0, 0, 106, true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewerWindowTest, OnePixelPictureStillGetsAUsableWindow) {
  Start({Picture(1, 1)});
  xcb_window_t main = Main();
  ASSERT_TRUE(main);
  XRect g = x.SettledGeometry(main, kSettleMs);
  // Room for the five one-letter menu titles and a few rows under them.
  EXPECT_GE(g.width, 100);
  EXPECT_GE(g.height, 50);
}

TEST_F(ViewerWindowTest, MaximizeHoldsAndRestoreFitsThePictureAgain) {
  Start({Picture(200, 100)});
  xcb_window_t main = Main();
  ASSERT_TRUE(main);
  XRect fitted = x.SettledGeometry(main, kSettleMs);
  x.RequestMaximized(main, true);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  XRect maximized = x.SettledGeometry(main, kSettleMs);
  XFrame f = x.FrameExtents(main);
  EXPECT_TRUE(Has(x.AtomNames(main, "_NET_WM_STATE"), "_NET_WM_STATE_MAXIMIZED_VERT"));
  EXPECT_EQ(maximized.width, kScreenWidth - f.left - f.right);
  EXPECT_EQ(maximized.height, kScreenHeight - f.top - f.bottom);
  x.RequestMaximized(main, false);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  XRect restored = x.SettledGeometry(main, kSettleMs);
  EXPECT_FALSE(Has(x.AtomNames(main, "_NET_WM_STATE"), "_NET_WM_STATE_MAXIMIZED_VERT"));
  EXPECT_EQ(restored.width, fitted.width);
  EXPECT_EQ(restored.height, fitted.height);
}

size_t StackPlace(const std::vector<xcb_window_t>& order, xcb_window_t window) {
  return size_t(std::find(order.begin(), order.end(), window) - order.begin());
}

TEST_F(ViewerWindowTest, OverwriteQuestionStandsAboveTheSaveDialogAboveTheWindow) {
  std::string picture = Picture(200, 100);
  std::ofstream(scratch.File("picture.jpg")) << "an older picture";
  Start({"--command", "154", picture});
  xcb_window_t main = Main();
  xcb_window_t chooser = x.WaitForWindow("Save Image as", kSettleMs);
  ASSERT_TRUE(main && chooser) << "the Save as dialog did not appear";
  x.SettledGeometry(chooser, kSettleMs);
  x.PressReturn(chooser);  // OK on the name it shows, picture.jpg, which exists
  xcb_window_t question = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSettleMs);
  while (!question && std::chrono::steady_clock::now() < deadline) {
    for (xcb_window_t w : x.StackingOrder()) {
      if (w != main && w != chooser) question = w;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(question) << "the overwrite question did not appear";
  x.SettledGeometry(question, kSettleMs);
  std::vector<xcb_window_t> order = x.StackingOrder();
  EXPECT_LT(StackPlace(order, main), StackPlace(order, chooser)) << "the Save dialog dropped behind the window";
  EXPECT_LT(StackPlace(order, chooser), StackPlace(order, question));
}

// The functions a window asks its window manager for (_MOTIF_WM_HINTS); openbox follows the
// maximize part, and draws its minimize button whatever the window asks.
constexpr uint32_t kMotifFunctions = 1, kMotifMinimize = 8, kMotifMaximize = 16;
uint32_t AskedFunctions(XSession& x, xcb_window_t window) {
  std::vector<uint32_t> hints = x.Values(window, "_MOTIF_WM_HINTS");
  return hints.size() >= 2 && (hints[0] & kMotifFunctions) ? hints[1] : ~0u;
}

TEST_F(ViewerWindowTest, DialogsOfferNeitherMinimizeNorMaximize) {
  Start({"--command", "128"});
  xcb_window_t about = x.WaitForWindow("About Ombrix", kSettleMs);
  ASSERT_TRUE(about) << "the About box did not appear";
  x.SettledGeometry(about, kSettleMs);
  EXPECT_FALSE(Has(x.AtomNames(about, "_NET_WM_ALLOWED_ACTIONS"), "_NET_WM_ACTION_MAXIMIZE_HORZ"));
  EXPECT_EQ(AskedFunctions(x, about) & (kMotifMinimize | kMotifMaximize), 0u);
  xcb_window_t main = Main();
  EXPECT_TRUE(Has(x.AtomNames(main, "_NET_WM_ALLOWED_ACTIONS"), "_NET_WM_ACTION_MAXIMIZE_HORZ"));
  EXPECT_EQ(AskedFunctions(x, main) & (kMotifMinimize | kMotifMaximize), kMotifMinimize | kMotifMaximize);
}

// The toolbar: a 54 x 365 window of our own that the window manager leaves where we put it,
// standing on the main window's right sizing border, below its menu bar.
TEST_F(ViewerWindowTest, ToolbarStandsBesideTheMainWindow) {
  Start({Picture(200, 100)});
  xcb_window_t main = Main();
  ASSERT_TRUE(main);
  XRect g = x.SettledGeometry(main, kSettleMs);
  XFrame f = x.FrameExtents(main);
  xcb_window_t toolbar = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSettleMs);
  while (!toolbar && std::chrono::steady_clock::now() < deadline) {
    for (xcb_window_t w : x.StackingOrder()) {
      XRect r = x.Geometry(w);
      if (w != main && r.width == 54 && r.height == 365) toolbar = w;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(toolbar) << "no toolbar window";
  XRect t = x.SettledGeometry(toolbar, kSettleMs);
  EXPECT_EQ(t.x, g.Right() + f.right - f.left) << "on the sizing border, outside the client area";
  EXPECT_GT(t.y, g.y) << "below the menu bar";
  EXPECT_LT(t.y, g.y + 40);
  XFrame none = x.FrameExtents(toolbar);
  EXPECT_EQ(none.top, 0) << "no caption";
}

}  // namespace
