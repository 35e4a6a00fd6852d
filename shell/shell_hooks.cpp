// The one set of shell hooks.
#include "shell/shell_hooks.h"

ShellHooks& TheShellHooks() {
  static ShellHooks hooks;
  return hooks;
}
