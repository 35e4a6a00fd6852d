// The two colour pickers on the real main window: the bars of "Select 24-bit Color" with their
// labels, ranges and page step, the swatch, OK, Cancel and the close box; the palette grid of
// "Select Color Palette Entry" with its cells, its inverted frame and the entry a click selects;
// where both open and whether they remember their place.
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "main_window_fixture.h"
#include "platform/dialog.h"
#include "platform/graphics.h"
#include "retouch/palette_entry.h"
#include "retouch/retouch_pictures.h"
#include "retouch/ui/colour_pickers.h"
#include "shell/fit_window.h"
#include "support/paths.h"

namespace {

// Three different values, so swapped components show up in a comparison. Each is far enough from 0
// and 255 for the page and line moves below to work without hitting an end.
constexpr RgbQuad kStart{30, 120, 200, 0};  // blue, green, red

// The mask clears the top byte, which a COLORREF colour keeps at zero and which the complement
// would set. For example 0x00C0C0C0 becomes 0x003F3F3F, and inverting twice gives the first colour
// back.
COLORREF Inverted(COLORREF c) { return ~c & 0x00FFFFFF; }

// RgbQuad stores blue first while RGB takes red first, so the fields are passed by name: kStart
// becomes RGB(200, 120, 30).
COLORREF RefOf(RgbQuad c) { return RGB(c.red, c.green, c.blue); }

class PickerTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Sixteen entries are fewer than the grid has room for, and tests below depend on that: index
    // 16 is the first one outside the palette.
    retouch_test::MakePalettePicture(MainPicture(), 16);
    FitWindowToPicture();
    Drain();
  }

  // The picker's answer after `script` ran in it; `colour` starts at kStart.
  int Pick24(const std::function<void(DialogScript&)>& script, RgbQuad& colour, bool placed = false) {
    // The script has to be queued before the picker opens, because PickColor24 returns only once
    // the dialog has ended. Resetting the colour on each call lets a test call this repeatedly
    // from the same start.
    script(platform.WhenDialogOpens(dlg::kColour24Picker));
    colour = kStart;
    return PickColor24(main, colour, placed);
  }

  // Reads the first dialog opened in the test. If none opened, or the id is not in it, at() throws
  // and the test fails instead of reading a wrong record.
  const ControlSnapshot& Shown(int id) const { return platform.openedDialogs.at(0).controls.at(id); }
};

// ---- Select 24-bit Color ----

struct BarCase {
  const char* name;
  int bar;
  int label;
  // A pointer to member, so that one test body can read and write whichever component the case is
  // about.
  uint8_t RgbQuad::*field;
};
// GoogleTest finds this overload by the argument's type and prints the name in failure messages;
// otherwise it would dump the struct's bytes.
void PrintTo(const BarCase& c, std::ostream* out) { *out << c.name; }

const BarCase kBars[] = {
    {"Red", kPickRedBar, kPickRedLabel, &RgbQuad::red},
    {"Green", kPickGreenBar, kPickGreenLabel, &RgbQuad::green},
    {"Blue", kPickBlueBar, kPickBlueLabel, &RgbQuad::blue},
};

class ColourBar : public PickerTest, public ::testing::WithParamInterface<BarCase> {
 protected:
  // GetParam().field is evaluated before the .* operator applies it to kStart. The result is 200
  // for red, 120 for green and 30 for blue.
  int Start() const { return kStart.*GetParam().field; }
};

TEST_P(ColourBar, RunsFrom0To255AndStartsAtItsComponent) {
  RgbQuad colour;
  Pick24([](DialogScript& s) { s.Press(IDOK); }, colour);
  const ControlSnapshot& bar = Shown(GetParam().bar);
  EXPECT_EQ(bar.scroll.minimum, 0);
  EXPECT_EQ(bar.scroll.maximum, 255);
  EXPECT_EQ(bar.scroll.pos, Start());
  EXPECT_EQ(Shown(GetParam().label).text, std::to_string(Start()));
}

