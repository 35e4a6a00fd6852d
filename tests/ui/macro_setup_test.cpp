// Macro Retouch Setup (dialog 66) and Ctrl+K on the headless backend: the rows shown and
// stored with their ranges, switching, rename, Defaults, Exec, a double-click, Cancel, and the
// run of the current macro on the main picture.
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "platform/dialog.h"
#include "resources/dialog_ids.h"
#include "retouch/macro_run.h"
#include "retouch/ui/macro_command.h"
#include "settings/ini_store.h"
#include "shell/main_picture.h"
#include "shell/message_loop.h"

namespace {

// Copies the whole block, header and colour table as well as pixels, so that comparing two results
// also catches a changed size or palette. The lock is held until the copy is made. The image must
// hold a picture, as the block pointer is used unchecked.
std::vector<uint8_t> BlockOf(const DIBImage& image) {
  ImageLock lock(image);
  return std::vector<uint8_t>(image.GetBlock(), image.GetBlock() + image.GetImageBytes() + kHeaderBytes + kColorTableBytes);
}

class MacroSetupTest : public MainWindowTest {
 protected:
  // A reference into the live settings: tests prepare and check the same table that the dialog
  // reads and stores.
  MacroTable& Macros() { return TheSettings().macros; }
  DialogScript& WhenSetupOpens() { return platform.WhenDialogOpens(dlg::kMacroSetup); }
  // Finds the first setup dialog recorded in the test. If there is none the test is marked as
  // failed, but a reference must still be returned; at(0) then throws when no dialog opened at
  // all, so that nothing goes on with a missing record.
  const OpenedDialog& SetupDialog() {
    for (const OpenedDialog& d : platform.openedDialogs)
      if (d.templateId == dlg::kMacroSetup) return d;
    ADD_FAILURE() << "dialog 66 did not open";
    return platform.openedDialogs.at(0);
  }
  void Picture() { MakePatternPicture(MainPicture(), 30, 20); }
  // The main picture after macro `index` of the presets, computed on a copy.
  std::vector<uint8_t> AfterPreset(int index) {
    // Works on a duplicate, so the main picture and its Undo stay untouched. Call it before the
    // command under test: afterwards the duplicate would start from the result and the macro would
    // be applied twice. The steps come from the presets, not from edited settings, but the filters
    // are the current ones.
    DIBImage copy;
    copy.Attach(MainPicture().Duplicate());
    RunMacroRetouch(copy, DefaultMacroTable().macros[size_t(index)], TheSettings().filters);
    return BlockOf(copy);
  }
};

TEST_F(MacroSetupTest, ShowsTheCurrentMacroRowByRow) {
  // Macro 4 shows both kinds of row at once: its first step uses a single edit and its second step
  // uses all three.
  Macros().kSCurrent = 4;
  WhenSetupOpens().Press(IDCANCEL);
  Command(cmd::kMacroRetouch);
  const OpenedDialog& d = SetupDialog();
  EXPECT_EQ(d.caption, "Macro Retouch Setup");
  const ControlSnapshot& list = d.controls.at(kMacroList);
  ASSERT_EQ(list.items.size(), size_t(kMacroCount));
  EXPECT_EQ(list.items[0], "very dark+low contrast");
  EXPECT_EQ(list.items[16], "Not defined");
  EXPECT_EQ(list.selection, 4);
  const ControlSnapshot& first = d.controls.at(kMacroOperationList);
  EXPECT_EQ(first.items, (std::vector<std::string>{"No operation", "Gamma correction", "Color balance",
                                                   "Contrast enhance", "HSV enhance", "YCbCr enhance",
                                                   "Exp enhance", "Log enhance", "SineH enhance",
                                                   "Image filter"}));
  // The selection is an index into the names above, so 7 is "Log enhance", and the 1 expected for
  // the next row is "Gamma correction".
  EXPECT_EQ(first.selection, 7);
  EXPECT_EQ(d.controls.at(kMacroParamEdit).text, "30");
  EXPECT_TRUE(d.controls.at(kMacroParamEdit).enabled);
  for (int k : {1, 2}) {
    EXPECT_EQ(d.controls.at(kMacroParamEdit + k).text, " ---");
    EXPECT_FALSE(d.controls.at(kMacroParamEdit + k).enabled);
  }
  EXPECT_EQ(d.controls.at(kMacroOperationList + 1).selection, 1);
  std::vector<std::string> gamma;
  // Edits are numbered three to a row: edit k of row r is kMacroParamEdit + 3 * r + k. Row 1
  // therefore starts at +3, and row 7, checked further down, at +21.
  for (int k = 0; k < 3; ++k) {
    gamma.push_back(d.controls.at(kMacroParamEdit + 3 + k).text);
    EXPECT_TRUE(d.controls.at(kMacroParamEdit + 3 + k).enabled);
  }
  EXPECT_EQ(gamma, (std::vector<std::string>{"16", "0", "8"}));
  EXPECT_EQ(d.controls.at(kMacroOperationList + 7).selection, 0);
  EXPECT_EQ(d.controls.at(kMacroParamEdit + 21).text, " ---");
  EXPECT_FALSE(d.controls.at(kMacroExecButton).enabled) << "no picture";
}

// One scripted visit to row 2. `stored` is what the table holds after OK, `shown` what the edits
// held just before it. They can differ, since typing alone corrects nothing: a typed 400 stays
// visible while 0 is stored.
struct RowCase {
  std::string name;
  int firstOperation;                 // chosen in row 2, then the three edits typed
  std::vector<std::string> typed;
  int secondOperation;                // chosen afterwards, -1 for none
  MacroStep stored;
  std::vector<std::string> shown;     // the row's edits after the last choice
};

// GoogleTest finds this by the type of its argument and prints the case's name on a failure
// instead of the raw bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }

class MacroRowTest : public MacroSetupTest, public testing::WithParamInterface<RowCase> {};

TEST_P(MacroRowTest, StoresWhatTheOperationAccepts) {
  const RowCase& c = GetParam();
  const int row = 2, list = kMacroOperationList + row, edit = kMacroParamEdit + 3 * row;
  std::vector<std::string> shown;
  DialogScript& script = WhenSetupOpens().Choose(list, c.firstOperation);
  // A case may type fewer than three values, as the filter cases do; the edits left out keep what
  // the choice of the operation put there.
  for (size_t k = 0; k < c.typed.size(); ++k) script.Type(edit + int(k), c.typed[k]);
  if (c.secondOperation >= 0) script.Choose(list, c.secondOperation);
  // Reads the edits while the dialog is still open, hence before OK is pressed. The lambda holds
  // references to locals, which is fine because Command sends its message and returns only after
  // the dialog has ended.
  script.Do([&](HWND dialog) {
    for (int k = 0; k < 3; ++k) shown.push_back(GetDlgItemText(dialog, edit + k));
  });
  script.Press(IDOK);
  Command(cmd::kMacroRetouch);
  EXPECT_EQ(Macros().macros[0].steps[row], c.stored);
  EXPECT_EQ(shown, c.shown);
}

using Op = RetouchOp;

// Cases with a second choice show that the old row is checked against the ranges of the new
// operation and then redrawn: going from Gamma to Contrast, 50 stays and 100 turns into 0 in the
// edit too. The ends of the ranges appear as pairs: Gamma takes -99 but not -100, a filter index
// 19 but not 20. An operation with more edits than the last one shows the added ones as 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, MacroRowTest,
    testing::Values(
        RowCase{"GammaInRange", 1, {"-99", "300", "16"}, -1, {Op::GammaCorrection, {-99, 300, 16}}, {"-99", "300", "16"}},
        RowCase{"GammaOutOfRangeBecomesZero", 1, {"400", "5", "-100"}, -1, {Op::GammaCorrection, {0, 5, 0}},
                {"400", "5", "-100"}},
        RowCase{"TextThatIsNoNumberReadsAsZero", 2, {"x12", "", "-7"}, -1, {Op::ColorBalance, {0, 0, -7}},
                {"x12", "", "-7"}},
        RowCase{"ContrastKeepsAFirstValueInItsRange", 1, {"50", "7", "9"}, 3, {Op::ContrastEnhance, {50, 0, 0}},
                {"50", " ---", " ---"}},
        RowCase{"ContrastRefusesAGammaValue", 1, {"100", "7", "9"}, 3, {Op::ContrastEnhance, {0, 0, 0}},
                {"0", " ---", " ---"}},
        RowCase{"HsvHueTakesMinus300ButSaturationDoesNot", 4, {"-300", "-300", "20"}, -1,
                {Op::HsvEnhance, {-300, 0, 20}}, {"-300", "-300", "20"}},
        RowCase{"FilterIndexInRange", 9, {"19"}, -1, {Op::ImageFilter, {19, 0, 0}}, {"19", " ---", " ---"}},
        RowCase{"FilterIndexPastTheTable", 9, {"20"}, -1, {Op::ImageFilter, {0, 0, 0}}, {"20", " ---", " ---"}},
        RowCase{"NoOperationDropsTheParameters", 1, {"10", "20", "30"}, 0, {Op::NoOperation, {0, 0, 0}},
                {" ---", " ---", " ---"}},
        RowCase{"UnusedEditsComeUpAsZero", 8, {"50"}, 5, {Op::YccEnhance, {50, 0, 0}}, {"50", "0", "0"}}),
    [](const testing::TestParamInfo<RowCase>& info) { return info.param.name; });

