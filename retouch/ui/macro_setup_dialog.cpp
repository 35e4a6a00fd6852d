// MACRODLGPROC: dialog 66 shows one macro of the table at a time as eight rows of an
// operation list and three parameter edits; an operation's unused edits show " ---" and are
// disabled. Values are checked against the operation's ranges when the rows are stored: a
// value outside them, or text that is not a number, becomes 0.
#include "image/dib_image.h"
#include "platform/dialog.h"
#include "resources/dialog_ids.h"
#include "retouch/ui/key_name_dialog.h"
#include "retouch/ui/macro_command.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

// Edits the macro table of the settings in place, with one shared state that holds the index of
// the macro on view and whether a run was asked for. ShowMacro copies a macro's steps into the
// controls and StoreRows copies the controls back into the macro at state.shown, so rows have to
// be stored before another macro is shown. RunMacroSetupDialog resets the state, runs the dialog
// and turns the state into its outcome; running the macro is left to the caller.
constexpr int kHelpContext = 94;
constexpr char kUnusedParam[] = " ---";

struct SetupState {
  int shown = 0;
  bool run = false;
};

SetupState state;

MacroTable& Macros() { return TheSettings().macros; }

// The edits' ids run on row by row, three to a row: row 2, parameter 1 is kMacroParamEdit + 7.
int ParamEdit(int row, int k) { return kMacroParamEdit + 3 * row + k; }

// Open adds the names in code order, so the list index is the operation code. With no selection
// the index is negative and operation 0 is taken.
int ChosenOperation(HWND dialog, int row) {
  LRESULT code = SendDlgItemMessage(dialog, kMacroOperationList + row, CB_GETCURSEL, 0, 0);
  return code >= 0 && code < kRetouchOpCount ? int(code) : 0;
}

// The row's parameters as the edits hold them, checked against operation `code`.
MacroStep ReadRow(HWND dialog, int row, int code) {
  MacroStep step;
  step.op = RetouchOp(code);
  for (int k = 0; k < RetouchOpParamCount(code); ++k) {
    bool number = false;
    int value = GetDlgItemInt(dialog, ParamEdit(row, k), &number, true);
    step.param[size_t(k)] = number && RetouchOpParamInRange(code, k, value) ? value : 0;
  }
  return step;
}

void ShowParams(HWND dialog, int row, const MacroStep& step) {
  int count = RetouchOpParamCount(int(step.op));
  for (int k = 0; k < 3; ++k) {
    int edit = ParamEdit(row, k);
    if (k < count)
      SetDlgItemInt(dialog, edit, step.param[size_t(k)], true);
    else
      SetDlgItemText(dialog, edit, kUnusedParam);
    EnableWindow(GetDlgItem(dialog, edit), k < count);
  }
}

void ShowMacro(HWND dialog, int index) {
  // From here on StoreRows writes into this macro, so the old one's rows must be stored by now.
  state.shown = index;
  SendDlgItemMessage(dialog, kMacroList, LB_SETCURSEL, WPARAM(index), 0);
  const MacroRetouch& macro = Macros().macros[size_t(index)];
  for (int row = 0; row < kMacroStepCount; ++row) {
    const MacroStep& step = macro.steps[size_t(row)];
    SendDlgItemMessage(dialog, kMacroOperationList + row, CB_SETCURSEL, WPARAM(step.op), 0);
    ShowParams(dialog, row, step);
  }
}

void StoreRows(HWND dialog) {
  MacroRetouch& macro = Macros().macros[size_t(state.shown)];
  for (int row = 0; row < kMacroStepCount; ++row)
    macro.steps[size_t(row)] = ReadRow(dialog, row, ChosenOperation(dialog, row));
}

void FillMacroList(HWND dialog) {
  SendDlgItemMessage(dialog, kMacroList, LB_RESETCONTENT, 0, 0);
  for (const MacroRetouch& macro : Macros().macros)
    SendDlgItemMessage(dialog, kMacroList, LB_ADDSTRING, 0, LPARAM(macro.name.c_str()));
}

