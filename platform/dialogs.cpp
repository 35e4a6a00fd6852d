// Dialogs from templates: building the windows (dialog units from the dialog font), the modal
// loop, the dialog class's default handling, keyboard navigation and the item helpers.
#include <algorithm>
#include <cctype>
#include <cstdio>

#include "platform/dialog.h"
#include "platform/platform_state.h"

namespace {

// Builds dialog windows from templates, runs them modally or modelessly, and handles their keys
// and controls. BuildDialog makes the frame and its controls; the caller then attaches the
// procedure, sends WM_INITDIALOG and shows the window. A modal run pumps messages, offering each
// to IsDialogMessage first, until EndDialog marks the window record or the window goes away. That
// record is the state shared between the procedure, the loop and the code that returns the result.
// The item helpers turn a control number into a window and act on it, mostly by sending messages.
constexpr uint32_t kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;

const char* ClassOf(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button: return "Button";
    case ControlKind::Edit: return "Edit";
    case ControlKind::Static: return "Static";
    case ControlKind::ListBox: return "ListBox";
    case ControlKind::ComboBox: return "ComboBox";
    case ControlKind::ScrollBar: return "ScrollBar";
  }
  return "Static";
}

// Rounds to the nearest pixel with halves away from zero, alike for both signs: 5 units at base 7
// and divisor 4 give (35 + 2) / 4 = 9, and -5 units give -9. The wide product avoids int overflow.
int Scale(int units, int base, int divisor) {
  long long v = (long long)units * base;
  return int(v >= 0 ? (v + divisor / 2) / divisor : (v - divisor / 2) / divisor);
}

// Sizes are scaled on their own and not from the far edge, so equal units give equal pixel sizes
// at any position. With an average width of 7, x = 3 and cx = 3 give 5 + 5 = 10, though 6 units
// alone would scale to 11.
RECT ToPixels(const TEXTMETRIC& font, int x, int y, int cx, int cy) {
  int left = Scale(x, font.tmAveCharWidth, 4), top = Scale(y, font.tmHeight, 8);
  return {left, top, left + Scale(cx, font.tmAveCharWidth, 4), top + Scale(cy, font.tmHeight, 8)};
}

bool TakesTabStop(const DialogItem& item) {
  if (item.kind == ControlKind::Static) return false;
  return !(item.kind == ControlKind::Button && (item.style & BS_TYPEMASK) == BS_GROUPBOX);
}

HWND BuildDialog(const DialogTemplate& t, HWND owner) {
  TEXTMETRIC font = TheBackend().DialogFontMetrics();
  RECT client = ToPixels(font, t.x, t.y, t.cx, t.cy);
  FrameInsets in = TheBackend().TopLevelInsets(kDialogStyle, false);
  POINT origin{0, 0};
  // A template's position counts from the owner's client area, or from the screen's origin when
  // there is no owner.
  if (owner) ClientToScreen(owner, origin);
  // The template gives the client size, so the frame insets are added to get the outer size.
  HWND dialog = CreateWindow("Dialog", t.caption, kDialogStyle | t.style, origin.x + client.left,
                             origin.y + client.top,
                             client.right - client.left + in.left + in.right,
                             client.bottom - client.top + in.top + in.bottom, owner, 0);
  if (!dialog) return nullptr;
  WindowRecord* w = FindWindowRecord(dialog);
  w->isDialog = true;
  w->templateId = t.id;
  w->dialogFont = font;
  for (const DialogItem& item : t.items) {
    RECT r = ToPixels(font, item.x, item.y, item.cx, item.cy);
    uint32_t style = item.style | WS_CHILD | WS_VISIBLE | (TakesTabStop(item) ? WS_TABSTOP : 0);
    CreateWindow(ClassOf(item.kind), item.text, style, r.left, r.top, r.right - r.left,
                 r.bottom - r.top, dialog, uintptr_t(item.id));
  }
  // The backend is told once the controls have been created, so it can find them.
  TheBackend().DialogBuilt(dialog);
  return dialog;
}

