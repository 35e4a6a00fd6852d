// The facade's own entries, each over the shell's state and windows.
#include "shell/app.h"

#include "image/dib_image.h"
#include "settings/settings.h"
#include "shell/area_state.h"
#include "shell/picture_paint.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"

HWND MainWindow() { return TheShellState().mainWindow; }

const std::string& StartFolder() { return TheShellState().startFolder; }

void MarkPictureChanged() { TheShellState().imageChanged = 1; }

void MarkPictureSaved() { TheShellState().imageChanged = 0; }

void RepaintPicture() { InvalidateRect(MainWindow(), nullptr, false); }

void RepaintPictureNow() {
  InvalidateRect(MainWindow(), nullptr, true);
  UpdateWindow(MainWindow());
}

void PictureColoursChanged() { RealizePicturePalette(nullptr); }

// Until the selection area is interactive, these keep only its state.
bool AskApplyDetached() { return true; }

bool AreaDefined() { return TheAreaState().defined; }

bool AreaDetached() { return TheAreaState().detached; }

RECT GetAreaRect() { return TheAreaState().rect; }

void ArmPastedArea() {
  AreaState& a = TheAreaState();
  const DIBImage& copy = AreaCopy();
  a.defined = a.detached = true;
  a.rect = {0, 0, copy.Width() - 1, copy.Height() - 1};
  RepaintPicture();
}

void UndefineArea() {
  AreaState& a = TheAreaState();
  if (a.detached) AreaCopy().Clear();
  a = AreaState{};
  RepaintPicture();
}

bool DetachArea(bool cut) {
  AreaState& a = TheAreaState();
  if (!a.defined) return false;
  if (a.detached) return true;
  DIBImage& picture = MainPicture();
  if (!AreaCopy().CreateFromRegion(picture, a.rect.left, a.rect.top, a.rect.right, a.rect.bottom)) return false;
  if (cut) picture.FillRect({a.rect.left, a.rect.top, a.rect.right, a.rect.bottom});
  a.detached = true;
  RepaintPicture();
  return true;
}

void InvalidateArea() { RepaintPicture(); }

void SetCaptureRunning(bool running) { TheShellState().captureRunning = running ? 1 : 0; }

bool JobRunning() { return TheShellState().longOpActive != 0; }

bool JobStopping() {
  const ShellState& s = TheShellState();
  return s.cancelRequested != 0 || s.quitPending != 0;
}

void StopJob() { TheShellState().cancelRequested = 1; }

void SetJpegButton(int setup) { RunHook(TheShellHooks().setJpegButton, setup); }

void RefreshToolbarLayout() {
  const Settings& settings = TheSettings();
  RunHook(TheShellHooks().refreshToolbarLayout, settings.tBarCaption != 0, settings.tBarRight == 0);
}
