// The one ShellState of the process.
#include "shell/shell_state.h"

#include "base/process_record.h"

ShellState& TheShellState() { return ProcessRecord<ShellState>(); }
