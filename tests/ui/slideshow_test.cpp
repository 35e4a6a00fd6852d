// Slideshows on the headless backend: the Slideshow Options dialog, one step with a minimized
// window, and whole shows over command-line names advancing by the delay and by clicks, with
// cycling, cancelling and files that fail.
#include <fstream>

#include "batch/batch_list.h"
#include "main_window_fixture.h"
#include "shell/full_screen.h"
#include "shell/slideshow.h"

namespace {

// Rows of the options dialog: what is chosen and typed, and what OK then does.
struct OptionsCase {
  const char* label;
  int advance;        // kSlideAutomatic or kSlideInteractive
  const char* typed;  // into the delay edit; null: left as it is
  bool refused;       // "Please enter a non-negative number." and the dialog stays
  int delay;          // "SSNSecondsDelay" afterwards
};

class SlideshowOptionsTest : public MainWindowTest, public ::testing::WithParamInterface<OptionsCase> {};

TEST_P(SlideshowOptionsTest, OkChecksTheDelayOnlyWhenAutomatic) {
  const OptionsCase& c = GetParam();
  // Start values that differ from the typed ones, so an untouched delay reads 5 in the refused
  // rows and in the interactive one.
  TheSettings().sSAuto = 1;
  TheSettings().sSNSecondsDelay = 5;
  DialogScript& script = platform.WhenDialogOpens(dlg::kSlideshowOptions);
  // The first two presses toggle check boxes: cycling goes from off to on and full screen from on
  // to off, as the last two checks expect.
  script.Press(kSlideCycle).Press(kSlideFullScreen).Press(c.advance);
  if (c.typed) script.Type(kSlideDelayEdit, c.typed);
  script.Press(IDOK);
  // A refused delay leaves the dialog open, so the script needs another button to close it.
  if (c.refused) script.Press(IDCANCEL);
  // Queued for each row but used only by the refused ones. The count of opened dialogs shows that
  // the others never needed it.
  platform.WhenDialogOpens(dlg::kWarningBox).Press(kOk);
  Command(cmd::kSlideshowOptions);
  const Settings& s = TheSettings();
  if (c.refused) {
    EXPECT_EQ(BoxText(1), "Please enter a non-negative number.");
    EXPECT_EQ(s.sSCycle, 0) << "Cancel after the warning changes nothing";
    EXPECT_EQ(s.sSNSecondsDelay, 5);
    return;
  }
  ASSERT_EQ(platform.openedDialogs.size(), 1u) << BoxText(1);
  EXPECT_EQ(s.sSAuto, c.advance == kSlideAutomatic ? 1 : 0);
  EXPECT_EQ(s.sSNSecondsDelay, c.delay);
  EXPECT_EQ(s.sSCycle, 1);
  EXPECT_EQ(s.sSFullScreen, 0);
}

// 32767 is the largest delay accepted and 0 is allowed. The interactive row types letters that the
// automatic rows refuse, and OK neither checks nor stores them.
INSTANTIATE_TEST_SUITE_P(
    Choices, SlideshowOptionsTest,
    ::testing::Values(OptionsCase{"Zero", kSlideAutomatic, "0", false, 0},
                      OptionsCase{"Largest", kSlideAutomatic, "32767", false, 32767},
                      OptionsCase{"Letters", kSlideAutomatic, "abc", true, 5},
                      OptionsCase{"Empty", kSlideAutomatic, "", true, 5},
                      OptionsCase{"Negative", kSlideAutomatic, "-1", true, 5},
                      OptionsCase{"AboveTheLimit", kSlideAutomatic, "40000", true, 5},
                      OptionsCase{"InteractiveIgnoresTheEdit", kSlideInteractive, "abc", false, 5}),
    [](const ::testing::TestParamInfo<OptionsCase>& info) { return std::string(info.param.label); });

TEST_F(MainWindowTest, SlideshowOptionsOpenWithTheSettings) {
  TheSettings().sSAuto = 0;
  TheSettings().sSCycle = 1;
  TheSettings().sSFullScreen = 0;
  TheSettings().sSNSecondsDelay = 12;
  platform.WhenDialogOpens(dlg::kSlideshowOptions).Press(IDCANCEL);
  Command(cmd::kSlideshowOptions);
  ASSERT_EQ(platform.openedDialogs.size(), 1u);
  const OpenedDialog& d = platform.openedDialogs[0];
  EXPECT_EQ(d.caption, "Slideshow Options");
  EXPECT_EQ(d.controls.at(kSlideDelayEdit).text, "12");
  // The delay has no meaning in an interactive show, so its edit is greyed but still displays the
  // stored number.
  EXPECT_FALSE(d.controls.at(kSlideDelayEdit).enabled);
  EXPECT_EQ(d.controls.at(kSlideInteractive).check, 1);
  EXPECT_EQ(d.controls.at(kSlideAutomatic).check, 0);
  EXPECT_EQ(d.controls.at(kSlideCycle).check, 1);
  EXPECT_EQ(d.controls.at(kSlideFullScreen).check, 0);
}

// A window of the test that acts as the user during a show: every second of waiting it
// clicks the right button on the view or the main window, and after `clicks` clicks it
// confirms a cancel instead.
struct Clicker {
  // The window procedure is a plain function without an object, so it finds the active Clicker
  // here. Only one can exist at a time, as a second would replace the pointer.
  static Clicker*& Current() {
    static Clicker* current = nullptr;
    return current;
  }
  static LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Clicker* c = Current();
    if (message != WM_TIMER || !c) return DefWindowProc(hwnd, message, wParam, lParam);
    const ShellState& s = TheShellState();
    // Acts only while the show is waiting on a picture; a click at another moment would be counted
    // without advancing anything.
    if (!s.pausing) return 0;
    if (c->clicks == c->cancelAfter) {
      // Posted like the clicks, so the show's own message loop picks it up instead of being
      // entered from inside this timer.
      PostMessage(s.mainWindow, WM_COMMAND, cmd::kCancelOperation);
      return 0;
    }
    ++c->clicks;
    PostMessage(s.fullScreenActive ? s.fullScreenWindow : s.mainWindow, WM_RBUTTONDOWN, 0, 0);
    return 0;
  }
  explicit Clicker(int cancelAfter) : cancelAfter(cancelAfter) {
    // Set before the window and its timer exist, so the first tick already finds its object.
    Current() = this;
    WNDCLASS c;
    c.lpfnWndProc = Proc;
    c.lpszClassName = "SlideshowClicker";
    RegisterClass(c);
    window = CreateWindow("SlideshowClicker", "", WS_POPUP, 0, 0, 1, 1, nullptr, 0);
    SetTimer(window, 1, 1000);
  }
  ~Clicker() {
    // The window goes first, and its timer with it; only then is the pointer cleared.
    DestroyWindow(window);
    Current() = nullptr;
  }
  // Number of clicks before the cancel. The count starts at 0 and only grows, so -1 means that the
  // show is never cancelled.
  int cancelAfter;
  int clicks = 0;
  HWND window = nullptr;
};

