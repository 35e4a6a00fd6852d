// The main window's command dispatch and the questions that guard the exit.
#pragma once

#include "platform/types.h"

// Runs command `command` (from WM_COMMAND or WM_USER); numbers without a handler are ignored.
// The result is the message's answer (the picture size query answers with the size).
LRESULT DispatchCommand(HWND hwnd, int command, LPARAM lParam);
// Whether a command number has a handler.
bool HasCommandHandler(int command);
// While a load or save runs, a job runs or the user interface is locked: commands that change or
// replace the picture are refused, and dropped files are not opened.
bool PictureBusy();

// 1 when the program may stop now. During a job it asks "Cancel current operation and exit?";
// Yes stops the job and posts Exit again for when it has unwound.
int QueryExit();
// WM_USER cmd::kSplitRepaint: repaints a rectangle in four quarters; `heapRect` is freed here.
void SplitRepaint(RECT* heapRect);
// Undo; a picture of another size refits the window, one of the same size only repaints.
void UndoCommand();
