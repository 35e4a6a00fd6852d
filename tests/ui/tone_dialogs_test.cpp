// The tone retouch dialogs driven through their commands: what each dialog shows, the edge
// values of each retouch reaching the picture through the bars, when a preview is computed
// (at once for a palette picture, on Exec or with the gamma lock for true colour), what OK
// keeps and marks, Cancel and closing putting the picture back exactly, help and placement.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "platform/dialog.h"
#include "shell/app.h"
#include "support/paths.h"

namespace {

using Colour = std::array<int, 3>;  // red, green, blue

// Base of the dialog tests. A test builds a picture, queues the user's steps with Opens, and then
// calls Command, which opens the dialog and plays those steps. The checks follow once Command has
// returned. Steps that must see a preview run inside the script, because OK or Cancel has ended it
// by then.
class ToneDialogTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Undo is on before each test, so the CanUndo checks tell whether the dialog took a snapshot
    // and not whether snapshots are possible at all.
    MainPicture().EnableUndo(true);
  }

  // A 16 x 16 palette picture of `entries` (red, green, blue), each used by some pixel.
  static void MakePalette(DIBImage& image, const std::vector<Colour>& entries) {
    // Four bytes for each entry in the DIB order blue, green, red; the fourth byte stays 0.
    // Entries past the end of the list stay black.
    uint8_t table[kColorTableBytes] = {};
    for (size_t i = 0; i < entries.size(); ++i) {
      table[4 * i] = uint8_t(entries[i][2]);
      table[4 * i + 1] = uint8_t(entries[i][1]);
      table[4 * i + 2] = uint8_t(entries[i][0]);
    }
    // The count is also the modulus below, so the list may not be empty. Pixels are single bytes,
    // so 256 is the most it can hold.
    int count = int(entries.size());
    image.Create(16, 16, false, table, count, 0);
    ImageLock lock(image);
    // The pixels are numbered 0 to 255 row by row and take that number modulo the count. With two
    // entries even columns show entry 0 and odd columns entry 1; with 256 entries each one is used
    // exactly once.
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) image.RowPtr(y)[x] = uint8_t((x + 16 * y) % count);
  }
  // 256 distinct entries.
  static void MakeFullPalette(DIBImage& image) {
    std::vector<Colour> entries;
    // Red alone makes the entries distinct; blue wraps, so entry 37 is {37, 218, 3} since 37 * 7 =
    // 259. Distinct entries let a change to the table show up in a byte comparison.
    for (int i = 0; i < 256; ++i) entries.push_back({i, 255 - i, (i * 7) % 256});
    MakePalette(image, entries);
  }
  // Turns the stored blue-first entry back into red, green, blue, so it compares directly with the
  // literals in the tables. The lock is held while the table is read.
  static Colour Entry(const DIBImage& image, int index) {
    ImageLock lock(image);
    const uint8_t* e = image.GetColorTable() + 4 * index;
    return {e[2], e[1], e[0]};
  }
  static Colour Pixel(const DIBImage& image, int x, int y) {
    COLORREF c = PixelAt(image, x, y);
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
  }
  // Copies header, colour table and pixels as one block. Comparing two copies therefore catches a
  // palette left changed as well as a changed pixel.
  static std::vector<uint8_t> Bytes(const DIBImage& image) {
    ImageLock lock(image);
    uint64_t size = kHeaderBytes + kColorTableBytes + image.GetImageBytes();
    return std::vector<uint8_t>(image.GetBlock(), image.GetBlock() + size);
  }

  // Must be called before Command, since the script has to be waiting when the dialog appears. The
  // returned script can still be extended until then.
  DialogScript& Opens(int templateId) { return platform.WhenDialogOpens(templateId); }
  // Moves a bar as a drag does: the thumb, then the end of the scroll, when a change counts.
  static void Drag(DialogScript& script, int bar, int position) {
    // The end of the scroll carries no position of its own; the value that counts is the one the
    // thumb message set before it.
    script.Scroll(bar, SB_THUMBTRACK, position).Scroll(bar, SB_ENDSCROLL);
  }
  // 1 after an OK that altered the picture, 0 as long as nothing was kept.
  static int Changed() { return TheShellState().imageChanged; }
};

// The bars have consecutive control ids, and the letters and values run parallel to them: bar i
// belongs to letter i and value i.
constexpr int kBar1 = kToneFirstBar, kBar2 = kToneFirstBar + 1, kBar3 = kToneFirstBar + 2;

