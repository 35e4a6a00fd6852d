// Dialog templates 35, "Print" (the printer and its quality), and 56, "Printer Options" (fit,
// centre and the two print percentages).
#include "resources/dialog_ids.h"
#include "resources/resource_tables.h"

namespace {

// Supplies two dialog layouts as plain data: a table built once and handed out by reference, which
// FindDialogTemplate searches by id. Each entry gives an id, title, position, size and list of
// controls; a control gives its kind, id, text, rectangle and style bits. Push buttons, check
// boxes and group boxes share the Button kind and are told apart by style.
constexpr ControlKind B = ControlKind::Button;
constexpr ControlKind S = ControlKind::Static;
constexpr ControlKind C = ControlKind::ComboBox;
constexpr ControlKind H = ControlKind::ScrollBar;
constexpr uint32_t kCheck = BS_AUTOCHECKBOX;

}  // namespace

// The table lives until the program ends, so pointers into it that a lookup returns stay valid.
const std::vector<DialogTemplate>& PrintDialogs() {
  // The quality list reaches y 34 + 60 = 94 in a dialog 80 high, because a drop-down's height
  // includes its opened list.
  static const std::vector<DialogTemplate> dialogs = {
      {dlg::kPrint, "Print", 40, 30, 220, 80,
       {
           {S, -1, "Printer:", 6, 8, 40, 10, SS_LEFT},
           {S, kPrintPrinterLine, "", 48, 8, 124, 20, SS_LEFT},
           {S, -1, "Print &Quality:", 6, 36, 60, 10, SS_LEFT},
           {C, kPrintQualityList, "", 68, 34, 104, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP | WS_TABSTOP},
           {B, IDOK, "OK", 180, 6, 34, 14, BS_DEFPUSHBUTTON | WS_GROUP},
           {B, IDCANCEL, "Cancel", 180, 24, 34, 14, BS_PUSHBUTTON},
           {B, kPrintSetupButton, "&Setup...", 180, 42, 34, 14, BS_PUSHBUTTON},
           {B, cmd::kHelp, "&Help", 180, 60, 34, 14, BS_PUSHBUTTON},
       }},
      {dlg::kPrinterOptions, "Printer Options", 40, 30, 200, 84,
       {
           {B, kPrinterFitCheck, "&Fit to printer page", 6, 6, 90, 12, kCheck | WS_GROUP | WS_TABSTOP},
           {B, kPrinterCenterCheck, "&Center", 100, 6, 60, 12, kCheck | WS_GROUP | WS_TABSTOP},
           {B, -1, "Scale (%)", 6, 22, 150, 56, BS_GROUPBOX},
           {S, -1, "Cols", 12, 36, 20, 10, SS_LEFT},
           {H, kPrinterColsBar, "", 34, 36, 90, 10, SBS_HORZ | WS_GROUP},
           {S, kPrinterColsLabel, "", 128, 36, 24, 10, SS_LEFT},
           {S, -1, "Rows", 12, 56, 20, 10, SS_LEFT},
           {H, kPrinterRowsBar, "", 34, 56, 90, 10, SBS_HORZ | WS_GROUP},
           {S, kPrinterRowsLabel, "", 128, 56, 24, 10, SS_LEFT},
           {B, IDOK, "OK", 162, 6, 32, 14, BS_DEFPUSHBUTTON | WS_GROUP},
           {B, IDCANCEL, "Cancel", 162, 24, 32, 14, BS_PUSHBUTTON},
           {B, cmd::kHelp, "Help", 162, 42, 32, 14, BS_PUSHBUTTON},
       }},
  };
  return dialogs;
}