void Open(HWND dialog) {
  PlaceDialog(dialog, DialogSize::Big);
  FillMacroList(dialog);
  for (int row = 0; row < kMacroStepCount; ++row) {
    for (int code = 0; code < kRetouchOpCount; ++code)
      SendDlgItemMessage(dialog, kMacroOperationList + row, CB_ADDSTRING, 0, LPARAM(RetouchOpName(code)));
  }
  EnableWindow(GetDlgItem(dialog, kMacroExecButton), MainPicture().HasPicture());
  ShowMacro(dialog, Macros().kSCurrent);
}

// A row's operation changed: its edits are read against the new operation and shown again.
void OperationChosen(HWND dialog, int row) {
  // A value still in range carries over to the new operation. An edit that held " ---" is not a
  // number, so it shows 0 once the new operation uses it. The table is not touched until the rows
  // are stored.
  ShowParams(dialog, row, ReadRow(dialog, row, ChosenOperation(dialog, row)));
}

int ListedMacro(HWND dialog) {
  LRESULT index = SendDlgItemMessage(dialog, kMacroList, LB_GETCURSEL, 0, 0);
  return index >= 0 && index < kMacroCount ? int(index) : state.shown;
}

void MacroChosen(HWND dialog) {
  // The list's selection has already moved to the new macro, but state.shown still names the old
  // one, whose rows these are.
  StoreRows(dialog);
  ShowMacro(dialog, ListedMacro(dialog));
}

void EndWithRun(HWND dialog) {
  state.run = true;
  EndDialog(dialog, IDOK);
}

void MacroDoubleClicked(HWND dialog) {
  MacroChosen(dialog);
  if (MainPicture().HasPicture()) EndWithRun(dialog);
}

void Rename(HWND dialog) {
  StoreRows(dialog);
  MacroRetouch& macro = Macros().macros[size_t(state.shown)];
  KeyNameRequest request{"Rename macro retouch", macro.name, kMacroNameChars - 1, kHelpContext};
  if (!AskKeyName(dialog, request)) return;
  macro.name = request.name;
  // A list box has no message to replace a string, so the row is deleted and inserted again at the
  // same index. That keeps list index and table index equal, as ListedMacro needs; the selection
  // goes with the deleted row and is set again.
  SendDlgItemMessage(dialog, kMacroList, LB_DELETESTRING, WPARAM(state.shown), 0);
  SendDlgItemMessage(dialog, kMacroList, LB_INSERTSTRING, WPARAM(state.shown), LPARAM(macro.name.c_str()));
  SendDlgItemMessage(dialog, kMacroList, LB_SETCURSEL, WPARAM(state.shown), 0);
}

void Defaults(HWND dialog) {
  StoreRows(dialog);
  ResetMacroPresets(Macros());
  FillMacroList(dialog);
  // The view moves to the table's current macro, which need not be the one shown before.
  ShowMacro(dialog, Macros().kSCurrent);
}

void Exec(HWND dialog) {
  StoreRows(dialog);
  EndWithRun(dialog);
}

void Accept(HWND dialog) {
  StoreRows(dialog);
  EndDialog(dialog, IDOK);
}

constexpr DialogTail kTail = {Accept, IDCANCEL, kHelpContext, DialogSize::Big};

void Command(HWND dialog, int id, int code) {
  // The operation lists have consecutive ids, so the distance from the first is the row.
  if (id >= kMacroOperationList && id < kMacroOperationList + kMacroStepCount) {
    if (code == CBN_SELCHANGE) OperationChosen(dialog, id - kMacroOperationList);
    return;
  }
  switch (id) {
    case kMacroList:
      if (code == LBN_SELCHANGE) MacroChosen(dialog);
      if (code == LBN_DBLCLK) MacroDoubleClicked(dialog);
      return;
    case kMacroRenameButton: Rename(dialog); return;
    case kMacroDefaultsButton: Defaults(dialog); return;
    case kMacroExecButton: Exec(dialog); return;
    default: return;
  }
}

intptr_t MACRODLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  intptr_t result = FALSE;
  if (HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      Open(dialog);
      return TRUE;
    case WM_COMMAND:
      Command(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

MacroSetupOutcome RunMacroSetupDialog(HWND owner) {
  state = SetupState{};
  bool ok = RunDialog(dlg::kMacroSetup, owner, MACRODLGPROC) == IDOK;
  // A run counts only together with OK, while the macro on view is reported after Cancel too.
  return {ok, ok && state.run, state.shown};
}
