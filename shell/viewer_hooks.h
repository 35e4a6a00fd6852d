// Connects the viewer to the shell's loop and to the commands of other parts: the menu
// refresh after every message, the progress caption, and the picture the colour commands
// work on.
#pragma once

void InstallViewerHooks();
