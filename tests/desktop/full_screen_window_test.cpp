// The slideshow's full-screen view under a real window manager (Xvfb and openbox, started
// here): a frameless window covering the screen on top of the others, which stays while the
// window manager maps it and takes the pointer, and which advances on Enter and on the delay.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <thread>

#include "bmp_file.h"
#include "support/scratch_files.h"
#include "x_session.h"

namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768;
constexpr int kSettleMs = 10000;

bool WaitFor(const std::function<bool()>& done, int ms) {
  for (int waited = 0; waited < ms; waited += 20) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return done();
}

class FullScreenWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x.Ok()) GTEST_SKIP() << x.Problem();
  }
  // A slideshow of three pictures from the command line, with these slideshow settings.
  void StartShow(int automatic, int delay) {
    std::ofstream(scratch.File("ombrix.ini"))
        << "[Ombrix for Windows]\nAuthor=The Ombrix developers\n"
        << "Copyright=Copyright (C) The Ombrix developers\nVersion=1.6\n"
        << "[Options]\nSSAuto=" << automatic << "\nSSNSecondsDelay=" << delay
        << "\nSSFullScreen=1\nSSCycle=0\nAutoQuantize=0\n";
    std::vector<std::string> arguments{OMBRIX_VIEWER_PATH};
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) {
      WriteFlatBmp(scratch.File(name), 1600, 1200, 0x80);
      arguments.push_back(scratch.File(name));
    }
    viewer = std::make_unique<ChildProcess>(
        arguments, std::vector<std::string>{"DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=xcb",
                                            "OMBRIX_INI=" + scratch.File("ombrix.ini"), "HOME=" + scratch.File("")});
  }
  // The managed window that covers the whole screen, 0 while there is none.
  xcb_window_t View() {
    for (xcb_window_t w : x.StackingOrder()) {
      XRect r = x.Geometry(w);
      if (r.x == 0 && r.y == 0 && r.width == kScreenWidth && r.height == kScreenHeight) return w;
    }
    return 0;
  }
  bool Showing(const char* name) { return x.FindWindow(std::string(name) + " (1600x1200") != 0; }

  XSession x{kScreenWidth, kScreenHeight};
  test_support::ScratchDir scratch;
  std::unique_ptr<ChildProcess> viewer;
};

TEST_F(FullScreenWindowTest, CoversTheScreenOnTopAndStaysWhileMapped) {
  StartShow(0, 5);
  ASSERT_TRUE(WaitFor([&] { return View() != 0 && Showing("a.bmp"); }, kSettleMs));
  xcb_window_t view = View();
  XFrame frame = x.FrameExtents(view);
  EXPECT_EQ(frame.left + frame.right + frame.top + frame.bottom, 0) << "frameless";
  std::vector<std::string> state = x.AtomNames(view, "_NET_WM_STATE");
  EXPECT_NE(std::find(state.begin(), state.end(), "_NET_WM_STATE_FULLSCREEN"), state.end());
  EXPECT_EQ(x.StackingOrder().back(), view) << "above the main window";
  // Several turns of the 200 ms timer that ends the view when another window took the pointer.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_EQ(View(), view);
  x.PressReturn(view);
  EXPECT_TRUE(WaitFor([&] { return Showing("b.bmp"); }, kSettleMs)) << "Enter shows the next picture";
  EXPECT_EQ(View(), view) << "the next picture in the same view";
}

TEST_F(FullScreenWindowTest, TimedShowReachesTheLastPictureAndKeepsItShown) {
  StartShow(1, 1);
  ASSERT_TRUE(WaitFor([&] { return Showing("c.bmp"); }, kSettleMs));
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_NE(View(), 0u) << "the last picture stays full screen until a click or a key";
}

}  // namespace
