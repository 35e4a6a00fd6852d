// Add Text driven through its command: what the dialog shows, Exec following the text, the
// block placed at the selection or the top-left corner, the text rendered into a detached area
// that Cancel keeps and Undefine drops, the three directions and alignments, transparent and
// opaque backgrounds, the rectangle bars, and the "Normal" style in ombrix.ini.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "image/ui/add_text_dialog.h"
#include "main_window_fixture.h"
#include "platform/backend.h"
#include "platform/dialog.h"
#include "retouch/palette_entry.h"
#include "shell/app.h"

namespace {

// Runs the Add Text command against a scripted dialog and checks the dialog's controls, the
// rendered area copy and the stored style. A test prepares the style and the picture, queues the
// user's steps with Opens() and then calls AddText(). The steps run inside that call, so the
// script must be complete beforehand, and lambdas in it capture what can be seen only while the
// dialog is open. Text is found by its exact colour, which InkIn turns into a bounding box.
constexpr COLORREF kInk = RGB(255, 0, 0);
constexpr COLORREF kPaper = RGB(0, 0, 255);

// Where ink landed in the area copy: the bounding box of the pixels that have the ink colour.
struct InkBox {
  // The start values lie beyond both ends, so the first ink pixel sets all four edges. Edges are
  // inclusive: left 3 and right 3 give a width of 1. Check Empty() first, as the width and height
  // of an empty box are negative.
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool Empty() const { return right < 0; }
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

// Gives each test the same known style, transparent red "Hi" in 10 point Helv, after the base
// fixture is set up. Tests that need something else change the live settings before they call
// AddText().
class AddTextTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    TextStyle& style = TheSettings().normalStyle;
    style.text = "Hi";
    style.colorFore = kInk;
    style.colorBack = kPaper;
    style.opaque = 0;
    style.alignment = 1;
    style.direction = 0;
    style.font = "Helv";
    style.points = 10;
  }

  // Each call queues one more script, so a test that opens the dialog twice calls this twice.
  DialogScript& Opens() { return platform.WhenDialogOpens(dlg::kAddText); }
  void AddText() { Command(cmd::kAddText); }
  // Looks at the first dialog of the test, whatever its kind, and at(0) throws if none has opened.
  const OpenedDialog& Dialog() const { return platform.openedDialogs.at(0); }

  static InkBox InkIn(const DIBImage& image) {
    InkBox box;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) {
        // The comparison is exact, so a blended edge pixel would not count as ink.
        if (PixelAt(image, x, y) != kInk) continue;
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x);
        box.bottom = std::max(box.bottom, y);
      }
    return box;
  }
  static RECT Rect(int l, int t, int r, int b) { return RECT{l, t, r, b}; }
};

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(AddTextTest, TheDialogShowsTheStyleTheFacesAndThePointSizes) {
  TextStyle& style = TheSettings().normalStyle;
  style.text = "one\r\ntwo";
  style.bold = style.strike = 1;
  style.direction = 2;
  style.alignment = 2;
  style.points = 24;
  MakePatternPicture(MainPicture(), 300, 250);
  Opens().Press(IDCANCEL);
  AddText();
  const OpenedDialog& d = Dialog();
  EXPECT_EQ(d.caption, "Add Text");
  EXPECT_EQ(d.controls.at(kAddTextEdit).text, "one\r\ntwo");
  EXPECT_EQ(d.controls.at(kAddTextFaceList).items, (std::vector<std::string>{"Courier", "Helv", "System"}));
  EXPECT_EQ(d.controls.at(kAddTextFaceList).selection, 1);
  const std::vector<std::string>& points = d.controls.at(kAddTextPointsList).items;
  ASSERT_EQ(points.front(), "4");
  EXPECT_EQ(points.back(), "127");
  // The list is searched through its selection, so this checks the size the user sees and not its
  // position.
  EXPECT_EQ(points.at(size_t(d.controls.at(kAddTextPointsList).selection)), "24");
  EXPECT_EQ(d.controls.at(kAddTextBoldCheck).check, BST_CHECKED);
  EXPECT_EQ(d.controls.at(kAddTextItalicCheck).check, BST_UNCHECKED);
  EXPECT_EQ(d.controls.at(kAddTextStrikeCheck).check, BST_CHECKED);
  EXPECT_EQ(d.controls.at(kAddTextDownRadio).check, BST_CHECKED);
  EXPECT_EQ(d.controls.at(kAddTextHorizontalRadio).check, BST_UNCHECKED);
  EXPECT_EQ(d.controls.at(kAddTextRightRadio).check, BST_CHECKED);
  EXPECT_EQ(d.controls.at(kAddTextTransparentCheck).check, BST_CHECKED);
  // Transparent text does not use the background colour, so its button is disabled.
  EXPECT_FALSE(d.controls.at(kAddTextBackButton).enabled);
  EXPECT_TRUE(d.controls.at(kAddTextExecButton).enabled);
  // The bars: the block's place and size, each range as far as the picture allows.
  EXPECT_EQ(d.controls.at(kAddTextLeftValue).text, "0");
  EXPECT_EQ(d.controls.at(kAddTextWidthValue).text, "201");
  // The largest left position plus the width is the picture's width, 99 + 201 = 300, so the block
  // cannot hang over the edge.
  EXPECT_EQ(d.controls.at(kAddTextLeftBar).scroll.maximum, 300 - 201);
  EXPECT_EQ(d.controls.at(kAddTextTopBar).scroll.maximum, 250 - 201);
  EXPECT_EQ(d.controls.at(kAddTextWidthBar).scroll.maximum, 300);
  EXPECT_EQ(d.controls.at(kAddTextHeightBar).scroll.minimum, 1);
}

