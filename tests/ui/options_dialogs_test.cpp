// The Interface, Memory and Device Caps dialogs on the real main window: what each shows on
// opening, the radio choices that act at once and what Cancel and the close box do with them,
// the check boxes stored through their setters on OK, the temporary folder's normalising, and
// the screen's capabilities.
#include <functional>
#include <vector>

#include "image/dib_image.h"
#include "main_window_fixture.h"
#include "platform/dialog.h"
#include "settings/device_class.h"
#include "settings/ui/options_commands.h"
#include "shell/fit_window.h"
#include "support/paths.h"

namespace {

class OptionsDialogTest : public MainWindowTest {
 protected:
  // The base class goes first, since the steps after it need the main window. Each test then
  // starts with a 120x90 picture in a window fitted to it, the geometry that the moving and
  // resizing tests compare against.
  void SetUp() override {
    MainWindowTest::SetUp();
    MakePatternPicture(MainPicture(), 120, 90);
    FitWindowToPicture();
    Drain();
  }

  // In screen coordinates, so it shows a move as well as a change of size.
  RECT WindowRect() const {
    RECT r;
    GetWindowRect(main, r);
    return r;
  }
};

// ---- Interface Options ----

struct CheckBoxCase {
  const char* name;
  int id;
  // A pointer to member lets a row name its setting; TheSettings().*c.field then reads or writes
  // it, and one test body serves the whole table.
  int Settings::*field;
};

// Each row ties a control to its setting. The order matters only in that the shown and the
// expected states are both gathered by walking this table.
const CheckBoxCase kCheckBoxes[] = {
    {"EnableUndo", kEnableUndoCheck, &Settings::enableUndo},
    {"AutoQuantize", kAutoQuantizeCheck, &Settings::autoQuantize},
    {"AutoResize", kAutoResizeCheck, &Settings::autoResize},
    {"ShowSBars", kScrollBarsCheck, &Settings::showSBars},
    {"ThickAreaFrame", kThickFrameCheck, &Settings::thickAreaFrame},
    {"AnimateAreaFrame", kAnimateFrameCheck, &Settings::animateAreaFrame},
    {"ShowToolBarLegend", kToolBarLegendCheck, &Settings::showToolBarLegend},
    {"WarnAllSaves", kConfirmSavesCheck, &Settings::warnAllSaves},
    {"PopupIcon", kPopupIconCheck, &Settings::popupIcon},
};

class InterfaceCheckBox : public OptionsDialogTest, public ::testing::WithParamInterface<CheckBoxCase> {
 protected:
  // Every box off but this one, then the dialog pressed with `ending` after clicking it.
  void ClickAndEnd(std::function<void(DialogScript&)> ending) {
    // With only the tested setting on, a control wired to some other setting shows up as the wrong
    // box being checked.
    for (const CheckBoxCase& c : kCheckBoxes) TheSettings().*c.field = 0;
    TheSettings().*GetParam().field = 1;
    // The ending is handed in as a function, so OK, Cancel and the close box share the same steps
    // up to the click.
    ending(platform.WhenDialogOpens(kInterfaceOptionsDialog)
               .Do([this](HWND d) {
                 // Read before the click, so it records the opening state. Entries are appended on
                 // each call: a test that calls ClickAndEnd twice gathers 18 for the nine boxes,
                 // and only the test with a single call may compare them.
                 for (const CheckBoxCase& c : kCheckBoxes) shown.push_back(IsDlgButtonChecked(d, c.id));
               })
               .Press(GetParam().id));
    InterfaceOptionsCommand();
  }
  std::vector<int> shown;
};

TEST_P(InterfaceCheckBox, ShowsItsSettingAndOkStoresIt) {
  ClickAndEnd([](DialogScript& s) { s.Press(IDOK); });
  std::vector<int> expected;
  // For the AutoResize row, for example, the third entry is checked and the other eight are not.
  for (const CheckBoxCase& c : kCheckBoxes) expected.push_back(c.id == GetParam().id ? BST_CHECKED : BST_UNCHECKED);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(TheSettings().*GetParam().field, 0) << "the click unchecked it and OK stored that";
}

TEST_P(InterfaceCheckBox, CancelAndTheCloseBoxDoNotStoreIt) {
  ClickAndEnd([](DialogScript& s) { s.Press(IDCANCEL); });
  EXPECT_EQ(TheSettings().*GetParam().field, 1);
  // ClickAndEnd sets the settings afresh, so this second run does not depend on how the first one
  // ended.
  ClickAndEnd([](DialogScript& s) { s.Close(); });
  EXPECT_EQ(TheSettings().*GetParam().field, 1);
}

INSTANTIATE_TEST_SUITE_P(Boxes, InterfaceCheckBox, ::testing::ValuesIn(kCheckBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

struct RadioCase {
  const char* name;
  int button;  // clicked; the setting then holds its number
  int Settings::*field;
  // The setting holds a button's control id, so this number serves both as the starting value and
  // as the button expected to be checked on opening. It has to differ from `button`, or the click
  // would change nothing.
  int before;
};

// Radio choices act while the dialog is open, unlike the check boxes that wait for OK, so the
// setting is sampled between the click and the ending.
class InterfaceRadio : public OptionsDialogTest, public ::testing::WithParamInterface<RadioCase> {
 protected:
  // Opens on `before`, clicks the button and notes the setting while the dialog is still open.
  void ClickAndEnd(std::function<void(DialogScript&)> ending) {
    const RadioCase& c = GetParam();
    TheSettings().*c.field = c.before;
    // The steps capture locals by reference. That holds because the command below runs the whole
    // dialog before this method returns.
    ending(platform.WhenDialogOpens(kInterfaceOptionsDialog)
               .Do([&](HWND d) { checkedBefore = IsDlgButtonChecked(d, c.before); })
               .Press(c.button)
               .Do([&](HWND) { duringDialog = TheSettings().*c.field; }));
    InterfaceOptionsCommand();
  }
  // -1 marks a step that did not run; it is neither a check state nor one of the values being
  // compared.
  int checkedBefore = -1, duringDialog = -1;
};

TEST_P(InterfaceRadio, ClickStoresAtOnceAndCancelPutsItBack) {
  ClickAndEnd([](DialogScript& s) { s.Press(IDCANCEL); });
  EXPECT_EQ(checkedBefore, BST_CHECKED);
  // The setting has already changed at this point, so the final check shows that Cancel writes the
  // old value back and does not merely skip storing.
  EXPECT_EQ(duringDialog, GetParam().button);
  EXPECT_EQ(TheSettings().*GetParam().field, GetParam().before);
}

TEST_P(InterfaceRadio, OkAndTheCloseBoxKeepTheClick) {
  ClickAndEnd([](DialogScript& s) { s.Press(IDOK); });
  EXPECT_EQ(TheSettings().*GetParam().field, GetParam().button);
  // The close box counts as acceptance for a radio choice, while for a check box it drops the
  // click. The setting is put back to `before` first, so this run has to store the choice again by
  // itself.
  ClickAndEnd([](DialogScript& s) { s.Close(); });
  EXPECT_EQ(TheSettings().*GetParam().field, GetParam().button);
}

// One row for each of four settings, each moving from one choice to another. PosMode holds
// cmd::kPlace... values, the same kind that the centring test below sets directly.
INSTANTIATE_TEST_SUITE_P(
    Groups, InterfaceRadio,
    ::testing::Values(RadioCase{"DropTo", kDropContactSheetButton, &Settings::dropTo, kDropSlideshowButton},
                      RadioCase{"ResizeOnLoad", kResizeEnlargeButton, &Settings::resizeOnLoad, kResizeAlwaysButton},
                      RadioCase{"PosMode", cmd::kPlaceBottomRight, &Settings::posMode, cmd::kPlaceSame},
                      RadioCase{"CopyClipbdFmt", kClipboardDependentButton, &Settings::copyClipbdFmt,
                                kClipboardIndependentButton}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsDialogTest, CentreMovesTheWindowAtOnceAndCancelMovesItBack) {
  // Starting at the top left makes centring a visible move and gives Cancel a known place to
  // return to.
  TheSettings().posMode = cmd::kPlaceTopLeft;
  FitWindowToPicture();
  RECT before = WindowRect(), during{};
  platform.WhenDialogOpens(kInterfaceOptionsDialog)
      .Press(cmd::kPlaceCentred)
      .Do([&](HWND) { during = WindowRect(); })
      .Press(IDCANCEL);
  InterfaceOptionsCommand();
  int width = during.right - during.left;
  // Half of the space left over, rounded down: on a screen 1000 wide, a window of 301 would start
  // at 349.
  EXPECT_EQ(during.left, (platform.screen.width - width) / 2);
  // Guards the test itself: if the window had been centred from the start, moving it back could
  // not be told from never moving it.
  EXPECT_NE(during.left, before.left);
  EXPECT_EQ(WindowRect().left, before.left);
  EXPECT_EQ(WindowRect().top, before.top);
  EXPECT_EQ(TheSettings().posMode, cmd::kPlaceTopLeft);
}

TEST_F(OptionsDialogTest, UncheckedScrollBarsStayShownOnCancelAndGoOnOk) {
  TheSettings().showSBars = 1;
  // Cancel leaves the setting at 1, so the second opening shows the box checked again and the same
  // click unchecks it once more.
  platform.WhenDialogOpens(kInterfaceOptionsDialog).Press(kScrollBarsCheck).Press(IDCANCEL);
  InterfaceOptionsCommand();
  // barsShown is the viewer's own state, not the setting, so the two checks show when the change
  // reaches the view.
  EXPECT_EQ(TheViewerState().barsShown, 1);
  platform.WhenDialogOpens(kInterfaceOptionsDialog).Press(kScrollBarsCheck).Press(IDOK);
  InterfaceOptionsCommand();
  EXPECT_EQ(TheViewerState().barsShown, 0);
}

TEST_F(OptionsDialogTest, OkSwitchesThePicturesUndo) {
  TheSettings().enableUndo = 1;
  // The setting and the picture's own switch are brought into step first, so that the dialog must
  // pass the change on to the picture and not only store it.
  MainPicture().EnableUndo(true);
  platform.WhenDialogOpens(kInterfaceOptionsDialog).Press(kEnableUndoCheck).Press(IDOK);
  InterfaceOptionsCommand();
  EXPECT_FALSE(MainPicture().IsUndoEnabled());
  // The box now opens unchecked, so the same click turns undo on again and the other direction is
  // covered too.
  platform.WhenDialogOpens(kInterfaceOptionsDialog).Press(kEnableUndoCheck).Press(IDOK);
  InterfaceOptionsCommand();
  EXPECT_TRUE(MainPicture().IsUndoEnabled());
}

TEST_F(OptionsDialogTest, TurningAutoQuantizeOnChecksTheOptions) {
  // An 8-bit palette screen together with needQuantizeRead at 0 is the state in which switching
  // the option on brings up the question.
  SetScreenColorDepth(8, true);
  TheSettings().needQuantizeRead = 0;
  TheSettings().autoQuantize = 0;
  platform.WhenDialogOpens(kInterfaceOptionsDialog).Press(kAutoQuantizeCheck).Press(IDOK);
  // Queued before the command because this box opens while the command is still running, after the
  // options dialog. That order makes it entry 1 in openedDialogs.
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kNo);
  InterfaceOptionsCommand();
  ASSERT_EQ(platform.openedDialogs.size(), 2u);
  EXPECT_EQ(platform.openedDialogs[1].DrawnText(kMessageText).find("The current set of quantizing options is"), 0u);
  // Answering No does not undo the check box: the option stays on.
  EXPECT_EQ(TheSettings().autoQuantize, 1);

  // Left on, it is not checked again at the next OK.
  platform.WhenDialogOpens(kInterfaceOptionsDialog).Press(IDOK);
  InterfaceOptionsCommand();
  // Two openings from before plus this one dialog. A repeated question would make it four.
  EXPECT_EQ(platform.openedDialogs.size(), 3u);
}

TEST_F(OptionsDialogTest, TurningAutoResizeOnFitsTheWindow) {
  TheSettings().autoResize = 0;
  // The size reached in SetUp is the reference. The window is then made 150 wider and 90 higher
  // while the setting is off, and OK has to bring it back to exactly this size.
  SIZE fitted = WindowSize();
  MoveWindow(main, 0, 0, fitted.cx + 150, fitted.cy + 90, true);
  platform.WhenDialogOpens(kInterfaceOptionsDialog).Press(kAutoResizeCheck).Press(IDOK);
  InterfaceOptionsCommand();
  EXPECT_EQ(WindowSize().cx, fitted.cx);
  EXPECT_EQ(WindowSize().cy, fitted.cy);
}

TEST_F(OptionsDialogTest, FrameAndLegendChangesReachTheirParts) {
  int frameCalls = 0, toolbarCalls = 0;
  // Counting hooks stand in for the frame and the toolbar. Two settings change under one OK, yet
  // each hook must run exactly once.
  TheShellHooks().areaFrameChanged = [&] { ++frameCalls; };
  TheShellHooks().toolbarSettingsChanged = [&] { ++toolbarCalls; };
  TheSettings().thickAreaFrame = 1;
  TheSettings().showToolBarLegend = 1;
  platform.WhenDialogOpens(kInterfaceOptionsDialog).Press(kThickFrameCheck).Press(kToolBarLegendCheck).Press(IDOK);
  InterfaceOptionsCommand();
  EXPECT_EQ(TheSettings().thickAreaFrame, 0);
  EXPECT_EQ(TheSettings().showToolBarLegend, 0);
  EXPECT_EQ(frameCalls, 1);
  EXPECT_EQ(toolbarCalls, 1);
}

// ---- Memory Options ----

struct FolderCase {
  const char* name;
  const char* typed;
  const char* stored;
};

class MemoryFolder : public OptionsDialogTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(MemoryFolder, OkStoresItNormalised) {
  // No row expects "/old/", so a folder that was not stored cannot pass.
  TheSettings().tmpPath = "/old/";
  platform.WhenDialogOpens(kMemoryOptionsDialog).Type(kTempFolderEdit, GetParam().typed).Press(IDOK);
  MemoryOptionsCommand();
  EXPECT_EQ(TheSettings().tmpPath, GetParam().stored);
}

// The stored folder ends in exactly one slash, so a file name can follow it directly. "/var/tmp//"
// loses one, "/var/tmp" gains one, an empty field becomes the current folder "./", and the root is
// not doubled.
INSTANTIATE_TEST_SUITE_P(Folders, MemoryFolder,
                         ::testing::Values(FolderCase{"TwoTrailingSlashes", "/var/tmp//", "/var/tmp/"},
                                           FolderCase{"NoTrailingSlash", "/var/tmp", "/var/tmp/"},
                                           FolderCase{"Empty", "", "./"},
                                           FolderCase{"Relative", "scratch", "scratch/"},
                                           FolderCase{"Root", "/", "/"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsDialogTest, MemoryShowsBothValuesAndOkStoresTheChoice) {
  TheSettings().tmpPath = "/var/tmp/";
  // Runs once from each choice, so showing and storing are checked in both directions.
  for (int useTmpFiles : {1, 0}) {
    TheSettings().useTmpFiles = useTmpFiles;
    std::string folder;
    int checked = 0;
    // The button opposite to the current setting, so that OK has a change to store.
    int other = useTmpFiles ? kMainMemoryButton : kTempFilesButton;
    platform.WhenDialogOpens(kMemoryOptionsDialog)
        .Do([&](HWND d) {
          folder = GetDlgItemText(d, kTempFolderEdit);
          // Finds which button is checked; `checked` stays 0 when neither is, and that matches no
          // expected id.
          for (int id : {kMainMemoryButton, kTempFilesButton})
            if (IsDlgButtonChecked(d, id) == BST_CHECKED) checked = id;
        })
        .Press(other)
        .Press(IDOK);
    MemoryOptionsCommand();
    EXPECT_EQ(folder, "/var/tmp/");
    EXPECT_EQ(checked, useTmpFiles ? kTempFilesButton : kMainMemoryButton);
    // Pressing the other button flips the value: 1 becomes 0 and 0 becomes 1.
    EXPECT_EQ(TheSettings().useTmpFiles, 1 - useTmpFiles);
  }
}

TEST_F(OptionsDialogTest, MemoryCancelAndCloseChangeNothing) {
  TheSettings().useTmpFiles = 1;
  TheSettings().tmpPath = "/var/tmp/";
  platform.WhenDialogOpens(kMemoryOptionsDialog).Press(kMainMemoryButton).Type(kTempFolderEdit, "/x").Press(IDCANCEL);
  // Both scripts are queued up front, one for each of the two commands below. The typed folders
  // differ, so a failure tells whether Cancel or the close box stored its text.
  platform.WhenDialogOpens(kMemoryOptionsDialog).Press(kMainMemoryButton).Type(kTempFolderEdit, "/y").Close();
  MemoryOptionsCommand();
  MemoryOptionsCommand();
  EXPECT_EQ(TheSettings().useTmpFiles, 1);
  EXPECT_EQ(TheSettings().tmpPath, "/var/tmp/");
}

// ---- Device Caps ----

struct CapsCase {
  const char* name;
  int bitsPerPixel;
  bool palette;
  // Control ids with the text each must draw. Only the listed controls are checked, so a row may
  // leave out the ones it does not care about.
  std::vector<std::pair<int, std::string>> shown;
};

class DeviceCaps : public OptionsDialogTest, public ::testing::WithParamInterface<CapsCase> {};

TEST_P(DeviceCaps, ListsTheScreensValues) {
  platform.screen.width = 1280;
  platform.screen.height = 1024;
  platform.screen.bitsPerPixel = GetParam().bitsPerPixel;
  platform.screen.hasPalette = GetParam().palette;
  // Drawn as a plain decimal number: 6 * 256 + 5 = 1541.
  platform.screen.driverVersion = 0x0605;
  platform.WhenDialogOpens(kDeviceCapsDialog).Press(IDOK);
  DeviceCapsCommand();
  // Must hold before entry 0 is used below.
  ASSERT_EQ(platform.openedDialogs.size(), 1u);
  const OpenedDialog& caps = platform.openedDialogs[0];
  for (const auto& [id, text] : GetParam().shown) EXPECT_EQ(caps.DrawnText(id), text) << "control " << id;
}

// On the true colour screen the colour count is -1 drawn as an unsigned 32-bit number, 4294967295,
// and the palette lines show dashes. With 8 bits and a palette the count is 2 to the power of 8,
// 256, and those lines carry numbers.
INSTANTIATE_TEST_SUITE_P(
    Screens, DeviceCaps,
    ::testing::Values(
        CapsCase{"TrueColour", 24, false,
                 {{kCapsDriverVersion, "1541"}, {kCapsHorizontalPixels, "1280"}, {kCapsVerticalPixels, "1024"},
                  {kCapsBitsPerPixel, "24"}, {kCapsPlanes, "1"}, {kCapsColourEntries, "4294967295"},
                  {kCapsPaletteDevice, "NO"}, {kCapsPaletteEntries, "-----"}, {kCapsReservedEntries, "-----"},
                  {kCapsColourResolution, "-----"}, {kCapsClipping, "REGNS"}, {kCapsDiBitmaps, "YES"},
                  {kCapsLargeBitmaps, "YES"}}},
        CapsCase{"Palette", 8, true,
                 {{kCapsBitsPerPixel, "8"}, {kCapsColourEntries, "256"}, {kCapsPaletteDevice, "YES"},
                  {kCapsPaletteEntries, "256"}, {kCapsReservedEntries, "20"}, {kCapsColourResolution, "24"}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsDialogTest, CloseBoxEndsDeviceCaps) {
  platform.WhenDialogOpens(kDeviceCapsDialog).Close();
  DeviceCapsCommand();
  EXPECT_EQ(platform.openedDialogs.size(), 1u);
  // An entry here would mean that a dialog had opened with no script waiting for it.
  EXPECT_TRUE(platform.unscriptedDialogs.empty());
}

// ---- Shared: help pages, places, the menu commands ----

struct DialogCase {
  const char* name;
  int command;
  int templateId;
  const char* helpPage;
  bool big;  // placed at the large dialogs' offset
};

class OptionsDialogShared : public OptionsDialogTest, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(OptionsDialogShared, MenuCommandOpensItAndHelpShowsItsPage) {
  TheShellState().helpFilePath = FixturePath("../../resources/help");
  // Help leaves the dialog open, so OK is still needed to end it.
  platform.WhenDialogOpens(GetParam().templateId).Press(cmd::kHelp).Press(IDOK);
  // Sent through the main window and not by calling the function, so the link from menu command to
  // dialog is tested as well.
  Command(GetParam().command);
  ASSERT_EQ(platform.openedDialogs.size(), 1u);
  EXPECT_EQ(platform.openedDialogs[0].templateId, GetParam().templateId);
  ASSERT_EQ(platform.helpPages.size(), 1u);
  EXPECT_EQ(platform.helpPages[0], TheShellState().helpFilePath + "/" + GetParam().helpPage);
}

TEST_P(OptionsDialogShared, OpensAtItsPlaceAndRemembersMoves) {
  Settings& s = TheSettings();
  // Four different numbers, so a mix-up between x and y or between the two places shows in the
  // result. They are offsets from the main window's corner, not screen positions.
  s.dlgX = 11, s.dlgY = 12, s.bigDlgX = 21, s.bigDlgY = 22;
  RECT opened{}, mainRect = WindowRect();
  platform.WhenDialogOpens(GetParam().templateId)
      .Do([&](HWND d) {
        // The opening place is noted before the move, and its size is reused so that only the
        // position changes.
        GetWindowRect(d, opened);
        MoveWindow(d, mainRect.left + 70, mainRect.top + 45, opened.right - opened.left,
                   opened.bottom - opened.top, true);
      })
      .Press(IDOK);
  Command(GetParam().command);
  bool big = GetParam().big;
  EXPECT_EQ(opened.left - mainRect.left, big ? 21 : 11);
  EXPECT_EQ(opened.top - mainRect.top, big ? 22 : 12);
  // The new place is remembered relative to the main window too: with that window at 100, the
  // dialog is moved to 170 and 70 is stored.
  EXPECT_EQ(big ? s.bigDlgX : s.dlgX, 70);
  EXPECT_EQ(big ? s.bigDlgY : s.dlgY, 45);
  EXPECT_EQ(big ? s.dlgX : s.bigDlgX, big ? 11 : 21) << "the other place is not touched";
}

// Interface and Device Caps share the large dialogs' place, while Memory uses the small one, so
// both pairs of settings are exercised.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, OptionsDialogShared,
    ::testing::Values(DialogCase{"Interface", cmd::kInterfaceOptions, kInterfaceOptionsDialog, "topic76.html", true},
                      DialogCase{"Memory", cmd::kMemoryOptions, kMemoryOptionsDialog, "topic66.html", false},
                      DialogCase{"DeviceCaps", cmd::kDeviceCaps, kDeviceCapsDialog, "topic68.html", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
