// The process-wide settings record and its two resets.
#include "settings/settings.h"

#include "base/process_record.h"
#include "image/background.h"
#include "image/dib_types.h"

namespace {

// The full defaults, with the two quantizing flags that follow the screen.
Settings FullDefaults() {
  Settings defaults;
  defaults.needQuantizeRead = IsTrueColorDevice() ? 0 : 1;
  defaults.useSysPalette = IsSixteenColorDevice() ? 1 : 0;
  return defaults;
}

}  // namespace

Settings& TheSettings() {
  static Settings settings = FullDefaults();
  static const bool registered = (RegisterRecordReset([] { ResetSettings(true); }), true);
  (void)registered;
  return settings;
}

uint32_t ContaBackColorRef(const Settings& settings) {
  return MakeColorRef(uint8_t(settings.contaBackR), uint8_t(settings.contaBackG),
                      uint8_t(settings.contaBackB));
}

void ResetSettings(Settings& settings, bool full) {
  Settings defaults = FullDefaults();
  if (!full) {
    // What only the full reset sets stays as it is.
    defaults.dlgX = settings.dlgX;
    defaults.dlgY = settings.dlgY;
    defaults.bigDlgX = settings.bigDlgX;
    defaults.bigDlgY = settings.bigDlgY;
    defaults.functions = settings.functions;
    defaults.tBarCaption = settings.tBarCaption;
    defaults.tBarRight = settings.tBarRight;
    defaults.filters = settings.filters;
  }
  settings = defaults;
}

void ResetSettings(bool full) {
  ResetSettings(TheSettings(), full);
  if (full) SetProgramBackgroundColor(0x00FFFFFF);  // white, reserved byte 0
}