TEST_F(AddTextTest, AFaceThatIsNotInstalledBecomesTheFirstFamily) {
  TheSettings().normalStyle.font = "Nonesuch Sans";
  // The points list runs from 4 to 127. A size outside it falls back to 10, as checked below, not
  // to the nearest end.
  TheSettings().normalStyle.points = 300;
  MakePatternPicture(MainPicture(), 64, 64);
  Opens().Press(IDOK);
  AddText();
  EXPECT_EQ(Dialog().controls.at(kAddTextFaceList).selection, 0);
  EXPECT_EQ(TheSettings().normalStyle.font, "Courier");
  EXPECT_EQ(TheSettings().normalStyle.points, 10);
}

TEST_F(AddTextTest, ExecIsGreyedWhileTheTextIsEmptyAndTheLastRenderingStays) {
  MakePatternPicture(MainPicture(), 64, 64);
  std::vector<bool> execEnabled;
  InkBox rendered, afterClearing;
  // Reads the button while the dialog is open. It runs twice, after the text is cleared and after
  // "W" is typed, hence the expected false and true.
  auto exec = [&](HWND d) { execEnabled.push_back(IsWindowEnabled(GetDlgItem(d, kAddTextExecButton))); };
  Opens()
      .Do([&](HWND) { rendered = InkIn(AreaCopy()); })
      .Type(kAddTextEdit, "")
      .Do(exec)
      .Press(kAddTextCenterRadio)
      .Do([&](HWND) { afterClearing = InkIn(AreaCopy()); })
      .Type(kAddTextEdit, "W")
      .Do(exec)
      .Press(IDCANCEL);
  AddText();
  EXPECT_EQ(execEnabled, (std::vector<bool>{false, true}));
  ASSERT_FALSE(rendered.Empty());
  // Centre was pressed while the text was empty. Equal edges show that the old left-aligned
  // rendering was kept, as a new one would have moved the ink.
  EXPECT_EQ(afterClearing.left, rendered.left);
  EXPECT_EQ(afterClearing.right, rendered.right);
}

TEST_F(AddTextTest, EmptyStoredTextOpensWithExecGreyed) {
  TheSettings().normalStyle.text.clear();
  MakePatternPicture(MainPicture(), 64, 64);
  Opens().Press(IDCANCEL);
  AddText();
  EXPECT_FALSE(Dialog().controls.at(kAddTextExecButton).enabled);
  EXPECT_TRUE(InkIn(AreaCopy()).Empty());
}

