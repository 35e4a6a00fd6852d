// The main loop and the two pumps: exactly one message per PumpOneMessage, a confirmed cancel
// that makes exactly one pump call return 0, WM_QUIT inside a pump, and the refresh after every
// message of the main loop.
#include <vector>

#include "resources/commands.h"
#include "shell/message_loop.h"
#include "shell_fixture.h"

namespace {

constexpr UINT kWork = WM_USER + 1;
constexpr UINT kCancel = WM_USER + 2;
// Records the test's own messages in the order they were dispatched. Others, such as those sent
// while the window is created, are left out so that the counts stay exact. SetUp empties it
// because it outlives a single test.
std::vector<UINT> handled;

LRESULT PumpProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kWork || message == kCancel) handled.push_back(message);
  // The flag is set while the message is being dispatched, so the pump finds it as soon as the
  // procedure returns and can answer 0 from that same call.
  if (message == kCancel) TheShellState().cancelConfirmed = 1;  // the user said Yes to cancelling
  return DefWindowProc(hwnd, message, wParam, lParam);
}

class PumpTest : public ShellTest {
 protected:
  void SetUp() override {
    handled.clear();
    WNDCLASS c;
    c.lpszClassName = "PumpTest";
    c.lpfnWndProc = PumpProc;
    RegisterClass(c);
    window = CreateWindow("PumpTest", "p", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, 0);
    TheShellState().mainWindow = window;
    // The hooks capture this fixture and count the calls, so a test can tell how often the toolbar
    // was really locked or freed, apart from the value of uiLockCount.
    TheShellHooks().lockToolbar = [this] { ++toolbarLocks; };
    TheShellHooks().unlockToolbar = [this] { ++toolbarUnlocks; };
  }
  HWND window = nullptr;
  int toolbarLocks = 0;
  int toolbarUnlocks = 0;
};

TEST_F(PumpTest, PumpOneMessageHandlesExactlyOne) {
  for (int i = 0; i < 3; ++i) PostMessage(window, kWork);
  EXPECT_EQ(PumpOneMessage(), 1);
  EXPECT_EQ(handled.size(), 1u);
  // Three messages were posted and one was handled, so two must still be waiting.
  EXPECT_EQ(PendingMessageCount(), 2u);
}