TEST_F(MacroSetupTest, SwitchingStoresTheRowsAndCancelDropsOnlyTheMacroOnView) {
  // Leaving macro 5 for macro 6 stores macro 5 at that moment, so the later Cancel can drop only
  // the edits of macro 6.
  WhenSetupOpens()
      .Choose(kMacroList, 5)
      .Choose(kMacroOperationList, 7)
      .Type(kMacroParamEdit, "50")
      .Choose(kMacroList, 6)
      .Choose(kMacroOperationList, 6)
      .Type(kMacroParamEdit, "3")
      .Press(IDCANCEL);
  Command(cmd::kMacroRetouch);
  EXPECT_EQ(Macros().macros[5].steps[0], (MacroStep{Op::LogEnhance, {50, 0, 0}}));
  // Preset 6 is blank, so equality with a newly built macro proves that neither the chosen
  // operation nor the 3 got into the table.
  EXPECT_EQ(Macros().macros[6], MacroRetouch{});
  EXPECT_EQ(Macros().kSCurrent, 0);
}

TEST_F(MacroSetupTest, OkMakesTheMacroOnViewCurrent) {
  WhenSetupOpens().Choose(kMacroList, 3).Press(IDOK);
  Command(cmd::kMacroRetouch);
  EXPECT_EQ(Macros().kSCurrent, 3);
  // Macro 9 is on view when the dialog is closed without OK, so the 3 from the first visit must
  // survive.
  WhenSetupOpens().Choose(kMacroList, 9).Close();
  Command(cmd::kMacroRetouch);
  EXPECT_EQ(Macros().kSCurrent, 3);
}

