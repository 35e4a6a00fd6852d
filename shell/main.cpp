// The ombrix executable: the Qt backend under the program's start-up and message loop.
//   ombrix [--screenshot FILE] [--command N] [file ...]
// --screenshot renders the main window (and any dialog above it) to a PNG once it shows, then
// ends the program; --command posts menu command N after start-up (128 shows the About box).
#include <QApplication>
#include <QImage>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/qt/qt_device_pixels.h"
#include "platform/qt/qt_file_chooser.h"
#include "platform/qt/qt_platform.h"
#include "shell/message_loop.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace {

struct Options {
  std::string screenshot;
  int command = 0;
  std::string commandLine;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--screenshot" && i + 1 < argc) {
      options.screenshot = argv[++i];
    } else if (arg == "--command" && i + 1 < argc) {
      options.command = std::atoi(argv[++i]);
    } else {
      options.commandLine += (options.commandLine.empty() ? "" : " ") + arg;
    }
  }
  return options;
}

// A picture named on the command line is still loading (or about to) while this is true.
bool LoadPending() {
  const ShellState& s = TheShellState();
  return s.commandLineFile.has_value() || s.uiLockCount > 0 || s.busyCount > 0;
}

void TakeScreenshot(QtPlatform& platform, const std::string& file) {
  HWND main = TheShellState().mainWindow;
  QImage shot = platform.GrabWithDialogs(main);
  if (shot.save(QString::fromStdString(file), "PNG")) {
    std::printf("Window saved to %s\n", file.c_str());
  } else {
    std::fprintf(stderr, "ombrix: cannot write %s\n", file.c_str());
  }
  PostMessage(main, WM_CLOSE);
}

// Once the window has shown, the picture named on the command line has loaded and the window
// has settled: the picture of it, then the orderly exit. A box that waits inside a load is
// taken as it stands after a while.
void ScheduleScreenshot(QtPlatform& platform, const std::string& file, int waitedMs = 0) {
  constexpr int kSettleMs = 800, kStepMs = 100, kLongestMs = 20000;
  int delay = waitedMs == 0 ? kSettleMs : kStepMs;
  QTimer::singleShot(delay, [&platform, file, waitedMs, delay] {
    int waited = waitedMs + delay;
    if (LoadPending() && waited < kLongestMs) {
      ScheduleScreenshot(platform, file, waited);
      return;
    }
    // One more turn of the loop, so that the fitted window has painted.
    QTimer::singleShot(kStepMs, [&platform, file] { TakeScreenshot(platform, file); });
  });
}

}  // namespace

int main(int argc, char** argv) {
  UseDevicePixels();
  QApplication app(argc, argv);
  Options options = ParseOptions(argc, argv);
  QtPlatform platform;
  InstallQtFileChooser();
  StartArguments arguments;
  arguments.executablePath = QCoreApplication::applicationFilePath().toStdString();
  arguments.commandLine = options.commandLine;
  // Scheduled first, so that a box shown during start-up is in the picture too.
  if (!options.screenshot.empty()) ScheduleScreenshot(platform, options.screenshot);
  if (!StartUp(arguments)) return 0;
  if (options.command) PostMessage(TheShellState().mainWindow, WM_COMMAND, WPARAM(options.command));
  return RunMessageLoop();
}