// Where the block goes.
struct PlaceCase {
  // The area is used only when attachedArea is true, so the other rows leave it empty.
  const char* name;
  int pictureWidth, pictureHeight;
  bool attachedArea;
  RECT area;
  RECT expected;
};
// GoogleTest finds this by argument lookup and prints the row's name in a failure instead of its
// raw bytes.
void PrintTo(const PlaceCase& row, std::ostream* out) { *out << row.name; }

// Right and bottom are inclusive: 0 to 200 is 201 pixels. Without an area the block is at most
// that large and is cut to the picture, so 120 x 80 gives 119 and 79. An attached area is taken as
// it is, here 100 x 60.
const PlaceCase kPlaces[] = {
    {"NoAreaTopLeft201", 300, 250, false, {}, {0, 0, 200, 200}},
    {"NoAreaSmallPicture", 120, 80, false, {}, {0, 0, 119, 79}},
    {"AttachedArea", 300, 250, true, {40, 30, 139, 89}, {40, 30, 139, 89}},
};

// AddTextTest is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second test base.
class AddTextPlace : public AddTextTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(AddTextPlace, TheBlockIsADetachedAreaThatCancelKeeps) {
  const PlaceCase& c = GetParam();
  MakePatternPicture(MainPicture(), c.pictureWidth, c.pictureHeight);
  if (c.attachedArea) {
    // The area is set up directly, without a copy of its pixels, so it starts out attached and the
    // command has to detach it.
    AreaState& a = TheAreaState();
    a.mode = AreaMode::Idle;
    a.rect = c.area;
  }
  Opens().Press(IDCANCEL);
  AddText();
  ASSERT_TRUE(AreaDefined());
  EXPECT_TRUE(AreaDetached());
  EXPECT_TRUE(SameRect(GetAreaRect(), c.expected));
  const DIBImage& copy = AreaCopy();
  ASSERT_EQ(copy.Width(), c.expected.right - c.expected.left + 1);
  ASSERT_EQ(copy.Height(), c.expected.bottom - c.expected.top + 1);
  // Transparent text: ink where the text is, the picture's own pixels everywhere else.
  InkBox ink = InkIn(copy);
  ASSERT_FALSE(ink.Empty());
  // Counting gives one failure with two totals instead of one for each wrong pixel. Copy positions
  // are shifted by the block's corner: in the attached case, pixel (0, 0) is compared with the
  // pattern at (40, 30).
  int kept = 0, total = 0;
  for (int y = 0; y < copy.Height(); ++y)
    for (int x = 0; x < copy.Width(); ++x) {
      COLORREF p = PixelAt(copy, x, y);
      if (p == kInk) continue;
      ++total;
      kept += p == PatternAt(x + c.expected.left, y + c.expected.top);
    }
  EXPECT_EQ(kept, total);
  // The picture itself is not touched until the area is applied; Undefine drops the text.
  EXPECT_EQ(PixelAt(MainPicture(), ink.left, ink.top), PatternAt(ink.left, ink.top));
  UndefineArea();
  EXPECT_FALSE(AreaDefined());
  EXPECT_EQ(TheShellState().imageChanged, 0);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Places, AddTextPlace, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

// A detached area is asked about first; Cancel there stops the command.
TEST_F(AddTextTest, CancellingTheDetachedAreaQuestionOpensNoDialog) {
  MakePatternPicture(MainPicture(), 64, 64);
  // The copy must exist before ArmPastedArea, which makes it the detached area the command asks
  // about.
  ASSERT_TRUE(AreaCopy().CreateFromRegion(MainPicture(), 0, 0, 9, 9));
  ArmPastedArea();
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kCancel);
  AddText();
  // One dialog in all, the question, proves that Add Text itself did not open.
  ASSERT_EQ(platform.openedDialogs.size(), 1u);
  EXPECT_EQ(platform.openedDialogs[0].templateId, dlg::kQuestionBox);
  EXPECT_TRUE(SameRect(GetAreaRect(), Rect(0, 0, 9, 9)));
}