TEST_F(PumpTest, ConfirmedCancelMakesExactlyOnePumpOneMessageReturnZero) {
  PostMessage(window, kWork);
  PostMessage(window, kCancel);
  PostMessage(window, kWork);
  std::vector<int> results;
  for (int i = 0; i < 3; ++i) results.push_back(PumpOneMessage());
  // The second call dispatches the cancel and returns 0. It also clears the flag, so the third
  // call handles its message and returns 1 again; a flag left set would stop the next operation
  // too.
  EXPECT_EQ(results, (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(TheShellState().cancelConfirmed, 0);
}

TEST_F(PumpTest, PumpPendingMessagesStopsAtOnceAfterACancel) {
  PostMessage(window, kWork);
  PostMessage(window, kCancel);
  PostMessage(window, kWork);
  PostMessage(window, kWork);
  // The first pump handles kWork and kCancel and leaves two messages. The second pump takes those
  // two and reports 1, which brings the handled count to four.
  EXPECT_EQ(PumpPendingMessages(), 0);
  EXPECT_EQ(handled, (std::vector<UINT>{kWork, kCancel}));
  EXPECT_EQ(PendingMessageCount(), 2u) << "the rest waits for the next pump";
  EXPECT_EQ(PumpPendingMessages(), 1);
  EXPECT_EQ(handled.size(), 4u);
}

TEST_F(PumpTest, QuitInsidePumpOneMessageStopsTheProgramAndBothPumps) {
  // The quit is posted ahead of kWork and is met first, so the first call already returns 0 with
  // kWork unhandled. From then on quitPending makes both pumps return 0 without dispatching.
  PostQuitMessage(0);
  PostMessage(window, kWork);
  EXPECT_EQ(PumpOneMessage(), 0);
  EXPECT_EQ(TheShellState().quitPending, 1);
  EXPECT_EQ(toolbarLocks, 1);
  EXPECT_EQ(PumpOneMessage(), 0);
  EXPECT_EQ(PumpPendingMessages(), 0);
  EXPECT_TRUE(handled.empty()) << "no message is dispatched once the program stops";
}

TEST_F(PumpTest, QuitTakenByPumpPendingMessagesHasNoEffect) {
  PostQuitMessage(0);
  PostMessage(window, kWork);
  // Unlike PumpOneMessage, this pump drops the quit and carries on: kWork behind it is still
  // handled, the result is 1 and quitPending stays 0.
  EXPECT_EQ(PumpPendingMessages(), 1);
  EXPECT_EQ(handled.size(), 1u);
  EXPECT_EQ(TheShellState().quitPending, 0);
}

// The menu refresh shows as Save grayed again (there is no picture) after the test enabled it.
TEST_F(PumpTest, MainLoopRefreshesAfterEveryMessageUntilTheProgramStops) {
  HMENU menu = LoadMenu(menu::kMain);
  TheShellState().mainMenu = menu;
  auto saveGrayed = [menu] { return (GetMenuState(menu, cmd::kSave) & MF_GRAYED) != 0; };
  int toolbarRefreshes = 0;
  bool inCaption = false;
  TheShellHooks().refreshToolbarButtons = [&] { ++toolbarRefreshes; };
  TheShellHooks().toolbarInCaption = [&] { return inCaption; };
  // Enabling Save by hand plants a visible marker: with no picture loaded, a refresh grays it
  // again, so its state tells whether the loop refreshed the menu.
  EnableMenuItem(menu, cmd::kSave, MF_ENABLED);
  PostMessage(window, kWork);
  PostMessage(window, kWork);
  PostQuitMessage(5);
  EXPECT_EQ(RunMessageLoop(), 5);
  EXPECT_TRUE(saveGrayed());
  // Two work messages give two refreshes; the quit that ends the loop adds none.
  EXPECT_EQ(toolbarRefreshes, 2);

  // The hook captured this variable by reference, so changing it here is enough for the next run
  // of the loop to see it. The menu must still be refreshed while the toolbar count stays at 2.
  inCaption = true;
  EnableMenuItem(menu, cmd::kSave, MF_ENABLED);
  PostMessage(window, kWork);
  PostQuitMessage(0);
  RunMessageLoop();
  EXPECT_TRUE(saveGrayed());
  EXPECT_EQ(toolbarRefreshes, 2) << "a toolbar in the caption has no buttons to refresh";

  TheShellState().fullScreenActive = 1;
  EnableMenuItem(menu, cmd::kSave, MF_ENABLED);
  PostMessage(window, kWork);
  PostQuitMessage(0);
  RunMessageLoop();
  EXPECT_FALSE(saveGrayed()) << "no refresh while the full-screen view is shown";
  DestroyMenu(menu);
}

TEST_F(PumpTest, UiLockNestsAndOnlyTheOutermostUnlockFreesTheToolbar) {
  LockUi();
  LockUi();
  UnlockUi();
  EXPECT_EQ(TheShellState().uiLockCount, 1);
  EXPECT_EQ(toolbarUnlocks, 0);
  UnlockUi();
  EXPECT_EQ(TheShellState().uiLockCount, 0);
  // The lock hook runs for each LockUi, even a nested one, while the unlock hook runs once, when
  // the count gets back to 0.
  EXPECT_EQ(toolbarLocks, 2);
  EXPECT_EQ(toolbarUnlocks, 1);
}

TEST_F(PumpTest, UnlockAfterResetDoesNotLeaveTheLockBelowZero) {
  int shown = 0;
  TheShellHooks().showToolbar = [&] { ++shown; };
  LockUi();
  LockUi();
  ResetUiLock();
  EXPECT_EQ(TheShellState().uiLockCount, 0);
  EXPECT_EQ(shown, 1);
  // The reset has already dropped both locks, so this unlock comes late. If it took the count to
  // -1, the next LockUi would only reach 0 and the interface would stay unlocked.
  UnlockUi();
  EXPECT_EQ(TheShellState().uiLockCount, 0);
  LockUi();
  EXPECT_EQ(TheShellState().uiLockCount, 1) << "the next lock still locks";
}

class BusyTest : public ShellTest {
 protected:
  void SetUp() override {
    HWND main = MakeMainWindow(100, 100, 300, 300);
    TheShellState().pictureCursor = LoadCursor(11);
    TheShellState().captureCursor = LoadCursor(12);
    RECT r;
    GetWindowRect(main, r);
    // The window's corner is at (100, 100) and its sides are 300 pixels, so this point is (250,
    // 250), in the middle of the window.
    inside = {r.left + 150, r.top + 150};
  }
  POINT inside;
};

TEST_F(BusyTest, OnlyTheOutermostEndBusyRestoresTheCursor) {
  platform.cursorPos = inside;
  BeginBusy();
  BeginBusy();
  // Nested calls must keep the wait cursor until the last EndBusy; restoring it after the first
  // one would show the normal cursor while the outer work still runs.
  EXPECT_EQ(GetCursor(), LoadSystemCursor(IDC_WAIT));
  EndBusy();
  EXPECT_EQ(GetCursor(), LoadSystemCursor(IDC_WAIT));
  EXPECT_EQ(TheShellState().busyCursorShown, 1);
  EndBusy();
  EXPECT_EQ(TheShellState().busyCursorShown, 0);
  EXPECT_EQ(GetCursor(), TheShellState().pictureCursor) << "the mouse is over the main window";
}

TEST_F(BusyTest, RestoredCursorDependsOnWhereTheMouseIsAndOnCapture) {
  // This point lies far outside the main window, so the plain arrow has to come back instead of
  // the picture cursor.
  platform.cursorPos = {5000, 5000};
  BeginBusy();
  EndBusy();
  EXPECT_EQ(GetCursor(), LoadSystemCursor(IDC_ARROW));
  // With the mouse inside the window again, an armed capture must win over the picture cursor.
  TheShellState().captureArmed = 1;
  platform.cursorPos = inside;
  BeginBusy();
  EndBusy();
  EXPECT_EQ(GetCursor(), TheShellState().captureCursor);
}

// An EndBusy without a BeginBusy must not push the count to -1, because the next BeginBusy would
// then only bring it to 0.
TEST_F(BusyTest, ExtraEndBusyKeepsTheCountAtZero) {
  EndBusy();
  EXPECT_EQ(TheShellState().busyCount, 0);
  BeginBusy();
  EXPECT_EQ(TheShellState().busyCount, 1);
}

}  // namespace
