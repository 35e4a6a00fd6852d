// Command dispatch of the main window: one table from command numbers to handlers, each marked
// with whether it changes the picture. Numbers whose feature the program does not have are not
// in the table and are ignored, as are unknown numbers.
#include "shell/main_commands.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/ui/batch_driver.h"
#include "batch/ui/contact_sheet_command.h"
#include "batch/ui/file_command.h"
#include "batch/ui/multi_open_dialog.h"
#include "batch/ui/print_command.h"
#include "colour/ui/colour_depth_command.h"
#include "formats/ui/jpeg_options_command.h"
#include "image/dib_image.h"
#include "image/ui/add_text_command.h"
#include "image/ui/capture_command.h"
#include "image/ui/edit_commands.h"
#include "image/ui/geometry_commands.h"
#include "image/ui/new_image_command.h"
#include "image/ui/resize_command.h"
#include "platform/window.h"
#include "resources/commands.h"
#include "retouch/ui/filter_panel.h"
#include "retouch/ui/rgb_panel.h"
#include "retouch/ui/macro_command.h"
#include "retouch/ui/tone_dialog.h"
#include "retouch/ui/colour_commands.h"
#include "settings/settings.h"
#include "settings/ui/options_commands.h"
#include "shell/about_dialog.h"
#include "shell/app.h"
#include "shell/fit_window.h"
#include "shell/full_screen.h"
#include "shell/help_file.h"
#include "shell/long_operations.h"
#include "shell/main_picture.h"
#include "shell/main_window.h"
#include "shell/message_loop.h"
#include "shell/messages.h"
#include "shell/selection/area_frame.h"
#include "shell/shell_hooks.h"
#include "shell/shell_state.h"
#include "shell/slideshow.h"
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

LRESULT ToneRetouch(HWND, int command, LPARAM) {
  ToneRetouchCommand(command);
  return 0;
}

void ResetSettingsPartly() { ResetSettings(false); }
void SaveAllSettingsCommand() { SaveAllSettings(); }

// Asks about a detached selection area first; Cancel leaves the picture alone.
void ColorDepth() {
  if (AskApplyDetached()) ColorDepthCommand();
}

// Enter is also this command's key, and the full-screen view's key for the next picture. The
// toolbar stays out of the way of the dialog and the run, and comes back afterwards.
void MacroRetouch() {
  if (TheShellState().fullScreenActive) return;
  ShellHooks& hooks = TheShellHooks();
  RunHook(hooks.hideToolbar);
  MacroRetouchCommand();
  RunHook(hooks.showToolbar);
}

// Keyboard scrolling: the vertical scroller for PageUp/PageDown/Up/Down, the horizontal one
// for Home/End/Left/Right.
LRESULT KeyboardScroll(HWND, int command, LPARAM) {
  struct Step {
    bool vertical;
    int code;
  };
  static const std::map<int, Step> steps = {
      {cmd::kScrollPageUp, {true, SB_PAGEUP}},      {cmd::kScrollPageDown, {true, SB_PAGEDOWN}},
      {cmd::kScrollPageLeft, {false, SB_PAGELEFT}}, {cmd::kScrollPageRight, {false, SB_PAGERIGHT}},
      {cmd::kScrollLineUp, {true, SB_LINEUP}},      {cmd::kScrollLineDown, {true, SB_LINEDOWN}},
      {cmd::kScrollLineLeft, {false, SB_LINELEFT}}, {cmd::kScrollLineRight, {false, SB_LINERIGHT}},
  };
  const Step& step = steps.at(command);
  ScrollUnderFrame([&step] {
    if (step.vertical) {
      HandleVScroll(step.code, 0);
    } else {
      HandleHScroll(step.code, 0);
    }
  });
  return 0;
}

LRESULT Capture(HWND, int command, LPARAM) {
  CaptureCommand(command);
  return 0;
}

