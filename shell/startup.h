// The program's start: window class, cursors, tables, the main window, the settings, the
// accelerators and the command line, in their fixed order; then the message loop.
#pragma once

#include <string>
#include <vector>

struct StartArguments {
  std::string executablePath;  // the program file, for the help book beside it
  std::vector<std::string> fileNames;  // the names given on the command line, one apiece
  int batchDestination = 0;  // the names run as one batch to this "DropTo" value; 0: not
  int showCommand = 1;         // SW_SHOWNORMAL
};

// Everything before the message loop. False when a step failed; its message has been shown.
bool StartUp(const StartArguments& arguments);
// StartUp and the message loop: the wParam of WM_QUIT, or 0 when start-up failed.
int RunProgram(const StartArguments& arguments);
