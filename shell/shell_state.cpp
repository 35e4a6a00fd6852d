// The one ShellState of the process.
#include "shell/shell_state.h"

ShellState& TheShellState() {
  static ShellState state;
  return state;
}

void ResetShellState() { TheShellState() = ShellState{}; }
