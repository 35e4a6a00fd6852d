// Help through WinHelp on the help book; every use is remembered so that exit closes it.
#include "shell/help_file.h"

#include "platform/help.h"
#include "shell/shell_state.h"

std::string BuildHelpFilePath(const std::string& executablePath) {
  size_t cut = executablePath.find_last_of('/');
  std::string folder = cut == std::string::npos ? std::string("./") : executablePath.substr(0, cut + 1);
  return folder + "ombrix.hlp";
}

bool ShowHelpContents() {
  ShellState& s = TheShellState();
  s.helpUsed = 1;
  return WinHelp(s.mainWindow, s.helpFilePath, HELP_CONTENTS, 0);
}

bool ShowHelpContext(int context) {
  ShellState& s = TheShellState();
  s.helpUsed = 1;
  return WinHelp(s.mainWindow, s.helpFilePath, HELP_CONTEXT, uintptr_t(context));
}

void CloseHelpAtExit() {
  ShellState& s = TheShellState();
  if (s.helpUsed) WinHelp(s.mainWindow, s.helpFilePath, HELP_QUIT, 0);
}
