// The Image Filter panel through the headless backend: the number edits checked when they
// lose the focus, the component boxes, switching filters, rename, Defaults, Exec with OK and
// Cancel on true-colour and palette pictures, the double-click, and pictures too small.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "platform/dialog.h"
#include "retouch/filter.h"
#include "retouch/ui/filter_panel.h"
#include "shell/app.h"

namespace {

// Opens the filter panel on a small picture and plays a script of typing, presses and list
// choices, then compares pixels, filter settings and the changed flag. Filters are addressed by
// their place in the settings, and the panel edits those settings directly, so number changes
// outlive Cancel while picture changes do not. Exec previews a filter on the main picture; OK
// keeps the result and Cancel takes it back. Scripts must be queued before the command, which runs
// the whole panel.
constexpr int kSmoothPlus = 1, kContour = 8, kFindEdges = 7;

// Copies the whole block of a duplicate, so comparing two results is a bit for bit comparison of
// the pictures.
std::vector<uint8_t> Bytes(const DIBImage& picture) {
  Block copy = picture.Duplicate();
  return {copy.data(), copy.data() + copy.size()};
}

// An edit left: its dialog hears that it lost the focus.
void Leave(HWND dialog, int id) {
  // Built as Windows sends it: the control's id in the low word, the notification in the high
  // word, and the control's handle as the second parameter.
  SendMessage(dialog, WM_COMMAND, MAKEWPARAM(uint16_t(id), EN_KILLFOCUS),
              LPARAM(HandleNumber(GetDlgItem(dialog, id))));
}

class FilterPanelTest : public MainWindowTest {
 protected:
  // The window comes first, then the picture. It is marked saved last, so that a changed flag of 1
  // can only come from the panel. The filter index is reset because it is program state that a
  // test may have moved.
  void SetUp() override {
    MainWindowTest::SetUp();
    MakeFlatPicture(16, 12, 100, 100, 100);
    MainPicture().EnableUndo(true);
    MarkPictureSaved();
    CurrentFilterIndex() = 0;
  }
  static void MakeFlatPicture(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    DIBImage& image = MainPicture();
    image.Create(w, h, true, nullptr, 0, 0);
    // The lock lasts to the end of the function and covers every RowPtr call below.
    ImageLock lock(image);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        uint8_t* p = image.RowPtr(y) + 3 * x;
        // Pixels are stored blue, green, red, three bytes each.
        p[0] = b, p[1] = g, p[2] = r;
      }
    }
  }
  // Each call scripts one opening of the panel, so a test that opens it twice calls this twice.
  DialogScript& Panel() { return platform.WhenDialogOpens(dlg::kImageFilter); }
  // Returns the live entry in the settings, so writing through it changes the filter the panel
  // will show.
  static FilterSpec& Spec(int index) { return TheSettings().filters.filters[size_t(index)]; }
};

// One number typed into one edit; taken tells whether it must be stored or replaced by the old
// one.
struct EditCase {
  const char* name;
  int id;
  const char* typed;
  bool taken;
};
// GoogleTest finds this by its name and prints the row's name in failure messages instead of its
// raw bytes.
void PrintTo(const EditCase& row, std::ostream* out) { *out << row.name; }

// The rows sit on the edges of the ranges: a matrix entry goes down to -255, a division up to 999
// but not 0, and a bias stays below 256. The matrix is five by five, stored row by row, so edit 7
// is row 1, column 2 and edit 24 the bottom right.
const EditCase kEdits[] = {
    {"MatrixTakesNegative", kFilterMatrixEdit + 7, "-255", true},
    {"MatrixRefusesBelowRange", kFilterMatrixEdit + 7, "-256", false},
    {"BottomRightEntry", kFilterMatrixEdit + 24, "12", true},
    {"DivisionTakes999", kFilterDivisionEdit, "999", true},
    {"DivisionRefusesZero", kFilterDivisionEdit, "0", false},
    {"DivisionRefuses1000", kFilterDivisionEdit, "1000", false},
    {"BiasTakesNegative", kFilterBiasEdit, "-40", true},
    {"BiasRefuses256", kFilterBiasEdit, "256", false},
    {"BiasRefusesWords", kFilterBiasEdit, "abc", false},
};

