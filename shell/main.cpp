// The ombrix executable: the Qt backend under the program's start-up and message loop.
//   ombrix [--screenshot FILE] [--first-paint] [--command N] [--batch N] [--help] [--version]
//          [file ...]
// --screenshot renders the main window (and any dialog above it) to a PNG once it shows, then
// ends the program; --first-paint paints the window once as soon as the picture named on the
// command line has loaded, prints that moment on the monotonic clock (for bench/first_paint)
// and ends the program; --command posts menu command N after start-up (128 shows the About box);
// --batch runs the files as one batch to destination N (112 compresses each to JPEG), then ends
// the program, so that a batch can run without anyone at the window (bench/compare times it).
#include <QApplication>
#include <QImage>
#include <QTimer>
#include <time.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "batch/batch_list.h"
#include "platform/qt/qt_device_pixels.h"
#include "platform/qt/qt_early_start.h"
#include "platform/qt/qt_file_chooser.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_session.h"
#include "shell/command_options.h"
#include "shell/message_loop.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace {

// A picture named on the command line is still loading (or about to), or a capture is
// running, while this is true.
bool LoadPending() {
  const ShellState& s = TheShellState();
  return !s.commandLineFiles.empty() || s.uiLockCount > 0 || s.busyCount > 0 || s.captureRunning;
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

double MonotonicSeconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Looks at every turn of the event loop; the first turn with the load over paints the whole
// window (grabbing it paints what is still invalid, then renders it), which is the first
// complete paint of the picture, then the orderly exit.
void WatchFirstPaint(QtPlatform& platform) {
  auto* watch = new QTimer(QCoreApplication::instance());
  QObject::connect(watch, &QTimer::timeout, [&platform, watch] {
    if (LoadPending()) return;
    watch->stop();
    HWND main = TheShellState().mainWindow;
    platform.GrabWithDialogs(main);
    std::printf("first complete paint at %.6f s (monotonic)\n", MonotonicSeconds());
    std::fflush(stdout);
    PostMessage(main, WM_CLOSE);
  });
  watch->start(0);
}

// On a Wayland session the program asks for Qt's X11 platform (XWayland) unless the user chose
// one: placing windows, the toolbar beside the main window and screen capture need it. Without
// a reachable X server Qt stays on Wayland and the toolbar docks inside the main window.
void PreferX11OnWayland() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
  if (!qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qgetenv("XDG_SESSION_TYPE") != "wayland") return;
  if (XServerReachable()) qputenv("QT_QPA_PLATFORM", QByteArray("xcb"));
}

// Each turn of the event loop looks whether the batch of the command line is over (its list
// ends with it); then the orderly exit.
void ExitAfterBatch() {
  auto* watch = new QTimer(QCoreApplication::instance());
  QObject::connect(watch, &QTimer::timeout, [watch] {
    if (LoadPending() || TheBatchList().active) return;
    watch->stop();
    PostMessage(TheShellState().mainWindow, WM_CLOSE);
  });
  watch->start(0);
}

}  // namespace

int main(int argc, char** argv) {
  // Usage and version need no display: answered before Qt looks for one.
  CommandOptions early = ParseCommandOptions(argc, argv);
  if (early.help) {
    PrintCommandUsage(std::cout);
    return 0;
  }
  if (early.version) {
    std::cout << "ombrix (Ombrix) " << OMBRIX_VERSION << "\n";
    return 0;
  }
  int batch = early.batchDestination;
  if (batch != 0 && (batch < kBatchSlideshow || batch > kBatchContactSheet)) {
    std::cerr << "ombrix: --batch needs a destination from " << int(kBatchSlideshow) << " to "
              << int(kBatchContactSheet) << "\n";
    return 2;
  }
  UseDevicePixels();
  PreferX11OnWayland();
  StartEarlyWork(argc, argv);
  QApplication app(argc, argv);
  FinishEarlyWork();
  // Again, without the options Qt has taken for itself.
  CommandOptions options = ParseCommandOptions(argc, argv);
  QtPlatform platform;
  InstallQtFileChooser();
  StartArguments arguments;
  arguments.executablePath = QCoreApplication::applicationFilePath().toStdString();
  arguments.fileNames = options.fileNames;
  arguments.batchDestination = options.batchDestination;
  // Scheduled first, so that a box shown during start-up is in the picture too.
  if (!options.screenshot.empty()) ScheduleScreenshot(platform, options.screenshot);
  if (!StartUp(arguments)) return 0;
  // Only now: the command line is waiting in the state, so the load counts as pending.
  if (options.firstPaint) WatchFirstPaint(platform);
  if (options.batchDestination) ExitAfterBatch();
  if (options.command) PostMessage(TheShellState().mainWindow, WM_COMMAND, WPARAM(options.command));
  return RunMessageLoop();
}
