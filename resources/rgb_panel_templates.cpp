// Dialog templates 48, "Interactive RGB Control Panel" (the graph, the orderings, the
// components and the function choice), and 49, "Edit Function Definition".
#include "resources/dialog_ids.h"
#include "resources/resource_tables.h"

namespace {

// Lays out the curve panel and its formula editor as a table built on the first call and kept for
// the rest of the run. FindDialogTemplate reaches it through ProgramDialogTables and hands out
// pointers to its entries. The order of the controls carries meaning as well as their styles,
// since Windows derives radio groups and keyboard movement from it.
constexpr ControlKind B = ControlKind::Button;
constexpr ControlKind S = ControlKind::Static;
constexpr ControlKind E = ControlKind::Edit;
constexpr ControlKind C = ControlKind::ComboBox;

}  // namespace

const std::vector<DialogTemplate>& RgbPanelDialogs() {
  // WS_GROUP on None and on Red starts two separate radio groups, and the one on the lock box ends
  // the second; without them, choosing a colour would clear the ordering. The Select Function
  // label stands just before its list because a label's mnemonic moves the focus to the control
  // after it. The list runs to y 106 + 80 = 186 in a panel 148 high, as its height includes the
  // opened part.
  static const std::vector<DialogTemplate> dialogs = {
      {dlg::kInteractiveRgb, "Interactive RGB Control Panel", 20, 20, 256, 148,
       {
           {S, kRgbGraph, "", 14, 8, 64, 64, SS_OWNERDRAW | WS_BORDER},
           {S, -1, "1", 80, 6, 8, 10, SS_LEFT},
           {S, -1, "0", 6, 64, 8, 10, SS_LEFT},
           {B, -1, "Ordering:", 94, 4, 68, 50, BS_GROUPBOX},
           {B, kRgbOrderNone, "&None", 100, 16, 58, 12, BS_AUTORADIOBUTTON | WS_GROUP},
           {B, kRgbOrderIncreasing, "&Increasing", 100, 28, 58, 12, BS_AUTORADIOBUTTON},
           {B, kRgbOrderDecreasing, "&Decreasing", 100, 40, 58, 12, BS_AUTORADIOBUTTON},
           {B, -1, "Color component:", 168, 4, 72, 50, BS_GROUPBOX},
           {B, kRgbRedButton, "&Red", 174, 16, 60, 12, BS_AUTORADIOBUTTON | WS_GROUP},
           {B, kRgbGreenButton, "&Green", 174, 28, 60, 12, BS_AUTORADIOBUTTON},
           {B, kRgbBlueButton, "&Blue", 174, 40, 60, 12, BS_AUTORADIOBUTTON},
           {B, kRgbLockCheck, "&Lock RGB graphs.", 94, 60, 146, 12, BS_AUTOCHECKBOX | WS_GROUP},
           {B, kRgbUseFunctions, "&Use functions.", 8, 80, 100, 12, BS_AUTOCHECKBOX | WS_GROUP},
           {S, kRgbSelectLabel, "&Select Function:", 8, 96, 100, 10, SS_LEFT},
           {C, kRgbFunctionList, "", 8, 106, 232, 80, CBS_DROPDOWNLIST | WS_GROUP},
           {B, kRgbEditFunction, "Edit &Function definition...", 8, 124, 112, 14,
            BS_PUSHBUTTON | WS_GROUP},
           {B, IDOK, "OK", 126, 124, 26, 14, BS_DEFPUSHBUTTON | WS_GROUP},
           {B, IDCANCEL, "Cancel", 156, 124, 26, 14, BS_PUSHBUTTON},
           {B, kToneExecButton, "Exec", 186, 124, 26, 14, BS_PUSHBUTTON},
           {B, cmd::kHelp, "Help", 216, 124, 26, 14, BS_PUSHBUTTON},
       }},
      {dlg::kFunctionEditor, "Edit Function Definition", 30, 40, 240, 60,
       {
           {S, -1, "Type the definition for y = f (x), x,y in [0..1]:", 6, 6, 228, 10, SS_LEFT},
           {E, kFunctionEdit, "", 6, 18, 228, 12, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_GROUP},
           {B, IDOK, "OK", 60, 38, 36, 14, BS_DEFPUSHBUTTON | WS_GROUP},
           {B, IDCANCEL, "Cancel", 102, 38, 36, 14, BS_PUSHBUTTON},
           {B, cmd::kHelp, "Help", 144, 38, 36, 14, BS_PUSHBUTTON},
       }},
  };
  return dialogs;
}
