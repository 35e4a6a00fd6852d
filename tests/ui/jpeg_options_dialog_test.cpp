// The JPEG options dialog: each set shown with its title and switch text, the switch-then-OK
// rule for the active set, edits kept across switches, the quality scroll bar, Cancel, Help and
// the remembered large-dialog place.
#include <functional>

#include "formats/jpeg_params.h"
#include "formats/ui/jpeg_options_command.h"
#include "platform/dialog.h"
#include "shell/shell_fixture.h"
#include "support/paths.h"

namespace {

// Normal and Preview sets that differ in every option.
void DistinctSets(Settings& s) {
  // The two sets hold opposite or different values throughout, such as denominator 2 against 8 and
  // DCT 2 against 1, so a control filled from the wrong set cannot go unnoticed.
  s.loadJpegGSNormal = 1, s.jpegDenomNormal = 2, s.jpegFastUpNormal = 0;
  s.jpegDCTTypeNormal = 2, s.jpegOptionFastQuantNormal = 1, s.jpegOption1PassNormal = 0;
  s.loadJpegGSPreview = 0, s.jpegDenomPreview = 8, s.jpegFastUpPreview = 1;
  s.jpegDCTTypePreview = 1, s.jpegOptionFastQuantPreview = 0, s.jpegOption1PassPreview = 1;
  // The dialog therefore opens on the Normal set. The four values on the next line exist once and
  // are shared by both sets.
  s.jpegDecompressionSetup = 0;
  s.jpegQuality = 60, s.jpegEntOpt = 0, s.saveJpegGS = 1, s.warnJpegGsSave = 0;
}

// What the controls show, read live from the dialog.
struct Shown {
  // A copy is needed because the dialog has closed by the time the command returns and the checks
  // run.
  std::string title, switchText;
  int loadGrayscale, fastUpsampling, fastDithering, onePass;
  int dctButton, denominatorButton;
  std::string qualityLabel;
  int qualityPos;
  int entropy, saveGrayscale, confirm;
};

// Gives the first checked id in list order, or 0 when none is checked, which matches no button a
// test expects.
int CheckedOf(HWND d, std::initializer_list<int> ids) {
  for (int id : ids)
    if (IsDlgButtonChecked(d, id) == BST_CHECKED) return id;
  return 0;
}

Shown Read(HWND d) {
  // The values fill Shown by position, so their order must follow its fields; two int entries
  // exchanged would still compile. Button ids are a base plus the value: 0 to 2 for the DCT
  // method, and 1, 2, 4 or 8 for the denominator, which is why those ids are not consecutive.
  return {GetWindowText(d),
          GetDlgItemText(d, kJpegSwitchButton),
          IsDlgButtonChecked(d, kJpegLoadGrayscale),
          IsDlgButtonChecked(d, kJpegFastUpsampling),
          IsDlgButtonChecked(d, kJpegFastDithering),
          IsDlgButtonChecked(d, kJpegOnePassQuantizing),
          CheckedOf(d, {kJpegDctButtons + 0, kJpegDctButtons + 1, kJpegDctButtons + 2}),
          CheckedOf(d, {kJpegScaleButtons + 1, kJpegScaleButtons + 2, kJpegScaleButtons + 4, kJpegScaleButtons + 8}),
          GetDlgItemText(d, kJpegQualityLabel),
          GetScrollPos(GetDlgItem(d, kJpegQualityBar), SB_CTL),
          IsDlgButtonChecked(d, kJpegEntropyOptimization),
          IsDlgButtonChecked(d, kJpegSaveGrayscale),
          IsDlgButtonChecked(d, kJpegConfirmGrayscale)};
}

class JpegOptionsTest : public ShellTest {
 protected:
  // The window must exist before a test opens the dialog, and the settings are filled here so that
  // a test can still change single ones.
  JpegOptionsTest() {
    main = MakeMainWindow(50, 40, 300, 300);
    DistinctSets(TheSettings());
    // The toolbar's JPEG button, as the toolbar installs it.
    TheShellHooks().setJpegButton = [this](int setup) { buttonStates.push_back(setup); };
  }

