// The screen's colour class from its depth, with the environment override for trying the
// palette and sixteen-colour paths on a true-colour display.
#include "settings/device_class.h"

#include <cstdlib>
#include <cstring>

#include "base/process_record.h"

namespace {

struct ReportedScreen {
  int displayClass = -1;  // -1 until the platform reports the screen
};

int& ReportedClass() { return ProcessRecord<ReportedScreen>().displayClass; }

// 0, 1 or 2 from OMBRIX_DISPLAY_CLASS; -1 when unset or anything else.
int ForcedClass() {
  const char* value = std::getenv("OMBRIX_DISPLAY_CLASS");
  if (!value || std::strlen(value) != 1 || value[0] < '0' || value[0] > '2') return -1;
  return value[0] - '0';
}

}  // namespace

int ClassifyDisplay(int bitsPerPixel, bool paletteDevice) {
  if (paletteDevice) return 1;
  return bitsPerPixel > 7 ? 2 : 0;
}

void SetScreenColorDepth(int bitsPerPixel, bool paletteDevice) {
  ReportedClass() = ClassifyDisplay(bitsPerPixel, paletteDevice);
}

void ResetScreenColorDepth() { ReportedClass() = -1; }

int DeviceColorClass() {
  int forced = ForcedClass();
  if (forced >= 0) return forced;
  return ReportedClass() >= 0 ? ReportedClass() : 2;
}

bool IsSixteenColorDevice() { return DeviceColorClass() == 0; }
bool IsPaletteDevice() { return DeviceColorClass() == 1; }
bool IsTrueColorDevice() { return DeviceColorClass() == 2; }
