// Progress menus, caption, cancel and job bracketing over the shell's pumps and message boxes.
#include "shell/long_operations.h"

#include <algorithm>
#include <cstdint>

#include "platform/window.h"
#include "settings/settings.h"
#include "shell/caption.h"
#include "shell/fit_window.h"
#include "shell/message_loop.h"
#include "shell/messages.h"
#include "shell/shell_state.h"
#include "shell/viewer_state.h"

namespace {

constexpr UINT kPauseTimer = 3;

HWND Main() { return TheShellState().mainWindow; }

// The platform's timer counts 32-bit milliseconds, so delays far above 65 seconds are kept.
UINT DelayMs(int seconds) {
  // Multiplies in 64 bits and then clamps: 5,000,000 seconds would be 5,000,000,000 ms and becomes
  // 4,294,967,295 instead of wrapping to a short delay.
  return UINT(std::min<uint64_t>(uint64_t(seconds) * 1000, UINT32_MAX));
}

}  // namespace

int ShowProgressMenu(int menu) {
  HMENU progress = LoadMenu(menu);
  if (!progress) return 0;
  HMENU shown = GetMenu(Main());
  SetMenu(Main(), progress);
  // Frees a progress menu that this one replaces, but keeps the main menu, which RestoreMainMenu
  // puts back later.
  if (shown && shown != progress && shown != TheShellState().mainMenu) DestroyMenu(shown);
  return 1;
}

void RestoreMainMenu() {
  HMENU shown = GetMenu(Main());
  HMENU main = TheShellState().mainMenu;
  // Without this return the main menu itself would be destroyed below.
  if (shown == main) return;
  SetMenu(Main(), main);
  if (shown) DestroyMenu(shown);
}

void ShowProgressCaption(int percent) {
  SetWindowText(Main(), ProgressCaption(TheViewerState().progressName, percent));
}

void RequestCancel() {
  ShellState& s = TheShellState();
  if (s.quitPending) return;
  if (AskYesNo("Are you sure you want to Cancel the operation?") != IDYES) return;
  s.cancelRequested = 1;
  s.cancelConfirmed = 1;
}

void BeginJob() {
  LockUi();
  TheShellState().longOpActive = 1;
  TheShellState().cancelRequested = 0;
}

void EndJob() {
  ShellState& s = TheShellState();
  // The lock and longOpActive stay set on this path.
  if (s.quitPending) return;  // the program is stopping
  s.longOpActive = 0;
  s.cancelRequested = 0;
  // In full screen the menu and fit are left to LeaveFullScreen, which restores the menu because
  // longOpActive is already 0.
  if (!s.fullScreenActive) {
    RestoreMainMenu();
    FitWindowToPicture();
  }
  UnlockUi();
}

void AskCancelRemaining(bool moreToCome) {
  ShellState& s = TheShellState();
  if (s.quitPending || !moreToCome) return;
  // Any answer but Yes stores 0, which also drops a cancel request made earlier.
  s.cancelRequested = AskYesNo("Cancel remaining open operations ?") == IDYES ? 1 : 0;
}

void WaitWhilePausing() {
  ShellState& s = TheShellState();
  const Settings& settings = TheSettings();
  s.pausing = 1;
  int seconds = settings.sSNSecondsDelay;
  bool timed = settings.sSAuto == 1 && seconds > 0;
  if (timed) SetTimer(Main(), kPauseTimer, DelayMs(seconds));
  // With pausing cleared here, neither the menu nor the loop below runs.
  if (settings.sSAuto == 1 && seconds <= 0) s.pausing = 0;  // the next picture follows at once
  if (s.pausing) ShowProgressMenu(menu::kPausing);
  while (s.pausing) {
    int goOn = PumpOneMessage();
    // A pump result of 0 ends the wait only when the program is quitting; otherwise the loop runs
    // until pausing is cleared or a cancel arrives.
    if (s.cancelRequested || (!goOn && s.quitPending)) break;
  }
  if (timed) KillTimer(Main(), kPauseTimer);
}