// Looks at the current style, so a control disabled or hidden at run time drops out of the Tab
// order until it is changed back.
bool IsTabStop(HWND hwnd) {
  uint32_t style = GetWindowStyle(hwnd);
  return (style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

HWND FirstTabStop(HWND dialog) {
  for (HWND child : GetChildWindows(dialog)) {
    if (IsTabStop(child)) return child;
  }
  return nullptr;
}

void MoveFocus(HWND dialog, bool backwards) {
  std::vector<HWND> children = GetChildWindows(dialog);
  std::erase_if(children, [](HWND h) { return !IsTabStop(h); });
  if (children.empty()) return;
  auto it = std::find(children.begin(), children.end(), GetFocus());
  size_t n = children.size();
  size_t at = it == children.end() ? 0 : size_t(it - children.begin());
  // Adding n before subtracting keeps the unsigned value from wrapping: from the first of 4 stops,
  // backwards gives (0 + 3) % 4 = 3. When the focus is on none of the stops, either direction goes
  // to the first.
  size_t next = it == children.end() ? 0 : (backwards ? (at + n - 1) % n : (at + 1) % n);
  SetFocus(children[next]);
}

// The push button holding the focus wins, then the first visible default button, then IDOK. A
// disabled default button is still chosen here, and SendButtonCommand then sends nothing.
int DefaultButtonId(HWND dialog) {
  HWND focus = GetFocus();
  if (GetParent(focus) == dialog && GetClassName(focus) == "Button") {
    uint32_t type = GetWindowStyle(focus) & BS_TYPEMASK;
    if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) return GetDlgCtrlID(focus);
  }
  for (HWND child : GetChildWindows(dialog)) {
    uint32_t style = GetWindowStyle(child);
    if (GetClassName(child) == "Button" && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON &&
        (style & WS_VISIBLE)) {
      return GetDlgCtrlID(child);
    }
  }
  return IDOK;
}

void SendButtonCommand(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  // A disabled button blocks its command, but a missing one does not: a dialog without a Cancel
  // button still hears IDCANCEL when it is closed.
  if (button && !IsWindowEnabled(button)) return;
  SendMessage(dialog, WM_COMMAND, MAKEWPARAM(uint16_t(id), BN_CLICKED), LPARAM(HandleNumber(button)));
}

// Escape asks the dialog to cancel: IDCANCEL with no control in lParam, so a dialog whose
// button 2 is not a Cancel button (a message box's "No") can tell the key from that button.
void SendEscapeCommand(HWND dialog) {
  HWND button = GetDlgItem(dialog, IDCANCEL);
  if (button && !IsWindowEnabled(button)) return;
  SendMessage(dialog, WM_COMMAND, MAKEWPARAM(uint16_t(IDCANCEL), BN_CLICKED), 0);
}

// The letter after the single '&' of a control text, 0 for none.
int MnemonicOf(const std::string& text) {
  // Testing i + 1 leaves a trailing '&' without a mnemonic and copes with empty text.
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return std::tolower(static_cast<unsigned char>(text[i + 1]));
    // Steps over the second '&' of a literal pair, which would otherwise mark the next letter.
    // "Save && &Exit" therefore gives 'e'.
    ++i;
  }
  return 0;
}

// A letter typed into a dialog clicks the visible, enabled button whose mnemonic it is; with
// Alt held, and also without while the focus is not in a control that takes typing.
bool PressMnemonic(HWND dialog, const MSG& msg) {
  bool typing = GetClassName(GetFocus()) == "Edit" || GetClassName(GetFocus()) == "ComboBox";
  if (msg.message == WM_CHAR && typing) return false;
  int letter = std::tolower(int(msg.wParam & 0xFF));
  // Also rules out 0, the value MnemonicOf returns for a text without a mnemonic, so such buttons
  // cannot match below.
  if (!std::isalnum(letter)) return false;
  for (HWND child : GetChildWindows(dialog)) {
    if (GetClassName(child) != "Button" || MnemonicOf(GetWindowText(child)) != letter) continue;
    if (!IsWindowVisible(child) || !IsWindowEnabled(child)) continue;
    uint32_t type = GetWindowStyle(child) & BS_TYPEMASK;
    if (type == BS_GROUPBOX) continue;
    // Check boxes, radio buttons and other types that are not push buttons take the focus before
    // the click; push buttons leave it where it was.
    if (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON) SetFocus(child);
    NativeButtonClicked(child);
    return true;
  }
  return false;
}

// A missing control counts as no combo box, so the list helpers then choose the LB_ message.
bool IsCombo(HWND dialog, int id) {
  WindowRecord* w = FindWindowRecord(GetDlgItem(dialog, id));
  return w && w->kind == ControlKind::ComboBox;
}

}  // namespace