// What each command's dialog shows.
struct ShownCase {
  const char* name;
  int command;
  // Several commands share a template: colour balance, HSV and YCbCr use one, the four
  // enhancements another. Title, letters and ranges are what tell them apart.
  int templateId;
  const char* title;
  // Its length is the number of bars the test walks through, so ranges needs an entry for each
  // letter.
  std::vector<std::string> letters;
  std::vector<std::array<int, 2>> ranges;
  // The value shown after a single page click starting from 0.
  int page;
};
// GoogleTest finds this by argument type and prints the row's name in its messages instead of a
// dump of the bytes.
void PrintTo(const ShownCase& row, std::ostream* out) { *out << row.name; }

const ShownCase kShown[] = {
    {"Gamma", cmd::kGammaCorrection, dlg::kGammaCorrection, "Gamma Correction", {"R", "G", "B"},
     {{-99, 300}, {-99, 300}, {-99, 300}}, 8},
    {"ColourBalance", cmd::kColourBalance, dlg::kColourBalance, "Color Balance", {"R", "G", "B"},
     {{-255, 255}, {-255, 255}, {-255, 255}}, 8},
    {"Hsv", cmd::kHsvAdjust, dlg::kColourBalance, "HSV Adjustment", {"H", "S", "V"},
     {{-359, 359}, {-255, 255}, {-255, 255}}, 8},
    {"Ycc", cmd::kYCbCrAdjust, dlg::kColourBalance, "YCbCr Adjustment", {"Y", "Cb", "Cr"},
     {{-255, 255}, {-255, 255}, {-255, 255}}, 8},
    {"Contrast", cmd::kContrastEnhance, dlg::kToneEnhance, "Contrast Enhancement", {"C"}, {{-64, 64}}, 4},
    {"SineH", cmd::kSineHEnhance, dlg::kToneEnhance, "SineH Enhancement", {"S"}, {{0, 99}}, 5},
    {"Log", cmd::kLogEnhance, dlg::kToneEnhance, "Log Enhancement", {"L"}, {{0, 200}}, 10},
    {"Exp", cmd::kExpEnhance, dlg::kToneEnhance, "Exp Enhancement", {"E"}, {{0, 5}}, 2},
};

class ToneDialogShown : public ToneDialogTest, public ::testing::WithParamInterface<ShownCase> {};

// Every bar starts at 0; a page click moves it by the page, the ends stop at the range.
TEST_P(ToneDialogShown, TitleLettersRangesAndPage) {
  const ShownCase& c = GetParam();
  MakePatternPicture(MainPicture(), 40, 30);
  // With the lock on, the gamma bars would move together. The first bar ends at -99, so the second
  // would page from there to -91 instead of from 0 to 8.
  TheSettings().lockRGBGamma = 0;
  std::vector<std::string> paged, top, bottom;
  DialogScript& script = Opens(c.templateId);
  for (size_t i = 0; i < c.letters.size(); ++i) {
    int bar = kToneFirstBar + int(i), value = kToneFirstValue + int(i);
    // Builds a step that runs later, while the dialog is open. The control id is copied because
    // the loop variable is gone by then; the vector is taken by reference and outlives Command.
    auto read = [value](std::vector<std::string>& into) {
      return [value, &into](HWND d) { into.push_back(GetDlgItemText(d, value)); };
    };
    // The bars are handled in order and each adds one text to each vector, so index i in paged,
    // top and bottom belongs to bar i. The page click comes first because it has to start from 0.
    script.Scroll(bar, SB_PAGEDOWN).Do(read(paged)).Scroll(bar, SB_TOP).Do(read(top));
    script.Scroll(bar, SB_BOTTOM).Do(read(bottom)).Scroll(bar, SB_TOP);
  }
  script.Press(IDCANCEL);
  Command(c.command);
  ASSERT_EQ(platform.openedDialogs.size(), 1u);
  // The record holds the dialog as it opened, before the script ran: the script leaves the gamma
  // bars at -99, yet their position is expected to be 0 here.
  const OpenedDialog& d = platform.openedDialogs[0];
  EXPECT_EQ(d.caption, c.title);
  for (size_t i = 0; i < c.letters.size(); ++i) {
    int bar = kToneFirstBar + int(i);
    EXPECT_EQ(d.controls.at(kToneFirstLetter + int(i)).text, c.letters[i]);
    EXPECT_EQ(d.controls.at(kToneFirstValue + int(i)).text, "0");
    EXPECT_EQ(d.controls.at(bar).scroll.pos, 0);
    EXPECT_EQ(d.controls.at(bar).scroll.minimum, c.ranges[i][0]);
    EXPECT_EQ(d.controls.at(bar).scroll.maximum, c.ranges[i][1]);
    EXPECT_EQ(paged.at(i), std::to_string(c.page));
    EXPECT_EQ(top.at(i), std::to_string(c.ranges[i][0]));
    EXPECT_EQ(bottom.at(i), std::to_string(c.ranges[i][1]));
  }
  if (c.letters.size() == 1) EXPECT_EQ(d.controls.count(kBar2), 0u) << "one bar only";
  // The control map is asked with count, as at would throw for a dialog without the check box.
  EXPECT_EQ(d.controls.count(kGammaLockCheck), c.command == cmd::kGammaCorrection ? 1u : 0u);
  EXPECT_EQ(d.controls.at(IDOK).text, "OK");
  EXPECT_EQ(d.controls.at(IDCANCEL).text, "Cancel");
  EXPECT_EQ(d.controls.at(cmd::kHelp).text, "Help");
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Dialogs, ToneDialogShown, ::testing::ValuesIn(kShown),
                         [](const auto& info) { return std::string(info.param.name); });

