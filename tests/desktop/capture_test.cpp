// Screen capture in the real viewer under Xvfb and openbox: a desktop of one colour and a
// framed test window of a known pattern; each capture command takes the expected rectangle
// (the caption tells the captured size) and pixels (the window's picture shows the pattern),
// the window's frame counting for "Window" and not for "Client Area".
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <chrono>
#include <cstdlib>
#include <utility>
#include <thread>

#include "support/scratch_files.h"
#include "x_session.h"

namespace {

constexpr int kScreenW = 800, kScreenH = 600;
constexpr int kSettleMs = 15000;
constexpr uint32_t kDesktop = 0x204080, kOuter = 0xC0E010, kInner = 0xE02060;
const XRect kPlace{300, 200, 120, 90};
const XRect kInnerPlace{10, 10, 30, 20};

class CaptureDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x.Ok()) GTEST_SKIP() << x.Problem();
    if (!x.Pointer("getmouselocation")) GTEST_SKIP() << "no xdotool to move the pointer (Debian: xdotool)";
    x.PaintRoot(kDesktop);
    // A window mapped while a loaded window manager is still settling can go unmanaged:
    // another one is made then.
    for (int attempt = 0; attempt < 2 && !managed; ++attempt) {
      target = x.CreatePatternWindow("pattern", kPlace, kOuter, kInnerPlace, kInner);
      managed = x.WaitForWindow("pattern", kSettleMs) != 0;
    }
    ASSERT_TRUE(managed) << "the window manager did not take the test window";
    client = x.SettledGeometry(target, kSettleMs);
    frame = x.FrameExtents(target);
  }
  // The viewer runs `command` at once and saves its window to a PNG once the capture is over.
  void Start(int command) {
    viewer = std::make_unique<ChildProcess>(
        std::vector<std::string>{OMBRIX_VIEWER_PATH, "--command", std::to_string(command), "--screenshot", Shot()},
        std::vector<std::string>{"DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=xcb",
                                 "OMBRIX_INI=" + scratch.File("ombrix.ini"), "HOME=" + scratch.File("")});
    // The viewer's window comes, goes for the capture, and the overlay takes the pointer.
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  }
  // The viewer shows a picture of one colour in its window, its toolbar beside it.
  xcb_window_t StartShowing(uint32_t colour) {
    QImage picture(160, 100, QImage::Format_RGB32);
    picture.fill(QColor::fromRgb(colour));
    std::string file = scratch.File("known.bmp");
    picture.save(QString::fromStdString(file));
    viewer = std::make_unique<ChildProcess>(
        std::vector<std::string>{OMBRIX_VIEWER_PATH, file},
        std::vector<std::string>{"DISPLAY=" + x.Display(), "QT_QPA_PLATFORM=xcb",
                                 "OMBRIX_INI=" + scratch.File("ombrix.ini"), "HOME=" + scratch.File("")});
    return x.WaitForWindow("known", kSettleMs);
  }
  // The whole screen as it is now.
  QImage Root() {
    std::string file = scratch.File("root.png");
    std::string command = "DISPLAY=" + x.Display() + " import -window root " + file + " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return {};
    return QImage(QString::fromStdString(file));
  }
  std::string Shot() { return scratch.File("shot.png"); }
  // The caption once it shows a captured picture of w x h.
  bool CaptionShows(int w, int h) {
    std::string size = "(" + std::to_string(w) + "x" + std::to_string(h) + "x";
    return x.WaitForWindow(size, kSettleMs) != 0;
  }
  QImage Screenshot() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSettleMs);
    QImage shot;
    while (shot.isNull() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      shot.load(QString::fromStdString(Shot()));
    }
    return shot;
  }
  // The first pixel of `colour`, scanning rows from the top.
  static QPoint Find(const QImage& image, uint32_t colour) {
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if ((image.pixel(x, y) & 0xFFFFFF) == colour) return {x, y};
      }
    }
    return {-1, -1};
  }
  // The run of `colour` from p to the right and down.
  static QSize Extent(const QImage& image, QPoint p, uint32_t colour) {
    int w = 0, h = 0;
    while (p.x() + w < image.width() && (image.pixel(p.x() + w, p.y()) & 0xFFFFFF) == colour) ++w;
    while (p.y() + h < image.height() && (image.pixel(p.x(), p.y() + h) & 0xFFFFFF) == colour) ++h;
    return {w, h};
  }
  int CenterX() const { return client.x + client.width / 2; }
  int CenterY() const { return client.y + client.height / 2; }

  XSession x{kScreenW, kScreenH};
  test_support::ScratchDir scratch;
  std::unique_ptr<ChildProcess> viewer;
  xcb_window_t target = 0;
  bool managed = false;
  XRect client;
  XFrame frame;
};

