// The start-up sequence. Every failure before the loop shows its warning (owner none) and ends
// the program.
#include "shell/startup.h"

#include <unistd.h>

#include <cstdint>
#include <vector>

#include "base/texts.h"
#include "colour/quantizer.h"
#include "formats/gif_tables.h"
#include "image/background.h"
#include "image/dib_image.h"
#include "platform/graphics.h"
#include "platform/window.h"
#include "resources/commands.h"
#include "settings/settings.h"
#include "shell/advise_quantizing.h"
#include "shell/app.h"
#include "shell/fit_window.h"
#include "shell/full_screen.h"
#include "shell/help_file.h"
#include "shell/main_picture.h"
#include "shell/main_window.h"
#include "shell/message_loop.h"
#include "shell/messages.h"
#include "shell/selection/area_frame.h"
#include "shell/selection/area_operations.h"
#include "shell/shell_host.h"
#include "shell/shell_state.h"
#include "shell/toolbar/toolbar.h"
#include "shell/view_scroller.h"
#include "shell/viewer_state.h"

namespace {

constexpr int kProgramIcon = 10;
constexpr int kPictureCursor = 11;
constexpr int kCaptureCursor = 12;

bool RegisterMainClass() {
  WNDCLASS c;
  c.style = CS_HREDRAW | CS_VREDRAW;
  c.lpfnWndProc = MAINWNDPROC;
  c.iconId = kProgramIcon;
  c.menuId = menu::kMain;
  c.lpszClassName = kMainWindowClass;
  if (RegisterClass(c)) return true;
  WarnMessageFor(nullptr, "Cannot register main window class");
  return false;
}

// Gives an empty string when getcwd fails, for instance when the path and its terminator do not
// fit in 4096 bytes.
std::string CurrentFolder() {
  std::vector<char> buffer(4096);
  return getcwd(buffer.data(), buffer.size()) ? std::string(buffer.data()) : std::string();
}

// Needs the main window and the loaded settings: CreateToolbar makes its windows under the first
// and takes side and collapse from the second. The setting stores "right", the toolbar asks for
// "left", hence the comparison with 0.
bool StartToolbar() {
  InstallToolbarHooks();
  const Settings& settings = TheSettings();
  if (CreateToolbar(settings.tBarCaption == 1, settings.tBarRight == 0)) return true;
  WarnMessageFor(nullptr, "Cannot create toolbar");
  return false;
}

bool StartsMinimized(int showCommand) {
  return showCommand == SW_SHOWMINIMIZED || showCommand == SW_MINIMIZE || showCommand == SW_SHOWMINNOACTIVE;
}

void ClassifyScreen() {
  SetScreenColorDepth(GetDeviceCaps(BITSPIXEL), (GetDeviceCaps(RASTERCAPS) & RC_PALETTE) != 0);
}

// Pictures up to this size read in a few tens of milliseconds at most.
constexpr int64_t kQuickPixels = int64_t(8) << 20;

// One picture named alone that reads quickly opens before the window first shows, so that the
// window appears with it (no empty window first, no resize). A bigger one opens once the
// window shows, so that its progress menu and cancel are there while it reads.
bool OpensBeforeShowing(const StartArguments& arguments) {
  // A batch is excluded even when it holds a single name.
  if (arguments.fileNames.size() != 1 || arguments.batchDestination != 0) return false;
  if (StartsMinimized(arguments.showCommand)) return false;
  int width = 0, height = 0;
  // The size is read through a local image, so the main picture is untouched if the file turns out
  // unreadable or too big.
  DIBImage probe;
  if (probe.ReadFileInfo(arguments.fileNames.front(), width, height) == FormatCode::NotSupported) return false;
  // Widened before multiplying, since 65536 x 65536 would overflow an int. The limit is inclusive:
  // 4096 x 2048 is exactly 8388608 pixels and still counts as quick.
  return width > 0 && height > 0 && int64_t(width) * height <= kQuickPixels;
}

// The message carries only the command; the names and destination travel in the shell state and so
// must be stored before it goes out. Sent, the command has been handled when this returns; posted,
// it waits until messages are pumped.
void OpenCommandLine(const StartArguments& arguments, bool now) {
  ShellState& s = TheShellState();
  s.commandLineFiles = arguments.fileNames;
  s.commandLineDestination = arguments.batchDestination;
  if (now) {
    SendMessage(s.mainWindow, WM_USER, cmd::kOpenCommandLine, 0);
  } else {
    PostMessage(s.mainWindow, WM_USER, cmd::kOpenCommandLine, 0);
  }
}

}  // namespace

