// The viewer started once per benchmark process on the Qt backend, offscreen, with its
// settings file in memory-backed storage (removed at exit).
#pragma once

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "../bench_pictures.h"
#include "base/process_record.h"
#include "platform/qt/qt_platform.h"
#include "shell/shell_state.h"
#include "shell/startup.h"

namespace bench {

// The main window of the started viewer.
inline HWND StartViewerProgram() {
  static HWND main = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("OMBRIX_INI", ScratchPath("viewer.ini").c_str(), 1);
    std::atexit([] { std::remove(ScratchPath("viewer.ini").c_str()); });
    static int argc = 1;
    static char name[] = "ombrix-bench-qt";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);  // both live to the end of the process
    ResetProcessRecords();
    new QtPlatform;
    StartArguments arguments;
    arguments.executablePath = "/opt/ombrix/bin/ombrix";
    StartUp(arguments);
    return TheShellState().mainWindow;
  }();
  return main;
}

}  // namespace bench