TEST_F(MacroSetupTest, RenameReplacesTheNameAndKeepsItAfterCancel) {
  std::vector<std::string> listed;
  // The Rename button opens a second dialog inside the first, with a script of its own that must
  // be set before Command runs. The Do step comes after that dialog has ended, and checks that the
  // list shows the new name and still has row 2 selected.
  WhenSetupOpens().Choose(kMacroList, 2).Press(kMacroRenameButton).Do([&](HWND dialog) {
    std::string text;
    // On this backend LB_GETTEXT fills a std::string passed by address, not a character buffer.
    SendDlgItemMessage(dialog, kMacroList, LB_GETTEXT, 2, LPARAM(&text));
    listed.push_back(text);
    listed.push_back(std::to_string(SendDlgItemMessage(dialog, kMacroList, LB_GETCURSEL, 0, 0)));
  }).Press(IDCANCEL);
  // An empty name is refused: the dialog stays until a name is given.
  platform.WhenDialogOpens(dlg::kRenameFilter).Type(kRenameNewName, "").Press(IDOK).Type(kRenameNewName, "evening light").Press(IDOK);
  Command(cmd::kMacroRetouch);
  EXPECT_EQ(Macros().macros[2].name, "evening light");
  EXPECT_EQ(listed, (std::vector<std::string>{"evening light", "2"}));
  const OpenedDialog* rename = nullptr;
  for (const OpenedDialog& d : platform.openedDialogs)
    if (d.templateId == dlg::kRenameFilter) rename = &d;
  ASSERT_NE(rename, nullptr);
  EXPECT_EQ(rename->caption, "Rename macro retouch");
  EXPECT_EQ(rename->controls.at(kRenameOldName).text, "dark+low contrast");
}

