// Painting the picture: the band plan of rows and columns, the grey outside the picture, a
// scrolled view, the area copy over the picture, and the display-header choice.
#include "shell/picture_paint.h"

#include "platform/graphics.h"
#include "shell/app.h"
#include "viewer_fixture.h"

namespace {

TEST(PlanBand, TakesOnlyTheRowsThatMeetThePaintRectangle) {
  BandPlan band;
  // 100 x 50 picture scrolled to (10, 20); paint rows 5..15 of the client area.
  ASSERT_TRUE(PlanBand({0, 5, 200, 15}, 100, 50, -10, -20, band));
  // The picture begins at client x -10 and is 100 wide, so it ends at 90, and the paint
  // rectangle's 200 is cut to that. Vertically it spans -20 to 30, so rows 5 to 15 all remain.
  EXPECT_EQ(band.dest, (RECT{0, 5, 90, 15}));
  EXPECT_EQ(band.rows, 10);
  // Client row 14 is picture row 34, stored at 50 - 1 - 34 = 15.
  EXPECT_EQ(band.firstStored, 15);
  // Client column 0 shows picture column 10.
  EXPECT_EQ(band.sourceX, 10);
}

TEST(PlanBand, NothingOutsideThePicture) {
  BandPlan band;
  // The paint rectangle starts at x 120, past the 100 wide picture.
  EXPECT_FALSE(PlanBand({120, 0, 200, 40}, 100, 50, 0, 0, band));
}

TEST(RectMinus, CutsAroundTheHole) {
  std::vector<RECT> parts = RectMinus({0, 0, 10, 10}, {2, 3, 5, 7});
  ASSERT_EQ(parts.size(), 4u);
  int area = 0;
  for (const RECT& p : parts) area += (p.right - p.left) * (p.bottom - p.top);
  // The hole is 3 by 4, so 88 must remain. Overlapping strips would add up to more and a gap to
  // less.
  EXPECT_EQ(area, 100 - 12);
  // A hole that misses the rectangle leaves it in one piece; one that covers it leaves nothing.
  EXPECT_EQ(RectMinus({0, 0, 10, 10}, {20, 20, 30, 30}).size(), 1u);
  EXPECT_TRUE(RectMinus({0, 0, 10, 10}, {0, 0, 10, 10}).empty());
}

TEST(DisplayHeader, IndexTableOnlyForPalettePicturesOnPaletteScreens) {
  EXPECT_TRUE(UsesIndexHeader(1, false));
  EXPECT_FALSE(UsesIndexHeader(1, true));
  EXPECT_FALSE(UsesIndexHeader(2, false));
  EXPECT_FALSE(UsesIndexHeader(0, false));
}

class PaintTest : public ViewerTest {
 protected:
  PaintTest() {
    WNDCLASS c;
    c.lpszClassName = "PaintTestMain";
    c.lpfnWndProc = DefWindowProc;
    RegisterClass(c);
    main = CreateWindow("PaintTestMain", "main", WS_OVERLAPPED, 0, 0, 200, 150, nullptr, 0);
    ShowWindow(main, SW_SHOW);
    // The shell has to know this window, because painting also sets the caption that the tests
    // read back from it.
    TheShellState().mainWindow = main;
  }

  // Paints straight to the window's device context, so the paint rectangle is exactly the one the
  // test gives.
  void Paint(const RECT& r) {
    HDC dc = GetDC(main);
    PaintPicture(dc, r);
    ReleaseDC(main, dc);
  }

  // First pixel of `r` that is not `expected(x, y)`, as a readable failure.
  template <class Expected>
  ::testing::AssertionResult PixelsAre(const RECT& r, Expected expected) {
    // Right and bottom are exclusive, so neighbouring rectangles share no pixel.
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        COLORREF got = platform.PixelAt(main, x, y), want = expected(x, y);
        if (got != want) {
          return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << std::hex
                                               << got << ", expected " << want;
        }
      }
    }
    return ::testing::AssertionSuccess();
  }

  HWND main = nullptr;
};

