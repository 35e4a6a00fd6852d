// The main window through its messages on the headless backend: the command table, menu
// states, caption, fitting and scrolling, Undo, the command line, the exit questions.
#include <string>
#include <vector>

#include "batch/file_state.h"
#include "batch/ui/file_command.h"
#include "colour/colour_pictures.h"
#include "colour/ui/colour_depth_dialog.h"
#include "main_window_fixture.h"
#include "platform/backend.h"
#include "resources/commands.h"
#include "resources/dialog_ids.h"
#include "shell/fit_window.h"
#include "shell/long_operations.h"
#include "shell/main_commands.h"
#include "shell/message_loop.h"
#include "shell/shell_host.h"
#include "shell/view_scroller.h"
#include "support/scratch_files.h"

namespace {

TEST_F(MainWindowTest, OpenedFileNamesTheCaptionAndFitsTheWindow) {
  // The size is large enough for the window to take it over exactly; a very small picture would
  // get a larger client area.
  std::string path = WritePicture("Cat.bmp", 164, 148);
  ASSERT_TRUE(OpenFileByName(path));
  EXPECT_EQ(GetWindowText(main), "Cat.bmp (164x148x16.7 million) - Ombrix 1.6");
  RECT client;
  GetClientRect(main, client);
  EXPECT_EQ(client, (RECT{0, 0, 164, 148})) << "the client area is the picture, no bars";
  EXPECT_EQ(GetMenu(main), TheShellState().mainMenu);
  EXPECT_EQ(TheFileState().reopenName, path);
  EXPECT_EQ(TheFileState().lastFolder, folder.string());
}

TEST_F(MainWindowTest, ColorDepthShowsTheNewColourCountInTheCaptionAtOnce) {
  ASSERT_TRUE(OpenFileByName(WritePicture("Cat.bmp", 64, 48)));
  platform.WhenDialogOpens(kColourDepthDialog).Press(kPaletteButton).Press(kBlackWhiteButton).Press(IDOK);
  Command(cmd::kColorDepth);
  EXPECT_EQ(GetWindowText(main), "Cat.bmp (64x48x2) - Ombrix 1.6") << "before any paint";
}

TEST_F(MainWindowTest, RelativeNameWithAFolderStillLoadsAfterChangingIntoIt) {
  WritePicture("cat.bmp", 16, 8);
  ASSERT_EQ(::chdir(folder.parent_path().c_str()), 0);
  // The name is valid only from the parent folder. Loading changes into the picture's own folder,
  // where the same relative name would lead nowhere, so it has to be made full before that change.
  std::string relative = folder.filename().string() + "/cat.bmp";
  EXPECT_TRUE(OpenFileByName(relative));
  EXPECT_EQ(TheViewerState().currentPath, Path("cat.bmp")) << "kept as the full name";
}

TEST_F(MainWindowTest, FailedLoadIsUntitled) {
  // The caption falls back to the bare program title, and "UNTITLED" takes the place of the path
  // instead of the name that failed.
  EXPECT_FALSE(OpenFileByName(Path("missing.bmp")));
  EXPECT_EQ(TheViewerState().currentPath, "UNTITLED");
  EXPECT_EQ(GetWindowText(main), "Ombrix 1.6");
}

// Commands and what each visibly does; numbers without a feature change nothing.
struct CommandCase {
  const char* name;
  int command;
  // Receives the fixture, because the lambdas in the case table capture nothing and have no other
  // way to reach the window and the list of opened dialogs. That is also why those members must be
  // public.
  std::function<bool(MainWindowTest&)> happened;
};

class CommandTableTest : public MainWindowTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(CommandTableTest, DispatchesToItsHandler) {
  WritePicture("p.bmp", 50, 40);
  ASSERT_TRUE(OpenFileByName(Path("p.bmp")));
  // Id 0 lets the script answer whichever dialog the command opens. Pressing IDOK closes About and
  // is the first button, Yes, in the question about cancelling.
  platform.WhenDialogOpens(0).Press(IDOK);
  SendMessage(main, WM_COMMAND, WPARAM(GetParam().command));
  EXPECT_TRUE(GetParam().happened(*this));
}

// Looks at the traces the other cases would leave: the caption, an opened dialog, the help flag
// and the window itself. The caption test holds only for the 50x40 picture loaded by
// DispatchesToItsHandler.
bool Unchanged(MainWindowTest& t) {
  return GetWindowText(t.main) == "p.bmp (50x40x16.7 million) - Ombrix 1.6" && t.platform.openedDialogs.empty() &&
         TheShellState().helpUsed == 0 && IsWindow(t.main);
}

// The window has a 4 pixel frame on each side. Placed top left it stands at -4, -4, so the frame
// lies off the screen and the client area starts at its left edge. Centred, the left edge is half
// of what remains of the 1024 pixel wide screen.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandTableTest,
    ::testing::Values(
        CommandCase{"CtrlXIsIgnored", cmd::kCtrlX, Unchanged},
        CommandCase{"UnknownNumberIsIgnored", 4321, Unchanged},
        CommandCase{"FlipWithoutGeometryIsIgnored", cmd::kFlipHorizontal, Unchanged},
        CommandCase{"PlacementTopLeft", cmd::kPlaceTopLeft,
                    [](MainWindowTest& t) {
                      RECT r;
                      GetWindowRect(t.main, r);
                      return TheSettings().posMode == cmd::kPlaceTopLeft && r.left == -4 && r.top == -4;
                    }},
        CommandCase{"PlacementCentred", cmd::kPlaceCentred,
                    [](MainWindowTest& t) {
                      RECT r;
                      GetWindowRect(t.main, r);
                      return TheSettings().posMode == cmd::kPlaceCentred &&
                             r.left == (1024 - (r.right - r.left)) / 2;
                    }},
        CommandCase{"HelpContents", cmd::kHelpContents,
                    [](MainWindowTest&) { return TheShellState().helpUsed == 1; }},
        CommandCase{"F1Help", cmd::kHelp, [](MainWindowTest&) { return TheShellState().helpUsed == 1; }},
        CommandCase{"About", cmd::kAbout,
                    [](MainWindowTest& t) {
                      return t.platform.openedDialogs.size() == 1 && t.platform.openedDialogs[0].templateId == dlg::kAbout;
                    }},
        CommandCase{"ReopenLoadsTheFileAgain", cmd::kReopen,
                    [](MainWindowTest& t) { return GetWindowText(t.main).rfind("p.bmp (50x40", 0) == 0; }},
        CommandCase{"CancelAsksFirst", cmd::kCancelOperation,
                    [](MainWindowTest& t) {
                      return t.BoxText(0) == "Are you sure you want to Cancel the operation?" &&
                             TheShellState().cancelRequested == 1;
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// Default! puts the settings back in memory, keeps what only the full reset sets, and leaves
// the settings file as it was ("Sa&ve all!" is a command of its own).
TEST_F(MainWindowTest, DefaultResetsTheSettingsWithoutSavingThem) {
  Command(cmd::kSaveAll);
  std::vector<uint8_t> saved = test_support::ReadBytes(Path("ombrix.ini"));
  // Without this check two missing files would both read as empty and the comparison at the end
  // would prove nothing.
  ASSERT_FALSE(saved.empty());
  Settings& s = TheSettings();
  // Each value is set away from what is expected after the reset, so a reset that does nothing
  // cannot pass.
  s.posMode = cmd::kPlaceCentred;
  s.jpegQuality = 40;
  s.dlgX = 33;
  Command(cmd::kDefault);
  EXPECT_EQ(s.posMode, cmd::kPlaceSame);
  EXPECT_EQ(s.jpegQuality, 75);
  EXPECT_EQ(s.dlgX, 33) << "the dialog offset belongs to the full reset";
  EXPECT_EQ(test_support::ReadBytes(Path("ombrix.ini")), saved) << "nothing is saved";
}

TEST_F(MainWindowTest, PictureSizeQueryAnswersWidthAndHeight) {
  EXPECT_EQ(SendMessage(main, WM_USER, cmd::kPictureSize), 0) << "no picture";
  WritePicture("p.bmp", 50, 40);
  ASSERT_TRUE(OpenFileByName(Path("p.bmp")));
  // Width in the low word and height in the high word: 40 * 65536 + 50 = 2621490.
  EXPECT_EQ(SendMessage(main, WM_USER, cmd::kPictureSize), LRESULT(MAKELONG(50, 40)));
}

struct MenuCase {
  const char* name;
  bool picture;
  // Command number to whether its item should be enabled. Items not listed are not checked.
  std::map<int, bool> enabled;
};

class MenuRefreshTest : public MainWindowTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuRefreshTest, MainLoopRefreshGraysTheMainMenu) {
  if (GetParam().picture) {
    WritePicture("p.bmp", 20, 10);
    ASSERT_TRUE(OpenFileByName(Path("p.bmp")));
  }
  // The empty message gives the loop one round in which it refreshes the menu. The quit posted
  // behind it lets RunMessageLoop return; without it the test would wait for messages that do not
  // come.
  PostMessage(main, WM_NULL);
  PostQuitMessage(0);
  RunMessageLoop();
  for (auto [command, on] : GetParam().enabled) {
    EXPECT_EQ((GetMenuState(TheShellState().mainMenu, command) & MF_GRAYED) == 0, on) << command;
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, MenuRefreshTest,
    ::testing::Values(MenuCase{"Empty", false,
                               {{cmd::kSave, false}, {cmd::kSaveAs, false}, {cmd::kDeleteFile, false},
                                {cmd::kReopen, false}, {cmd::kUndo, false}, {cmd::kOpen, true}, {cmd::kExit, true}}},
                      MenuCase{"Picture", true,
                               {{cmd::kSave, true}, {cmd::kSaveAs, true}, {cmd::kDeleteFile, true},
                                {cmd::kReopen, true}, {cmd::kPaletteEntry, false}, {cmd::kUndo, false},
                                {cmd::kCrop, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, LargePictureGetsBothBarsAndPagesByAQuarter) {
  WritePicture("big.bmp", 3000, 2000);
  ASSERT_TRUE(OpenFileByName(Path("big.bmp")));
  SIZE size = WindowSize();
  // The client area with its bar fills the 1024 pixels of the screen, and the two 4 pixel frames
  // come on top.
  EXPECT_EQ(size.cx, 1024 + 8);
  EXPECT_TRUE(HasHorizontalRange());
  EXPECT_TRUE(HasVerticalRange());
  RECT client;
  GetClientRect(main, client);
  Command(cmd::kScrollPageDown);  // PageDown
  int x = -1, y = -1;
  GetScrollPosition(x, y);
  EXPECT_EQ(x, 0);
  // A page is a quarter of the visible height, not of the picture, so the expected value is taken
  // from the client area after the bars have taken their room.
  EXPECT_EQ(y, client.bottom / 4);
  Command(cmd::kScrollLineRight);  // Right
  GetScrollPosition(x, y);
  EXPECT_EQ(x, 1);
}

struct WheelCase {
  const char* name;
  UINT message;
  // Sent in this order, 120 units to a notch; negative turns the vertical wheel towards the user
  // and the horizontal one to the left.
  std::vector<int> deltas;
  WPARAM keys;
  POINT view;  // the scroll position afterwards, from (100, 100)
};

class WheelTest : public MainWindowTest, public ::testing::WithParamInterface<WheelCase> {};

TEST_P(WheelTest, ScrollsByTheArrowStepPerNotch) {
  WritePicture("big.bmp", 3000, 2000);
  ASSERT_TRUE(OpenFileByName(Path("big.bmp")));
  // Starts away from the edges, so that a step up or to the left is not stopped at 0.
  SetScrollPosition(100, 100);
  // Wheel messages are only queued here; the loop below has to deliver them before the position is
  // read.
  for (int delta : GetParam().deltas) PostWheelMessage(main, GetParam().message, delta, GetParam().keys);
  MSG msg;
  while (PeekMessage(msg, PM_REMOVE)) DispatchMessage(msg);
  POINT view;
  GetScrollPosition(view.x, view.y);
  EXPECT_EQ(view, GetParam().view);
}

// One notch moves one pixel. The last case posts three halves, 180 units: the first 120 make a
// step from 100 to 101 and the remaining 60 are not enough for another, so an implementation that
// rounded each message alone would give a different result.
INSTANTIATE_TEST_SUITE_P(
    Turns, WheelTest,
    ::testing::Values(WheelCase{"DownOneNotch", WM_MOUSEWHEEL, {-120}, 0, {100, 101}},
                      WheelCase{"UpThreeNotches", WM_MOUSEWHEEL, {360}, 0, {100, 97}},
                      WheelCase{"ShiftTurnsItSideways", WM_MOUSEWHEEL, {-240}, MK_SHIFT, {102, 100}},
                      WheelCase{"HorizontalWheelLeft", WM_MOUSEHWHEEL, {-120}, 0, {99, 100}},
                      WheelCase{"HalfNotchesAddUp", WM_MOUSEWHEEL, {-60, -60, -60}, 0, {100, 101}}),
    [](const auto& info) { return std::string(info.param.name); });

std::vector<std::string> MenuTitles() {
  std::vector<std::string> titles;
  // The titles are read by position, since a popup in the bar has no command number to look it up
  // by. The main menu is read directly, whichever menu the window shows at the moment.
  for (UINT position = 0; position < 5; ++position) {
    titles.push_back(GetMenuString(TheShellState().mainMenu, position, MF_BYPOSITION));
  }
  return titles;
}

TEST_F(MainWindowTest, NarrowWindowShowsOneLetterTitlesAndKeepsTheirWidth) {
  const std::vector<std::string> full = {"&File", "&Edit", "&Retouch", "&Options", "&Help"};
  EXPECT_EQ(MenuTitles(), full) << "the empty window is wide enough";
  WritePicture("dot.bmp", 1, 1);
  ASSERT_TRUE(OpenFileByName(Path("dot.bmp")));
  EXPECT_EQ(MenuTitles(), (std::vector<std::string>{"&F", "&E", "&R", "&O", "&H"}));
  // The expected width is measured on a freshly loaded menu with the short titles, plus 8 for the
  // two frames, so the test does not depend on the width of the font.
  EXPECT_EQ(WindowSize().cx, GetMenuBarWidth(LoadMenu(menu::kShortTitles)) + 8) << "as wide as the one-letter titles";
  RECT client;
  GetClientRect(main, client);
  // A picture one pixel high still gets a client area of two menu lines. The corner pixel read
  // next lies outside the picture and must show the background.
  EXPECT_EQ(client.bottom, 2 * GetSystemMetrics(SM_CYMENU));
  EXPECT_EQ(platform.PixelAt(main, client.right - 1, client.bottom - 1), RGB(192, 192, 192)) << "grey around";
  // A wider picture brings the full titles back, so the short ones must not have replaced them for
  // good.
  WritePicture("wide.bmp", 400, 10);
  ASSERT_TRUE(OpenFileByName(Path("wide.bmp")));
  EXPECT_EQ(MenuTitles(), full);
}

TEST_F(MainWindowTest, HiddenBarsStillScrollByKeys) {
  TheSettings().showSBars = 0;
  ShowBars(false);
  WritePicture("big.bmp", 3000, 2000);
  ASSERT_TRUE(OpenFileByName(Path("big.bmp")));
  RECT client;
  GetClientRect(main, client);
  EXPECT_EQ(client.right, 1024) << "no bar takes room";
  Command(cmd::kScrollPageRight);  // End: a page to the right
  int x = -1, y = -1;
  GetScrollPosition(x, y);
  // With the bars hidden a page is a quarter of the full 1024 pixels, that is 256. The scroll
  // range has to exist even though no bar shows it.
  EXPECT_EQ(x, 1024 / 4);
}

TEST_F(MainWindowTest, ScrollingPaintsOnlyTheUncoveredStrip) {
  WritePicture("big.bmp", 3000, 2000);
  ASSERT_TRUE(OpenFileByName(Path("big.bmp")));
  // Paints the whole picture first. Scrolling moves pixels already on the screen, so without this
  // there would be nothing valid to move.
  UpdateWindow(main);
  Command(cmd::kScrollLineDown);  // Down by one row
  RECT client;
  GetClientRect(main, client);
  // Every row shows the picture scrolled by one: the moved pixels and the fresh bottom strip.
  for (int y : {0, client.bottom / 2, client.bottom - 1}) {
    // After one step down, window row y shows picture row y + 1. The top and middle rows were
    // moved, and the last one is the strip that had to be painted anew.
    EXPECT_EQ(platform.PixelAt(main, 5, y), PatternAt(5, y + 1)) << "row " << y;
  }
}

TEST_F(MainWindowTest, UndoOfAnotherSizeRefitsAndOfTheSameSizeOnlyRepaints) {
  WritePicture("p.bmp", 200, 100);
  ASSERT_TRUE(OpenFileByName(Path("p.bmp")));
  ASSERT_TRUE(MainPicture().Resize(100, 50));
  // Resize was called on the picture and not through a command, so the window is fitted by hand.
  // The frames add 8 to the width: 108 here, and 208 after Undo has fitted it again.
  FitWindowToPicture();
  EXPECT_EQ(WindowSize().cx, 108);
  Command(cmd::kUndo);
  EXPECT_EQ(MainPicture().Width(), 200);
  EXPECT_EQ(WindowSize().cx, 208) << "the window follows the restored size";
}

TEST_F(MainWindowTest, SecondCommandLineRequestDoesNothing) {
  std::string path = WritePicture("p q.bmp", 20, 10);
  TheShellState().commandLineFiles = {path};
  SendMessage(main, WM_USER, cmd::kOpenCommandLine);
  EXPECT_TRUE(MainPicture().HasPicture());
  EXPECT_TRUE(TheShellState().commandLineFiles.empty());
  // Removes both traces of the first request. If the file name were still remembered, the second
  // request would bring back the picture or the name, and the checks would show it.
  MainPicture().Clear();
  TheFileState().reopenName.clear();
  SendMessage(main, WM_USER, cmd::kOpenCommandLine);
  EXPECT_FALSE(MainPicture().HasPicture());
  EXPECT_TRUE(TheFileState().reopenName.empty());
}

// Command-line names as the program receives them, one per argument: which file ends up open.
// Several names run as a slideshow (here one without pauses, in the window), which ends on
// the last of them.
struct CommandLineCase {
  const char* label;
  std::vector<std::string> names;  // files written into the scratch folder, in argument order
  std::string opened;              // the one of them that is open afterwards
};

class CommandLineTest : public MainWindowTest, public ::testing::WithParamInterface<CommandLineCase> {};

TEST_P(CommandLineTest, OpensEachNameWhole) {
  for (const std::string& name : GetParam().names) {
    // A case name may contain folders, as in "x/a.bmp"; they must exist before the picture can be
    // written. For a plain name this is the scratch folder itself and nothing happens.
    std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
    WritePicture(name, 20, 10);
  }
  // Names as typed in the folder the program starts in; each load changes the folder.
  ASSERT_EQ(chdir(folder.c_str()), 0);
  TheSettings().sSFullScreen = 0;
  // With no delay the slideshow goes from one picture to the next without waiting, and outside
  // full screen it stays in the main window, whose picture is checked below.
  TheSettings().sSNSecondsDelay = 0;
  TheShellState().commandLineFiles = GetParam().names;
  SendMessage(main, WM_USER, cmd::kOpenCommandLine);
  Drain();
  ASSERT_TRUE(MainPicture().HasPicture());
  EXPECT_EQ(TheViewerState().currentPath, Path(GetParam().opened));
  // The streamed text is evaluated only when the check fails, so BoxText(0) is not asked for a box
  // in the normal case, where there is none.
  EXPECT_TRUE(platform.openedDialogs.empty()) << BoxText(0);
}

// In the last case "y/b.bmp" is meant from the starting folder, but loading "x/a.bmp" has already
// changed into x. It opens only if the names were made full before the first load.
INSTANTIATE_TEST_SUITE_P(
    Names, CommandLineTest,
    ::testing::Values(
        CommandLineCase{"OneName", {"a.bmp"}, "a.bmp"},
        // Split at its spaces this would name "beach" and "day.bmp", neither of them a file.
        CommandLineCase{"OneNameWithSpaces", {"beach day.bmp"}, "beach day.bmp"},
        CommandLineCase{"FolderAndNameWithSpaces", {"summer 2024/ beach  day .bmp"},
                        "summer 2024/ beach  day .bmp"},
        CommandLineCase{"TwoNamesShowBoth", {"a.bmp", "b.bmp"}, "b.bmp"},
        CommandLineCase{"TwoNamesWithSpacesShowBoth", {"first one.bmp", "second one.bmp"},
                        "second one.bmp"},
        CommandLineCase{"NamesInOtherFoldersStayFull", {"x/a.bmp", "y/b.bmp"}, "y/b.bmp"}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.label); });

// The reader reports progress row by row while it quantizes a true-colour file as it reads.
TEST_F(MainWindowTest, CancelledBmpLoadLeavesTheWindowEmptyAndTheMainMenuBack) {
  std::string path = WritePicture("big.bmp", 600, 400);
  TheSettings().needQuantizeRead = 1;
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kYes);
  // The click on the progress menu is waiting when the reader first pumps.
  PostMessage(main, WM_COMMAND, cmd::kCancelOperation);
  // The load reports failure after a confirmed cancel just as it does for a missing file, and
  // leaves the same caption and "UNTITLED" behind.
  EXPECT_FALSE(OpenFileByName(path));
  EXPECT_EQ(BoxText(0), "Are you sure you want to Cancel the operation?");
  EXPECT_FALSE(MainPicture().HasPicture());
  EXPECT_EQ(GetMenu(main), TheShellState().mainMenu);
  EXPECT_EQ(GetWindowText(main), "Ombrix 1.6");
  EXPECT_EQ(TheViewerState().currentPath, "UNTITLED");
}

TEST_F(MainWindowTest, AnsweringNoToTheCancelLoadsEveryRow) {
  std::string path = WritePicture("big.bmp", 600, 400);
  TheSettings().needQuantizeRead = 1;
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kNo);
  PostMessage(main, WM_COMMAND, cmd::kCancelOperation);
  // The same click as in the cancelled load, answered No: reading has to go on from where the
  // question interrupted it and deliver the full size.
  EXPECT_TRUE(OpenFileByName(path));
  EXPECT_EQ(BoxText(0), "Are you sure you want to Cancel the operation?");
  EXPECT_EQ(MainPicture().Width(), 600);
  EXPECT_EQ(MainPicture().Height(), 400);
}

// Shortcuts reach the window in the pumps of a running save. Alt+Backspace (Undo) waiting when
// the writer first pumps must not swap the picture block under it.
TEST_F(MainWindowTest, UndoKeyDuringASaveIsRefused) {
  std::string path = WritePicture("big.bmp", 600, 400);
  ASSERT_TRUE(OpenFileByName(path));
  // A black-and-white picture: its writer packs rows and pumps between them.
  ASSERT_TRUE(MainPicture().ConvertDepth(2, false, false));
  // Switches off the warning before a save, so that no box of its own gets in the way of the two
  // saves here.
  TheSettings().warnAllSaves = 0;
  // This first save, with nothing waiting in the queue, produces the reference bytes that the
  // disturbed save must match.
  Command(cmd::kSave);
  std::vector<uint8_t> expected = test_support::ReadBytes(path);
  // The Undo picture is 8x8 while the current one is 600x400, so a swap in the middle of the save
  // would show in the block and in the file.
  DIBImage small;
  MakePatternPicture(small, 8, 8);
  MainPicture().SetUndoPicture(small.Duplicate());
  std::vector<uint8_t> before = BlockBytes(MainPicture());

  // Queued before the save starts and so delivered by the writer's own pumping, in the middle of
  // the work.
  PostKeyMessage(main, WM_SYSKEYDOWN, VK_BACK, 0, kAltHeld);
  Command(cmd::kSave);

  EXPECT_EQ(test_support::ReadBytes(path), expected) << "the file holds the picture as it was";
  EXPECT_EQ(BlockBytes(MainPicture()), before) << "the picture is unchanged";
  // The refused key must not use up the Undo picture either; the command after the save still
  // finds it.
  EXPECT_TRUE(MainPicture().CanUndo());
  Command(cmd::kUndo);
  EXPECT_EQ(MainPicture().Width(), 8) << "Undo works again once the save is over";
}

// Closing the window while a changed picture is being saved: offering to save it again would
// start a second writer on the same block, so only the question about the running save comes.
TEST_F(MainWindowTest, CloseDuringASaveAsksOnlyAboutTheRunningSave) {
  std::string path = WritePicture("big.bmp", 600, 400);
  ASSERT_TRUE(OpenFileByName(path));
  ASSERT_TRUE(MainPicture().ConvertDepth(2, false, false));  // its writer pumps between rows
  TheSettings().warnAllSaves = 0;
  Command(cmd::kSave);
  std::vector<uint8_t> expected = test_support::ReadBytes(path);
  // Set only after the reference save, because a successful save clears the flag. A window closed
  // with this flag set would otherwise offer to save.
  TheShellState().imageChanged = 1;

  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kNo);
  // Waits in the queue until the writer pumps. Answered No, the close is dropped and the save runs
  // to its end.
  PostMessage(main, WM_CLOSE);
  Command(cmd::kSave);

  // Exactly one box: a second one would be the offer to save the changed picture. The assertion
  // also stops the test before a missing box is read.
  ASSERT_EQ(platform.openedDialogs.size(), 1u);
  EXPECT_EQ(BoxText(0), "Cancel current operation and exit?");
  EXPECT_EQ(test_support::ReadBytes(path), expected);
  EXPECT_TRUE(IsWindow(main));
  EXPECT_EQ(TheShellState().imageChanged, 0) << "the save went through";
}

// The window program's host, seen from inside the reader's progress report: the caption and
// the menu bar right after each report.
class ProgressWatch : public ShellHost {
 public:
  explicit ProgressWatch(HWND main) : main_(main) {}
  void ShowProgress(int percent) override {
    // The base class does the real work first, so that what is recorded afterwards is the state
    // the user sees after the report and not the one before it.
    ShellHost::ShowProgress(percent);
    captions.push_back(GetWindowText(main_));
    menuItems.push_back(GetMenuItemText(GetMenu(main_), cmd::kCancelOperation));
  }
  std::vector<std::string> captions;
  std::vector<std::string> menuItems;

 private:
  HWND main_;
};

TEST_F(MainWindowTest, LoadShowsTheLoadingMenuAndTheProgressCaption) {
  std::string path = WritePicture("big.bmp", 600, 400);
  TheSettings().needQuantizeRead = 1;
  ProgressWatch watch(main);
  // Put in place before the load, so that the very first report at 0 percent is recorded.
  SetHost(&watch);
  ASSERT_TRUE(OpenFileByName(path));
  const std::vector<std::string>& captions = watch.captions;
  const std::vector<std::string>& menuItems = watch.menuItems;
  ASSERT_FALSE(captions.empty());
  EXPECT_EQ(captions.front(), "big.bmp-00%");
  // The picture has 400 rows, four to a percent. A report for each row would leave 400 entries
  // here, one for each new percentage leaves 100.
  EXPECT_EQ(captions.size(), 100u) << "the caption changes only with the whole percentage";
  EXPECT_EQ(menuItems.front(), "&Loading (click here to cancel)...");
}

TEST_F(MainWindowTest, ChangedPictureAsksBeforeExitAndCancelKeepsTheProgram) {
  // The flag alone brings up the question; no picture is loaded in this test.
  TheShellState().imageChanged = 1;
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kCancel);
  Command(cmd::kExit);
  EXPECT_EQ(BoxText(0), "Image was changed, do you wish to save it?");
  EXPECT_TRUE(IsWindow(main));
  // Cancel must also leave no pending quit behind, or the program could still end later.
  EXPECT_EQ(TheShellState().quitPending, 0);
}

TEST_F(MainWindowTest, ExitWithoutChangesShutsDown) {
  Command(cmd::kExit);
  EXPECT_FALSE(IsWindow(main));
  EXPECT_TRUE(platform.openedDialogs.empty());
}

TEST_F(MainWindowTest, ExitDuringAJobAsksAndPostsExitForAfterTheJob) {
  // Empties the queue first, so that an Exit message found later can only come from the command
  // sent here.
  Drain();
  BeginJob();
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kYes);
  Command(cmd::kExit);
  EXPECT_EQ(BoxText(0), "Cancel current operation and exit?");
  ShellState& s = TheShellState();
  EXPECT_EQ(s.quitPending, 1);
  EXPECT_EQ(s.cancelRequested, 1);
  EXPECT_TRUE(IsWindow(main)) << "the job unwinds first";
  // Takes messages off the queue without dispatching them until the posted Exit turns up. It is
  // held back so that the state between the answer and the actual end can be looked at.
  MSG msg;
  bool exitPosted = false;
  while (!exitPosted && PeekMessage(msg, PM_REMOVE)) exitPosted = msg.message == WM_USER && msg.wParam == cmd::kExit;
  ASSERT_TRUE(exitPosted);
  // With a quit pending the job stays marked as active, which the next check confirms.
  EndJob();  // does nothing while stopping
  EXPECT_EQ(s.longOpActive, 1);
  // Delivers the Exit that was held back. The dialog count still at 1 shows that it did not ask
  // again, although the job is still marked as active.
  DispatchMessage(msg);
  EXPECT_FALSE(IsWindow(main)) << "the posted Exit ends the program without a second question";
  EXPECT_EQ(platform.openedDialogs.size(), 1u);
}

TEST_F(MainWindowTest, ExitDuringAJobAnsweredNoGoesOn) {
  Drain();
  BeginJob();
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kNo);
  Command(cmd::kExit);
  EXPECT_EQ(TheShellState().quitPending, 0);
  EXPECT_EQ(TheShellState().cancelRequested, 0);
  // Goes through the whole queue to prove an absence: after No, no Exit may be waiting that would
  // end the program once the job is over.
  MSG msg;
  while (PeekMessage(msg, PM_REMOVE)) EXPECT_FALSE(msg.message == WM_USER && msg.wParam == cmd::kExit);
  EndJob();
}

TEST_F(MainWindowTest, SplitRepaintPaintsTheRectangleInQuarters) {
  WritePicture("p.bmp", 40, 40);
  ASSERT_TRUE(OpenFileByName(Path("p.bmp")));
  UpdateWindow(main);
  HDC dc = GetDC(main);
  // Paints over the picture directly on the window, so the pixels read below can match the picture
  // only if the message really repainted them.
  dc->FillRect({0, 0, 40, 40}, RGB(1, 2, 3));
  ReleaseDC(main, dc);
  // The rectangle is made with new and the test keeps no pointer to it, so it passes to the
  // receiver of the message. Right and bottom are not part of a RECT, so with 39 the last painted
  // pixel is 38, the one checked below.
  SendMessage(main, WM_USER, cmd::kSplitRepaint, LPARAM(new RECT{0, 0, 39, 39}));
  EXPECT_EQ(platform.PixelAt(main, 0, 0), PatternAt(0, 0));
  EXPECT_EQ(platform.PixelAt(main, 38, 38), PatternAt(38, 38));
  // The depth counts up while the rectangle is being divided; it has to be back at 0 once the
  // painting is done.
  EXPECT_EQ(TheViewerState().splitRepaintDepth, 0);
}

}  // namespace

