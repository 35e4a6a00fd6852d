// The program's start: window class, cursors, tables, the main window, the settings, the
// accelerators and the command line, in their fixed order; then the message loop.
#pragma once

#include <string>

struct StartArguments {
  std::string executablePath;  // the program file, for the help book beside it
  std::string commandLine;     // file names separated by spaces
  int showCommand = 1;         // SW_SHOWNORMAL
};

// Everything before the message loop. False when a step failed; its message has been shown.
bool StartUp(const StartArguments& arguments);
// StartUp and the message loop: the wParam of WM_QUIT, or 0 when start-up failed.
int RunProgram(const StartArguments& arguments);