TEST_F(AddTextTest, OpaqueTextFillsTheWholeBlockWithTheBackground) {
  MakePatternPicture(MainPicture(), 64, 48);
  // The box starts checked because SetUp stores opaque as 0, so one press clears it and asks for
  // an opaque background.
  Opens().Press(kAddTextTransparentCheck).Press(IDOK);
  AddText();
  const DIBImage& copy = AreaCopy();
  int paper = 0, ink = 0;
  for (int y = 0; y < copy.Height(); ++y)
    for (int x = 0; x < copy.Width(); ++x) {
      COLORREF p = PixelAt(copy, x, y);
      paper += p == kPaper;
      ink += p == kInk;
    }
  EXPECT_GT(ink, 0);
  // Each pixel is one colour or the other, so neither the picture nor a blended edge shows
  // through.
  EXPECT_EQ(paper + ink, copy.Width() * copy.Height());
  EXPECT_EQ(TheSettings().normalStyle.opaque, 1);
}

// Directions and alignments: where the text's ink lands in a wide block.
struct LayoutCase {
  const char* name;
  // Only this button is pressed. The two vertical rows therefore keep the stored alignment of 1,
  // which puts the text at the start of its line.
  int radio;
  // The ink's box against the block (w x h): what must hold.
  bool (*holds)(const InkBox& ink, int w, int h);
};
void PrintTo(const LayoutCase& row, std::ostream* out) { *out << row.name; }

// The edge checks allow a few pixels for the glyphs' own margins. The centre check compares twice
// the middle: in a block 120 wide, ink from 55 to 64 sums to 119, exactly w - 1, and the 8 allows
// the middle to be 4 pixels off.
const LayoutCase kLayouts[] = {
    // Left-aligned "Hi": along the top, from the left edge.
    {"HorizontalLeft", kAddTextLeftRadio,
     [](const InkBox& i, int w, int) { return i.left < 4 && i.right < w / 2 && i.Width() > i.Height(); }},
    {"HorizontalRight", kAddTextRightRadio,
     [](const InkBox& i, int w, int) { return i.right > w - 4 && i.left > w / 2; }},
    {"HorizontalCentre", kAddTextCenterRadio,
     [](const InkBox& i, int w, int) { return std::abs((i.left + i.right) - (w - 1)) <= 8; }},
    // Turned a quarter counter-clockwise: the line runs up the left edge from the bottom.
    {"VerticalUp", kAddTextUpRadio,
     [](const InkBox& i, int, int h) { return i.left < 4 && i.bottom > h - 4 && i.Height() > i.Width(); }},
    // A quarter clockwise: down the right edge from the top.
    {"VerticalDown", kAddTextDownRadio,
     [](const InkBox& i, int w, int) { return i.right > w - 4 && i.top < 4 && i.Height() > i.Width(); }},
};

class AddTextLayout : public AddTextTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(AddTextLayout, InkLandsWhereTheDirectionAndAlignmentPutIt) {
  // Smaller than 201 both ways, so the block is the whole picture. The unequal sides help to show
  // a mix-up of width and height.
  MakePatternPicture(MainPicture(), 120, 100);
  Opens().Press(GetParam().radio).Press(IDOK);
  AddText();
  const DIBImage& copy = AreaCopy();
  InkBox ink = InkIn(copy);
  ASSERT_FALSE(ink.Empty());
  EXPECT_TRUE(GetParam().holds(ink, copy.Width(), copy.Height()))
      << ink.left << "," << ink.top << " - " << ink.right << "," << ink.bottom << " in " << copy.Width() << "x"
      << copy.Height();
}

INSTANTIATE_TEST_SUITE_P(Layouts, AddTextLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddTextTest, LongTextWrapsAtBlanksInsideTheBlock) {
  TheSettings().normalStyle.text = "aaaa bbbb cccc dddd";
  // The block is only 40 pixels wide, too narrow for the nineteen characters on one line.
  MakePatternPicture(MainPicture(), 40, 60);
  Opens().Press(IDOK);
  AddText();
  InkBox ink = InkIn(AreaCopy());
  ASSERT_FALSE(ink.Empty());
  EXPECT_LE(ink.right, 39);
  EXPECT_GT(ink.Height(), 16);  // more than one line
}

