// Setters of the options that act at once.
#include "shell/option_setters.h"

#include "image/dib_image.h"
#include "settings/settings.h"
#include "shell/advise_quantizing.h"
#include "shell/fit_window.h"
#include "shell/main_picture.h"
#include "shell/shell_hooks.h"
#include "shell/view_scroller.h"

void SetEnableUndo(int on) {
  TheSettings().enableUndo = on;
  MainPicture().EnableUndo(on == 1);
}

// Storing the value it already has is no turning on: the options dialog stores every box on
// OK, and the check would ask its question again at each OK.
void SetAutoQuantize(int on) {
  bool turnedOn = on == 1 && TheSettings().autoQuantize != 1;
  TheSettings().autoQuantize = on;
  if (turnedOn) AdviseQuantizing();
}

void SetAutoResize(int on) {
  TheSettings().autoResize = on;
  if (on == 1) FitWindowToPicture();
}

void SetThickAreaFrame(int on) {
  TheSettings().thickAreaFrame = on;
  RunHook(TheShellHooks().areaFrameChanged);
}

void SetShowSBars(int on) {
  TheSettings().showSBars = on;
  ShowBars(on != 0);
  if (MainPicture().HasPicture()) FitWindowToPicture();
}

void SetShowToolBarLegend(int on) {
  TheSettings().showToolBarLegend = on;
  RunHook(TheShellHooks().toolbarSettingsChanged);
}