LRESULT CommandLine(HWND, int, LPARAM) {
  ShellState& s = TheShellState();
  if (s.commandLineFiles.empty()) return 0;
  // Taken before the load, so that a second request arriving inside the load's pumps finds
  // nothing to do.
  std::vector<std::string> names = std::move(s.commandLineFiles);
  s.commandLineFiles.clear();
  CommandLineStart(names, s.commandLineDestination);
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

// The toolbar follows the main window's activation: shown beside it while it is active.
LRESULT ToolbarFollows(HWND, int, LPARAM lParam) {
  ShellHooks& hooks = TheShellHooks();
  RunHook(lParam ? hooks.showToolbar : hooks.hideToolbar);
  return 0;
}

// Answered for any sender: width in the low word, height in the high word, 0 without a picture.
LRESULT PictureSize(HWND, int, LPARAM) {
  const DIBImage& picture = MainPicture();
  if (!picture.HasPicture()) return 0;
  return LRESULT(MAKELONG(uint16_t(picture.Width()), uint16_t(picture.Height())));
}

// Whether a command changes or replaces the picture. Such a command is refused while the
// picture is busy: a load or save is writing or reading its block, or a job or a codec holds
// the user interface. Accelerators and posted commands reach the window in the pumps of a
// running load or save, so the menus alone cannot keep them out.
enum class Touches { Nothing, Picture };

struct CommandEntry {
  Handler handler;
  Touches touches;
};

constexpr Touches N = Touches::Nothing;
constexpr Touches P = Touches::Picture;

const std::map<int, CommandEntry>& Commands() {
  static const std::map<int, CommandEntry> commands = {
      {cmd::kPlaceSame, {Placement, N}},
      {cmd::kPlaceTopLeft, {Placement, N}},
      {cmd::kPlaceBottomLeft, {Placement, N}},
      {cmd::kPlaceTopRight, {Placement, N}},
      {cmd::kPlaceBottomRight, {Placement, N}},
      {cmd::kPlaceCentred, {Placement, N}},
      {cmd::kJpegOptions, {Run<JpegOptionsCommand>, N}},
      {cmd::kPrinterOptions, {Run<PrinterOptionsCommand>, N}},
      {cmd::kSlideshowOptions, {Run<SlideshowOptionsCommand>, N}},
      {cmd::kContactSheetOptions, {Run<ContactSheetOptionsCommand>, N}},
      // Its OK switches the picture's undo copy.
      {cmd::kInterfaceOptions, {Run<InterfaceOptionsCommand>, P}},
      {cmd::kMemoryOptions, {Run<MemoryOptionsCommand>, N}},
      {cmd::kDeviceCaps, {Run<DeviceCapsCommand>, N}},
      // It sets the picture's background colour or index.
      {cmd::kBackgroundColour, {Run<BackgroundColourCommand>, P}},
      {cmd::kLoadAll, {Run<LoadAllSettings>, N}},
      {cmd::kSaveAll, {Run<SaveAllSettingsCommand>, N}},
      {cmd::kDefault, {Run<ResetSettingsPartly>, N}},
      {cmd::kHelpContents, {Help, N}},
      {cmd::kAbout, {Run<ShowAboutDialog>, N}},
      {cmd::kDiagnosis, {Run<ShowDeviceDiagnosis>, N}},
      {cmd::kScrollPageUp, {KeyboardScroll, N}},
      {cmd::kScrollPageDown, {KeyboardScroll, N}},
      {cmd::kScrollPageLeft, {KeyboardScroll, N}},
      {cmd::kScrollPageRight, {KeyboardScroll, N}},
      {cmd::kScrollLineUp, {KeyboardScroll, N}},
      {cmd::kScrollLineDown, {KeyboardScroll, N}},
      {cmd::kScrollLineLeft, {KeyboardScroll, N}},
      {cmd::kScrollLineRight, {KeyboardScroll, N}},
      {cmd::kColorDepth, {Run<ColorDepth>, P}},
      {cmd::kOpenCommandLine, {CommandLine, P}},
      {cmd::kFullScreen, {Run<FullScreenCommand>, N}},
      {cmd::kCaptureWindow, {Capture, P}},
      {cmd::kCaptureClientArea, {Capture, P}},
      {cmd::kCaptureDesktopArea, {Capture, P}},
      {cmd::kCaptureDesktop, {Capture, P}},
      {cmd::kQuantizingOptions, {Run<QuantizingOptionsCommand>, N}},
      {cmd::kNew, {Run<NewImageCommand>, P}},
      {cmd::kOpen, {Run<OpenCommand>, P}},
      // Its OK replaces the batch list, which a running batch is still reading.
      {cmd::kMultipleOpen, {Run<MultipleOpenCommand>, P}},
      {cmd::kSave, {Run<SaveCommand>, P}},
      {cmd::kSaveAs, {Run<SaveAsCommand>, P}},
      {cmd::kDeleteFile, {Run<DeleteCommand>, N}},
      // Printing reads the picture block, which a running load or save is filling or writing.
      {cmd::kPrint, {Run<PrintCommand>, P}},
      {cmd::kPrinterSetup, {Run<PrinterSetupCommand>, N}},
      {cmd::kExit, {Exit, N}},
      {cmd::kUndo, {Run<UndoCommand>, P}},
      {cmd::kCut, {Run<CutCommand>, P}},
      {cmd::kCopy, {Run<CopyCommand>, P}},
      {cmd::kPaste, {Run<PasteCommand>, P}},
      {cmd::kDeleteArea, {Run<DeleteAreaCommand>, P}},
      {cmd::kCrop, {Run<CropCommand>, P}},
      {cmd::kUndefineArea, {Run<UndefineAreaCommand>, P}},
      {cmd::kApplyArea, {Run<ApplyAreaCommand>, P}},
      {cmd::kResize, {Run<ResizeCommand>, P}},
      {cmd::kRedimension, {Run<RedimensionCommand>, P}},
      {cmd::kFlipHorizontal, {Run<FlipHorizontalCommand>, P}},
      {cmd::kFlipVertical, {Run<FlipVerticalCommand>, P}},
      {cmd::kRotateLeft, {Run<RotateLeftCommand>, P}},
      {cmd::kRotateRight, {Run<RotateRightCommand>, P}},
      {cmd::kAddText, {Run<AddTextCommand>, P}},
      {cmd::kReopen, {Run<ReopenCommand>, P}},
      {cmd::kGammaCorrection, {ToneRetouch, P}},
      {cmd::kLogEnhance, {ToneRetouch, P}},
      {cmd::kExpEnhance, {ToneRetouch, P}},
      {cmd::kSineHEnhance, {ToneRetouch, P}},
      {cmd::kHsvAdjust, {ToneRetouch, P}},
      {cmd::kYCbCrAdjust, {ToneRetouch, P}},
      {cmd::kColourBalance, {ToneRetouch, P}},
      {cmd::kContrastEnhance, {ToneRetouch, P}},
      {cmd::kGrayScale, {Run<GrayscaleCommand>, P}},
      {cmd::kNegative, {Run<NegativeCommand>, P}},
      {cmd::kPaletteEntry, {Run<EditPaletteEntry>, P}},
      {cmd::kSplitRepaint, {SplitRepaintCommand, N}},
      {cmd::kCancelOperation, {Run<RequestCancel>, N}},
      {cmd::kPictureSize, {PictureSize, N}},
      {cmd::kInteractiveRgb, {Run<InteractiveRgbCommand>, P}},
      {cmd::kImageFilters, {Run<ImageFiltersCommand>, P}},
      {cmd::kRunBatch, {Run<RunListBatch>, P}},
      {cmd::kMacroRetouch, {Run<MacroRetouch>, P}},
      {cmd::kRunMacro, {Run<RunMacroCommand>, P}},
      {cmd::kToolbarFollows, {ToolbarFollows, N}},
      {cmd::kHelp, {Help, N}},
  };
  return commands;
}

}  // namespace

