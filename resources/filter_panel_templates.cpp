// Dialog templates 52, "Image Filter Control Pannel" (the list of filters, the components, the
// 5 x 5 matrix, division and bias), and 53, "Rename Filter".
#include "resources/dialog_ids.h"
#include "resources/resource_tables.h"

namespace {

// Describes the filter panel and the rename box as data, with positions in dialog units.
// FilterPanel lists the left part and the matrix label, appends the 25 edits computed by
// MatrixEdits, then adds the remaining fields and buttons. FilterPanelDialogs hands out both
// templates from one static vector. The order of the items matters, because a Windows dialog takes
// its tab order, its control groups and the targets of its label mnemonics from it.
constexpr ControlKind B = ControlKind::Button;
constexpr ControlKind S = ControlKind::Static;
constexpr ControlKind E = ControlKind::Edit;
constexpr ControlKind L = ControlKind::ListBox;

// Without ES_NUMBER a minus sign can be typed, and without ES_AUTOHSCROLL typing stops when the
// narrow box is full.
constexpr uint32_t kNumberEdit = ES_LEFT | WS_BORDER | WS_TABSTOP;

// The matrix edits, row by row, 24 units apart.
std::vector<DialogItem> MatrixEdits() {
  std::vector<DialogItem> edits;
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      // The id encodes the cell: row 2, column 3 is kFilterMatrixEdit + 13, at x 236, y 44. The 25
      // ids must therefore stay consecutive and unused by other controls. WS_GROUP goes to cell 0,
      // 0 alone, which also ends the group of the color check boxes.
      edits.push_back({E, kFilterMatrixEdit + 5 * row + column, "", 164 + 24 * column,
                       16 + 14 * row, 22, 12, kNumberEdit | (row + column == 0 ? WS_GROUP : 0)});
    }
  }
  return edits;
}

DialogTemplate FilterPanel() {
  DialogTemplate panel{dlg::kImageFilter, "Image Filter Control Pannel", 20, 20, 332, 140,
                       {
                           {S, -1, "Select filter:", 6, 4, 80, 10, SS_LEFT},
                           {L, kFilterList, "", 6, 16, 82, 100,
                            LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_GROUP | WS_TABSTOP},
                           {B, -1, "Color components:", 94, 4, 64, 52, BS_GROUPBOX},
                           {B, kFilterRedCheck, "&Red", 100, 16, 52, 12, BS_AUTOCHECKBOX | WS_GROUP},
                           {B, kFilterGreenCheck, "&Green", 100, 28, 52, 12, BS_AUTOCHECKBOX},
                           {B, kFilterBlueCheck, "&Blue", 100, 40, 52, 12, BS_AUTOCHECKBOX},
                           {S, -1, "Filter matrix:", 164, 4, 80, 10, SS_LEFT},
                       }};
  for (const DialogItem& edit : MatrixEdits()) panel.items.push_back(edit);
  // A mnemonic on a static label moves the focus to the control after it, so each of the two
  // labels here must stay directly before its edit.
  const std::vector<DialogItem> rest = {
      {S, -1, "Division &Factor:", 164, 92, 64, 10, SS_LEFT},
      {E, kFilterDivisionEdit, "", 232, 90, 30, 12, kNumberEdit | WS_GROUP},
      {S, -1, "B&ias:", 164, 108, 64, 10, SS_LEFT},
      {E, kFilterBiasEdit, "", 232, 106, 30, 12, kNumberEdit | WS_GROUP},
      {B, kFilterRename, "Re&name selected filter", 6, 120, 100, 14, BS_PUSHBUTTON | WS_GROUP},
      {B, IDOK, "OK", 290, 16, 36, 14, BS_DEFPUSHBUTTON | WS_GROUP},
      {B, IDCANCEL, "Cancel", 290, 34, 36, 14, BS_PUSHBUTTON},
      {B, kFilterDefaults, "Defaults", 290, 52, 36, 14, BS_PUSHBUTTON},
      {B, kToneExecButton, "Exec", 290, 70, 36, 14, BS_PUSHBUTTON},
      {B, cmd::kHelp, "Help", 290, 88, 36, 14, BS_PUSHBUTTON},
  };
  for (const DialogItem& item : rest) panel.items.push_back(item);
  return panel;
}

}  // namespace

const std::vector<DialogTemplate>& FilterPanelDialogs() {
  // SS_NOPREFIX shows an ampersand in the old name as it is, instead of underlining the next
  // letter.
  static const std::vector<DialogTemplate> dialogs = {
      FilterPanel(),
      {dlg::kRenameFilter, "Rename Filter", 40, 40, 180, 48,
       {
           {S, -1, "Old name:", 6, 8, 40, 10, SS_LEFT},
           {S, kRenameOldName, "", 50, 8, 80, 10, SS_LEFT | SS_NOPREFIX},
           {S, -1, "New name:", 6, 26, 40, 10, SS_LEFT},
           {E, kRenameNewName, "", 50, 24, 80, 12, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_GROUP},
           {B, IDOK, "OK", 138, 6, 36, 14, BS_DEFPUSHBUTTON | WS_GROUP},
           {B, IDCANCEL, "Cancel", 138, 24, 36, 14, BS_PUSHBUTTON},
       }},
  };
  return dialogs;
}