constexpr COLORREF kGrey = RGB(192, 192, 192);

TEST_F(PaintTest, NoPictureIsLightGreyAndTheCaptionIsTheTitle) {
  Paint({0, 0, 50, 40});
  EXPECT_TRUE(PixelsAre({0, 0, 50, 40}, [](int, int) { return kGrey; }));
  EXPECT_EQ(GetWindowText(main), "Ombrix 1.6");
}

TEST_F(PaintTest, PictureStraddlingTheEdgePaintsItsPixelsAndGreysTheRest) {
  MakePatternPicture(MainPicture(), 60, 30);
  SetCurrentFileName("/pics/pattern.bmp");
  Paint({40, 10, 100, 50});
  // The picture ends at (60, 30), so of the painted area only 40..60 by 10..30 is picture. The two
  // grey checks cover the strip to its right and the one below it.
  EXPECT_TRUE(PixelsAre({40, 10, 60, 30}, PatternAt));
  EXPECT_TRUE(PixelsAre({60, 10, 100, 50}, [](int, int) { return kGrey; }));
  EXPECT_TRUE(PixelsAre({40, 30, 60, 50}, [](int, int) { return kGrey; }));
  EXPECT_EQ(GetWindowText(main), "pattern.bmp (60x30x16.7 million) - Ombrix 1.6");
}

TEST_F(PaintTest, PaintRectangleOutsideThePictureIsOnlyGrey) {
  MakePatternPicture(MainPicture(), 20, 20);
  Paint({30, 30, 60, 60});
  EXPECT_TRUE(PixelsAre({30, 30, 60, 60}, [](int, int) { return kGrey; }));
}

TEST_F(PaintTest, PalettePictureOnAPaletteScreenPaintsItsOwnColours) {
  setenv("OMBRIX_DISPLAY_CLASS", "1", 1);
  DIBImage& picture = MainPicture();
  uint8_t table[8] = {0, 0, 255, 0, 255, 0, 0, 0};  // red, blue (blue-green-red quads)
  picture.Create(4, 2, false, table, 2, 0);
  {
    ImageLock lock(picture);
    // Just two pixels get index 1, blue; the others are expected to be red, index 0. Row 0 is the
    // top one, as the check below shows.
    picture.RowPtr(0)[1] = 1;
    picture.RowPtr(1)[3] = 1;
  }
  picture.RebuildPalette();
  Paint({0, 0, 4, 2});
  unsetenv("OMBRIX_DISPLAY_CLASS");
  EXPECT_TRUE(PixelsAre({0, 0, 4, 2}, [](int x, int y) {
    bool blue = (y == 0 && x == 1) || (y == 1 && x == 3);
    return blue ? RGB(0, 0, 255) : RGB(255, 0, 0);
  }));
  EXPECT_EQ(GetWindowText(main).find("(4x2x2)") != std::string::npos, true);
}

TEST_F(PaintTest, DetachedAreaCopyIsPaintedOverThePictureAndNotOutsideIt) {
  MakePatternPicture(MainPicture(), 40, 30);
  // A white 20 x 20 area copy placed at (30, 20): only its part over the picture shows.
  AreaCopy().CreateFilled(20, 20, true, nullptr, 0, 0);
  AreaCopy().FillRectColor({0, 0, 19, 19}, RGB(255, 255, 255));
  TheAreaState().mode = AreaMode::Idle;
  TheAreaState().detachedOffset = kDetachedOffset;
  // These corners name the last pixel inside: 30 to 49 is 20 columns. The picture ends at (40,
  // 30), so only a 10 by 10 corner of the copy may show.
  TheAreaState().rect = {30, 20, 49, 39};
  Paint({0, 0, 80, 60});
  EXPECT_TRUE(PixelsAre({30, 20, 40, 30}, [](int, int) { return RGB(255, 255, 255); }));
  EXPECT_TRUE(PixelsAre({0, 0, 30, 20}, PatternAt));
  EXPECT_TRUE(PixelsAre({40, 20, 60, 40}, [](int, int) { return kGrey; }));
}

}  // namespace