class FilterEditTest : public FilterPanelTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(FilterEditTest, LeavingAnEditStoresAValidNumberOrShowsTheStoredOne) {
  const EditCase& c = GetParam();
  CurrentFilterIndex() = 12;
  // A copy taken before the panel runs, to be changed in one field at most and then compared as a
  // whole.
  FilterSpec before = Spec(12);
  std::string shown;
  Panel()
      .Type(c.id, c.typed)
      .Do([&](HWND d) {
        Leave(d, c.id);
        shown = GetDlgItemText(d, c.id);
      })
      .Press(IDCANCEL);
  Command(cmd::kImageFilters);
  FilterSpec expected = before;
  // For "abc" this gives 0, which does no harm because the value is used only in rows marked as
  // taken.
  int value = std::atoi(c.typed);
  if (c.id == kFilterDivisionEdit) {
    if (c.taken) expected.div = value;
    EXPECT_EQ(shown, c.taken ? c.typed : std::to_string(before.div));
  } else if (c.id == kFilterBiasEdit) {
    if (c.taken) expected.bias = value;
    EXPECT_EQ(shown, c.taken ? c.typed : std::to_string(before.bias));
  } else {
    int& entry = expected.matrix[size_t(c.id - kFilterMatrixEdit)];
    // Compared before entry is overwritten: for a refused number it still holds the old value,
    // which the edit must show again.
    EXPECT_EQ(shown, c.taken ? c.typed : std::to_string(entry));
    if (c.taken) entry = value;
  }
  // The whole filter is compared, so a number stored in a wrong field would be noticed too.
  EXPECT_EQ(Spec(12), expected) << "kept after Cancel when taken";
}

INSTANTIATE_TEST_SUITE_P(Edits, FilterEditTest, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilterPanelTest, PanelShowsTheCurrentFilterAndSwitchingChecksTheEditsFirst) {
  CurrentFilterIndex() = kContour;
  std::string bias, centre, listed;
  std::string sharpenCentre;
  Panel()
      .Do([&](HWND d) {
        bias = GetDlgItemText(d, kFilterBiasEdit);
        // Edit 12 is the centre of the matrix: row 2, column 2 gives 2 * 5 + 2.
        centre = GetDlgItemText(d, kFilterMatrixEdit + 12);
        listed = ListGetText(d, kFilterList, ListGetCurSel(d, kFilterList));
      })
      .Type(kFilterDivisionEdit, "7")  // the focus never left it
      .Choose(kFilterList, 3)
      .Do([&](HWND d) { sharpenCentre = GetDlgItemText(d, kFilterMatrixEdit + 12); })
      .Press(IDCANCEL);
  Command(cmd::kImageFilters);
  EXPECT_EQ(bias, "255");
  EXPECT_EQ(centre, "8");
  EXPECT_EQ(listed, "Contour");
  // The 7 was still in the edit when another filter was chosen. It has to go to the filter being
  // left, not to the new one.
  EXPECT_EQ(Spec(kContour).div, 7);
  EXPECT_EQ(sharpenCentre, "32");
  EXPECT_EQ(CurrentFilterIndex(), 3) << "the filter chosen stays current";
}

TEST_F(FilterPanelTest, ComponentBoxesToggleTheFlagsAndOnlyTheSetComponentsChange) {
  CurrentFilterIndex() = kContour;
  // Both boxes start checked, so each press clears one and only red is left to be filtered.
  Panel().Press(kFilterGreenCheck).Press(kFilterBlueCheck).Press(kToneExecButton).Press(IDOK);
  Command(cmd::kImageFilters);
  EXPECT_EQ(Spec(kContour).g, 0);
  EXPECT_EQ(Spec(kContour).b, 0);
  EXPECT_EQ(Spec(kContour).r, 1);
  // Red goes from 100 to 255, while green and blue keep their 100.
  EXPECT_EQ(PixelAt(MainPicture(), 5, 5), RGB(255, 100, 100));
}

// A filter and the grey level it must give inside a picture that is 100 throughout.
struct FlatCase {
  const char* name;
  int filter;
  uint8_t inside;
};
void PrintTo(const FlatCase& row, std::ostream* out) { *out << row.name; }

// On a flat picture all inner pixels have equal neighbours, so a single level per filter describes
// the whole inside.
const FlatCase kFlats[] = {
    {"ContourTurnsFlatAreasWhite", kContour, 255},
    {"FindEdgesTurnsFlatAreasBlack", kFindEdges, 0},
    {"SmoothPlusKeepsTheLevel", kSmoothPlus, 100},
    {"IdentityKeepsTheLevel", 15, 100},
};

class FilterFlatTest : public FilterPanelTest, public ::testing::WithParamInterface<FlatCase> {};

