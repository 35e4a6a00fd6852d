// What a slideshow does with each picture it loaded: full screen or in the window, then the
// wait before the next picture.
#include "shell/slideshow.h"

#include "settings/settings.h"
#include "shell/fit_window.h"
#include "shell/full_screen.h"
#include "shell/long_operations.h"
#include "shell/shell_state.h"

void ShowSlideshowStep(bool lastFile) {
  const Settings& settings = TheSettings();
  HWND main = TheShellState().mainWindow;
  if (settings.sSFullScreen == 1) {
    if (IsIconic(main) && settings.popupIcon == 1) ShowWindow(main, SW_RESTORE);
    if (!IsIconic(main)) PaintFullScreen();
  } else {
    FitWindowToPicture();
  }
  if (!lastFile || settings.sSCycle == 1) WaitWhilePausing();
}
