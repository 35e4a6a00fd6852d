// The program's message loop and the two pumps that long operations call to stay responsive,
// with the stop, busy and user-interface lock entries that go with them.
#pragma once

// Runs until WM_QUIT; returns its wParam. After every message, unless the full-screen view is
// active or the program is stopping, the menu states and toolbar buttons are refreshed.
int RunMessageLoop();
// Waits for one message and handles it (WM_QUIT stops the program instead). 0 when the user
// confirmed a cancel (once) or the program is stopping: the caller stops.
int PumpOneMessage();
// Handles the messages waiting, stopping at once after a confirmed cancel. 0 when the user
// confirmed a cancel (once) or the program is stopping.
int PumpPendingMessages();
// The program is stopping: the toolbar locks and the pumps return 0 from now on.
void StopProgram();

// Nested user-interface lock around file-list jobs, loads, saves and macro retouching.
void LockUi();
void UnlockUi();
// Clears the lock completely, shows the toolbar beside the window and unlocks it.
void ResetUiLock();

// Nested hourglass sections; the outermost EndBusy puts the right cursor back.
void BeginBusy();
void EndBusy();
// The cursor the mouse should show now, as the outermost EndBusy puts it back.
void RestoreCursor();
