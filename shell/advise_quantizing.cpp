// AdviseQuantizing: one advice case per display class, each with the options it sets.
#include "shell/advise_quantizing.h"

#include "platform/messages.h"
#include "settings/settings.h"
#include "shell/messages.h"

namespace {

// Checks two quantizing options against the display class and, on Yes, replaces them with the
// fixed row for that class. AdviceFor picks the row, or null when nothing needs changing;
// AdviseQuantizing asks and then writes all three values, so nColorsCreatePal is replaced although
// it is not tested.
struct Advice {
  int needQuantizeRead;
  int useSysPalette;
  int nColorsCreatePal;
};
constexpr Advice kPaletteDisplay = {1, 0, 256};
constexpr Advice kSixteenColours = {1, 1, 16};
constexpr Advice kHighColour = {0, 0, 256};

// No row meets its own condition, so options just set from it pass the next check. Class 1 with 1
// and 0 gives null.
const Advice* AdviceFor(int displayClass, const Settings& s) {
  if (displayClass == 1 && (s.needQuantizeRead == 0 || s.useSysPalette == 1)) return &kPaletteDisplay;
  if (displayClass == 0 && (s.useSysPalette == 0 || s.needQuantizeRead == 0)) return &kSixteenColours;
  if (displayClass == 2 && s.needQuantizeRead == 1) return &kHighColour;
  return nullptr;
}

}  // namespace

int AdviseQuantizing() {
  Settings& s = TheSettings();
  const Advice* advice = AdviceFor(DeviceColorClass(), s);
  if (!advice) return 0;
  if (AskYesNo("The current set of quantizing options is not adequate for this graphics mode. "
               "Would you like it to be automatically changed ?") != IDYES) {
    return 0;
  }
  s.needQuantizeRead = advice->needQuantizeRead;
  s.useSysPalette = advice->useSysPalette;
  s.nColorsCreatePal = advice->nColorsCreatePal;
  return 1;
}