// The ampersand is part of the stored text; Windows shows it as the underlined access key L.
TEST_F(ToneDialogTest, GammaLockCarriesItsText) {
  MakeFullPalette(MainPicture());
  Opens(dlg::kGammaCorrection).Press(IDCANCEL);
  Command(cmd::kGammaCorrection);
  ASSERT_EQ(platform.openedDialogs.size(), 1u);
  EXPECT_EQ(platform.openedDialogs[0].controls.at(kGammaLockCheck).text, "&Lock RGB Scrollbars");
}

// "Exec" is there in the three-bar dialogs, enabled only for a true-colour picture.
struct ExecCase {
  const char* name;
  int command;
  int templateId;
  bool trueColour;
  // When present is false, enabled is not looked at. The contrast row uses a true-colour picture,
  // so the missing button cannot be put down to a palette.
  bool present, enabled;
};
void PrintTo(const ExecCase& row, std::ostream* out) { *out << row.name; }

class ToneDialogExec : public ToneDialogTest, public ::testing::WithParamInterface<ExecCase> {};

TEST_P(ToneDialogExec, PresentAndEnabled) {
  const ExecCase& c = GetParam();
  // The kind of picture has to be settled before Command, because the button's state is recorded
  // as the dialog opens.
  if (c.trueColour)
    MakePatternPicture(MainPicture(), 8, 8);
  else
    MakeFullPalette(MainPicture());
  Opens(c.templateId).Press(IDCANCEL);
  Command(c.command);
  ASSERT_EQ(platform.openedDialogs.size(), 1u);
  const auto& controls = platform.openedDialogs[0].controls;
  ASSERT_EQ(controls.count(kToneExecButton), c.present ? 1u : 0u);
  if (c.present) {
    EXPECT_EQ(controls.at(kToneExecButton).text, "Exec");
    EXPECT_EQ(controls.at(kToneExecButton).enabled, c.enabled);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ToneDialogExec,
    ::testing::Values(ExecCase{"GammaTrueColour", cmd::kGammaCorrection, dlg::kGammaCorrection, true, true, true},
                      ExecCase{"GammaPalette", cmd::kGammaCorrection, dlg::kGammaCorrection, false, true, false},
                      ExecCase{"HsvTrueColour", cmd::kHsvAdjust, dlg::kColourBalance, true, true, true},
                      ExecCase{"YccPalette", cmd::kYCbCrAdjust, dlg::kColourBalance, false, true, false},
                      ExecCase{"ContrastHasNone", cmd::kContrastEnhance, dlg::kToneEnhance, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The edge values of each retouch, on a palette entry, through the bars: the palette follows at
// once, and OK keeps it with the earlier palette as the undo snapshot.
struct EdgeCase {
  const char* name;
  int command;
  int templateId;
  int bar;
  // Contrast rows: 64 splits the levels between 127 and 128 into 0 and 255, and -64 turns all of
  // them into 128. At 32 distances double, so 64 and 128 come out as 2 and 130 while 63 stops at
  // 0; at -32 the span 0 to 255 shrinks to 64 to 191.
  int position;
  // Entry 0 before and after. In the YCbCr rows luminance 50 adds 50 to each channel of a grey. Cr
  // 40 adds 1.402 * 40 = 56 to red, takes 0.714 * 40, about 29, from green and leaves blue at 100.
  Colour in, out;
};
void PrintTo(const EdgeCase& row, std::ostream* out) { *out << row.name; }

// The gamma rows move one bar but expect all three channels to change, so they rely on the lock
// being on in the fixture's settings. Position 300 is gamma 4.0 and -99 is 0.01, where 254 becomes
// pow(254 / 255, 100) * 255, about 172. Balance stops at the ends: 10 + 255 gives 255 and 20 - 255
// gives 0. Hue wraps: 0 - 1 is 359, and {255, 5, 0} with a hue near 1 comes back to 0 at 359.
const EdgeCase kEdges[] = {
    {"Gamma300", cmd::kGammaCorrection, dlg::kGammaCorrection, kBar1, 300, {1, 128, 1}, {64, 215, 64}},
    {"GammaMinus99", cmd::kGammaCorrection, dlg::kGammaCorrection, kBar2, -99, {200, 254, 200}, {0, 172, 0}},
    {"Contrast64", cmd::kContrastEnhance, dlg::kToneEnhance, kBar1, 64, {127, 128, 127}, {0, 255, 0}},
    {"ContrastMinus64", cmd::kContrastEnhance, dlg::kToneEnhance, kBar1, -64, {0, 255, 10}, {128, 128, 128}},
    {"Contrast32", cmd::kContrastEnhance, dlg::kToneEnhance, kBar1, 32, {64, 128, 63}, {2, 130, 0}},
    {"ContrastMinus32", cmd::kContrastEnhance, dlg::kToneEnhance, kBar1, -32, {0, 255, 0}, {64, 191, 64}},
    {"Log200", cmd::kLogEnhance, dlg::kToneEnhance, kBar1, 200, {0, 1, 255}, {0, 6, 255}},
    {"Exp1", cmd::kExpEnhance, dlg::kToneEnhance, kBar1, 1, {0, 255, 0}, {93, 255, 93}},
    {"Exp5", cmd::kExpEnhance, dlg::kToneEnhance, kBar1, 5, {0, 0, 255}, {97, 97, 255}},
    {"SineH60", cmd::kSineHEnhance, dlg::kToneEnhance, kBar1, 60, {0, 128, 255}, {0, 184, 255}},
    {"BalanceRedUp", cmd::kColourBalance, dlg::kColourBalance, kBar1, 255, {10, 20, 30}, {255, 20, 30}},
    {"BalanceGreenDown", cmd::kColourBalance, dlg::kColourBalance, kBar2, -255, {10, 20, 30}, {10, 0, 30}},
    {"BalanceBlueUp", cmd::kColourBalance, dlg::kColourBalance, kBar3, 100, {10, 20, 30}, {10, 20, 130}},
    {"HueMinus1Wraps", cmd::kHsvAdjust, dlg::kColourBalance, kBar1, -1, {255, 0, 0}, {255, 1, 5}},
    {"Hue359Wraps", cmd::kHsvAdjust, dlg::kColourBalance, kBar1, 359, {255, 5, 0}, {255, 1, 1}},
    {"ValueLiftsBlack", cmd::kHsvAdjust, dlg::kColourBalance, kBar3, 255, {0, 0, 0}, {255, 255, 255}},
    {"SaturationDown", cmd::kHsvAdjust, dlg::kColourBalance, kBar2, -255, {200, 100, 50}, {200, 200, 200}},
    {"LuminanceUp", cmd::kYCbCrAdjust, dlg::kColourBalance, kBar1, 50, {100, 100, 100}, {150, 150, 150}},
    {"CrTurnsGreyRed", cmd::kYCbCrAdjust, dlg::kColourBalance, kBar3, 40, {100, 100, 100}, {156, 71, 100}},
};

class ToneDialogEdge : public ToneDialogTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(ToneDialogEdge, PaletteFollowsTheBarAndOkKeepsIt) {
  const EdgeCase& c = GetParam();
  DIBImage& picture = MainPicture();
  // The tested colour is entry 0; the second entry is filler and is not checked.
  MakePalette(picture, {c.in, {30, 60, 90}});
  // Starts as black, which no row expects, so a script step that did not run makes the comparison
  // fail.
  Colour previewed{};
  DialogScript& script = Opens(c.templateId);
  Drag(script, c.bar, c.position);
  // The colour is read between the drag and OK, with no press of Exec, which proves that the bar
  // alone changed the palette.
  script.Do([&](HWND) { previewed = Entry(picture, 0); }).Press(IDOK);
  Command(c.command);
  EXPECT_EQ(previewed, c.out) << "the palette follows the bar at once";
  EXPECT_EQ(Entry(picture, 0), c.out);
  EXPECT_EQ(Changed(), 1);
  ASSERT_TRUE(picture.CanUndo());
  // Undo comes last because it changes the picture that the checks above look at.
  picture.Undo();
  EXPECT_EQ(Entry(picture, 0), c.in) << "the undo snapshot is the palette as it was";
}

INSTANTIATE_TEST_SUITE_P(EdgeValues, ToneDialogEdge, ::testing::ValuesIn(kEdges),
                         [](const auto& info) { return std::string(info.param.name); });

// Cancel and closing after previews put every byte of the picture back, and nothing is marked
// or kept for undo.
struct RestoreCase {
  const char* name;
  int command;
  int templateId;
  bool trueColour;
  // Both ways out must behave alike, so the rows mix them over the dialogs and the kinds of
  // picture.
  bool close;  // the system menu's Close instead of Cancel
};
void PrintTo(const RestoreCase& row, std::ostream* out) { *out << row.name; }

class ToneDialogRestore : public ToneDialogTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(ToneDialogRestore, PutsThePictureBackExactly) {
  const RestoreCase& c = GetParam();
  DIBImage& picture = MainPicture();
  if (c.trueColour)
    MakePatternPicture(picture, 64, 48);
  else
    MakeFullPalette(picture);
  // Taken before Command, as the previews write into this same picture.
  std::vector<uint8_t> before = Bytes(picture);
  bool previewed = false;
  DialogScript& script = Opens(c.templateId);
  // Positions 3 and 4 fit the range of each dialog used here, even the Exp bar, which ends at 5.
  Drag(script, kBar1, 3);
  // Needed for the three-bar dialogs on a true-colour picture. In the other rows the drag has
  // already made the preview, and this press must do no harm where the button is disabled or
  // absent.
  script.Press(kToneExecButton);
  // A second preview on top of the first: Cancel has to go back to the picture from before both,
  // not just one step.
  Drag(script, kBar1, 4);
  // Compared while the dialog is still open. Without this check the test would also pass for a
  // dialog that makes no preview at all.
  script.Press(kToneExecButton).Do([&](HWND) { previewed = Bytes(picture) != before; });
  if (c.close)
    script.Close();
  else
    script.Press(IDCANCEL);
  Command(c.command);
  EXPECT_TRUE(previewed) << "the preview changed the picture";
  EXPECT_EQ(Bytes(picture), before);
  EXPECT_EQ(Changed(), 0);
  // A snapshot left behind would offer the user an undo for a change that was given up.
  EXPECT_FALSE(picture.CanUndo());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ToneDialogRestore,
    ::testing::Values(RestoreCase{"GammaTrueColour", cmd::kGammaCorrection, dlg::kGammaCorrection, true, false},
                      RestoreCase{"GammaPalette", cmd::kGammaCorrection, dlg::kGammaCorrection, false, false},
                      RestoreCase{"BalanceTrueColour", cmd::kColourBalance, dlg::kColourBalance, true, false},
                      RestoreCase{"BalancePaletteClosed", cmd::kColourBalance, dlg::kColourBalance, false, true},
                      RestoreCase{"HsvTrueColourClosed", cmd::kHsvAdjust, dlg::kColourBalance, true, true},
                      RestoreCase{"HsvPalette", cmd::kHsvAdjust, dlg::kColourBalance, false, false},
                      RestoreCase{"YccTrueColour", cmd::kYCbCrAdjust, dlg::kColourBalance, true, false},
                      RestoreCase{"YccPalette", cmd::kYCbCrAdjust, dlg::kColourBalance, false, false},
                      RestoreCase{"ContrastTrueColour", cmd::kContrastEnhance, dlg::kToneEnhance, true, false},
                      RestoreCase{"ContrastPalette", cmd::kContrastEnhance, dlg::kToneEnhance, false, false},
                      RestoreCase{"SineHTrueColourClosed", cmd::kSineHEnhance, dlg::kToneEnhance, true, true},
                      RestoreCase{"LogPalette", cmd::kLogEnhance, dlg::kToneEnhance, false, false},
                      RestoreCase{"ExpTrueColour", cmd::kExpEnhance, dlg::kToneEnhance, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A true-colour picture waits for "Exec" in the three-bar dialogs; OK applies the values shown.
class ToneTrueColourTest : public ToneDialogTest {
 protected:
  void SetUp() override {
    ToneDialogTest::SetUp();
    // Big enough to contain the sample pixel at (10, 20).
    MakePatternPicture(MainPicture(), 32, 32);
    // With the lock on, a gamma bar would move its neighbours and preview at once. Tests that want
    // this switch it on after this SetUp.
    TheSettings().lockRGBGamma = 0;
  }
  // Pixel (10, 20): red 10, green 20, blue 10 ^ 20 = 30.
  static Colour Sample() { return Pixel(MainPicture(), 10, 20); }
};

TEST_F(ToneTrueColourTest, BarsWaitForExecAndExecPreviews) {
  Colour moved{}, executed{};
  DialogScript& script = Opens(dlg::kColourBalance);
  Drag(script, kBar1, 40);
  // The first reading falls between the drag and Exec and must still show the original; the second
  // follows Exec and shows red 10 + 40 = 50.
  script.Do([&](HWND) { moved = Sample(); }).Press(kToneExecButton).Do([&](HWND) { executed = Sample(); });
  script.Press(IDCANCEL);
  Command(cmd::kColourBalance);
  EXPECT_EQ(moved, (Colour{10, 20, 30}));
  EXPECT_EQ(executed, (Colour{50, 20, 30}));
}

TEST_F(ToneTrueColourTest, OkAppliesValuesThatWereNeverPreviewed) {
  DialogScript& script = Opens(dlg::kColourBalance);
  // Blue is 30 in the sample pixel, so -30 brings it exactly to 0. Exec is left out, so OK has to
  // do the work itself.
  Drag(script, kBar3, -30);
  script.Press(IDOK);
  Command(cmd::kColourBalance);
  EXPECT_EQ(Sample(), (Colour{10, 20, 0}));
  EXPECT_EQ(Changed(), 1);
  ASSERT_TRUE(MainPicture().CanUndo());
  // Undo must return the pixel to its state before the dialog, since the retouch was applied in
  // one go.
  MainPicture().Undo();
  EXPECT_EQ(Sample(), (Colour{10, 20, 30}));
}

TEST_F(ToneTrueColourTest, OkAfterExecKeepsTheValuesShown) {
  DialogScript& script = Opens(dlg::kColourBalance);
  Drag(script, kBar2, 10);
  script.Press(kToneExecButton);
  // Moved after Exec, so the picture still shows the preview for 10 when OK is pressed. The result
  // must be 20 + 5 = 25; applying 5 on top of the preview would give 35, and keeping the preview
  // 30.
  Drag(script, kBar2, 5);
  script.Press(IDOK);
  Command(cmd::kColourBalance);
  EXPECT_EQ(Sample(), (Colour{10, 25, 30}));
}

// Nothing changed: no mark, no undo snapshot.
struct UnchangedCase {
  const char* name;
  int command;
  int templateId;
  bool moveAndReturn;  // previewed away and back to 0 before OK
};
void PrintTo(const UnchangedCase& row, std::ostream* out) { *out << row.name; }

// Inherits the true-colour picture with the gamma lock off, so the three-bar dialogs preview on
// Exec alone.
class ToneUnchanged : public ToneTrueColourTest, public ::testing::WithParamInterface<UnchangedCase> {};

TEST_P(ToneUnchanged, OkMarksNothing) {
  const UnchangedCase& c = GetParam();
  std::vector<uint8_t> before = Bytes(MainPicture());
  DialogScript& script = Opens(c.templateId);
  if (c.moveAndReturn) {
    Drag(script, kBar1, 20);
    script.Press(kToneExecButton);
    // There is no Exec after the return to 0. In a three-bar dialog the preview for 20 is still in
    // the picture at this point, and OK has to take it back; the contrast dialog has already done
    // so at the end of the drag.
    Drag(script, kBar1, 0);
  }
  script.Press(IDOK);
  Command(c.command);
  EXPECT_EQ(Bytes(MainPicture()), before);
  EXPECT_EQ(Changed(), 0);
  // Equal bytes are not enough: a snapshot identical to the picture would give the user an undo
  // step that does nothing.
  EXPECT_FALSE(MainPicture().CanUndo());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ToneUnchanged,
    ::testing::Values(UnchangedCase{"GammaUntouched", cmd::kGammaCorrection, dlg::kGammaCorrection, false},
                      UnchangedCase{"BalanceUntouched", cmd::kColourBalance, dlg::kColourBalance, false},
                      UnchangedCase{"HsvUntouched", cmd::kHsvAdjust, dlg::kColourBalance, false},
                      UnchangedCase{"HsvBackToZero", cmd::kHsvAdjust, dlg::kColourBalance, true},
                      UnchangedCase{"YccUntouched", cmd::kYCbCrAdjust, dlg::kColourBalance, false},
                      UnchangedCase{"YccBackToZero", cmd::kYCbCrAdjust, dlg::kColourBalance, true},
                      UnchangedCase{"LogUntouched", cmd::kLogEnhance, dlg::kToneEnhance, false},
                      UnchangedCase{"ContrastBackToZero", cmd::kContrastEnhance, dlg::kToneEnhance, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The one-bar dialogs preview a true-colour picture at every counted change, not while dragging.
TEST_F(ToneTrueColourTest, OneBarDialogPreviewsAtTheEndOfTheScroll) {
  // Contrast 64 sends levels up to 127 to 0, so the sample {10, 20, 30} turns black once the
  // scroll ends and is untouched while the thumb moves.
  Colour dragging{}, ended{};
  Opens(dlg::kToneEnhance)
      .Scroll(kBar1, SB_THUMBTRACK, 64)
      .Do([&](HWND) { dragging = Sample(); })
      .Scroll(kBar1, SB_ENDSCROLL)
      .Do([&](HWND) { ended = Sample(); })
      .Press(IDCANCEL);
  Command(cmd::kContrastEnhance);
  EXPECT_EQ(dragging, (Colour{10, 20, 30}));
  EXPECT_EQ(ended, (Colour{0, 0, 0}));
}

// The gamma lock: initialised from "LockRGBGamma"; while it is on, one bar moves all three and
// a true-colour picture follows at once.
TEST_F(ToneTrueColourTest, GammaLockMovesAllBarsAndPreviewsAtOnce) {
  // Overrides the 0 from SetUp, and must come before Command because the check box takes its first
  // state from this setting.
  TheSettings().lockRGBGamma = 1;
  // Neither checked nor unchecked, so a step that did not run cannot pass for a result.
  int check = -1;
  std::vector<std::string> values;
  Colour previewed{};
  DialogScript& script = Opens(dlg::kGammaCorrection);
  script.Do([&](HWND d) { check = IsDlgButtonChecked(d, kGammaLockCheck); });
  // The third bar is used to show that the lock follows whichever bar is moved, not just the
  // first.
  Drag(script, kBar3, 300);
  script.Do([&](HWND d) {
    for (int i = 0; i < 3; ++i) values.push_back(GetDlgItemText(d, kToneFirstValue + i));
    previewed = Pixel(MainPicture(), 1, 0);
  });
  script.Press(IDCANCEL);
  Command(cmd::kGammaCorrection);
  EXPECT_EQ(check, BST_CHECKED);
  EXPECT_EQ(values, (std::vector<std::string>{"300", "300", "300"}));
  // Pixel (1, 0): red 1, green 0, blue 1; gamma 4.0 lifts level 1 to 64.
  EXPECT_EQ(previewed, (Colour{64, 0, 64}));
}

// Checking the lock brings the other bars to the first one's value without a preview; every
// change of the box is stored.
TEST_F(ToneTrueColourTest, CheckingTheLockAlignsTheBarsWithoutAPreview) {
  std::vector<std::string> values;
  Colour afterCheck{};
  int storedOn = -1;
  DialogScript& script = Opens(dlg::kGammaCorrection);
  // The bars now stand at 50, -20 and 0. Three different values make it certain whose value the
  // others take when the lock is checked.
  Drag(script, kBar1, 50);
  Drag(script, kBar2, -20);
  script.Press(kGammaLockCheck).Do([&](HWND d) {
    for (int i = 0; i < 3; ++i) values.push_back(GetDlgItemText(d, kToneFirstValue + i));
    // The two drags were made unlocked and without Exec, so the picture is still the original; a
    // change seen here could come from nothing but the check box.
    afterCheck = Sample();
    storedOn = TheSettings().lockRGBGamma;
  });
  // The second press unchecks the box. Cancel follows, so the stored 0 also shows that the setting
  // does not depend on OK.
  script.Press(kGammaLockCheck).Press(IDCANCEL);
  Command(cmd::kGammaCorrection);
  EXPECT_EQ(values, (std::vector<std::string>{"50", "50", "50"}));
  EXPECT_EQ(afterCheck, (Colour{10, 20, 30})) << "no preview";
  EXPECT_EQ(storedOn, 1);
  EXPECT_EQ(TheSettings().lockRGBGamma, 0) << "unchecking is stored too";
}

TEST_F(ToneTrueColourTest, UnlockedGammaWaitsForExecAndKeepsEachBar) {
  Colour moved{};
  DialogScript& script = Opens(dlg::kGammaCorrection);
  // Just the green bar moves, so red and blue staying at 10 and 30 shows that each bar keeps its
  // own value when unlocked.
  Drag(script, kBar2, 300);
  script.Do([&](HWND) { moved = Sample(); }).Press(IDOK);
  Command(cmd::kGammaCorrection);
  EXPECT_EQ(moved, (Colour{10, 20, 30}));
  // Only green had gamma 4.0: level 20 becomes trunc(pow(20 / 255, 0.25) * 255 + 0.5).
  EXPECT_EQ(Sample(), (Colour{10, 135, 30}));
}

// Help opens each retouch's page; the dialogs open at the small dialogs' place.
struct HelpCase {
  const char* name;
  int command;
  int templateId;
  // The number in the help page's file name: topic 48 is expected as topic48.html in the help
  // folder.
  int topic;
};
void PrintTo(const HelpCase& row, std::ostream* out) { *out << row.name; }

class ToneDialogHelp : public ToneDialogTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(ToneDialogHelp, OpensItsPageAtTheSmallDialogPlace) {
  const HelpCase& c = GetParam();
  MakeFullPalette(MainPicture());
  // Offsets from the main window's corner, not screen positions, as the differences at the end of
  // the test show. They are set before the dialog opens.
  TheSettings().dlgX = 25;
  TheSettings().dlgY = 15;
  TheShellState().helpFilePath = FixturePath("../../resources/help");
  RECT opened{}, mainRect{};
  GetWindowRect(TheShellState().mainWindow, mainRect);
  // The place is read while the dialog still exists. Help leaves it open, so the script needs
  // Cancel to end it.
  Opens(c.templateId).Do([&](HWND d) { GetWindowRect(d, opened); }).Press(cmd::kHelp).Press(IDCANCEL);
  Command(c.command);
  ASSERT_EQ(platform.helpPages.size(), 1u);
  EXPECT_EQ(platform.helpPages[0], TheShellState().helpFilePath + "/topic" + std::to_string(c.topic) + ".html");
  EXPECT_EQ(opened.left - mainRect.left, 25);
  EXPECT_EQ(opened.top - mainRect.top, 15);
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ToneDialogHelp,
    ::testing::Values(HelpCase{"Gamma", cmd::kGammaCorrection, dlg::kGammaCorrection, 48},
                      HelpCase{"ColourBalance", cmd::kColourBalance, dlg::kColourBalance, 44},
                      HelpCase{"Contrast", cmd::kContrastEnhance, dlg::kToneEnhance, 43},
                      HelpCase{"Exp", cmd::kExpEnhance, dlg::kToneEnhance, 47},
                      HelpCase{"Log", cmd::kLogEnhance, dlg::kToneEnhance, 51},
                      HelpCase{"SineH", cmd::kSineHEnhance, dlg::kToneEnhance, 50},
                      HelpCase{"Hsv", cmd::kHsvAdjust, dlg::kColourBalance, 62},
                      HelpCase{"Ycc", cmd::kYCbCrAdjust, dlg::kColourBalance, 63}),
    [](const auto& info) { return std::string(info.param.name); });

// No picture is created and no script is queued. One command for each of the two three-bar
// templates is tried.
TEST_F(ToneDialogTest, NoPictureOpensNoDialog) {
  Command(cmd::kGammaCorrection);
  Command(cmd::kHsvAdjust);
  EXPECT_TRUE(platform.openedDialogs.empty());
}

// A retouch changes the picture: refused while the user interface is locked.
TEST_F(ToneDialogTest, RefusedWhileThePictureIsBusy) {
  // A picture is loaded so that the refusal can come from the lock alone and not from an empty
  // window.
  MakeFullPalette(MainPicture());
  LockUi();
  Command(cmd::kContrastEnhance);
  // Unlocked before the check, so a failing expectation does not leave the lock in place.
  UnlockUi();
  EXPECT_TRUE(platform.openedDialogs.empty());
}

}  // namespace
