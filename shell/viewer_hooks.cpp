// The viewer's hooks into the shell loop: the menu refresh and the progress caption.
#include "shell/viewer_hooks.h"

#include "shell/long_operations.h"
#include "shell/menu_states.h"
#include "shell/shell_hooks.h"

void InstallViewerHooks() {
  TheShellHooks().refreshMenuStates = RefreshMenuStates;
  InstallProgressCaption();
}
