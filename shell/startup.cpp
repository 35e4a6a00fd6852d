// The start-up sequence. Every failure before the loop shows its warning (owner none) and ends
// the program.
#include "shell/startup.h"

#include <unistd.h>

#include <vector>

#include "platform/graphics.h"
#include "platform/window.h"
#include "settings/settings.h"
#include "shell/advise_quantizing.h"
#include "shell/help_file.h"
#include "shell/main_window.h"
#include "shell/message_loop.h"
#include "shell/messages.h"
#include "shell/shell_host.h"
#include "shell/shell_state.h"

namespace {

constexpr int kProgramIcon = 10;
constexpr int kMainMenu = 1;
constexpr int kPictureCursor = 11;
constexpr int kCaptureCursor = 12;
constexpr int kOpenCommandLine = 143;

bool RegisterMainClass() {
  WNDCLASS c;
  c.style = CS_HREDRAW | CS_VREDRAW;
  c.lpfnWndProc = MAINWNDPROC;
  c.iconId = kProgramIcon;
  c.menuId = kMainMenu;
  c.lpszClassName = kMainWindowClass;
  if (RegisterClass(c)) return true;
  WarnMessageFor(nullptr, "Cannot register main window class");
  return false;
}

std::string CurrentFolder() {
  std::vector<char> buffer(4096);
  return getcwd(buffer.data(), buffer.size()) ? std::string(buffer.data()) : std::string();
}

void ClassifyScreen() {
  SetScreenColorDepth(GetDeviceCaps(BITSPIXEL), (GetDeviceCaps(RASTERCAPS) & RC_PALETTE) != 0);
}

}  // namespace

bool StartUp(const StartArguments& arguments) {
  ShellState& s = TheShellState();
  InstallShellHost();
  if (!RegisterMainClass()) return false;
  s.busyCount = 0;
  s.pictureCursor = LoadCursor(kPictureCursor);
  s.captureCursor = LoadCursor(kCaptureCursor);
  s.startingUp = 1;
  s.busyCursorShown = 0;
  s.helpUsed = 0;
  s.startFolder = CurrentFolder();

  s.mainWindow = CreateWindow(kMainWindowClass, kProgramTitle, WS_OVERLAPPEDWINDOW, 10, 10, 300,
                              300, nullptr, 0);
  if (!s.mainWindow) {
    WarnMessageFor(nullptr, "Cannot create main window");
    return false;
  }
  ClassifyScreen();
  LoadAllSettings();
  s.helpFilePath = BuildHelpFilePath(arguments.executablePath);
  DragAcceptFiles(s.mainWindow, true);
  s.startingUp = 0;

  ShowWindow(s.mainWindow, arguments.showCommand);
  UpdateWindow(s.mainWindow);

  s.accelerators = LoadAccelerators("OmbrixMainAccel");
  if (!s.accelerators) WarnMessage("No accelerators");
  if (TheSettings().autoQuantize == 1 && AdviseQuantizing()) SaveAllSettings();
  if (!arguments.commandLine.empty()) {
    s.commandLineFile = arguments.commandLine;
    PostMessage(s.mainWindow, WM_USER, kOpenCommandLine, 0);
  }
  return true;
}

int RunProgram(const StartArguments& arguments) {
  if (!StartUp(arguments)) return 0;
  return RunMessageLoop();
}
