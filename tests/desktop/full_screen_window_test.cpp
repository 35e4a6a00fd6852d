// The slideshow's full-screen view under a real window manager (Xvfb and openbox, started
// here): a frameless window covering the screen on top of the others, which stays while the
// window manager maps it and takes the pointer, and which advances on Enter and on the delay.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <thread>

#include "support/scratch_files.h"
#include "x_session.h"

namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768;
constexpr int kSettleMs = 10000;

// A grey 24-bit Windows BMP of w x h.
void WriteBmp(const std::string& path, int w, int h) {
  uint32_t stride = (uint32_t(w) * 3 + 3) & ~3u, image = stride * uint32_t(h);
  std::vector<uint8_t> file(54 + image, 0x80);
  auto put = [&](size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) file[at + size_t(i)] = uint8_t(v >> (8 * i));
  };
  std::fill(file.begin(), file.begin() + 54, 0);
  file[0] = 'B';
  file[1] = 'M';
  put(2, uint32_t(file.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, uint32_t(w), 4);
  put(22, uint32_t(h), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(34, image, 4);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
}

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
      WriteBmp(scratch.File(name), 1600, 1200);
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