namespace {

TEST_F(MainWindowTest, MinimizedWindowStaysMinimizedUnlessPopupIconIsOn) {
  std::string path = WritePicture("p.bmp", 140, 130);
  ShowWindow(main, SW_MINIMIZE);
  ASSERT_TRUE(OpenFileByName(path));
  EXPECT_TRUE(IsIconic(main));
  TheSettings().popupIcon = 1;
  // The same file is opened again with only the setting changed, so the setting must be what
  // brings the window back. Its width is then 140 plus 8 for the frames.
  ASSERT_TRUE(OpenFileByName(path));
  EXPECT_FALSE(IsIconic(main));
  EXPECT_EQ(WindowSize().cx, 148);
}

TEST_F(MainWindowTest, UndoOfTheSameSizeKeepsTheWindow) {
  WritePicture("p.bmp", 200, 100);
  ASSERT_TRUE(OpenFileByName(Path("p.bmp")));
  ASSERT_TRUE(MainPicture().Resize(200, 100));  // a new block of the same size, the old one kept
  SIZE before = WindowSize();
  // Moves the window away from the corner where a refit would put it; otherwise a refit could go
  // unnoticed.
  SetWindowPos(main, nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  TheSettings().posMode = cmd::kPlaceTopLeft;  // a refit would move the window to the corner
  Command(cmd::kUndo);
  RECT r;
  GetWindowRect(main, r);
  EXPECT_EQ(r.left, 30) << "only repainted, not refitted";
  EXPECT_EQ(WindowSize().cx, before.cx);
}

TEST_F(MainWindowTest, PaletteMessagesRealizeOnlyOnAPaletteScreen) {
  EXPECT_EQ(SendMessage(main, WM_QUERYNEWPALETTE), 0) << "a true-colour screen has nothing to realise";
  EXPECT_EQ(SendMessage(main, WM_PALETTECHANGED, WPARAM(main)), 1) << "its own change is answered at once";
  // Set in the middle of the test with the window already open, so the display class has to be
  // looked up when a message arrives and not just once at the start.
  setenv("OMBRIX_DISPLAY_CLASS", "1", 1);
  EXPECT_EQ(SendMessage(main, WM_QUERYNEWPALETTE), 1);
  EXPECT_EQ(SendMessage(main, WM_PALETTEISCHANGING, 0), 1);
  // The environment belongs to the whole process; left set, it would give later tests a palette
  // screen.
  unsetenv("OMBRIX_DISPLAY_CLASS");
}

}  // namespace