LRESULT DialogWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = FindWindowRecord(hwnd);
  DLGPROC proc = w ? w->dialogProc : nullptr;
  intptr_t answer = proc ? proc(hwnd, message, wParam, lParam) : 0;
  // For these two messages a zero answer has a meaning of its own and must reach the sender: after
  // WM_INITDIALOG it keeps the dialog code from setting the focus. For other messages zero means
  // unhandled and leads to the defaults below.
  if (message == WM_CTLCOLOR || message == WM_INITDIALOG || answer) return answer;
  switch (message) {
    case WM_CLOSE:
      // Closing the window acts as pressing Cancel, so a disabled Cancel button also keeps the
      // dialog open.
      SendButtonCommand(hwnd, IDCANCEL);
      return 0;
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(hwnd, r);
      // For this message wParam carries the device context pointer.
      reinterpret_cast<HDC>(wParam)->FillRect(r, ControlBackground(hwnd));
      return 1;
    }
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

RECT MapDialogRect(HWND dialog, const RECT& units) {
  WindowRecord* w = FindWindowRecord(dialog);
  // A dialog keeps the font metrics it was built with, so rectangles mapped later line up with its
  // controls.
  TEXTMETRIC font = w && w->isDialog ? w->dialogFont : TheBackend().DialogFontMetrics();
  return ToPixels(font, units.left, units.top, units.right - units.left, units.bottom - units.top);
}

intptr_t DialogBoxParam(int templateId, HWND owner, DLGPROC proc, LPARAM initParam) {
  const DialogTemplate* t = FindDialogTemplate(templateId);
  return t ? DialogBoxIndirectParam(*t, owner, proc, initParam) : -1;
}

namespace {

// The modal dialog's window, destroyed however the run ends; the owner's top-level window is
// then told it is active again.
class ModalDialogWindow {
 public:
  ModalDialogWindow(HWND dialog, HWND owner) : dialog_(dialog), owner_(owner) {}
  ~ModalDialogWindow() {
    DestroyWindow(dialog_);
    // The owner may have been destroyed while the dialog ran, so its handle is tested before use.
    if (IsWindow(owner_)) NativeActivationChanged(TopLevelOf(owner_), true);
  }
  ModalDialogWindow(const ModalDialogWindow&) = delete;
  ModalDialogWindow& operator=(const ModalDialogWindow&) = delete;

 private:
  HWND dialog_;
  HWND owner_;
};

// An owner that was enabled stays disabled while its modal dialog runs and is enabled again
// when the run ends, even by unwinding.
class DisabledOwner {
 public:
  // An owner that is already disabled is stored as null, so the destructor does not enable a
  // window that something else disabled.
  explicit DisabledOwner(HWND owner) : owner_(owner && IsWindowEnabled(owner) ? owner : nullptr) {
    if (owner_) EnableWindow(owner_, false);
  }
  ~DisabledOwner() {
    if (owner_) EnableWindow(owner_, true);
  }
  DisabledOwner(const DisabledOwner&) = delete;
  DisabledOwner& operator=(const DisabledOwner&) = delete;

 private:
  HWND owner_;
};

// One level of modal loop, counted in the platform state and announced to the backend.
class ModalLoopLevel {
 public:
  explicit ModalLoopLevel(HWND dialog) : dialog_(dialog) {
    TheBackend().ModalBegin(dialog_);
    ++State().modalDepth;
  }
  ~ModalLoopLevel() {
    --State().modalDepth;
    // The dialog may be gone by now; the backend is then not told, but the depth has been lowered
    // in either case.
    if (IsWindow(dialog_)) TheBackend().ModalEnd(dialog_);
  }
  ModalLoopLevel(const ModalLoopLevel&) = delete;
  ModalLoopLevel& operator=(const ModalLoopLevel&) = delete;

 private:
  HWND dialog_;
};

// A window without a record counts as finished, so the modal loop also stops when the dialog is
// destroyed without EndDialog.
bool DialogRunning(HWND dialog) {
  WindowRecord* w = FindWindowRecord(dialog);
  return w && !w->dialogEnded;
}

// Dispatches the dialog's messages until it ends; a WM_QUIT ends it and is posted again for
// the outer loop.
void RunModalLoop(HWND dialog) {
  ModalLoopLevel level(dialog);
  MSG msg;
  while (DialogRunning(dialog)) {
    if (!GetMessage(msg)) {
      // The quit message has been taken from the queue, so it is posted again with its exit code.
      // The dialog was not ended by this, and its caller gets IDCANCEL.
      PostQuitMessage(int(msg.wParam));
      return;
    }
    // Dialog keys are handled before translation; whatever is left goes the normal way to its
    // window.
    if (!IsDialogMessage(dialog, msg)) {
      TranslateMessage(msg);
      DispatchMessage(msg);
    }
  }
}

}  // namespace

