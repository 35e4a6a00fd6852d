// Command dispatch of the main window: one table from command numbers to handlers. Numbers
// whose feature the program does not have are not in the table and are ignored, as are
// unknown numbers.
#include "shell/main_commands.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/ui/file_command.h"
#include "colour/ui/colour_depth_command.h"
#include "formats/ui/jpeg_options_command.h"
#include "image/dib_image.h"
#include "platform/window.h"
#include "settings/settings.h"
#include "shell/about_dialog.h"
#include "shell/app.h"
#include "shell/fit_window.h"
#include "shell/help_file.h"
#include "shell/long_operations.h"
#include "shell/main_picture.h"
#include "shell/main_window.h"
#include "shell/message_loop.h"
#include "shell/messages.h"
#include "shell/shell_state.h"
#include "shell/view_scroller.h"
#include "shell/viewer_state.h"

namespace {

using Handler = LRESULT (*)(HWND hwnd, int command, LPARAM lParam);

template <void (*Action)()>
LRESULT Run(HWND, int, LPARAM) {
  Action();
  return 0;
}

LRESULT Placement(HWND, int command, LPARAM) {
  TheSettings().posMode = command;
  FitWindowToPicture();
  return 0;
}

LRESULT Help(HWND, int, LPARAM) {
  ShowHelpContents();
  return 0;
}

void ResetSettingsPartly() { ResetSettings(false); }
void SaveAllSettingsCommand() { SaveAllSettings(); }

// 131-138: the vertical scroller for PageUp/PageDown/Up/Down, the horizontal one for
// Home/End/Left/Right.
LRESULT KeyboardScroll(HWND, int command, LPARAM) {
  struct Step {
    bool vertical;
    int code;
  };
  static const std::map<int, Step> steps = {
      {131, {true, SB_PAGEUP}},    {132, {true, SB_PAGEDOWN}},  {133, {false, SB_PAGELEFT}},
      {134, {false, SB_PAGERIGHT}}, {135, {true, SB_LINEUP}},    {136, {true, SB_LINEDOWN}},
      {137, {false, SB_LINELEFT}}, {138, {false, SB_LINERIGHT}},
  };
  const Step& step = steps.at(command);
  if (step.vertical) {
    HandleVScroll(step.code, 0);
  } else {
    HandleHScroll(step.code, 0);
  }
  return 0;
}

LRESULT CommandLine(HWND, int, LPARAM) {
  ShellState& s = TheShellState();
  if (s.commandLineFiles.empty()) return 0;
  // Taken before the load, so that a second request arriving inside the load's pumps finds
  // nothing to do.
  std::vector<std::string> names = std::move(s.commandLineFiles);
  s.commandLineFiles.clear();
  CommandLineStart(names);
  return 0;
}

LRESULT Exit(HWND, int, LPARAM) {
  if (QueryExit() == 1) ShutDown();
  return 0;
}

LRESULT SplitRepaintCommand(HWND, int, LPARAM lParam) {
  SplitRepaint(reinterpret_cast<RECT*>(lParam));
  return 0;
}

// Answered for any sender: width in the low word, height in the high word, 0 without a picture.
LRESULT PictureSize(HWND, int, LPARAM) {
  const DIBImage& picture = MainPicture();
  if (!picture.HasPicture()) return 0;
  return LRESULT(MAKELONG(uint16_t(picture.Width()), uint16_t(picture.Height())));
}

const std::map<int, Handler>& Handlers() {
  static const std::map<int, Handler> handlers = {
      {105, Placement}, {106, Placement}, {107, Placement}, {108, Placement}, {109, Placement},
      {110, Placement},
      {124, Run<LoadAllSettings>}, {125, Run<SaveAllSettingsCommand>}, {126, Run<ResetSettingsPartly>},
      {127, Help}, {998, Help},
      {128, Run<ShowAboutDialog>},
      {116, Run<JpegOptionsCommand>},
      {129, Run<ShowDeviceDiagnosis>},
      {141, Run<ColorDepthCommand>},
      {149, Run<QuantizingOptionsCommand>},
      {131, KeyboardScroll}, {132, KeyboardScroll}, {133, KeyboardScroll}, {134, KeyboardScroll},
      {135, KeyboardScroll}, {136, KeyboardScroll}, {137, KeyboardScroll}, {138, KeyboardScroll},
      {143, CommandLine},
      {152, Run<OpenCommand>}, {195, Run<ReopenCommand>}, {153, Run<SaveCommand>},
      {154, Run<SaveAsCommand>}, {155, Run<DeleteCommand>},
      {158, Exit},
      {159, Run<UndoCommand>},
      {197, SplitRepaintCommand},
      {600, Run<RequestCancel>},
      {800, PictureSize},
  };
  return handlers;
}

}  // namespace

LRESULT DispatchCommand(HWND hwnd, int command, LPARAM lParam) {
  auto it = Handlers().find(command);
  return it == Handlers().end() ? 0 : it->second(hwnd, command, lParam);
}

bool HasCommandHandler(int command) { return Handlers().count(command) != 0; }

int SaveIfChanged() {
  if (!TheShellState().imageChanged) return 1;
  switch (AskYesNoCancel("Image was changed, do you wish to save it?")) {
    case IDCANCEL: return 0;
    case IDYES: SaveCommand(); return 1;
    default: return 1;
  }
}

int QueryExit() {
  ShellState& s = TheShellState();
  if (s.quitPending) return 1;
  if (!SaveIfChanged()) return 0;
  if (s.uiLockCount == 0 && s.longOpActive == 0) return 1;
  if (AskYesNo("Cancel current operation and exit?") != IDYES) return 0;
  StopProgram();
  s.imageChanged = 0;
  if (s.longOpActive) s.cancelRequested = 1;
  PostMessage(s.mainWindow, WM_USER, 158, 0);
  MainPicture().AbortIo();
  return 0;
}

void SplitRepaint(RECT* heapRect) {
  std::unique_ptr<RECT> owned(heapRect);
  if (!owned) return;
  ViewerState& v = TheViewerState();
  HWND main = TheShellState().mainWindow;
  ++v.splitRepaintDepth;
  RECT r = *owned;
  int w = r.right - r.left + 1, h = r.bottom - r.top + 1;
  int midX = r.left + w / 2, midY = r.top + h / 2;
  const RECT quarters[] = {
      {r.left, r.top, midX, midY},
      {midX, r.top, r.right, midY},
      {r.left, midY, midX, r.bottom},
      {midX, midY, r.right, r.bottom},
  };
  for (const RECT& q : quarters) {
    InvalidateRect(main, &q, false);
    UpdateWindow(main);
  }
  --v.splitRepaintDepth;
}

void UndoCommand() {
  DIBImage& picture = MainPicture();
  int w = 0, h = 0, w2 = 0, h2 = 0;
  picture.GetSize(w, h);
  picture.Undo();
  picture.GetSize(w2, h2);
  if (w != w2 || h != h2) {
    FitWindowToPicture();
  } else {
    InvalidateRect(TheShellState().mainWindow, nullptr, false);
  }
}