// The order matters: the classes come before the windows, the main window before the toolbar, and
// the settings before everything that reads them. A false return has already shown its warning, so
// RunProgram just ends.
bool StartUp(const StartArguments& arguments) {
  ShellState& s = TheShellState();
  InstallShellHost();
  if (!RegisterMainClass()) return false;
  if (!RegisterFullScreenClass()) {
    WarnMessageFor(nullptr, "Cannot register full screen window class");
    return false;
  }
  s.busyCount = 0;
  s.pictureCursor = LoadCursor(kPictureCursor);
  s.captureCursor = LoadCursor(kCaptureCursor);
  // Raised before CreateWindow so that the moves and sizes of creation and set-up are ignored by
  // the main window.
  s.startingUp = 1;
  s.busyCursorShown = 0;
  s.helpUsed = 0;
  s.startFolder = CurrentFolder();
  if (!TheQuantizer().InitQuantizer() || !InitGifTables()) {
    WarnMessageFor(nullptr, kNotEnoughMemory);
    return false;
  }

  s.mainWindow = CreateWindow(kMainWindowClass, kProgramTitle, WS_OVERLAPPEDWINDOW | WS_HSCROLL | WS_VSCROLL, 10, 10, 300,
                              300, nullptr, 0);
  if (!s.mainWindow) {
    WarnMessageFor(nullptr, "Cannot create main window");
    return false;
  }
  ClassifyScreen();
  // Undo, the frame thickness, the scroll bars and the toolbar below all read the settings, so
  // this has to come before them.
  LoadAllSettings();
  MainPicture().EnableUndo(TheSettings().enableUndo == 1);
  AreaCopy().EnableUndo(false);
  InstallSelectionHooks();
  LoadFrameBrushes();
  SetFrameThickness(TheSettings().thickAreaFrame == 1);
  s.helpFilePath = BuildHelpFilePath(arguments.executablePath);
  ShowBars(TheSettings().showSBars != 0);
  MainPicture().SetBackgroundColor(ProgramBackgroundColor());
  DragAcceptFiles(s.mainWindow, true);
  MeasureMenuWidths();
  if (!StartToolbar()) return false;
  // Cleared before the fit, whose resizing the main window must no longer ignore.
  s.startingUp = 0;
  FitWindowToPicture();
  SetCurrentFileName(kUntitled);
  bool openedFirst = OpensBeforeShowing(arguments);
  // Handled completely while the window is still hidden, so the ShowWindow below shows it with the
  // outcome in place.
  if (openedFirst) OpenCommandLine(arguments, true);

  ShowWindow(s.mainWindow, arguments.showCommand);
  UpdateWindow(s.mainWindow);
  // Until this is set PlaceToolbar returns at once, and the ShowToolbar below would record the
  // wish without placing anything.
  MarkToolbarReady();
  SetToolbarJpegButton(TheSettings().jpegDecompressionSetup);
  if (!StartsMinimized(arguments.showCommand)) ShowToolbar();

  s.accelerators = LoadAccelerators("OmbrixMainAccel");
  // Unlike the failures above, a missing accelerator table only warns; the program runs on without
  // it.
  if (!s.accelerators) WarnMessage("No accelerators");
  // The advice is asked for only while automatic quantizing is on, and the settings are written
  // only when it returns true.
  if (TheSettings().autoQuantize == 1 && AdviseQuantizing()) SaveAllSettings();
  // Skipped when the file was opened before showing, which would otherwise open it twice.
  if (!arguments.fileNames.empty() && !openedFirst) OpenCommandLine(arguments, false);
  return true;
}

int RunProgram(const StartArguments& arguments) {
  if (!StartUp(arguments)) return 0;
  return RunMessageLoop();
}