TEST_F(CaptureDesktopTest, DesktopIsTheWholeScreenLastColumnAndRowIncluded) {
  Start(148);
  EXPECT_TRUE(CaptionShows(kScreenW, kScreenH));
  QImage shot = Screenshot();
  ASSERT_FALSE(shot.isNull());
  QPoint inner = Find(shot, kInner);
  ASSERT_GE(inner.x(), 0) << "the test window's pattern is not in the picture";
  EXPECT_EQ(Extent(shot, inner, kInner), QSize(kInnerPlace.width, kInnerPlace.height));
}

TEST_F(CaptureDesktopTest, ClientAreaIsTheWindowWithoutItsFrame) {
  Start(146);
  ASSERT_TRUE(x.Pointer("mousemove " + std::to_string(CenterX()) + " " + std::to_string(CenterY()) + " click 1"));
  EXPECT_TRUE(CaptionShows(client.width, client.height));
  QImage shot = Screenshot();
  ASSERT_FALSE(shot.isNull());
  QPoint outer = Find(shot, kOuter);
  ASSERT_GE(outer.x(), 0);
  EXPECT_EQ(Extent(shot, outer, kOuter), QSize(client.width, client.height)) << "the whole picture is the client area";
  QPoint inner = Find(shot, kInner);
  EXPECT_EQ(inner - outer, QPoint(kInnerPlace.x, kInnerPlace.y));
  EXPECT_EQ(Extent(shot, inner, kInner), QSize(kInnerPlace.width, kInnerPlace.height));
}

TEST_F(CaptureDesktopTest, WindowTakesTheFrameToo) {
  ASSERT_GT(frame.top, 0) << "the window manager gave no frame";
  Start(145);
  ASSERT_TRUE(x.Pointer("mousemove " + std::to_string(CenterX()) + " " + std::to_string(CenterY()) + " click 1"));
  EXPECT_TRUE(CaptionShows(client.width + frame.left + frame.right, client.height + frame.top + frame.bottom));
}

TEST_F(CaptureDesktopTest, DesktopAreaIsTheDraggedRectangle) {
  Start(147);
  int x0 = client.x - 20, y0 = client.y - 15;
  ASSERT_TRUE(x.Pointer("mousemove " + std::to_string(x0) + " " + std::to_string(y0) + " mousedown 1 mousemove " +
                        std::to_string(x0 + 40) + " " + std::to_string(y0 + 30) + " mousemove " +
                        std::to_string(x0 + 70) + " " + std::to_string(y0 + 50) + " mouseup 1"));
  EXPECT_TRUE(CaptionShows(70, 50));
  QImage shot = Screenshot();
  ASSERT_FALSE(shot.isNull());
  QPoint desktop = Find(shot, kDesktop);
  QPoint outer = Find(shot, kOuter);
  ASSERT_GE(outer.x(), 0);
  EXPECT_EQ(outer - desktop, QPoint(20, 15)) << "the window stands where it stood on the screen";
}

// Every command that shows the frozen screen while the user picks or drags: the viewer's own
// windows are not in it, and they come back where they stood.
class CaptureOverlayTest : public CaptureDesktopTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CaptureOverlayTest, FrozenScreenLeavesOutTheViewerAndItComesBackInPlace) {
  constexpr uint32_t kPicture = 0x30D0A0;
  xcb_window_t main = StartShowing(kPicture);
  ASSERT_NE(main, 0u) << "the viewer's window did not come";
  XRect before = x.SettledGeometry(main, kSettleMs);
  QImage shown = Root();
  ASSERT_FALSE(shown.isNull()) << "no screenshot of the root window (ImageMagick import)";
  ASSERT_GE(Find(shown, kPicture).x(), 0) << "the viewer does not show its picture";
  // Edit, Capture, then the command's mnemonic, from the keyboard.
  ASSERT_TRUE(x.Pointer(std::string("key alt+e e ") + GetParam()));
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  QImage frozen = Root();
  ASSERT_FALSE(frozen.isNull());
  EXPECT_EQ(Find(frozen, kPicture).x(), -1) << "the viewer's picture is in the frozen screen";
  EXPECT_EQ(frozen.pixel(before.x + before.width / 2, before.y + before.height / 2) & 0xFFFFFF, kDesktop)
      << "the frozen screen shows something else than the desktop where the viewer stood";
  ASSERT_TRUE(x.Pointer("key Escape"));
  EXPECT_NE(x.WaitForWindow("known", kSettleMs), 0u);
  XRect after = x.SettledGeometry(main, kSettleMs);
  EXPECT_EQ(std::make_pair(after.x, after.y), std::make_pair(before.x, before.y)) << "the window moved";
}

INSTANTIATE_TEST_SUITE_P(Commands, CaptureOverlayTest, ::testing::Values("w", "c", "a"),
                         [](const auto& info) { return std::string(info.param) == "w"   ? "Window"
                                                       : std::string(info.param) == "c" ? "ClientArea"
                                                                                        : "DesktopArea"; });

}  // namespace
