// ShutDown: close help, stop, release the shared tables, write the settings every exit saves,
// destroy the toolbar and the main window (whose WM_DESTROY ends the message loop).
#include "batch/ui/print_command.h"
#include "formats/gif_tables.h"
#include "settings/settings.h"
#include "shell/help_file.h"
#include "shell/long_operations.h"
#include "shell/main_window.h"
#include "shell/message_loop.h"
#include "shell/selection/area_frame.h"
#include "shell/shell_state.h"
#include "shell/toolbar/toolbar.h"

void ShutDown() {
  ShellState& s = TheShellState();
  if (s.shutDownDone) return;
  s.shutDownDone = 1;
  CloseHelpAtExit();
  StopProgram();
  FreeGifTables();
  ReleasePrinter();
  RestoreMainMenu();
  TheSettings().tBarCaption = ToolbarCollapsed() ? 1 : 0;
  TheSettings().tBarRight = ToolbarOnLeft() ? 0 : 1;
  SaveExitSettings();
  DestroyToolbar();
  FreeFrameBrushes();
  DestroyWindow(s.mainWindow);
}
