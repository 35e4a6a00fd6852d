// The main loop and the pumps. Accelerators are translated for the main window; the message is
// dispatched whether or not it was translated (the full-screen view relies on it).
#include "shell/message_loop.h"

#include "shell/menu_states.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"

namespace {

void TranslateAndDispatch(const MSG& msg) {
  ShellState& s = TheShellState();
  if (!TranslateAccelerator(s.mainWindow, s.accelerators, msg)) TranslateMessage(msg);
  DispatchMessage(msg);
}

int PumpResult() {
  ShellState& s = TheShellState();
  if (s.cancelConfirmed) {
    s.cancelConfirmed = 0;
    return 0;
  }
  return s.quitPending ? 0 : 1;
}

}  // namespace

int RunMessageLoop() {
  ShellState& s = TheShellState();
  ShellHooks& hooks = TheShellHooks();
  MSG msg;
  while (GetMessage(msg)) {
    TranslateAndDispatch(msg);
    if (s.fullScreenActive || s.quitPending) continue;
    RefreshMenuStates();
    if (!(hooks.toolbarInCaption && hooks.toolbarInCaption())) RunHook(hooks.refreshToolbarButtons);
  }
  return int(msg.wParam);
}

int PumpOneMessage() {
  if (!TheShellState().quitPending) {
    MSG msg;
    if (GetMessage(msg)) {
      TranslateAndDispatch(msg);
    } else {
      StopProgram();
    }
  }
  return PumpResult();
}

int PumpPendingMessages() {
  ShellState& s = TheShellState();
  MSG msg;
  // A WM_QUIT taken out here has no window and so no effect; only the waiting loops end on it.
  while (!s.quitPending && PeekMessage(msg, PM_REMOVE)) {
    TranslateAndDispatch(msg);
    if (s.cancelConfirmed) break;
  }
  return PumpResult();
}

void StopProgram() {
  RunHook(TheShellHooks().lockToolbar);
  TheShellState().quitPending = 1;
}

void LockUi() {
  ++TheShellState().uiLockCount;
  RunHook(TheShellHooks().lockToolbar);
}

void UnlockUi() {
  ShellState& s = TheShellState();
  // An unlock without a lock (after ResetUiLock) must not leave the count below zero, or the
  // next lock would not lock.
  if (s.uiLockCount <= 0) return;
  if (s.uiLockCount-- == 1) RunHook(TheShellHooks().unlockToolbar);
}

void ResetUiLock() {
  TheShellState().uiLockCount = 0;
  RunHook(TheShellHooks().showToolbar);
  RunHook(TheShellHooks().unlockToolbar);
}

void BeginBusy() {
  ShellState& s = TheShellState();
  ++s.busyCount;
  s.busyCursorShown = 1;
  SetCursor(LoadSystemCursor(IDC_WAIT));
}

void EndBusy() {
  ShellState& s = TheShellState();
  if (s.busyCount > 0) --s.busyCount;
  if (s.busyCount > 0) return;
  RestoreCursor();
}

void RestoreCursor() {
  ShellState& s = TheShellState();
  s.busyCursorShown = 0;
  if (s.captureArmed) {
    SetCursor(s.captureCursor);
    return;
  }
  POINT p;
  GetCursorPos(p);
  HWND under = WindowFromPoint(p);
  if (under && under == s.mainWindow) {
    SetCursor(s.pictureCursor);
  } else {
    HCURSOR own = under ? GetClassCursor(under) : nullptr;
    SetCursor(own ? own : LoadSystemCursor(IDC_ARROW));
  }
}
