// The one set of shell hooks.
#include "shell/shell_hooks.h"

#include "base/process_record.h"

ShellHooks& TheShellHooks() { return ProcessRecord<ShellHooks>(); }