TEST_F(AddTextTest, ABarMovesTheBlockOnlyWhenTheScrollEnds) {
  MakePatternPicture(MainPicture(), 300, 250);
  // Dragging the width to 50 changes the label but leaves the block at 0 to 200. Ending that
  // scroll narrows it, and the left bar then moves it to 70, so it covers columns 70 to 119.
  RECT whileDragging{}, afterDrag{};
  std::string label;
  int leftMaximum = 0;
  Opens()
      .Scroll(kAddTextWidthBar, SB_THUMBTRACK, 50)
      .Do([&](HWND d) {
        whileDragging = GetAreaRect();
        label = GetDlgItemText(d, kAddTextWidthValue);
      })
      .Scroll(kAddTextWidthBar, SB_ENDSCROLL)
      .Scroll(kAddTextLeftBar, SB_THUMBTRACK, 70)
      .Scroll(kAddTextLeftBar, SB_ENDSCROLL)
      .Do([&](HWND d) {
        afterDrag = GetAreaRect();
        // Read after the width has shrunk to 50, which raises the left bar's limit from 99 to 250.
        leftMaximum = TheAddTextDialogState().left.Maximum();
      })
      .Press(IDCANCEL);
  AddText();
  EXPECT_EQ(label, "50");
  EXPECT_TRUE(SameRect(whileDragging, Rect(0, 0, 200, 200)));
  EXPECT_TRUE(SameRect(afterDrag, Rect(70, 0, 119, 200)));
  EXPECT_EQ(leftMaximum, 300 - 50);
  EXPECT_EQ(AreaCopy().Width(), 50);
  // The moved block holds the picture's pixels of its new place under the text.
  EXPECT_EQ(PixelAt(AreaCopy(), 49, 199), PatternAt(119, 199));
}

// The text reaches the style on Cancel too: the block it rendered stays on the picture.
TEST_F(AddTextTest, TheDialogsChoicesReachTheStyle) {
  MakePatternPicture(MainPicture(), 64, 64);
  Opens().Type(kAddTextEdit, "first").Press(IDCANCEL);
  AddText();
  EXPECT_EQ(TheSettings().normalStyle.text, "first");
  // The cancelled dialog left a detached area behind. Without this, the second command would first
  // ask what to do with it.
  UndefineArea();
  Opens()
      .Type(kAddTextEdit, "second")
      .Press(kAddTextItalicCheck)
      .Press(kAddTextUnderlineCheck)
      .Press(kAddTextDownRadio)
      .Press(kAddTextRightRadio)
      .Choose(kAddTextPointsList, 20)
      .Choose(kAddTextFaceList, 2)
      .Press(IDOK);
  AddText();
  // The list starts at 4 and entry 20 is 24 points; face entry 2 is "System". Bold was not pressed
  // and has to stay 0.
  const TextStyle& style = TheSettings().normalStyle;
  EXPECT_EQ(style.text, "second");
  EXPECT_EQ(style.italic, 1);
  EXPECT_EQ(style.underline, 1);
  EXPECT_EQ(style.bold, 0);
  EXPECT_EQ(style.direction, 2);
  EXPECT_EQ(style.alignment, 2);
  EXPECT_EQ(style.points, 24);
  EXPECT_EQ(style.font, "System");
}

// The colour buttons open the picker of the picture's kind; Cancel in the picker keeps the
// colour, OK takes it and the block is rendered with it at once.
TEST_F(AddTextTest, TrueColourPicturesPickTheColourWithTheBars) {
  MakePatternPicture(MainPicture(), 64, 64);
  // The two picker scripts are used in the order given. The first moves red and cancels, so red
  // stays at 255. The second takes green to its maximum and accepts, which gives 255, 255, 0.
  platform.WhenDialogOpens(dlg::kColour24Picker).Scroll(kPickRedBar, SB_TOP).Press(IDCANCEL);
  platform.WhenDialogOpens(dlg::kColour24Picker).Scroll(kPickGreenBar, SB_BOTTOM).Press(IDOK);
  InkBox afterCancel;
  int yellow = 0;
  Opens()
      .Press(kAddTextForeButton)
      .Do([&](HWND) { afterCancel = InkIn(AreaCopy()); })
      .Press(kAddTextForeButton)
      .Do([&](HWND) {
        const DIBImage& copy = AreaCopy();
        for (int y = 0; y < copy.Height(); ++y)
          for (int x = 0; x < copy.Width(); ++x) yellow += PixelAt(copy, x, y) == RGB(255, 255, 0);
      })
      .Press(IDCANCEL);
  AddText();
  // InkIn looks for the old red, so finding some shows that the cancelled picker changed nothing.
  EXPECT_FALSE(afterCancel.Empty());
  EXPECT_GT(yellow, 0);
  EXPECT_EQ(TheSettings().normalStyle.colorFore, RGB(255, 255, 0));
}