TEST_P(FilterFlatTest, ExecAndOkFilterTheInsideAndLeaveTheOuterTwoRowsAndColumns) {
  const FlatCase& c = GetParam();
  CurrentFilterIndex() = c.filter;
  Panel().Press(kToneExecButton).Press(IDOK);
  Command(cmd::kImageFilters);
  const DIBImage& p = MainPicture();
  COLORREF inside = RGB(c.inside, c.inside, c.inside), border = RGB(100, 100, 100);
  for (int y = 0; y < p.Height(); ++y) {
    for (int x = 0; x < p.Width(); ++x) {
      // A five by five matrix reaches two pixels each way, so pixels nearer to the border are left
      // alone. In the 16 by 12 picture the filtered part is columns 2 to 13 and rows 2 to 9.
      bool outer = x < 2 || y < 2 || x >= p.Width() - 2 || y >= p.Height() - 2;
      ASSERT_EQ(PixelAt(p, x, y), outer ? border : inside) << x << "," << y;
    }
  }
  EXPECT_EQ(TheShellState().imageChanged, 1);
  EXPECT_TRUE(MainPicture().CanUndo());
}

INSTANTIATE_TEST_SUITE_P(Flats, FilterFlatTest, ::testing::ValuesIn(kFlats),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilterPanelTest, MatrixInTheBottomRowAloneStillFilters) {
  CurrentFilterIndex() = 11;
  // A pattern is needed here, because on a flat picture reading from the wrong row would not show.
  MakePatternPicture(MainPicture(), 16, 12);
  Panel()
      .Type(kFilterMatrixEdit + 12, "0")
      .Type(kFilterMatrixEdit + 22, "1")
      .Press(kToneExecButton)
      .Press(IDOK);
  // The centre weight is now 0 and edit 22 (row 4, column 2) is 1, so each inner pixel becomes the
  // one two rows below. The numbers were typed without Leave, and Exec still has to use them.
  Command(cmd::kImageFilters);
  // The bottom row of the matrix reads the row two below, as the picture is seen.
  EXPECT_EQ(PixelAt(MainPicture(), 5, 5), PatternAt(5, 7));
}

TEST_F(FilterPanelTest, CancelAfterExecPutsThePictureBackBitForBit) {
  MakePatternPicture(MainPicture(), 16, 12);
  std::vector<uint8_t> before = Bytes(MainPicture());
  bool previewed = false;
  CurrentFilterIndex() = kContour;
  Panel()
      .Press(kToneExecButton)
      .Do([&](HWND) { previewed = Bytes(MainPicture()) != before; })
      .Press(IDCANCEL);
  Command(cmd::kImageFilters);
  // Shows that Exec did change the picture; without this, the comparison after Cancel would also
  // pass if nothing had happened.
  EXPECT_TRUE(previewed);
  EXPECT_EQ(Bytes(MainPicture()), before);
  EXPECT_EQ(TheShellState().imageChanged, 0);
}

TEST_F(FilterPanelTest, OkWithoutAPreviewChangesNothing) {
  std::vector<uint8_t> before = Bytes(MainPicture());
  CurrentFilterIndex() = kContour;
  Panel().Press(IDOK);
  Command(cmd::kImageFilters);
  EXPECT_EQ(Bytes(MainPicture()), before);
  EXPECT_EQ(TheShellState().imageChanged, 0);
  // OK without Exec must not leave an undo step either.
  EXPECT_FALSE(MainPicture().CanUndo());
}

TEST_F(FilterPanelTest, DoubleClickAppliesTheFilterAndKeepsIt) {
  Panel().Do([](HWND d) {
    ListSetCurSel(d, kFilterList, kContour);
    // Setting the selection from code sends no notification, so the change is reported by hand
    // before the double-click, in the order a real double-click gives.
    SendMessage(d, WM_COMMAND, MAKEWPARAM(kFilterList, LBN_SELCHANGE), 0);
    SendMessage(d, WM_COMMAND, MAKEWPARAM(kFilterList, LBN_DBLCLK), 0);
  });
  Command(cmd::kImageFilters);
  EXPECT_EQ(PixelAt(MainPicture(), 5, 5), RGB(255, 255, 255));
  EXPECT_EQ(TheShellState().imageChanged, 1);
  // The script ends without pressing a button, so the panel must have closed by itself.
  EXPECT_TRUE(platform.unscriptedDialogs.empty()) << "the double-click closed the panel";
}

