// The shell's process-wide state: window handles, cursors, the flags and counters that carry
// state between nested handlers and the loops that pump, and the program title.
#pragma once

#include <string>
#include <vector>

#include "platform/window.h"

inline constexpr const char* kProgramTitle = "Ombrix 1.6";

struct ShellState {
  HWND mainWindow = nullptr;
  HMENU mainMenu = nullptr;
  HACCEL accelerators = nullptr;
  HCURSOR pictureCursor = nullptr;
  HCURSOR captureCursor = nullptr;
  std::string helpFilePath;  // the help book beside the executable
  std::string startFolder;   // the working directory at start; the file dialogs open there
  int startingUp = 0;        // the main window ignores moves, sizes and activations meanwhile
  int busyCount = 0;
  int busyCursorShown = 0;
  int helpUsed = 0;
  int quitPending = 0;
  int cancelConfirmed = 0;  // one-shot: the next pump returns 0
  int uiLockCount = 0;
  std::vector<std::string> commandLineFiles;  // consumed by cmd::kOpenCommandLine
  int commandLineDestination = 0;  // their batch's "DropTo"; 0: the usual start
  int longOpActive = 0;
  int cancelRequested = 0;
  int pausing = 0;
  int imageChanged = 0;
  int fitInProgress = 0;
  int fullScreenActive = 0;
  HWND fullScreenWindow = nullptr;
  int leavingFullScreen = 0;  // keeps LeaveFullScreen from running inside itself
  int captureArmed = 0;
  int captureRubberBand = 0;
  int captureButtonDown = 0;
  int captureButtonUp = 0;
  int captureCancelled = 0;  // Esc ended the pick or drag
  int captureRunning = 0;    // a capture command runs: the picture is not to be touched
  POINT captureStart;        // the corners, in screen coordinates
  POINT captureCurrent;
  int shutDownDone = 0;
};

ShellState& TheShellState();