TEST_F(MacroSetupTest, RenameCancelledKeepsTheName) {
  // The setup dialog itself ends with OK, so only the Cancel in the rename dialog can be what
  // keeps the old name.
  WhenSetupOpens().Press(kMacroRenameButton).Press(IDOK);
  platform.WhenDialogOpens(dlg::kRenameFilter).Type(kRenameNewName, "other").Press(IDCANCEL);
  Command(cmd::kMacroRetouch);
  EXPECT_EQ(Macros().macros[0].name, "very dark+low contrast");
}

TEST_F(MacroSetupTest, DefaultsBringThePresetsBackAndKeepTheCurrentMacro) {
  // Spoils a name, a step and the current index. Defaults must undo the first two and leave the
  // third, and the Cancel that follows must not bring the spoiled values back.
  Macros().kSCurrent = 2;
  Macros().macros[4].name = "mine";
  Macros().macros[10].steps[3] = {Op::ExpEnhance, {2, 0, 0}};
  int shownAfter = -1;
  // Macro 7 is put on view first, so finding 2 selected afterwards shows that Defaults turns the
  // view back to the current macro.
  WhenSetupOpens()
      .Choose(kMacroList, 7)
      .Press(kMacroDefaultsButton)
      .Do([&](HWND dialog) { shownAfter = int(SendDlgItemMessage(dialog, kMacroList, LB_GETCURSEL, 0, 0)); })
      .Press(IDCANCEL);
  Command(cmd::kMacroRetouch);
  MacroTable expected = DefaultMacroTable();
  expected.kSCurrent = 2;
  EXPECT_EQ(Macros(), expected);
  EXPECT_EQ(shownAfter, 2);
}

TEST_F(MacroSetupTest, ExecRunsTheMacroOnViewAndMakesItCurrent) {
  Picture();
  // Both blocks are taken before the command changes the picture: one is compared with the result,
  // the other with the picture after Undo.
  std::vector<uint8_t> expected = AfterPreset(4), before = BlockOf(MainPicture());
  WhenSetupOpens().Choose(kMacroList, 4).Press(kMacroExecButton);
  Command(cmd::kMacroRetouch);
  EXPECT_TRUE(SetupDialog().controls.at(kMacroExecButton).enabled);
  EXPECT_EQ(Macros().kSCurrent, 4);
  EXPECT_EQ(BlockOf(MainPicture()), expected);
  EXPECT_EQ(TheShellState().imageChanged, 1);
  ASSERT_TRUE(MainPicture().Undo());
  EXPECT_EQ(BlockOf(MainPicture()), before);
}