bool PictureBusy() {
  const ShellState& s = TheShellState();
  return MainPicture().GetIoMode() != IoMode::Idle || s.uiLockCount > 0 || s.longOpActive ||
         s.captureRunning;
}

LRESULT DispatchCommand(HWND hwnd, int command, LPARAM lParam) {
  auto it = Commands().find(command);
  if (it == Commands().end()) return 0;
  const CommandEntry& entry = it->second;
  if (entry.touches == Touches::Picture && PictureBusy()) return 0;
  return entry.handler(hwnd, command, lParam);
}

bool HasCommandHandler(int command) { return Commands().count(command) != 0; }

int SaveIfChanged() {
  if (!AskApplyDetached()) return 0;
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
  // Saving while a load or save works on the picture would run a second codec on its block;
  // the question about the running operation below still comes.
  bool pictureInIo = MainPicture().GetIoMode() != IoMode::Idle;
  if (!pictureInIo && !SaveIfChanged()) return 0;
  if (s.uiLockCount == 0 && s.longOpActive == 0) return 1;
  if (AskYesNo("Cancel current operation and exit?") != IDYES) return 0;
  StopProgram();
  s.imageChanged = 0;
  if (s.longOpActive) s.cancelRequested = 1;
  PostMessage(s.mainWindow, WM_USER, cmd::kExit, 0);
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