TEST_F(FilterPanelTest, PalettePictureIsFilteredInTrueColourAndReducedBack) {
  // Four palette entries of four bytes: grey 100 and three pure colours. None of them is white, so
  // the white made by the filter needs a new palette.
  uint8_t table[4 * 4] = {100, 100, 100, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};
  DIBImage& p = MainPicture();
  ASSERT_TRUE(p.Create(16, 12, false, table, 4, 0));
  std::vector<uint8_t> before = Bytes(p);
  CurrentFilterIndex() = kContour;
  // The two scripts serve the two openings in order, first the cancelled one and then the one that
  // keeps the result.
  Panel().Press(kToneExecButton).Press(IDCANCEL);
  Panel().Press(kToneExecButton).Press(IDOK);
  Command(cmd::kImageFilters);
  EXPECT_EQ(Bytes(p), before) << "Cancel put the palette picture back";
  Command(cmd::kImageFilters);
  ASSERT_FALSE(p.IsTrueColor());
  // The reduction may use fewer colours than the picture had, but not more.
  EXPECT_LE(p.GetColorCount(), 4);
  ImageLock lock(p);
  // Palette pixels are indexes, so each has to be looked up before its colour can be compared.
  RgbQuad inside = p.ColorAt(p.RowPtr(5)[5]), corner = p.ColorAt(p.RowPtr(0)[0]);
  // The reduction's palette keeps a few bits fewer than 8.
  EXPECT_GE(std::min({inside.red, inside.green, inside.blue}), 248);
  // The corner lies in the untouched border, and its grey has to survive the reduction exactly.
  EXPECT_EQ(corner, (RgbQuad{100, 100, 100, 0}));
}

TEST_F(FilterPanelTest, RenameReplacesTheNameAndAnEmptyNameIsNotTaken) {
  CurrentFilterIndex() = 10;
  bool stillOpen = false;
  std::string listed;
  // One script covers a single opening: OK on the empty name must leave the dialog open for the
  // second name to be typed.
  platform.WhenDialogOpens(dlg::kRenameFilter)
      .Type(kRenameNewName, "")
      .Press(IDOK)
      .Do([&](HWND d) { stillOpen = IsWindow(d); })
      .Type(kRenameNewName, "My sharpen")
      .Press(IDOK);
  Panel()
      .Press(kFilterRename)
      .Do([&](HWND d) { listed = ListGetText(d, kFilterList, 10); })
      .Press(IDCANCEL);
  Command(cmd::kImageFilters);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(Spec(10).name, "My sharpen");
  EXPECT_EQ(listed, "My sharpen");
  ASSERT_GE(platform.openedDialogs.size(), 2u);
  // The panel is dialog 0 and the rename dialog, opened from it, is 1.
  EXPECT_EQ(platform.openedDialogs[1].controls.at(kRenameOldName).text, "Identity");
}

// An answer to the Defaults question, and whether the built-in filters must then be back.
struct DefaultsCase {
  const char* name;
  int answer;
  bool restored;
};
void PrintTo(const DefaultsCase& row, std::ostream* out) { *out << row.name; }

class FilterDefaultsTest : public FilterPanelTest,
                           public ::testing::WithParamInterface<DefaultsCase> {};

TEST_P(FilterDefaultsTest, DefaultsAsksAndRestoresOnlyTheNineBuiltIns) {
  const DefaultsCase& c = GetParam();
  Spec(0).name = "Mine";
  Spec(0).div = 3;
  // Filter 12 is outside the first nine, so its name has to survive either answer.
  Spec(12).name = "Kept";
  std::string listed, division;
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(c.answer);
  Panel()
      .Press(kFilterDefaults)
      .Do([&](HWND d) {
        listed = ListGetText(d, kFilterList, 0);
        division = GetDlgItemText(d, kFilterDivisionEdit);
      })
      .Press(IDCANCEL);
  Command(cmd::kImageFilters);
  // Index 1, because the panel itself was opened first.
  EXPECT_EQ(BoxText(1), "Replace the initial 9 filter specifications with defaults?");
  EXPECT_EQ(listed, c.restored ? "Smooth" : "Mine");
  // Filter 0 has 13 as its default division; after Cancel the 3 set above is still shown.
  EXPECT_EQ(division, c.restored ? "13" : "3");
  EXPECT_EQ(Spec(12).name, "Kept");
}

INSTANTIATE_TEST_SUITE_P(Answers, FilterDefaultsTest,
                         ::testing::Values(DefaultsCase{"Ok", kOk, true},
                                           DefaultsCase{"Cancel", IDCANCEL, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilterPanelTest, PictureOfFourPixelsInOneDirectionOpensNothing) {
  // With only 4 rows, no pixel has two neighbours both above and below, so the five by five matrix
  // would have nothing to work on.
  MakeFlatPicture(40, 4, 1, 2, 3);
  Command(cmd::kImageFilters);
  EXPECT_TRUE(platform.openedDialogs.empty());
}

}  // namespace
