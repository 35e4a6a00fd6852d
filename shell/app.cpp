// The facade's own entries, each over the shell's state and windows.
#include "shell/app.h"

#include "settings/settings.h"
#include "shell/picture_paint.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"

// Gives dialogs and commands small entries over the shared shell state, so they need not touch it
// themselves. Most read or set one flag there; toolbar requests go out through the shell hooks.
HWND MainWindow() { return TheShellState().mainWindow; }

const std::string& StartFolder() { return TheShellState().startFolder; }

void MarkPictureChanged() { TheShellState().imageChanged = 1; }

void MarkPictureSaved() { TheShellState().imageChanged = 0; }

void RepaintPicture() { InvalidateRect(MainWindow(), nullptr, false); }

// UpdateWindow has the invalidated area painted before this returns.
void RepaintPictureNow() {
  InvalidateRect(MainWindow(), nullptr, true);
  UpdateWindow(MainWindow());
}

void PictureColoursChanged() { RealizePicturePalette(nullptr); }

void SetCaptureRunning(bool running) { TheShellState().captureRunning = running ? 1 : 0; }

bool JobRunning() { return TheShellState().longOpActive != 0; }

// A pending quit counts as a stop too, without StopJob having been called.
bool JobStopping() {
  const ShellState& s = TheShellState();
  return s.cancelRequested != 0 || s.quitPending != 0;
}

void StopJob() { TheShellState().cancelRequested = 1; }

void SetJpegButton(int setup) { RunHook(TheShellHooks().setJpegButton, setup); }

void RefreshToolbarLayout() {
  const Settings& settings = TheSettings();
  // The second argument is inverted: tBarRight 0 passes true.
  RunHook(TheShellHooks().refreshToolbarLayout, settings.tBarCaption != 0, settings.tBarRight == 0);
}
