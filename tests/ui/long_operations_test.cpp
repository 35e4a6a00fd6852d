// Long operations on the headless backend: the progress menus swapped in and out, the
// slideshow's wait on timer 3 (also longer than a 16-bit timer could count), and the
// question after a file of a job failed.
#include "main_window_fixture.h"
#include "resources/dialog_ids.h"
#include "shell/long_operations.h"

namespace {

TEST_F(MainWindowTest, ProgressMenusReplaceEachOtherAndTheMainMenuComesBack) {
  // Taken before the first swap, since GetMenu(main) returns a progress menu from then on. The
  // last check compares handles, so RestoreMainMenu has to put back this very menu and not a newly
  // loaded one.
  HMENU mainMenu = TheShellState().mainMenu;
  ASSERT_EQ(ShowProgressMenu(menu::kLoading), 1);
  EXPECT_EQ(GetMenuItemText(GetMenu(main), cmd::kCancelOperation), "&Loading (click here to cancel)...");
  ASSERT_EQ(ShowProgressMenu(menu::kSaving), 1);
  EXPECT_EQ(GetMenuItemText(GetMenu(main), cmd::kCancelOperation), "&Saving (click here to cancel)...");
  EXPECT_EQ(ShowProgressMenu(99), 0) << "a menu that does not exist leaves the bar";
  EXPECT_EQ(GetMenuItemText(GetMenu(main), cmd::kCancelOperation), "&Saving (click here to cancel)...");
  RestoreMainMenu();
  EXPECT_EQ(GetMenu(main), mainMenu);
}

TEST_F(MainWindowTest, TimedPauseEndsWithTimerThreeEvenAfterMoreThanSixtyFiveSeconds) {
  Drain();
  TheSettings().sSAuto = 1;
  // 70 s is 70000 ms, above the 16-bit limit of 65535. A count cut to 16 bits would end after
  // 70000 - 65536 = 4464 ms and miss the lower bound below.
  TheSettings().sSNSecondsDelay = 70;
  uint64_t before = platform.NowMs();
  WaitWhilePausing();
  EXPECT_EQ(TheShellState().pausing, 0);
  EXPECT_GE(platform.NowMs() - before, 70000u);
  EXPECT_LT(platform.NowMs() - before, 71000u);
}

TEST_F(MainWindowTest, PauseWithoutDelayGoesOnAtOnceWithoutAMenu) {
  TheSettings().sSAuto = 1;
  TheSettings().sSNSecondsDelay = 0;
  HMENU before = GetMenu(main);
  WaitWhilePausing();
  EXPECT_EQ(TheShellState().pausing, 0);
  EXPECT_EQ(GetMenu(main), before);
}

TEST_F(MainWindowTest, ConfirmedCancelEndsAnUntimedPause) {
  TheSettings().sSAuto = 0;
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kYes);
  // Posted ahead of the wait, because WaitWhilePausing returns only once the pause is over: the
  // click has to lie in the queue for the wait's own pumping to find it, with the answer to its
  // question scripted already.
  PostMessage(main, WM_COMMAND, cmd::kCancelOperation);
  BeginJob();
  WaitWhilePausing();
  EXPECT_EQ(TheShellState().cancelRequested, 1);
  // The pausing menu is still up after the wait; it is EndJob that brings the main menu back.
  EXPECT_EQ(GetMenuItemText(GetMenu(main), cmd::kCancelOperation), "&Pausing (click here to cancel)...");
  EndJob();
  EXPECT_EQ(GetMenu(main), TheShellState().mainMenu);
}

TEST_F(MainWindowTest, RightButtonShowsTheNextPictureNow) {
  TheSettings().sSAuto = 0;
  BeginJob();
  PostMessage(main, WM_RBUTTONDOWN, 0, 0);
  WaitWhilePausing();
  EXPECT_EQ(TheShellState().pausing, 0);
  EXPECT_EQ(TheShellState().cancelRequested, 0);
  EndJob();
}

TEST_F(MainWindowTest, FailedFileOfAJobAsksWhetherToCancelTheRest) {
  BeginJob();
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kYes);
  AskCancelRemaining(true);
  EXPECT_EQ(BoxText(0), "Cancel remaining open operations ?");
  EXPECT_EQ(TheShellState().cancelRequested, 1);
  // The argument tells whether files are left. openedDialogs keeps growing through a test, so a
  // count still at 1 shows that this second call opened nothing.
  AskCancelRemaining(false);
  EXPECT_EQ(platform.openedDialogs.size(), 1u) << "nothing to ask about after the last file";
  EndJob();
}

TEST_F(MainWindowTest, ClickOnThePictureDuringAJobAsksToCancel) {
  BeginJob();
  platform.WhenDialogOpens(dlg::kQuestionBox).Press(kNo);
  SendMessage(main, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  Drain();
  EXPECT_EQ(BoxText(0), "Are you sure you want to Cancel the operation?");
  EXPECT_EQ(TheShellState().cancelRequested, 0);
  EndJob();
}

TEST_F(MainWindowTest, OneDroppedFileOpensLikeFileOpen) {
  std::string path = WritePicture("drop.bmp", 12, 10);
  // The drop arrives as a posted message, so nothing is loaded until Drain has delivered it.
  PostDroppedFiles(main, {path});
  Drain();
  EXPECT_EQ(TheViewerState().currentPath, path);
  EXPECT_TRUE(MainPicture().HasPicture());
}

}  // namespace