intptr_t DialogBoxIndirectParam(const DialogTemplate& dialog, HWND owner, DLGPROC proc,
                                LPARAM initParam) {
  HWND hwnd = BuildDialog(dialog, owner);
  if (!hwnd) return -1;
  ModalDialogWindow window(hwnd, owner);
  WindowRecord* w = FindWindowRecord(hwnd);
  // Attached after the build, so the procedure does not see the messages sent while the controls
  // were being created.
  w->dialogProc = proc;
  w->modal = true;
  // Declared after `window`, so it is destroyed first: the owner is enabled again before the
  // dialog goes away and the owner is told it is active.
  DisabledOwner disabled(owner);
  HWND first = FirstTabStop(hwnd);
  // The handler may have destroyed the first control, so its handle is tested again before it gets
  // the focus.
  if (SendMessage(hwnd, WM_INITDIALOG, WPARAM(HandleNumber(first)), initParam) && IsWindow(first)) {
    SetFocus(first);
  }
  // The procedure may already have called EndDialog during WM_INITDIALOG. The dialog is then never
  // shown, and its result is still returned below.
  if (DialogRunning(hwnd)) {
    ShowWindow(hwnd, SW_SHOW);
    RunModalLoop(hwnd);
  }
  // The record is looked up again because the window may have been destroyed during the loop,
  // leaving the earlier pointer stale.
  WindowRecord* done = FindWindowRecord(hwnd);
  return done && done->dialogEnded ? done->dialogResult : IDCANCEL;
}

HWND CreateDialogParam(int templateId, HWND owner, DLGPROC proc, LPARAM initParam) {
  const DialogTemplate* t = FindDialogTemplate(templateId);
  if (!t) return nullptr;
  HWND hwnd = BuildDialog(*t, owner);
  if (!hwnd) return nullptr;
  FindWindowRecord(hwnd)->dialogProc = proc;
  HWND first = FirstTabStop(hwnd);
  if (SendMessage(hwnd, WM_INITDIALOG, WPARAM(HandleNumber(first)), initParam) && IsWindow(first)) {
    SetFocus(first);
  }
  // The procedure may have destroyed the dialog while handling WM_INITDIALOG.
  if (IsWindow(hwnd)) ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

bool EndDialog(HWND dialog, intptr_t result) {
  WindowRecord* w = FindWindowRecord(dialog);
  if (!w || !w->isDialog) return false;
  // Only marks and hides the dialog. The window and its controls still exist, so the procedure can
  // go on reading them until it returns; a modal run destroys them afterwards.
  w->dialogEnded = true;
  w->dialogResult = result;
  ShowWindow(dialog, SW_HIDE);
  return true;
}

int GetDialogTemplateId(HWND dialog) {
  WindowRecord* w = FindWindowRecord(dialog);
  return w && w->isDialog ? w->templateId : 0;
}

bool IsDialogMessage(HWND dialog, const MSG& msg) {
  // Messages for the dialog itself and its direct children qualify; anything deeper or elsewhere
  // is left to normal dispatch.
  if (msg.hwnd != dialog && GetParent(msg.hwnd) != dialog) return false;
  // Both styles must be set for an edit control to keep Enter for itself; with one of them Enter
  // still presses the default button.
  bool multiLine = (GetWindowStyle(msg.hwnd) & (ES_MULTILINE | ES_WANTRETURN)) ==
                       (ES_MULTILINE | ES_WANTRETURN) && GetClassName(msg.hwnd) == "Edit";
  if (msg.message == WM_KEYDOWN) {
    switch (int(msg.wParam)) {
      case VK_TAB:
        MoveFocus(dialog, (msg.modifiers & MK_SHIFT) != 0);
        return true;
      case VK_RETURN:
        if (multiLine) return false;
        SendButtonCommand(dialog, DefaultButtonId(dialog));
        return true;
      case VK_ESCAPE:
        SendEscapeCommand(dialog);
        return true;
      default:
        return false;
    }
  }
  if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
    // The key press has already been acted on, so the character that follows is swallowed here and
    // does not reach the control.
    if (msg.wParam == '\t' || msg.wParam == 0x1B || (msg.wParam == '\r' && !multiLine)) return true;
    return PressMnemonic(dialog, msg);
  }
  return false;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

bool SetDlgItemText(HWND dialog, int id, const std::string& text) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) return false;
  SetWindowText(item, text);
  return true;
}

std::string GetDlgItemText(HWND dialog, int id) { return GetWindowText(GetDlgItem(dialog, id)); }