class SlideshowTest : public MainWindowTest {
 public:
  // Starts the program's command-line handling with these files of the scratch folder and
  // runs the show it posts.
  void RunCommandLine(const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& n : names) paths.push_back(Path(n));
    // The names must be in place before the message is sent, since its handler takes them from
    // here. The show itself runs inside Drain, so the caller can check the outcome straight after
    // this function.
    TheShellState().commandLineFiles = paths;
    SendMessage(main, WM_USER, cmd::kOpenCommandLine);
    Drain();
  }
  std::vector<std::string> ThreePictures() {
    // The widths differ, 20, 30 and 40, so ShownWidth alone tells which picture is on display.
    WritePicture("a.bmp", 20, 10);
    WritePicture("b.bmp", 30, 10);
    WritePicture("c.bmp", 40, 10);
    return {"a.bmp", "b.bmp", "c.bmp"};
  }
  int ShownWidth() const { return MainPicture().Width(); }
};

TEST_F(SlideshowTest, ThreeNamesAdvanceByTheDelayAndEndOnTheLastFullScreen) {
  TheSettings().sSAuto = 1;
  TheSettings().sSNSecondsDelay = 3;
  // The backend's own clock is read, the one the show's pauses run by.
  uint64_t before = platform.NowMs();
  RunCommandLine(ThreePictures());
  EXPECT_EQ(ShownWidth(), 40);
  EXPECT_EQ(TheViewerState().currentPath, Path("c.bmp"));
  EXPECT_GE(platform.NowMs() - before, 6000u) << "two pauses of three seconds";
  EXPECT_LT(platform.NowMs() - before, 7000u) << "none after the last picture";
  ASSERT_TRUE(TheShellState().fullScreenActive);
  // The 40 x 10 picture is centred on the 1024 x 768 screen, so its top-left pixel is at (512 -
  // 20, 384 - 5) = (492, 379).
  EXPECT_EQ(platform.PixelAt(TheShellState().fullScreenWindow, 1024 / 2 - 20, 768 / 2 - 5), PatternAt(0, 0));
  EXPECT_EQ(TheShellState().longOpActive, 0);
  EXPECT_FALSE(TheBatchList().active);
  EXPECT_TRUE(platform.openedDialogs.empty()) << BoxText(0);
}

TEST_F(SlideshowTest, InteractiveShowWaitsForAClickOnEachPicture) {
  TheSettings().sSAuto = 0;
  Clicker user(-1);
  RunCommandLine(ThreePictures());
  // One click leaves the first picture and one the second. The show ends on the third without
  // waiting.
  EXPECT_EQ(user.clicks, 2);
  EXPECT_EQ(ShownWidth(), 40);
  EXPECT_EQ(platform.idleStops, 0);
}

