// Dialogs built from templates with numbered controls, and the dialog helpers of our
// platform API. Modal dialogs run their own message loop; timers and other windows go on.
#pragma once

#include <string>

#include "platform/templates.h"
#include "platform/window.h"

// Runs dialog template `templateId` modally, owned by `owner` (disabled meanwhile), with
// `proc` as its procedure; returns the code given to EndDialog, -1 when the template is missing.
// WM_INITDIALOG gets `initParam` as lParam; a TRUE answer puts the focus on the first tab stop.
intptr_t DialogBoxParam(int templateId, HWND owner, DLGPROC proc, LPARAM initParam = 0);
// The same for a template given by value.
intptr_t DialogBoxIndirectParam(const DialogTemplate& dialog, HWND owner, DLGPROC proc,
                                LPARAM initParam = 0);
// A modeless dialog: shown and returned at once; destroy it with DestroyWindow.
HWND CreateDialogParam(int templateId, HWND owner, DLGPROC proc, LPARAM initParam = 0);
// Ends a modal dialog with `result`: its loop returns after the current message.
bool EndDialog(HWND dialog, intptr_t result);
// The template number a dialog was built from, 0 for none.
int GetDialogTemplateId(HWND dialog);
// Dialog units to pixels with the dialog font (x by the average width / 4, y by the height / 8).
RECT MapDialogRect(HWND dialog, const RECT& units);

// Keyboard handling of dialogs (Tab, Enter for the default button, Escape for IDCANCEL with a
// null lParam, a button's mnemonic letter clicks it); true when the message was used.
bool IsDialogMessage(HWND dialog, const MSG& msg);

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
bool SetDlgItemText(HWND dialog, int id, const std::string& text);
std::string GetDlgItemText(HWND dialog, int id);
bool SetDlgItemInt(HWND dialog, int id, int value, bool isSigned);
// atoi-like reading with a success flag: leading blanks, a sign when signed, digits.
int GetDlgItemInt(HWND dialog, int id, bool* translated, bool isSigned);
bool CheckDlgButton(HWND dialog, int id, int check);
int IsDlgButtonChecked(HWND dialog, int id);
// Checks `check` and unchecks the other buttons first..last.
bool CheckRadioButton(HWND dialog, int first, int last, int check);
bool EnableDlgItem(HWND dialog, int id, bool enable);
bool ShowDlgItem(HWND dialog, int id, bool show);
HWND SetDlgItemFocus(HWND dialog, int id);

// List box and combo helpers (the LB_/CB_ messages underneath).
int ListAddString(HWND dialog, int id, const std::string& text);
int ListFindString(HWND dialog, int id, const std::string& prefix, int after = -1);
int ListSetCurSel(HWND dialog, int id, int index);
int ListGetCurSel(HWND dialog, int id);
int ListGetCount(HWND dialog, int id);
std::string ListGetText(HWND dialog, int id, int index);
void ListResetContent(HWND dialog, int id);

// Owner-drawn buttons and labels: WM_DRAWITEM's parameter.
constexpr UINT ODT_BUTTON = 4;
constexpr UINT ODT_STATIC = 5;
constexpr UINT ODA_DRAWENTIRE = 1;
constexpr UINT ODS_SELECTED = 1;
constexpr UINT ODS_DISABLED = 4;
constexpr UINT ODS_FOCUS = 0x10;
struct DRAWITEMSTRUCT {
  UINT CtlType = ODT_BUTTON;
  UINT CtlID = 0;
  UINT itemAction = ODA_DRAWENTIRE;
  UINT itemState = 0;
  HWND hwndItem = nullptr;
  HDC hDC = nullptr;
  RECT rcItem;
};