bool SetDlgItemInt(HWND dialog, int id, int value, bool isSigned) {
  // Room for the longest result, "-2147483648" with its terminator, which takes 12 characters.
  char text[16];
  if (isSigned) {
    std::snprintf(text, sizeof text, "%d", value);
  } else {
    std::snprintf(text, sizeof text, "%u", unsigned(value));
  }
  return SetDlgItemText(dialog, id, text);
}

int GetDlgItemInt(HWND dialog, int id, bool* translated, bool isSigned) {
  if (translated) *translated = false;
  std::string text = GetDlgItemText(dialog, id);
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  // A sign is read for signed numbers alone. Unsigned "-5" stops at the '-', finds no digits and
  // fails.
  if (isSigned && i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  size_t digits = 0;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i, ++digits) {
    value = value * 10 + (text[i] - '0');
    // Stops before a long digit string can overflow; the value is out of range by then. "70000"
    // leaves the loop at its last digit and fails the range check. Text after the digits is
    // ignored, so "12abc" gives 12.
    if (value > 65536) break;
  }
  if (negative) value = -value;
  // The 16-bit range of the platform: beyond it the number does not translate.
  bool inRange = isSigned ? (value >= -32768 && value <= 32767) : (value >= 0 && value <= 65535);
  // A failure and a real "0" both return 0, and `translated` tells them apart.
  if (!digits || !inRange) return 0;
  if (translated) *translated = true;
  return int(value);
}

bool CheckDlgButton(HWND dialog, int id, int check) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) return false;
  SendMessage(item, BM_SETCHECK, WPARAM(check), 0);
  return true;
}

int IsDlgButtonChecked(HWND dialog, int id) { return int(SendDlgItemMessage(dialog, id, BM_GETCHECK)); }

bool CheckRadioButton(HWND dialog, int first, int last, int check) {
  for (int id = first; id <= last; ++id) {
    // Numbers without a control are skipped. A `check` outside first..last leaves the whole group
    // unchecked.
    if (HWND item = GetDlgItem(dialog, id)) SendMessage(item, BM_SETCHECK, id == check, 0);
  }
  return true;
}

bool EnableDlgItem(HWND dialog, int id, bool enable) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) return false;
  EnableWindow(item, enable);
  return true;
}

bool ShowDlgItem(HWND dialog, int id, bool show) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) return false;
  // SW_SHOWNA shows the control without activating it.
  ShowWindow(item, show ? SW_SHOWNA : SW_HIDE);
  return true;
}

HWND SetDlgItemFocus(HWND dialog, int id) { return SetFocus(GetDlgItem(dialog, id)); }

int ListAddString(HWND dialog, int id, const std::string& text) {
  // The text pointer is good only during the call, which suffices because the message is sent and
  // not posted.
  return int(SendDlgItemMessage(dialog, id, IsCombo(dialog, id) ? CB_ADDSTRING : LB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(text.c_str())));
}

int ListFindString(HWND dialog, int id, const std::string& prefix, int after) {
  return int(SendDlgItemMessage(dialog, id, IsCombo(dialog, id) ? CB_FINDSTRING : LB_FINDSTRING,
                                WPARAM(intptr_t(after)), reinterpret_cast<LPARAM>(prefix.c_str())));
}

int ListSetCurSel(HWND dialog, int id, int index) {
  return int(SendDlgItemMessage(dialog, id, IsCombo(dialog, id) ? CB_SETCURSEL : LB_SETCURSEL,
                                WPARAM(intptr_t(index))));
}

int ListGetCurSel(HWND dialog, int id) {
  return int(SendDlgItemMessage(dialog, id, IsCombo(dialog, id) ? CB_GETCURSEL : LB_GETCURSEL));
}

int ListGetCount(HWND dialog, int id) {
  return int(SendDlgItemMessage(dialog, id, IsCombo(dialog, id) ? CB_GETCOUNT : LB_GETCOUNT));
}

std::string ListGetText(HWND dialog, int id, int index) {
  std::string text;
  // lParam points to a std::string and not to a character buffer, so the receiving control must
  // fill it as one. If nothing is written, the result is empty.
  SendDlgItemMessage(dialog, id, IsCombo(dialog, id) ? CB_GETLBTEXT : LB_GETTEXT, WPARAM(index),
                     reinterpret_cast<LPARAM>(&text));
  return text;
}

void ListResetContent(HWND dialog, int id) {
  SendDlgItemMessage(dialog, id, IsCombo(dialog, id) ? CB_RESETCONTENT : LB_RESETCONTENT);
}