TEST_F(SlideshowTest, InWindowShowFitsTheWindowToEachPicture) {
  TheSettings().sSAuto = 0;
  TheSettings().sSFullScreen = 0;
  WritePicture("a.bmp", 200, 100);
  WritePicture("b.bmp", 300, 120);
  Clicker user(-1);
  RunCommandLine({"a.bmp", "b.bmp"});
  EXPECT_EQ(user.clicks, 1);
  EXPECT_FALSE(TheShellState().fullScreenActive);
  RECT client;
  GetClientRect(main, client);
  EXPECT_EQ(client.right, 300);
  EXPECT_EQ(client.bottom, 120);
  // The bottom-right pixel of the second picture is in the window's last corner, so it is shown
  // unscaled and in full.
  EXPECT_EQ(platform.PixelAt(main, 299, 119), PatternAt(299, 119));
}

TEST_F(SlideshowTest, CyclingShowRunsUntilCancelledAndGivesTheMenuBack) {
  TheSettings().sSAuto = 0;
  TheSettings().sSCycle = 1;
  TheSettings().sSFullScreen = 0;
  TheSettings().dropTo = kBatchCompress;
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kYes);
  // Clicks one and two lead to the second and third pictures and click three wraps to the first,
  // 20 wide. The next tick then asks to cancel, which the scripted Yes confirms.
  Clicker user(3);
  RunCommandLine(ThreePictures());
  EXPECT_EQ(user.clicks, 3);
  EXPECT_EQ(BoxText(0), "Are you sure you want to Cancel the operation?");
  EXPECT_EQ(ShownWidth(), 20) << "the third click showed the first picture again";
  EXPECT_EQ(GetMenu(main), TheShellState().mainMenu);
  EXPECT_EQ(TheShellState().longOpActive, 0);
  EXPECT_EQ(TheSettings().dropTo, kBatchCompress) << "the list's destination is undone";
}

TEST_F(SlideshowTest, FailedFileAsksAndNoGoesOnWithTheNext) {
  TheSettings().sSNSecondsDelay = 0;
  std::vector<std::string> names = ThreePictures();
  // Overwrites the valid second picture, so the failure comes in the middle and there is still a
  // file to go on to.
  std::ofstream(Path("b.bmp")) << "not a picture";
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kNo);
  RunCommandLine(names);
  ASSERT_GE(platform.openedDialogs.size(), 2u);
  EXPECT_EQ(BoxText(1), "Cancel remaining open operations ?");
  EXPECT_EQ(ShownWidth(), 40);
}

// Two failing files at two boxes each make the four dialogs expected. A show that went on cycling
// would never reach a picture to pause on.
TEST_F(SlideshowTest, CyclingOverFilesThatAllFailEndsAfterOnePass) {
  TheSettings().sSCycle = 1;
  std::ofstream(Path("x.bmp")) << "not a picture";
  std::ofstream(Path("y.bmp")) << "not one either";
  // Another pass would ask a third time; Yes then ends the show in any case.
  for (int answer : {kNo, kNo, kYes}) platform.WhenDialogOpens(dlg::kQuestionBox).Press(answer);
  RunCommandLine({"x.bmp", "y.bmp"});
  // Each failure: the loader's warning, then the question.
  EXPECT_EQ(platform.openedDialogs.size(), 4u);
  EXPECT_EQ(TheShellState().longOpActive, 0);
}

// One step, as the show calls it, with the main window minimized.
struct MinimizedCase {
  const char* label;
  int popupIcon;
  bool shown;  // restored and shown full screen
};

class MinimizedStepTest : public MainWindowTest, public ::testing::WithParamInterface<MinimizedCase> {};

TEST_P(MinimizedStepTest, PopupIconDecidesWhetherThePictureIsShown) {
  MakePatternPicture(MainPicture(), 20, 10);
  TheSettings().popupIcon = GetParam().popupIcon;
  // Minimized after the picture is in place, so the step alone decides whether the window comes
  // back.
  ShowWindow(main, SW_MINIMIZE);
  ShowSlideshowStep(true);
  // The two results go together: either the window is restored and the picture is full screen, or
  // it stays an icon and nothing is shown.
  EXPECT_EQ(IsIconic(main), !GetParam().shown);
  EXPECT_EQ(TheShellState().fullScreenActive != 0, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Settings, MinimizedStepTest,
                         ::testing::Values(MinimizedCase{"PopupIconOff", 0, false},
                                           MinimizedCase{"PopupIconOn", 1, true}),
                         [](const ::testing::TestParamInfo<MinimizedCase>& info) {
                           return std::string(info.param.label);
                         });

}  // namespace
