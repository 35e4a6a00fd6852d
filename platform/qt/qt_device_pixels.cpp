// Qt scales windows by the screen's device pixel ratio; our windows size themselves to the
// picture in pixels, so the scale would blur and enlarge every picture.
#include "platform/qt/qt_device_pixels.h"

#include <QByteArray>
#include <QtGlobal>

void UseDevicePixels() {
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
  qputenv("QT_ENABLE_HIGHDPI_SCALING", QByteArray("0"));
}
