// The Qt backend tests run offscreen: the platform is chosen before the QApplication exists,
// so the tests also list and run without a display.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/qt/qt_device_pixels.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // As on a high-density screen; the program keeps one picture pixel per screen pixel anyway.
  setenv("QT_SCALE_FACTOR", "2", 1);
  UseDevicePixels();
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