// Each bar moves its own component only, by 8 a page and 1 a line, and stops at the ends.
TEST_P(ColourBar, MovesItsComponentOnly) {
  struct Move {
    const char* name;
    // Pairs of scroll code and thumb position. The position matters only for the thumb codes, so
    // the others pass 0.
    std::vector<std::pair<int, int>> scrolls;
    int expected;
  };
  // The first row adds 8 + 8 and takes off 1, so red goes from 200 to 215. The end rows scroll
  // once more after reaching the end, so a value that wrapped round instead of stopping would be
  // noticed.
  const Move moves[] = {
      {"two pages down, a line up", {{SB_PAGEDOWN, 0}, {SB_PAGEDOWN, 0}, {SB_LINEUP, 0}}, Start() + 15},
      {"a page up", {{SB_PAGEUP, 0}}, Start() - 8},
      {"past the bottom", {{SB_BOTTOM, 0}, {SB_LINEDOWN, 0}}, 255},
      {"past the top", {{SB_TOP, 0}, {SB_PAGEUP, 0}}, 0},
      {"thumb dragged and let go", {{SB_THUMBTRACK, 77}, {SB_ENDSCROLL, 0}}, 77},
  };
  // Each move gets a picker of its own, and Pick24 restores the start colour, so the expected
  // values do not build on one another.
  for (const Move& m : moves) {
    RgbQuad colour;
    ASSERT_EQ(Pick24(
                  [&](DialogScript& s) {
                    for (auto [code, thumb] : m.scrolls) s.Scroll(GetParam().bar, code, thumb);
                    s.Press(IDOK);
                  },
                  colour),
              IDOK);
    // The whole colour is compared, not just the moved component, so a bar that also changed a
    // neighbour's value would fail.
    RgbQuad expected = kStart;
    expected.*GetParam().field = uint8_t(m.expected);
    EXPECT_EQ(colour, expected) << m.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Bars, ColourBar, ::testing::ValuesIn(kBars),
                         [](const auto& info) { return std::string(info.param.name); });

// The letters stand beside their own bars, and each value label follows its bar as it moves.
TEST_F(PickerTest, LettersAndValueLabelsBesideTheirBars) {
  std::vector<std::pair<std::string, RECT>> letters;
  std::vector<RECT> bars;
  std::string redLabel;
  RgbQuad colour;
  Pick24(
      [&](DialogScript& s) {
        // The red bar is moved before anything is measured, so the label read at the end must show
        // the new value, not the opening one.
        s.Scroll(kPickRedBar, SB_PAGEDOWN).Do([&](HWND d) {
          for (HWND child : GetChildWindows(d)) {
            RECT r;
            GetWindowRect(child, r);
            // The fixed letters have the control id -1, whereas the value labels have ids of their
            // own. The test keeps the letters in child window order, which must match the order in
            // which the bars are collected.
            if (GetClassName(child) == "Static" && GetDlgCtrlID(child) == -1)
              letters.emplace_back(GetWindowText(child), r);
          }
          for (int id : {kPickRedBar, kPickGreenBar, kPickBlueBar}) {
            RECT r;
            GetWindowRect(GetDlgItem(d, id), r);
            bars.push_back(r);
          }
          redLabel = GetDlgItemText(d, kPickRedLabel);
        });
        s.Press(IDOK);
      },
      colour);
  // Both lists must hold three rectangles before they are indexed in pairs below.
  ASSERT_EQ(letters.size(), 3u);
  ASSERT_EQ(bars.size(), 3u);
  const char* expected[] = {"R", "G", "B"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(letters[i].first, expected[i]);
    EXPECT_LE(letters[i].second.right, bars[i].left) << expected[i] << " left of its bar";
    // Two vertical spans overlap when each begins above the other's end. This line and the next
    // check the two halves, so the letter shares its bar's row without having to be the same
    // height.
    EXPECT_LT(letters[i].second.top, bars[i].bottom);
    EXPECT_GT(letters[i].second.bottom, bars[i].top) << expected[i] << " on its bar's line";
  }
  // One page down from 200 gives "208".
  EXPECT_EQ(redLabel, std::to_string(kStart.red + 8));
}

TEST_F(PickerTest, SwatchShowsTheColourAsTheBarsMove) {
  COLORREF atStart = 0, afterMove = 0;
  auto swatchPixel = [this](HWND d) {
    HWND swatch = GetDlgItem(d, kPickSwatch);
    // Forces the pending paint to happen now; without it the pixel could still show the colour
    // from before the scroll.
    UpdateWindow(swatch);
    RECT r;
    GetClientRect(swatch, r);
    // The middle of the client area is sampled, well clear of the edges.
    return platform.PixelAt(swatch, r.right / 2, r.bottom / 2);
  };
  RgbQuad colour;
  Pick24(
      [&](DialogScript& s) {
        // Sampled before and after the scrolls within one opening. Green goes to 0 and blue to 255
        // while red stays at 200, so the second sample must be RGB(200, 0, 255).
        s.Do([&](HWND d) { atStart = swatchPixel(d); })
            .Scroll(kPickGreenBar, SB_TOP)
            .Scroll(kPickBlueBar, SB_BOTTOM)
            .Do([&](HWND d) { afterMove = swatchPixel(d); })
            .Press(IDOK);
      },
      colour);
  EXPECT_EQ(atStart, RefOf(kStart));
  EXPECT_EQ(afterMove, RGB(kStart.red, 0, 255));
}

struct EndCase {
  const char* name;
  // Adds the steps that end the dialog to a script already begun, so the same endings serve both
  // pickers.
  std::function<void(DialogScript&)> end;
  int answer;
};
void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

// The close box must answer like Cancel. Help is followed by OK because it does not end the
// dialog: the answer then comes from the OK.
const EndCase kEnds[] = {
    {"Ok", [](DialogScript& s) { s.Press(IDOK); }, IDOK},
    {"Cancel", [](DialogScript& s) { s.Press(IDCANCEL); }, IDCANCEL},
    {"CloseBox", [](DialogScript& s) { s.Close(); }, IDCANCEL},
    {"HelpKeepsItOpen", [](DialogScript& s) { s.Press(cmd::kHelp).Press(IDOK); }, IDOK},
};

class PickerEnd : public PickerTest, public ::testing::WithParamInterface<EndCase> {};

// Either way the colour holds what the bars showed last; only the answer differs.
TEST_P(PickerEnd, Colour24AnswersAndKeepsTheLastColour) {
  RgbQuad colour;
  // Scroll returns the script, so the ending is queued after the move. Red drops to 0 and stays so
  // even when the answer is Cancel, which means a caller has to check the answer before using the
  // colour.
  int answer = Pick24([](DialogScript& s) { GetParam().end(s.Scroll(kPickRedBar, SB_TOP)); }, colour);
  EXPECT_EQ(answer, GetParam().answer);
  EXPECT_EQ(colour, (RgbQuad{kStart.blue, kStart.green, 0, 0}));
}

// Only OK hands back the entry clicked.
TEST_P(PickerEnd, PaletteEntryAnswersWithTheClickedEntryOnlyOnOk) {
  DialogScript& script = platform.WhenDialogOpens(dlg::kPaletteEntryPicker).Do([](HWND d) {
    HWND grid = GetDlgItem(d, kPickGrid);
    RECT r;
    GetClientRect(grid, r);
    // The cell's position depends on the grid's real size, so it is worked out while the dialog is
    // open. The press lands one pixel inside the cell's top left corner, in the grid's own
    // coordinates.
    GridCell cell = PaletteGridCell(9, r.right, r.bottom);
    NativeControlPressed(grid, WM_LBUTTONDOWN, {cell.left + 1, cell.top + 1}, MK_LBUTTON);
  });
  GetParam().end(script);
  // Starts on an entry other than the clicked one, so that a Cancel which kept 4 differs from an
  // OK that returned 9.
  int index = 4;
  int answer = PickPaletteEntry(main, index);
  EXPECT_EQ(answer, GetParam().answer);
  EXPECT_EQ(index, answer == IDOK ? 9 : 4);
}

INSTANTIATE_TEST_SUITE_P(Endings, PickerEnd, ::testing::ValuesIn(kEnds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PickerTest, HelpOpensEachPickersOwnPage) {
  // Both pickers append their page to this folder path. They are opened one after the other, so
  // the order of the recorded pages tells which picker asked for which.
  TheShellState().helpFilePath = FixturePath("../../resources/help");
  RgbQuad colour;
  Pick24([](DialogScript& s) { s.Press(cmd::kHelp).Press(IDOK); }, colour);
  platform.WhenDialogOpens(dlg::kPaletteEntryPicker).Press(cmd::kHelp).Press(IDOK);
  int index = 0;
  PickPaletteEntry(main, index);
  ASSERT_EQ(platform.helpPages.size(), 2u);
  EXPECT_EQ(platform.helpPages[0], TheShellState().helpFilePath + "/topic40.html");
  EXPECT_EQ(platform.helpPages[1], TheShellState().helpFilePath + "/topic73.html");
}

// ---- Select Color Palette Entry ----

// The grid's client size, from a first opening of the picker.
SIZE GridSize(HeadlessPlatform& platform, HWND main) {
  // Opens the picker once just to measure it, then cancels. This leaves a record in openedDialogs,
  // so a test that calls it finds its own opening after this one. The size stays zero if the
  // picker never opens.
  SIZE size{};
  platform.WhenDialogOpens(dlg::kPaletteEntryPicker)
      .Do([&](HWND d) {
        RECT r;
        GetClientRect(GetDlgItem(d, kPickGrid), r);
        // A client rectangle begins at 0, 0, so its right and bottom are the width and height.
        size = {r.right, r.bottom};
      })
      .Press(IDCANCEL);
  int index = 0;
  PickPaletteEntry(main, index);
  return size;
}

POINT InsideCell(int index, SIZE grid) {
  // Returns the middle of the cell, which keeps the point away from the gaps and from the frame
  // around a selected cell.
  GridCell c = PaletteGridCell(index, grid.cx, grid.cy);
  return {c.left + c.width / 2, c.top + c.height / 2};
}

struct ClickCase {
  const char* name;
  int colours;
  // A function rather than a fixed point, because cell positions are known only after the grid has
  // been measured.
  std::function<POINT(SIZE grid)> at;  // where the click lands in the grid
  int start;
  int expected;
};
void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

// Where a click must select, start differs from the expected entry; where it must be ignored, the
// two are equal. A row holds 16 cells, so entry 17 is the second cell of the second row, and entry
// 20 is past the end of a 16-entry palette.
const ClickCase kClicks[] = {
    {"FirstCell", 256, [](SIZE g) { return InsideCell(0, g); }, 7, 0},
    {"LastOfTheFirstRow", 256, [](SIZE g) { return InsideCell(15, g); }, 0, 15},
    {"SecondRow", 256, [](SIZE g) { return InsideCell(17, g); }, 0, 17},
    {"LastEntryOf256", 256, [](SIZE g) { return InsideCell(255, g); }, 0, 255},
    {"GapAfterACellBelongsToIt", 256,
     [](SIZE g) {
       // The cell's last column is left + width - 1, so left + width + 1 is the second pixel of
       // the gap to its right. The click still counts as entry 5, not 6.
       GridCell c = PaletteGridCell(5, g.cx, g.cy);
       return POINT{c.left + c.width + 1, c.top + 1};
     },
     0, 5},
    // Left of or above the first cell the index would come out negative.
    {"LeftOfTheFirstCell", 256, [](SIZE g) { return POINT{0, InsideCell(16, g).y}; }, 3, 3},
    {"AboveTheFirstCell", 256, [](SIZE g) { return POINT{InsideCell(1, g).x, 1}; }, 3, 3},
    {"TopLeftCorner", 256, [](SIZE) { return POINT{0, 0}; }, 3, 3},
    {"PastTheLastOf16Entries", 16, [](SIZE g) { return InsideCell(20, g); }, 2, 2},
    {"LastOf16Entries", 16, [](SIZE g) { return InsideCell(15, g); }, 2, 15},
};

class GridClick : public PickerTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(GridClick, SelectsTheEntryUnderIt) {
  // Replaces the fixture's 16-entry picture before the grid is measured, so both openings of the
  // picker see the same palette.
  retouch_test::MakePalettePicture(MainPicture(), GetParam().colours);
  SIZE grid = GridSize(platform, main);
  // Stops the test if the measuring pass brought back no usable size, since the click points would
  // then be meaningless.
  ASSERT_GT(grid.cx, 64);
  POINT p = GetParam().at(grid);
  platform.WhenDialogOpens(dlg::kPaletteEntryPicker).Click(kPickGrid, p.x, p.y).Press(IDOK);
  int index = GetParam().start;
  ASSERT_EQ(PickPaletteEntry(main, index), IDOK);
  EXPECT_EQ(index, GetParam().expected) << "click at " << p.x << ", " << p.y;
}

INSTANTIATE_TEST_SUITE_P(Clicks, GridClick, ::testing::ValuesIn(kClicks),
                         [](const auto& info) { return std::string(info.param.name); });

// A click on the dialog beside the grid selects nothing, though in the grid's coordinates it
// would name an entry.
TEST_F(PickerTest, ClickBesideTheGridSelectsNothing) {
  platform.WhenDialogOpens(dlg::kPaletteEntryPicker)
      .Do([](HWND d) {
        HWND grid = GetDlgItem(d, kPickGrid);
        RECT r;
        GetClientRect(grid, r);
        // The point is 4 pixels right of the grid in the grid's own coordinates. It is converted
        // through screen coordinates because the message goes to the dialog, which reads positions
        // relative to itself.
        POINT beside{r.right + 4, 10};
        ClientToScreen(grid, beside);
        ScreenToClient(d, beside);
        PostMouseMessage(d, WM_LBUTTONDOWN, beside, MK_LBUTTON);
      })
      .Press(IDOK);
  int index = 6;
  ASSERT_EQ(PickPaletteEntry(main, index), IDOK);
  EXPECT_EQ(index, 6);
}

TEST_F(PickerTest, StartOutsideThePaletteBecomesTheFirstEntry) {
  // The palette has entries 0 to 15. 16 is the first index past the end, 255 is far beyond it and
  // -1 lies below it. Each is replaced by 0, and OK hands that back without any click.
  for (int start : {16, 255, -1}) {
    platform.WhenDialogOpens(dlg::kPaletteEntryPicker).Press(IDOK);
    int index = start;
    ASSERT_EQ(PickPaletteEntry(main, index), IDOK);
    EXPECT_EQ(index, 0) << "from " << start;
  }
}

TEST_F(PickerTest, TrueColourPictureHasNoEntryToPick) {
  // A true-colour picture has no palette, so the picker answers IDCANCEL at once, leaves the index
  // as it was and opens no dialog. That is why no script is queued.
  MakePatternPicture(MainPicture(), 20, 20);
  int index = 3;
  EXPECT_EQ(PickPaletteEntry(main, index), IDCANCEL);
  EXPECT_EQ(index, 3);
  EXPECT_TRUE(platform.openedDialogs.empty());
}

// The cells show the palette's colours on the button face; the selected cell is framed by an
// inverted outline two pixels outside it, which moves with the selection.
TEST_F(PickerTest, CellsAndTheInvertedFrameFollowTheSelection) {
  SIZE g = GridSize(platform, main);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  struct Seen {
    COLORREF cell3, cell12, frame3Corner, frame3Side, frame12Corner, past16;
  };
  auto look = [&](HWND d, Seen& seen) {
    HWND grid = GetDlgItem(d, kPickGrid);
    // Paints whatever is pending before the pixels are read, so each look sees the current
    // selection.
    UpdateWindow(grid);
    auto at = [&](POINT p) { return platform.PixelAt(grid, p.x, p.y); };
    GridCell c3 = PaletteGridCell(3, g.cx, g.cy), c12 = PaletteGridCell(12, g.cx, g.cy);
    seen.cell3 = at(InsideCell(3, g));
    seen.cell12 = at(InsideCell(12, g));
    // The outline lies two pixels outside the cell. On the left and top that is left - 2 and top -
    // 2; on the right and bottom it is left + width + 1 and top + height + 1, because the cell's
    // last pixel is one less than left + width.
    seen.frame3Corner = at({c3.left - 2, c3.top - 2});
    seen.frame3Side = at({c3.left + c3.width + 1, c3.top + c3.height / 2});
    seen.frame12Corner = at({c12.left + c12.width + 1, c12.top + c12.height + 1});
    seen.past16 = at(InsideCell(16, g));
  };
  Seen before{}, after{}, repainted{};
  POINT on12 = InsideCell(12, g);
  platform.WhenDialogOpens(dlg::kPaletteEntryPicker)
      .Do([&](HWND d) { look(d, before); })
      .Click(kPickGrid, on12.x, on12.y)
      .Do([&](HWND d) { look(d, after); })
      .Do([&](HWND d) {
        // Asks for a full repaint with the background erased. An inverted outline cancels itself
        // when drawn twice over the same pixels, so this checks that a repaint leaves it drawn
        // exactly once.
        InvalidateRect(GetDlgItem(d, kPickGrid), nullptr, true);
        look(d, repainted);
      })
      .Press(IDOK);
  int index = 3;
  ASSERT_EQ(PickPaletteEntry(main, index), IDOK);
  const DIBImage& picture = MainPicture();
  // The frame is outside the cell, so even the selected cell 3 must show its palette colour
  // unchanged.
  EXPECT_EQ(before.cell3, RefOf(picture.ColorAt(3)));
  EXPECT_EQ(before.cell12, RefOf(picture.ColorAt(12)));
  EXPECT_EQ(before.past16, face) << "no cell past the 16 entries";
  EXPECT_EQ(before.frame3Corner, Inverted(face));
  EXPECT_EQ(before.frame3Side, Inverted(face));
  EXPECT_EQ(before.frame12Corner, face);
  // The same expectations hold right after the click and after the forced repaint: the move must
  // not depend on a later redraw to look right.
  for (const Seen* s : {&after, &repainted}) {
    EXPECT_EQ(s->frame3Corner, face) << "the old frame is erased";
    EXPECT_EQ(s->frame3Side, face);
    EXPECT_EQ(s->frame12Corner, Inverted(face)) << "the new one drawn";
    EXPECT_EQ(s->cell12, RefOf(picture.ColorAt(12)));
  }
}

// ---- Placement ----

struct PlaceCase {
  const char* name;
  // Gives both pickers one call shape, so the placement tests need to know only the template id
  // and the placed flag.
  std::function<int(HWND main, bool placed)> open;
  int templateId;
};
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

const PlaceCase kPlaces[] = {
    {"Colour24",
     [](HWND main, bool placed) {
       RgbQuad c;
       return PickColor24(main, c, placed);
     },
     dlg::kColour24Picker},
    {"PaletteEntry",
     [](HWND main, bool placed) {
       int i = 0;
       return PickPaletteEntry(main, i, placed);
     },
     dlg::kPaletteEntryPicker},
};

class PickerPlace : public PickerTest, public ::testing::WithParamInterface<PlaceCase> {
 protected:
  // Where the picker opened relative to the main window, and the small-dialog offset after the
  // user moved it to (500, 400).
  std::pair<POINT, POINT> OpenAndMove(bool placed) {
    // Two different values, so swapped axes would be noticed.
    TheSettings().dlgX = 37;
    TheSettings().dlgY = 29;
    POINT opened{};
    platform.WhenDialogOpens(GetParam().templateId)
        .Do([&](HWND d) {
          RECT r, m;
          // The opening position has to be read before the move below, which stands in for the
          // user dragging the dialog.
          GetWindowRect(d, r);
          GetWindowRect(main, m);
          opened = {r.left - m.left, r.top - m.top};
          // A position on the screen; SWP_NOSIZE makes the two zero sizes ignored.
          SetWindowPos(d, nullptr, 500, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        })
        .Press(IDOK);
    GetParam().open(main, placed);
    // The settings are read only after the picker has closed, so they show whether the move was
    // stored.
    return {opened, POINT{TheSettings().dlgX, TheSettings().dlgY}};
  }
};

TEST_P(PickerPlace, FromAMenuCommandAtTheSmallDialogPlaceRemembered) {
  // With placing on, the stored offset is used for opening and then replaced. The new one is
  // relative to the main window: 500 and 400 less its left and top.
  auto [opened, stored] = OpenAndMove(true);
  EXPECT_EQ(opened.x, 37);
  EXPECT_EQ(opened.y, 29);
  RECT m;
  GetWindowRect(main, m);
  EXPECT_EQ(stored.x, 500 - m.left);
  EXPECT_EQ(stored.y, 400 - m.top);
}

TEST_P(PickerPlace, FromAnotherDialogWhereItsTemplateSaysAndForgotten) {
  auto [opened, stored] = OpenAndMove(false);
  // The template's position may share one coordinate with the stored offset by chance, so only a
  // match in both counts as placed.
  EXPECT_FALSE(opened.x == 37 && opened.y == 29) << "not placed";
  // The dialog was moved here too, yet the offset of 37, 29 must survive: an unplaced picker
  // neither uses it nor overwrites it.
  EXPECT_EQ(stored.x, 37);
  EXPECT_EQ(stored.y, 29);
}

INSTANTIATE_TEST_SUITE_P(Pickers, PickerPlace, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
