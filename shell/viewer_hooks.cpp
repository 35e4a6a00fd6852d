// The viewer's hooks into the shell loop and the colour commands.
#include "shell/viewer_hooks.h"

#include "colour/colour_depth_command.h"
#include "shell/long_operations.h"
#include "shell/main_picture.h"
#include "shell/menu_states.h"
#include "shell/picture_paint.h"
#include "shell/shell_hooks.h"

void InstallViewerHooks() {
  TheShellHooks().refreshMenuStates = RefreshMenuStates;
  InstallProgressCaption();
  TheColourCommandHooks().mainPicture = [] { return &MainPicture(); };
  TheColourCommandHooks().realizePicturePalette = [] { RealizePicturePalette(nullptr); };
}