TEST_F(MacroSetupTest, DoubleClickRunsWithAPictureAndOnlyShowsWithout) {
  // Posts the list's notification instead of sending it, so it is handled after the Do step has
  // returned and not inside it.
  auto doubleClick = [](HWND dialog) { PostMessage(dialog, WM_COMMAND, MAKEWPARAM(kMacroList, LBN_DBLCLK), 0); };
  // Stays at -1 if the dialog does not live long enough for the second Do step. Operation 7 in the
  // first row identifies macro 3.
  int selectionAfter = -1;
  WhenSetupOpens()
      .Choose(kMacroList, 3)
      .Do(doubleClick)
      .Do([&](HWND dialog) { selectionAfter = int(SendDlgItemMessage(dialog, kMacroOperationList, CB_GETCURSEL, 0, 0)); })
      .Press(IDCANCEL);
  Command(cmd::kMacroRetouch);
  EXPECT_EQ(selectionAfter, 7) << "macro 3 on view, the dialog still open";
  EXPECT_EQ(Macros().kSCurrent, 0);

  Picture();
  std::vector<uint8_t> expected = AfterPreset(1);
  WhenSetupOpens().Choose(kMacroList, 1).Do(doubleClick);
  Command(cmd::kMacroRetouch);
  EXPECT_EQ(Macros().kSCurrent, 1);
  EXPECT_EQ(BlockOf(MainPicture()), expected);
}

TEST_F(MacroSetupTest, CtrlKRunsTheCurrentMacro) {
  Command(cmd::kRunMacro);  // no picture: nothing happens
  EXPECT_EQ(TheShellState().imageChanged, 0);
  EXPECT_TRUE(platform.openedDialogs.empty());
  Picture();
  Macros().kSCurrent = 3;
  std::vector<uint8_t> expected = AfterPreset(3);
  Command(cmd::kRunMacro);
  EXPECT_EQ(BlockOf(MainPicture()), expected);
  EXPECT_EQ(TheShellState().imageChanged, 1);
  // The run takes the UI lock for itself; a count back at 0 shows that it was released.
  EXPECT_EQ(TheShellState().uiLockCount, 0);
}

TEST_F(MacroSetupTest, HeldLockRefusesTheCommandsAndARunGivesBackOnlyItsOwn) {
  Picture();
  std::vector<uint8_t> before = BlockOf(MainPicture());
  // While the lock is held, both commands are refused when they arrive as messages.
  // RunMacroCommand, called directly further down, runs all the same and must lower the count only
  // by the one it added, from 2 back to 1.
  LockUi();
  Command(cmd::kRunMacro);
  Command(cmd::kMacroRetouch);
  EXPECT_EQ(BlockOf(MainPicture()), before);
  EXPECT_TRUE(platform.openedDialogs.empty());
  RunMacroCommand();
  EXPECT_NE(BlockOf(MainPicture()), before);
  EXPECT_EQ(TheShellState().uiLockCount, 1) << "the job's lock stays";
  UnlockUi();
}

TEST_F(MacroSetupTest, TheTableReachesTheSettingsFile) {
  WhenSetupOpens().Choose(kMacroList, 8).Choose(kMacroOperationList + 1, 9).Type(kMacroParamEdit + 3, "3").Press(IDOK);
  Command(cmd::kMacroRetouch);
  ASSERT_TRUE(SaveExitSettings());
  // Loads the file into a fresh Settings object, so the table in memory cannot make the checks
  // pass. SetUp points OMBRIX_INI at this same path in the scratch folder.
  IniStore store;
  ASSERT_TRUE(store.Load(Path("ombrix.ini")));
  Settings read;
  ASSERT_TRUE(ReadSettings(store, read));
  EXPECT_EQ(read.macros.macros[8].steps[1], (MacroStep{Op::ImageFilter, {3, 0, 0}}));
  EXPECT_EQ(read.macros.kSCurrent, 8);
}

}  // namespace
