// Dialog template 66, "Macro Retouch Setup": the macro list and its eight step rows. Macros
// are renamed in the filters' rename dialog, 53.
#include "resources/dialog_ids.h"
#include "resources/resource_tables.h"
#include "settings/settings.h"

namespace {

// Lays out the macro list on the left and a grid of step rows on the right, with a line of buttons
// below. MacroSetupDialog places the fixed items, AddStepRows adds the grid, and the button line
// and dialog height follow from kMacroStepCount, so another step count moves them along.
constexpr ControlKind B = ControlKind::Button;
constexpr ControlKind E = ControlKind::Edit;
constexpr ControlKind S = ControlKind::Static;
constexpr ControlKind L = ControlKind::ListBox;
constexpr ControlKind C = ControlKind::ComboBox;
constexpr uint32_t kParamEdit = ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

constexpr int kRowsTop = 18;
constexpr int kRowStep = 16;
constexpr int kOperationX = 128;
constexpr int kOperationWidth = 84;
constexpr int kParamX = 216;
constexpr int kParamWidth = 28;
// The fields are 28 wide with a gap of 2; the third ends at 216 + 60 + 28 = 304, inside the dialog
// width of 312.
constexpr int kParamStep = 30;

void AddStepRows(std::vector<DialogItem>& items) {
  for (int row = 0; row < kMacroStepCount; ++row) {
    int y = kRowsTop + row * kRowStep;
    items.push_back({S, -1, std::to_string(row + 1) + ".", kOperationX - 10, y + 2, 8, 10, SS_RIGHT});
    // The height of 90 includes the dropped list; the closed box takes only the top of it, so the
    // rows can be 16 apart.
    items.push_back({C, kMacroOperationList + row, "", kOperationX, y, kOperationWidth, 90,
                     CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP | WS_TABSTOP});
    for (int k = 0; k < 3; ++k) {
      // Parameter ids run row by row in threes: row 2, field 1 is kMacroParamEdit + 7, at x 246, y
      // 50. The ids need a free run of 3 * kMacroStepCount.
      items.push_back({E, kMacroParamEdit + 3 * row + k, "", kParamX + k * kParamStep, y, kParamWidth, 12,
                       kParamEdit});
    }
  }
}

DialogTemplate MacroSetupDialog() {
  // With eight steps this is 18 + 128 + 8 = 154, and the dialog becomes 174 high.
  int buttonsY = kRowsTop + kMacroStepCount * kRowStep + 8;
  std::vector<DialogItem> items = {
      {S, -1, "Select macro retouch:", 6, 6, 110, 10, SS_LEFT},
      {L, kMacroList, "", 6, 18, 110, 112, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_GROUP | WS_TABSTOP},
      {B, kMacroRenameButton, "Rename macro retouch", 6, 132, 110, 14, BS_PUSHBUTTON | WS_GROUP},
      {S, -1, "Operations:", kOperationX, 6, kOperationWidth, 10, SS_LEFT},
      {S, -1, "Parameters:", kParamX, 6, 3 * kParamStep, 10, SS_LEFT},
  };
  AddStepRows(items);
  const struct {
    int id;
    const char* text;
    uint32_t style;
  } buttons[] = {
      {IDOK, "OK", BS_DEFPUSHBUTTON | WS_GROUP}, {IDCANCEL, "Cancel", BS_PUSHBUTTON},
      {kMacroExecButton, "Exec", BS_PUSHBUTTON}, {kMacroDefaultsButton, "Defaults", BS_PUSHBUTTON},
      {cmd::kHelp, "Help", BS_PUSHBUTTON},
  };
  int x = kOperationX - 10;
  for (const auto& button : buttons) {
    items.push_back({B, button.id, button.text, x, buttonsY, 34, 14, button.style});
    // A step is the width of 34 plus a gap of 4, so the fifth button ends at 304, level with the
    // last parameter field.
    x += 38;
  }
  return {dlg::kMacroSetup, "Macro Retouch Setup", 30, 20, 312, buttonsY + 20, items};
}

}  // namespace

const std::vector<DialogTemplate>& MacroDialogs() {
  static const std::vector<DialogTemplate> dialogs = {
      MacroSetupDialog(),
  };
  return dialogs;
}
