// The main picture painted through the Qt backend and read back from the window as it shows:
// one picture pixel per screen pixel (the test program runs with a scale factor asked for,
// which the viewer turns off), only the band of rows asked for is painted, and scrolling moves
// the shown pixels without losing a repaint still pending.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "base/process_record.h"
#include "image/dib_image.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_widgets.h"
#include "shell/main_picture.h"
#include "shell/picture_paint.h"
#include "shell/shell_state.h"
#include "shell/view_scroller.h"
#include "shell/viewer_state.h"

namespace {

LRESULT PaintingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, ps);
  PaintPicture(dc, ps.rcPaint);
  EndPaint(hwnd, ps);
  return 0;
}

QRgb Pattern(int x, int y) { return qRgb(x & 255, y & 255, (x ^ y) & 255); }

void FillPattern(DIBImage& image, int w, int h) {
  image.Create(w, h, true, nullptr, 0, 0);
  ImageLock lock(image);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      QRgb c = Pattern(x, y);
      image.RowPtr(y)[3 * x] = uint8_t(qBlue(c));
      image.RowPtr(y)[3 * x + 1] = uint8_t(qGreen(c));
      image.RowPtr(y)[3 * x + 2] = uint8_t(qRed(c));
    }
  }
}

class ViewerPaintTest : public ::testing::Test {
 protected:
  ViewerPaintTest() {
    ResetProcessRecords();
    WNDCLASS c;
    c.lpszClassName = "ViewerPaintTest";
    c.lpfnWndProc = PaintingProc;
    RegisterClass(c);
    main = CreateWindow("ViewerPaintTest", "paint", WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL, 20, 20,
                        260, 200, nullptr, 0);
    TheShellState().mainWindow = main;
    FillPattern(MainPicture(), 400, 300);
    ShowWindow(main, SW_SHOW);
  }
  ~ViewerPaintTest() override {
    DestroyWindow(main);
    ResetProcessRecords();
  }

  // The client area as the screen shows it.
  QImage Shown() {
    UpdateWindow(main);
    for (QWidget* w : platform.WidgetOf(main)->findChildren<QWidget*>()) {
      if (dynamic_cast<SurfaceWidget*>(w)) return w->grab().toImage();
    }
    return {};
  }

  ::testing::AssertionResult ShowsPattern(const QImage& shown, int top, int bottom, int dy) {
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixel(x, y) != Pattern(x, y + dy)) {
          return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") differs";
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  QtPlatform platform;
  HWND main = nullptr;
};

TEST_F(ViewerPaintTest, OnePicturePixelPerScreenPixel) {
  QImage shown = Shown();
  RECT client;
  GetClientRect(main, client);
  ASSERT_EQ(shown.devicePixelRatio(), 1.0);
  ASSERT_EQ(shown.width(), client.right);
  ASSERT_EQ(shown.height(), client.bottom);
  EXPECT_TRUE(ShowsPattern(shown, 0, shown.height(), 0));
}

TEST_F(ViewerPaintTest, OnlyTheInvalidatedBandIsPainted) {
  Shown();
  MainPicture().FillRectColor({0, 0, 399, 299}, 0x00FFFFFF);
  RECT band{0, 50, 260, 60};
  InvalidateRect(main, &band, false);
  QImage shown = Shown();
  EXPECT_TRUE(ShowsPattern(shown, 0, 50, 0));
  EXPECT_EQ(shown.pixel(7, 50), qRgb(255, 255, 255));
  EXPECT_EQ(shown.pixel(7, 59), qRgb(255, 255, 255));
  EXPECT_TRUE(ShowsPattern(shown, 60, shown.height(), 0));
}

TEST_F(ViewerPaintTest, ScrollingMovesTheShownRowsAndPaintsTheNewStrip) {
  SetScrollMaximum(140, 100);
  SetPages(40, 40);
  Shown();
  HandleVScroll(SB_PAGEDOWN, 0);
  QImage shown = Shown();
  EXPECT_TRUE(ShowsPattern(shown, 0, shown.height(), 40));
}

// A window that grew keeps its whole-window repaint pending until the next paint; a scroll
// arriving first must not move the old, smaller picture into view and paint only the strip.
TEST_F(ViewerPaintTest, ScrollBeforeTheRepaintOfAGrownWindowShowsThePicture) {
  Shown();
  MoveWindow(main, 20, 20, 320, 240, true);
  SetScrollMaximum(140, 100);
  SetPages(40, 40);
  HandleVScroll(SB_PAGEDOWN, 0);
  QImage shown = Shown();
  RECT client;
  GetClientRect(main, client);
  ASSERT_EQ(shown.width(), client.right);
  EXPECT_TRUE(ShowsPattern(shown, 0, shown.height(), 40));
}

}  // namespace