  HWND main;
  // The set numbers passed to the toolbar hook, in call order. An empty list means that the button
  // was never touched.
  std::vector<int> buttonStates;
};

TEST_F(JpegOptionsTest, EachSetIsShownWithItsTitleAndSwitchText) {
  Shown normal{}, preview{};
  // The steps run in this order while JpegOptionsCommand has the dialog open. The local variables
  // are captured by reference and outlive that call.
  platform.WhenDialogOpens(kJpegOptionsDialog)
      .Do([&](HWND d) { normal = Read(d); })
      .Press(kJpegSwitchButton)
      .Do([&](HWND d) { preview = Read(d); })
      .Press(IDCANCEL);
  JpegOptionsCommand();

  EXPECT_EQ(normal.title, "Jpeg I/O Options (Normal mode)");
  EXPECT_EQ(normal.switchText, "S&witch to Preview setup");
  EXPECT_EQ(normal.loadGrayscale, 1);
  EXPECT_EQ(normal.fastUpsampling, 0);
  EXPECT_EQ(normal.fastDithering, 1);
  EXPECT_EQ(normal.onePass, 0);
  EXPECT_EQ(normal.dctButton, kJpegDctButtons + 2) << "floating point";
  EXPECT_EQ(normal.denominatorButton, kJpegScaleButtons + 2) << "1:2";

  EXPECT_EQ(preview.title, "Jpeg I/O Options (Preview mode)");
  EXPECT_EQ(preview.switchText, "S&witch to Normal setup");
  EXPECT_EQ(preview.loadGrayscale, 0);
  EXPECT_EQ(preview.fastUpsampling, 1);
  EXPECT_EQ(preview.fastDithering, 0);
  EXPECT_EQ(preview.onePass, 1);
  EXPECT_EQ(preview.dctButton, kJpegDctButtons + 1) << "integer fast";
  EXPECT_EQ(preview.denominatorButton, kJpegScaleButtons + 8) << "1:8";

  // Quality, entropy and the two saving options belong to neither set, so the switch must leave
  // them as they were.
  for (const Shown* s : {&normal, &preview}) {
    EXPECT_EQ(s->qualityLabel, "60");
    EXPECT_EQ(s->qualityPos, 60);
    EXPECT_EQ(s->entropy, 0);
    EXPECT_EQ(s->saveGrayscale, 1);
    EXPECT_EQ(s->confirm, 0);
  }
}

TEST_F(JpegOptionsTest, OkAfterTheSwitchMakesThePreviewSetActive) {
  Settings before = TheSettings();
  // The switch changes which set is shown, and OK then makes the shown set the active one.
  platform.WhenDialogOpens(kJpegOptionsDialog).Press(kJpegSwitchButton).Press(IDOK);
  JpegOptionsCommand();
  EXPECT_EQ(TheSettings().jpegDecompressionSetup, kJpegPreviewSet);
  EXPECT_EQ(buttonStates, (std::vector<int>{kJpegPreviewSet}));
  // The whole struct is compared with a copy in which one field was changed, so a stray write to
  // another setting fails the test as well.
  Settings expected = before;
  expected.jpegDecompressionSetup = kJpegPreviewSet;
  EXPECT_TRUE(TheSettings() == expected) << "nothing else changed";
}

TEST_F(JpegOptionsTest, SwitchFromPreviewAndOkMakesTheNormalSetActive) {
  // The dialog now opens on Preview, so the same single switch leads to Normal.
  TheSettings().jpegDecompressionSetup = kJpegPreviewSet;
  platform.WhenDialogOpens(kJpegOptionsDialog).Press(kJpegSwitchButton).Press(IDOK);
  JpegOptionsCommand();
  EXPECT_EQ(TheSettings().jpegDecompressionSetup, kJpegNormalSet);
  EXPECT_EQ(buttonStates, (std::vector<int>{kJpegNormalSet}));
}

TEST_F(JpegOptionsTest, EditsOfBothSetsSurviveTheSwitchAndReachTheSettings) {
  Shown normalAgain{};
  // Two switches lead back to Normal, so OK must store the edits of both sets and leave Normal
  // active. Pressing a check box toggles it: Normal load grayscale goes from 1 to 0 and Preview
  // fast dithering from 0 to 1. Save grayscale is cleared while Preview is shown and must read 0
  // in Normal too.
  platform.WhenDialogOpens(kJpegOptionsDialog)
      .Press(kJpegScaleButtons + 1)  // Normal 1:1
      .Press(kJpegDctButtons + 0)  // Normal integer accurate
      .Press(kJpegLoadGrayscale)  // Normal load grayscale off
      .Press(kJpegSwitchButton)
      .Press(kJpegScaleButtons + 4)  // Preview 1:4
      .Press(kJpegDctButtons + 2)  // Preview floating point
      .Press(kJpegFastDithering)  // Preview fast dithering on
      .Press(kJpegSaveGrayscale)  // save grayscale off
      .Press(kJpegSwitchButton)
      .Do([&](HWND d) { normalAgain = Read(d); })
      .Press(IDOK);
  JpegOptionsCommand();
  EXPECT_EQ(normalAgain.denominatorButton, kJpegScaleButtons + 1);
  EXPECT_EQ(normalAgain.dctButton, kJpegDctButtons + 0);
  EXPECT_EQ(normalAgain.saveGrayscale, 0);

  // Read from the settings rather than from the dialog, to show that OK stored the set that was
  // hidden at that moment as well.
  JpegOptionSet normal = GetJpegOptionSet(TheSettings(), kJpegNormalSet);
  JpegOptionSet preview = GetJpegOptionSet(TheSettings(), kJpegPreviewSet);
  EXPECT_EQ(normal.scaleDenominator, 1);
  EXPECT_EQ(normal.dctMethod, 0);
  EXPECT_EQ(normal.loadGrayscale, 0);
  EXPECT_EQ(preview.scaleDenominator, 4);
  EXPECT_EQ(preview.dctMethod, 2);
  EXPECT_EQ(preview.fastDithering, 1);
  EXPECT_EQ(preview.onePassQuantizing, 1) << "untouched";
  EXPECT_EQ(TheSettings().saveJpegGS, 0);
  EXPECT_EQ(TheSettings().jpegDecompressionSetup, kJpegNormalSet);
}

TEST_F(JpegOptionsTest, CancelAndClosingDiscardTheWorkingCopy) {
  Settings before = TheSettings();
  // Two scripts wait for the same dialog and each opening uses one up, hence the two commands
  // below. The first leaves by Cancel, the second by closing the window.
  platform.WhenDialogOpens(kJpegOptionsDialog).Press(kJpegScaleButtons + 8).Press(kJpegSwitchButton).Press(kJpegLoadGrayscale).Scroll(kJpegQualityBar, SB_PAGEDOWN).Press(IDCANCEL);
  platform.WhenDialogOpens(kJpegOptionsDialog).Press(kJpegSwitchButton).Press(kJpegEntropyOptimization).Close();
  JpegOptionsCommand();
  JpegOptionsCommand();
  EXPECT_TRUE(TheSettings() == before);
  // The toolbar button must not be told of a switch that was then discarded.
  EXPECT_TRUE(buttonStates.empty());
}

struct QualityCase {
  const char* name;
  int start;
  // The thumb position counts for the two thumb codes; the other rows pass 0.
  std::vector<std::pair<int, int>> scrolls;  // code, thumb
  int value;
};

class QualityScrollTest : public JpegOptionsTest, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(QualityScrollTest, BarMovesTheQualityWithinItsRange) {
  const QualityCase& c = GetParam();
  TheSettings().jpegQuality = c.start;
  std::string label;
  // The script is held by reference so that the loop can add one step per scroll before the
  // command opens the dialog.
  DialogScript& script = platform.WhenDialogOpens(kJpegOptionsDialog);
  for (auto [code, thumb] : c.scrolls) script.Scroll(kJpegQualityBar, code, thumb);
  script.Do([&](HWND d) { label = GetDlgItemText(d, kJpegQualityLabel); }).Press(IDOK);
  JpegOptionsCommand();
  // The label is read before OK and the setting after it, so both the display and the stored value
  // must have been kept in range.
  EXPECT_EQ(label, std::to_string(c.value));
  EXPECT_EQ(TheSettings().jpegQuality, c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, QualityScrollTest,
    ::testing::Values(QualityCase{"PageDownIsFive", 75, {{SB_PAGEDOWN, 0}, {SB_ENDSCROLL, 0}}, 80},
                      QualityCase{"LineUpIsOne", 75, {{SB_LINEUP, 0}}, 74},
                      QualityCase{"ThumbTrack", 75, {{SB_THUMBTRACK, 33}, {SB_THUMBPOSITION, 41}}, 41},
                      QualityCase{"PageDownStopsAt95", 93, {{SB_PAGEDOWN, 0}}, 95},
                      QualityCase{"PageUpStopsAt20", 22, {{SB_PAGEUP, 0}}, 20},
                      QualityCase{"TopAndBottom", 50, {{SB_BOTTOM, 0}, {SB_TOP, 0}}, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JpegOptionsTest, HelpOpensItsPage) {
  TheShellState().helpFilePath = FixturePath("../../resources/help");
  // Cancel is still needed after Help, which opens its page and leaves the dialog up.
  platform.WhenDialogOpens(kJpegOptionsDialog).Press(cmd::kHelp).Press(IDCANCEL);
  JpegOptionsCommand();
  ASSERT_EQ(platform.helpPages.size(), 1u);
  EXPECT_EQ(platform.helpPages[0], TheShellState().helpFilePath + "/topic65.html");
}

TEST_F(JpegOptionsTest, OpensAtTheLargeDialogPlaceAndRemembersMoves) {
  // Offsets from the main window's top left corner, not screen coordinates, as the subtractions
  // below show.
  TheSettings().bigDlgX = 30;
  TheSettings().bigDlgY = 20;
  RECT opened{}, mainRect{};
  GetWindowRect(main, mainRect);
  platform.WhenDialogOpens(kJpegOptionsDialog)
      .Do([&](HWND d) {
        GetWindowRect(d, opened);
        // Moved from offset (30, 20) to (70, 45) at an unchanged size. The dialog is then
        // cancelled, so the place must be remembered even when the options are discarded.
        MoveWindow(d, mainRect.left + 70, mainRect.top + 45, opened.right - opened.left,
                   opened.bottom - opened.top, true);
      })
      .Press(IDCANCEL);
  // Taken before the command, to show that moving this dialog leaves the separately stored dlgX
  // alone.
  int smallX = TheSettings().dlgX;
  JpegOptionsCommand();
  EXPECT_EQ(opened.left - mainRect.left, 30);
  EXPECT_EQ(opened.top - mainRect.top, 20);
  EXPECT_EQ(TheSettings().bigDlgX, 70);
  EXPECT_EQ(TheSettings().bigDlgY, 45);
  EXPECT_EQ(TheSettings().dlgX, smallX);
}

TEST_F(JpegOptionsTest, OwnerIsTheGivenParent) {
  HWND owner = nullptr;
  platform.WhenDialogOpens(kJpegOptionsDialog).Do([&](HWND d) { owner = GetParent(d); }).Press(IDCANCEL);
  // With a null parent the main window becomes the owner.
  JpegOptionsDialog(nullptr);
  EXPECT_EQ(owner, main);
}

}  // namespace