TEST_F(AddTextTest, PalettePicturesPickAnEntryAndStampItsIndex) {
  MakePatternPicture(MainPicture(), 64, 64);
  ASSERT_TRUE(MainPicture().ConvertDepth(256, false, false));
  // Starts away from 0, so that picking the first cell is a visible change.
  TheSettings().normalStyle.indexFore = 7;
  // A click inside the first cell of the grid.
  platform.WhenDialogOpens(dlg::kPaletteEntryPicker)
      .Do([](HWND d) {
        HWND grid = GetDlgItem(d, kPickGrid);
        RECT r;
        GetClientRect(grid, r);
        // The cell's place is computed from the grid's client size, so the click hits its middle
        // whatever the dialog's layout. The press chooses the cell and the click notification
        // follows it, as with a real mouse.
        GridCell c = PaletteGridCell(0, r.right, r.bottom);
        NativeControlPressed(grid, WM_LBUTTONDOWN, {c.left + c.width / 2, c.top + c.height / 2}, MK_LBUTTON);
        NativeButtonClicked(grid);
      })
      .Press(IDOK);
  Opens().Press(kAddTextForeButton).Press(IDCANCEL);
  AddText();
  EXPECT_EQ(TheSettings().normalStyle.indexFore, 0);
  // The block is the whole picture: the text adds pixels of index 0.
  auto zeros = [](const DIBImage& image) {
    // Rows may be read only while the picture is locked. In a palette picture each byte is one
    // pixel's index.
    ImageLock lock(image);
    int n = 0;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) n += image.RowPtr(y)[x] == 0;
    return n;
  };
  // The counts are compared because the picture may hold index 0 itself; transparent text can only
  // add to them.
  EXPECT_GT(zeros(AreaCopy()), zeros(MainPicture()));
}

TEST_F(AddTextTest, TheNormalStyleSurvivesOmbrixIniWithItsLineBreaks) {
  MakePatternPicture(MainPicture(), 64, 64);
  // The text holds a line break, a backslash and an equals sign, characters that could be confused
  // with the file's own syntax or escapes.
  Opens().Type(kAddTextEdit, "two\r\nlines\\ and a=sign").Press(kAddTextUpRadio).Press(IDOK);
  AddText();
  ASSERT_TRUE(SaveAllSettings());
  std::ifstream file(Path("ombrix.ini"));
  std::stringstream content;
  content << file.rdbuf();
  EXPECT_EQ(content.str().find("\nlines"), std::string::npos) << "a line break reached the file";
  // Clears the style in memory so that the values checked below must come from the file. The
  // assertion after it makes sure that the text really changed.
  ResetSettings(true);
  ASSERT_NE(TheSettings().normalStyle.text, "two\r\nlines\\ and a=sign");
  LoadAllSettings();
  EXPECT_EQ(TheSettings().normalStyle.text, "two\r\nlines\\ and a=sign");
  EXPECT_EQ(TheSettings().normalStyle.direction, 1);
  EXPECT_EQ(TheSettings().normalStyle.colorFore, kInk);
}

TEST_F(AddTextTest, WithoutAPictureTheCommandDoesNothing) {
  AddText();
  // The list covers dialogs of any kind, so the detached-area question was not asked either.
  EXPECT_TRUE(platform.openedDialogs.empty());
  EXPECT_FALSE(AreaDefined());
}

}  // namespace
