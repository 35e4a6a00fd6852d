#include "platform/qt/qt_early_start.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstring>
#include <system_error>
#include <thread>

#ifdef OMBRIX_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include "platform/qt/qt_frame_extents.h"

namespace {

std::thread fontWarmUp;

bool DisplayChosen(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0) return true;
  }
  return false;
}

// Reading the font configuration and its caches is the longest single step of Qt's start; done
// here it overlaps the loading of Qt's plugins, and Qt then finds it done.
void WarmUpFonts() {
#ifdef OMBRIX_HAVE_FONTCONFIG
  try {
    fontWarmUp = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to spare: Qt reads the configuration itself.
  }
#endif
}

}  // namespace

void StartEarlyWork(int argc, char** argv) {
  // Every window paints with Qt's raster engine: the OpenGL integration is never needed.
  if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", QByteArray("none"));
  WarmUpFonts();
  if (!DisplayChosen(argc, argv)) StartFrameQuery();
}

void FinishEarlyWork() {
  if (fontWarmUp.joinable()) fontWarmUp.join();
}
