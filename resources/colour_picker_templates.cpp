// Dialog templates 51 "Select 24-bit Color" (three bars and a swatch) and 50 "Select Color
// Palette Entry" (a 16 x 16 grid of the palette); both swatch and grid are owner-drawn.
#include "resources/dialog_ids.h"
#include "resources/resource_tables.h"

namespace {

constexpr ControlKind B = ControlKind::Button;
constexpr ControlKind S = ControlKind::Static;
constexpr ControlKind H = ControlKind::ScrollBar;

// One colour component: its letter, its bar and the label showing its value.
void AddComponentRow(std::vector<DialogItem>& items, const char* letter, int bar, int label, int y) {
  items.push_back({S, -1, letter, 6, y + 1, 8, 9, SS_LEFT});
  items.push_back({H, bar, "", 16, y, 104, 10, SBS_HORZ | WS_GROUP});
  items.push_back({S, label, "", 124, y + 1, 16, 9, SS_LEFT});
}

DialogTemplate Colour24Picker() {
  DialogTemplate d{dlg::kColour24Picker, "Select 24-bit Color", 60, 40, 186, 84, {}};
  AddComponentRow(d.items, "R", kPickRedBar, kPickRedLabel, 8);
  AddComponentRow(d.items, "G", kPickGreenBar, kPickGreenLabel, 22);
  AddComponentRow(d.items, "B", kPickBlueBar, kPickBlueLabel, 36);
  d.items.push_back({B, kPickSwatch, "", 6, 52, 134, 26, BS_OWNERDRAW});
  d.items.push_back({B, IDOK, "OK", 148, 6, 32, 14, BS_DEFPUSHBUTTON | WS_GROUP});
  d.items.push_back({B, IDCANCEL, "Cancel", 148, 24, 32, 14, BS_PUSHBUTTON});
  d.items.push_back({B, cmd::kHelp, "Help", 148, 42, 32, 14, BS_PUSHBUTTON});
  return d;
}

DialogTemplate PaletteEntryPicker() {
  return {dlg::kPaletteEntryPicker, "Select Color Palette Entry", 60, 40, 220, 152,
          {
              {B, kPickGrid, "", 6, 6, 168, 140, BS_OWNERDRAW},
              {B, IDOK, "OK", 182, 6, 32, 14, BS_DEFPUSHBUTTON | WS_GROUP},
              {B, IDCANCEL, "Cancel", 182, 24, 32, 14, BS_PUSHBUTTON},
              {B, cmd::kHelp, "Help", 182, 42, 32, 14, BS_PUSHBUTTON},
          }};
}

}  // namespace

const std::vector<DialogTemplate>& ColourPickerDialogs() {
  static const std::vector<DialogTemplate> dialogs = {Colour24Picker(), PaletteEntryPicker()};
  return dialogs;
}
