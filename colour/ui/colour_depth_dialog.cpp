// CDEPTHDLGPROC: dialog 38 in both of its uses. The palette choices are live only while
// "Palette image" is chosen, and the count field only with "Custom number of colors".
#include "colour/ui/colour_depth_dialog.h"

#include <string>

#include "base/process_record.h"
#include "colour/custom_color_count.h"
#include "platform/dialog.h"
#include "shell/app.h"

namespace {

// Passes one shared record through the dialog: a command presets it, InitDialog sets the controls
// from it, and Accept reads the controls back into it. Clicks in between change only which
// controls are enabled and where the focus is, not the record. Accept stores the choice as its
// last step before closing, so a refused count leaves the preset as it was. PresetPaletteChoice
// and Accept clear all four palette flags before setting at most one, so InitDialog can copy them
// straight to the buttons.
constexpr int kHelpContext = 42;
constexpr const char kQuantizingOptionsCaption[] = "Quantizing Options";

// The palette choices, in control order (the count field is among them).
constexpr int kFirstPaletteControl = kCustomButton;
constexpr int kLastPaletteControl = kBlackWhiteButton;

void EnablePaletteChoices(HWND dialog, bool enable, bool customCount) {
  // Needs the ids from the first to the last palette control to be consecutive, since every id in
  // between is switched.
  for (int id = kFirstPaletteControl; id <= kLastPaletteControl; ++id) EnableDlgItem(dialog, id, enable);
  // Must follow the loop, which has just switched the count field along with the buttons: with
  // enable true and customCount false, the field ends up disabled.
  EnableDlgItem(dialog, kCustomCountEdit, enable && customCount);
}

// Returns FALSE when it put the focus in the count field itself.
intptr_t InitDialog(HWND dialog) {
  const ColourDepthDialogState& s = TheColourDepthDialogState();
  if (s.quantizingOptionsMode) SetWindowText(dialog, kQuantizingOptionsCaption);
  PlaceDialog(dialog, DialogSize::Big);
  SetDlgItemInt(dialog, kCustomCountEdit, s.colorCount, false);
  CheckDlgButton(dialog, kCustomButton, s.customCount);
  CheckDlgButton(dialog, kColors256Button, s.colors256);
  CheckDlgButton(dialog, kWindows16Button, s.windows16);
  CheckDlgButton(dialog, kBlackWhiteButton, s.blackAndWhite);
  CheckDlgButton(dialog, s.paletteImage ? kPaletteButton : kTrueColorButton, BST_CHECKED);
  CheckDlgButton(dialog, kDitherCheck, s.dithering);
  EnablePaletteChoices(dialog, s.paletteImage, s.customCount);
  // A true-colour picture has nothing to gain from "True color image".
  if (!s.quantizingOptionsMode && s.paletteImage) EnableDlgItem(dialog, kTrueColorButton, false);
  // TRUE asks Windows to set the initial focus itself, which would override a focus set here.
  if (!s.customCount) return TRUE;
  SetDlgItemFocus(dialog, kCustomCountEdit);
  return FALSE;
}

// Reads the choice into the state and closes; a refused custom count keeps the dialog open.
void Accept(HWND dialog) {
  // Works on a copy so that the early return below leaves the shared state untouched. The copy
  // also carries over quantizingOptionsMode, which no control shows.
  ColourDepthDialogState choice = TheColourDepthDialogState();
  choice.customCount = choice.colors256 = choice.windows16 = choice.blackAndWhite = false;
  choice.paletteImage = IsChecked(dialog, kPaletteButton);
  if (!choice.paletteImage) {
    choice.colorCount = 0;
  } else if (IsChecked(dialog, kCustomButton)) {
    int count = 0;
    if (!ParseCustomColorCount(GetDlgItemText(dialog, kCustomCountEdit), count)) {
      WarnMessageFor(dialog, "%s", kCustomCountRefused);
      SetDlgItemFocus(dialog, kCustomCountEdit);
      return;
    }
    choice.customCount = true;
    choice.colorCount = count;
  } else if (IsChecked(dialog, kColors256Button)) {
    choice.colors256 = true;
    choice.colorCount = 256;
  } else if (IsChecked(dialog, kBlackWhiteButton)) {
    choice.blackAndWhite = true;
    choice.colorCount = 2;
  } else if (IsChecked(dialog, kWindows16Button)) {
    choice.windows16 = true;
    choice.colorCount = 16;
  }
  choice.dithering = IsChecked(dialog, kDitherCheck);
  TheColourDepthDialogState() = choice;
  EndDialog(dialog, 1);
}

constexpr DialogTail kTail = {Accept, 2, kHelpContext, DialogSize::Big};

void Command(HWND dialog, int id) {
  switch (id) {
    case kTrueColorButton:
      EnablePaletteChoices(dialog, false, false);
      break;
    case kPaletteButton:
      // Disabled buttons keep their check marks, so the count field comes back only if the custom
      // choice is still the checked one.
      EnablePaletteChoices(dialog, true, IsChecked(dialog, kCustomButton));
      break;
    case kCustomButton:
      EnableDlgItem(dialog, kCustomCountEdit, true);
      SetDlgItemFocus(dialog, kCustomCountEdit);
      break;
    case kColors256Button:
    case kWindows16Button:
    case kBlackWhiteButton:
      EnableDlgItem(dialog, kCustomCountEdit, false);
      break;
    default:
      break;
  }
}

}  // namespace

ColourDepthDialogState& TheColourDepthDialogState() { return ProcessRecord<ColourDepthDialogState>(); }

void PresetPaletteChoice(ColourDepthDialogState& state, int colorCount, bool windows16) {
  state.customCount = state.colors256 = state.windows16 = state.blackAndWhite = false;
  // windows16 overrides the count: (256, true) gives 16 colours with only windows16 set, while
  // (16, false) falls through to a custom count of 16.
  state.colorCount = windows16 ? 16 : colorCount;
  if (windows16) {
    state.windows16 = true;
  } else if (colorCount == 256) {
    state.colors256 = true;
  } else if (colorCount == 2) {
    state.blackAndWhite = true;
  } else {
    state.customCount = true;
  }
}

intptr_t CDEPTHDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  intptr_t result = FALSE;
  // The shared tail sees each message first; one that it handles never reaches the switch, and its
  // result is returned unchanged.
  if (HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      return InitDialog(dialog);
    case WM_COMMAND:
      Command(dialog, LOWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}
