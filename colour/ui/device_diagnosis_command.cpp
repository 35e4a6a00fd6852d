// The Diagnosis command: which quantizing options suit the screen, and whether they are set.
#include "colour/ui/colour_depth_command.h"

#include "platform/graphics.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

const char* CheckedPrefix(bool checked) { return checked ? "" : "UN"; }

}  // namespace

void ShowDeviceDiagnosis() {
  int bitsPerPixel = GetDeviceCaps(BITSPIXEL);
  const Settings& options = TheSettings();
  bool paletteOption = options.needQuantizeRead == 1;
  switch (DeviceColorClass()) {
    // Screens of 32 bits per pixel hold 24-bit colour as well.
    case 2:
      InfoMessage("Device is in %s color mode. You can set the Quantizing options to TRUE color. "
                  "This option is currently %sCHECKED.",
                  bitsPerPixel >= 24 ? "TRUE" : "HIGH", CheckedPrefix(!paletteOption));
      break;
    case 1:
      InfoMessage("Device is in palette mode. You should set the Quantizing options to Palette. "
                  "This option is currently %sCHECKED.",
                  CheckedPrefix(paletteOption));
      break;
    default:
      InfoMessage("Device is in 16 color mode. Set Quantizing options to Palette and Windows' 16 "
                  "colors. These are currently %sCHECKED and %sCHECKED.",
                  CheckedPrefix(paletteOption), CheckedPrefix(options.useSysPalette == 1));
      break;
  }
}
