// The built-in control classes (buttons, edits, statics, list boxes, drop-down lists, scroll
// bars) and the dialog class. Their state lives in the window record; backends mirror it.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/dialog.h"
#include "platform/platform_state.h"

namespace {

// Carries control state both ways between the program and the backend. Messages from the program
// reach a window procedure, which changes the window record and reports control state through
// NotifyBackend. User input comes the other way: the Native functions update the record first and
// then notify the parent, so its handler already reads the new state. List boxes and drop-down
// lists run through one shared message handler, and the painting helpers draw from the record
// alone. RegisterBuiltInClasses ties the procedures to their class names.
struct ClassKind {
  const char* name;
  ControlKind kind;
};
constexpr ClassKind kControlClasses[] = {
    {"button", ControlKind::Button},   {"edit", ControlKind::Edit},
    {"static", ControlKind::Static},   {"listbox", ControlKind::ListBox},
    {"combobox", ControlKind::ComboBox}, {"scrollbar", ControlKind::ScrollBar},
};

// Three-way comparison: when one string is the start of the other, the shorter sorts first, so
// "ab" against "ABC" gives -1 and "Edit" against "EDIT" gives 0.
int CompareNoCase(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // The cast matters: std::tolower is undefined for negative values, which a plain char above
    // 127 can be.
    int ca = std::tolower(static_cast<unsigned char>(a[i]));
    int cb = std::tolower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// An empty prefix matches every text, so a prefix search for "" finds the first item it looks at.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() && CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

// Posted, so the parent's handler runs later from the queue and not inside the caller. The low
// word carries the control's id, cut to 16 bits, and the high word the notification code.
void Notify(HWND parent, HWND control, uint16_t code) {
  PostMessage(parent, WM_COMMAND, MAKEWPARAM(uint16_t(GetDlgCtrlID(control)), code),
              LPARAM(HandleNumber(control)));
}

// As Notify, but the parent's handler has finished when this returns. That handler may change or
// destroy windows, so callers should not rely on a record pointer afterwards without looking it up
// again.
void SendNotify(HWND parent, HWND control, uint16_t code) {
  SendMessage(parent, WM_COMMAND, MAKEWPARAM(uint16_t(GetDlgCtrlID(control)), code),
              LPARAM(HandleNumber(control)));
}

// A null lParam counts as the empty string, so callers can build a std::string from the result
// without a check.
const char* TextParam(LPARAM lParam) { return lParam ? reinterpret_cast<const char*>(lParam) : ""; }

// One paint of a drawn control: opened with its client area filled in the control's
// background, closed when it goes out of scope.
struct ControlPaint {
  explicit ControlPaint(HWND window) : hwnd(window), dc(BeginPaint(window, ps)) {
    GetClientRect(window, rect);
    back = ControlBackground(window);
    dc->FillRect(rect, back);
  }
  ~ControlPaint() { EndPaint(hwnd, ps); }
  // A copy would call EndPaint a second time for the one BeginPaint.
  ControlPaint(const ControlPaint&) = delete;
  ControlPaint& operator=(const ControlPaint&) = delete;

  HWND hwnd;
  PAINTSTRUCT ps;  // before dc: BeginPaint fills it
  HDC dc;
  RECT rect;
  COLORREF back;
};

// Draws a control's caption on its own background (headless and drawn controls).
void PaintCaption(HWND hwnd, WindowRecord& w, UINT flags) {
  ControlPaint paint(hwnd);
  paint.dc->SetBkColor(paint.back);
  paint.dc->SetTextColor(GetSysColor(w.enabled ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW));
  // The constructor has already filled the background, so the text is drawn without a box of its
  // own.
  paint.dc->SetBkOpaque(false);
  if (!w.text.empty()) paint.dc->DrawText(w.text, paint.rect, flags);
}

// Without an icon the control still gets its background, which wipes an icon drawn earlier.
void PaintIconStatic(HWND hwnd, WindowRecord& w) {
  ControlPaint paint(hwnd);
  if (w.icon) paint.dc->DrawIcon(0, 0, w.icon);
}

void PaintGroupBox(HWND hwnd, WindowRecord& w) {
  ControlPaint paint(hwnd);
  const RECT& r = paint.rect;
  // The frame starts half a text line down so that the title sits across its top edge: with
  // tmHeight 16 the line runs at 8, through the middle of the title.
  int half = paint.dc->GetTextMetrics().tmHeight / 2;
  paint.dc->FrameRect({r.left, r.top + half, r.right, r.bottom}, GetSysColor(COLOR_BTNSHADOW));
  paint.dc->SetBkColor(paint.back);
  // The opaque background makes the title blank out the frame line behind it, so the frame has to
  // be drawn first.
  paint.dc->SetBkOpaque(true);
  // As any button caption: "&&" shows one '&', a single '&' underlines the next letter.
  RECT title{r.left + 8, r.top, r.right, r.bottom};
  paint.dc->DrawText(w.text, title, DT_LEFT | DT_SINGLELINE);
}

// Does not use ControlPaint: nothing is filled here, and the whole look of the control is left to
// the parent's WM_DRAWITEM handler.
void PaintOwnerDrawn(HWND hwnd, WindowRecord& w) {
  PAINTSTRUCT ps;
  DRAWITEMSTRUCT item;
  item.CtlType = w.kind == ControlKind::Static ? ODT_STATIC : ODT_BUTTON;
  item.CtlID = UINT(w.controlId);
  item.hwndItem = hwnd;
  item.hDC = BeginPaint(hwnd, ps);
  item.itemState = (w.enabled ? 0 : ODS_DISABLED) | (GetFocus() == hwnd ? ODS_FOCUS : 0);
  GetClientRect(hwnd, item.rcItem);
  // Has to be sent, not posted: `item` lives on this stack frame, and its drawing context is only
  // good until EndPaint.
  SendMessage(w.parent, WM_DRAWITEM, WPARAM(w.controlId), reinterpret_cast<LPARAM>(&item));
  EndPaint(hwnd, ps);
}

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = FindWindowRecord(hwnd);
  uint32_t type = w->style & BS_TYPEMASK;
  switch (message) {
    case BM_SETCHECK:
      // Only stores the state and tells the backend. No WM_COMMAND goes out, so a program setting
      // a check does not trigger its own click handler.
      w->check = int(wParam);
      NotifyBackend(hwnd, WindowChange::ControlState);
      return 0;
    case BM_GETCHECK:
      return w->check;
    case WM_PAINT:
      if (type == BS_OWNERDRAW) {
        PaintOwnerDrawn(hwnd, *w);
      } else if (type == BS_GROUPBOX) {
        PaintGroupBox(hwnd, *w);
      } else {
        // Push buttons centre their caption; the remaining types, such as check boxes and radio
        // buttons, align it left.
        bool pushed = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
        PaintCaption(hwnd, *w, (pushed ? DT_CENTER : DT_LEFT) | DT_SINGLELINE | DT_VCENTER);
      }
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = FindWindowRecord(hwnd);
  switch (message) {
    case WM_SETTEXT:
      StoreWindowText(hwnd, TextParam(lParam));
      // Goes out on every WM_SETTEXT, even when the text is the same as before. A handler that
      // sets this edit's text again therefore comes back here before the first call has returned.
      SendNotify(w->parent, hwnd, EN_CHANGE);
      return 1;
    case EM_LIMITTEXT:
      // The limit is applied in NativeTextChanged to text the user enters. Text already in the
      // record is not cut, nor does WM_SETTEXT check the limit here.
      w->textLimit = wParam;
      NotifyBackend(hwnd, WindowChange::ControlState);
      return 0;
    // The record keeps no text selection, so the message is answered without changing anything.
    case EM_SETSEL:
      return 0;
    // The owner hears of the focus coming and going (a field left is a field done).
    case WM_SETFOCUS:
      SendNotify(w->parent, hwnd, EN_SETFOCUS);
      // Passes the handle on and leaves `w` alone, as the handler just called may have destroyed
      // windows.
      return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_KILLFOCUS:
      SendNotify(w->parent, hwnd, EN_KILLFOCUS);
      return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_PAINT:
      PaintCaption(hwnd, *w, (w->style & ES_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = FindWindowRecord(hwnd);
  switch (message) {
    case WM_CREATE:
      // An icon static names its picture in its text: "#32" gives the number 32. A lone "#" is too
      // short and leaves the icon unset.
      if ((w->style & SS_TYPEMASK) == SS_ICON && w->text.size() > 1 && w->text[0] == '#') {
        int n = std::atoi(w->text.c_str() + 1);
        // The program's own icon of that number wins; only when there is none is the number taken
        // as a system icon.
        w->icon = FindIconImage(n) ? LoadIcon(n) : LoadSystemIcon(SystemIcon(n));
      }
      return 0;
    case WM_SETTEXT:
      // A label shows its text at once (a dialog's number label follows its scroll bar).
      StoreWindowText(hwnd, TextParam(lParam));
      InvalidateRect(hwnd, nullptr, true);
      return 1;
    case WM_ENABLE:
      // A disabled label is drawn grey.
      InvalidateRect(hwnd, nullptr, true);
      return 0;
    case WM_PAINT: {
      uint32_t type = w->style & SS_TYPEMASK;
      if (type == SS_ICON) {
        PaintIconStatic(hwnd, *w);
        return 0;
      }
      if (type == SS_OWNERDRAW) {
        PaintOwnerDrawn(hwnd, *w);
        return 0;
      }
      // Any type other than centred or right falls back to left alignment.
      UINT align = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
      PaintCaption(hwnd, *w, align | DT_WORDBREAK | ((w->style & SS_NOPREFIX) ? DT_NOPREFIX : 0));
      return 0;
    }
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// List boxes and drop-down lists share their item handling; the message numbers differ.
struct ListMessages {
  // The tables below fill these fields by position, so a new field needs its message at the same
  // place in both.
  UINT add, insert, remove, reset, setCurSel, getCurSel, getText, getTextLen, getCount, find,
      findExact, select;
};
constexpr ListMessages kListBoxMessages = {LB_ADDSTRING,  LB_INSERTSTRING, LB_DELETESTRING,
                                           LB_RESETCONTENT, LB_SETCURSEL, LB_GETCURSEL,
                                           LB_GETTEXT,    LB_GETTEXTLEN,   LB_GETCOUNT,
                                           LB_FINDSTRING, LB_FINDSTRINGEXACT, LB_SELECTSTRING};
constexpr ListMessages kComboMessages = {CB_ADDSTRING,  CB_INSERTSTRING, CB_DELETESTRING,
                                         CB_RESETCONTENT, CB_SETCURSEL,  CB_GETCURSEL,
                                         CB_GETLBTEXT,  CB_GETLBTEXTLEN, CB_GETCOUNT,
                                         CB_FINDSTRING, CB_FINDSTRINGEXACT, CB_SELECTSTRING};

// Case-insensitive search after index `after` (-1: from the top), wrapping round.
LRESULT FindItem(const WindowRecord& w, WPARAM after, const std::string& text, bool exact) {
  int count = int(w.items.size());
  int start = int(intptr_t(after));
  // An index outside the list, such as one kept from before items were removed, starts the search
  // at the top.
  if (start < -1 || start >= count) start = -1;
  for (int k = 1; k <= count; ++k) {
    // With 3 items and `after` 1 the order is 2, 0, 1, so the starting item is tried last and can
    // be found again. With -1 it is 0, 1, 2. An empty list never gets here, which also avoids a
    // division by zero.
    int i = (start + k) % count;
    const std::string& item = w.items[size_t(i)];
    if (exact ? CompareNoCase(item, text) == 0 : StartsWithNoCase(item, text)) return i;
  }
  return LB_ERR;
}

bool Sorted(const WindowRecord& w) {
  return w.kind == ControlKind::ListBox ? (w.style & LBS_SORT) != 0 : (w.style & CBS_SORT) != 0;
}

// Does not check the upper bound: callers pass a valid index or -1. For a drop-down list the
// window text follows the selection, and -1 empties it; painting shows that text.
void SetSelection(WindowRecord& w, int index) {
  w.currentSelection = index;
  if (w.kind == ControlKind::ComboBox) {
    w.text = index >= 0 ? w.items[size_t(index)] : std::string();
  }
}

LRESULT HandleListMessage(WindowRecord& w, const ListMessages& m, UINT message, WPARAM wParam,
                          LPARAM lParam, bool& handled) {
  // Set for every message known here, errors included. It goes back to false only at the end,
  // which tells the calling procedure to try its own messages.
  handled = true;
  HWND hwnd = w.Handle();
  auto changed = [&] { NotifyBackend(hwnd, WindowChange::ControlState); };
  int count = int(w.items.size());
  if (message == m.add || message == m.insert) {
    std::string text = TextParam(lParam);
    // The default place is the end. It holds for adding to an unsorted list and for inserting at a
    // negative index, even in a sorted list.
    size_t at = w.items.size();
    if (message == m.add && Sorted(w)) {
      // Equal items keep their order of arrival, as the new one goes behind them. The search
      // relies on the items being in order already, which inserting at a chosen index does not
      // ensure.
      at = size_t(std::upper_bound(w.items.begin(), w.items.end(), text,
                                   [](const std::string& a, const std::string& b) {
                                     return CompareNoCase(a, b) < 0;
                                   }) - w.items.begin());
    } else if (message == m.insert && intptr_t(wParam) >= 0) {
      // An index equal to the count is allowed and appends.
      if (intptr_t(wParam) > count) return LB_ERR;
      at = size_t(wParam);
    }
    w.items.insert(w.items.begin() + long(at), text);
    // `selected` runs parallel to `items`, so each insertion, removal and reset must change both.
    w.selected.insert(w.selected.begin() + long(at), false);
    // Keeps the same item selected: with item 2 selected, inserting at 1 makes it item 3. A
    // selection of -1 is never touched.
    if (w.currentSelection >= int(at)) ++w.currentSelection;
    changed();
    return LRESULT(at);
  }
  if (message == m.remove) {
    int i = int(wParam);
    if (i < 0 || i >= count) return LB_ERR;
    w.items.erase(w.items.begin() + i);
    w.selected.erase(w.selected.begin() + i);
    // Removing the selected item leaves nothing selected; removing an earlier one moves the index
    // down, so 3 becomes 2. The result is the number of items left.
    if (w.currentSelection == i) SetSelection(w, -1);
    else if (w.currentSelection > i) --w.currentSelection;
    changed();
    return LRESULT(w.items.size());
  }
  if (message == m.reset) {
    w.items.clear();
    w.selected.clear();
    SetSelection(w, -1);
    changed();
    return 0;
  }
  if (message == m.setCurSel) {
    int i = int(intptr_t(wParam));
    // An index out of range clears the selection. Passing -1 on purpose does so too, and also
    // returns LB_ERR.
    SetSelection(w, i >= 0 && i < count ? i : -1);
    changed();
    return i >= 0 && i < count ? i : LB_ERR;
  }
  if (message == m.getCurSel) return w.currentSelection >= 0 ? w.currentSelection : LB_ERR;
  if (message == m.getText || message == m.getTextLen) {
    int i = int(wParam);
    if (i < 0 || i >= count) return LB_ERR;
    // lParam must point to a std::string, not to a character buffer. With null only the length is
    // returned, in bytes and without a terminator.
    if (message == m.getText && lParam) *reinterpret_cast<std::string*>(lParam) = w.items[size_t(i)];
    return LRESULT(w.items[size_t(i)].size());
  }
  if (message == m.getCount) return count;
  if (message == m.find || message == m.findExact) {
    return FindItem(w, wParam, TextParam(lParam), message == m.findExact);
  }
  if (message == m.select) {
    // Matches by prefix, and a miss leaves the current selection as it was.
    LRESULT i = FindItem(w, wParam, TextParam(lParam), false);
    if (i != LB_ERR) {
      SetSelection(w, int(i));
      changed();
    }
    return i;
  }
  handled = false;
  return 0;
}

LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = FindWindowRecord(hwnd);
  bool handled;
  LRESULT r = HandleListMessage(*w, kListBoxMessages, message, wParam, lParam, handled);
  if (handled) return r;
  int count = int(w->items.size());
  switch (message) {
    case LB_SETSEL: {
      int i = int(intptr_t(lParam));
      // The state comes in wParam and the index in lParam; -1 sets or clears all items. Only the
      // flags change, not `currentSelection`.
      if (i == -1) {
        std::fill(w->selected.begin(), w->selected.end(), wParam != 0);
      } else if (i >= 0 && i < count) {
        w->selected[size_t(i)] = wParam != 0;
      } else {
        return LB_ERR;
      }
      NotifyBackend(hwnd, WindowChange::ControlState);
      return 0;
    }
    case LB_GETSEL: {
      int i = int(wParam);
      if (i < 0 || i >= count) return LB_ERR;
      bool multiple = (w->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
      // Lists with multiple selection answer from the flags, the others from the one current
      // selection.
      return multiple ? (w->selected[size_t(i)] ? 1 : 0) : (w->currentSelection == i ? 1 : 0);
    }
    case LB_GETSELCOUNT:
      return LRESULT(std::count(w->selected.begin(), w->selected.end(), true));
    case WM_PAINT: {
      // Its constructor fills the client area and its destructor ends the paint; no items are
      // drawn.
      ControlPaint background(hwnd);
      return 0;
    }
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

LRESULT ComboProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = FindWindowRecord(hwnd);
  bool handled;
  LRESULT r = HandleListMessage(*w, kComboMessages, message, wParam, lParam, handled);
  if (handled) return r;
  if (message == WM_PAINT) {
    PaintCaption(hwnd, *w, DT_SINGLELINE | DT_VCENTER);
    return 0;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

// The position and range are reached through the general scroll calls with SB_CTL, so messages and
// direct calls work on the same state.
LRESULT ScrollBarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case SBM_SETPOS:
      return SetScrollPos(hwnd, SB_CTL, int(intptr_t(wParam)), lParam != 0);
    case SBM_GETPOS:
      return GetScrollPos(hwnd, SB_CTL);
    case SBM_SETRANGE:
      SetScrollRange(hwnd, SB_CTL, int(intptr_t(wParam)), int(lParam), false);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

// Ignores case. When the class is not a control, `kind` is left untouched; that includes "Dialog",
// which is registered below but is missing from the table.
bool ControlKindOfClass(const std::string& className, ControlKind& kind) {
  for (const ClassKind& c : kControlClasses) {
    if (CompareNoCase(className, c.name) == 0) {
      kind = c.kind;
      return true;
    }
  }
  return false;
}

void RegisterBuiltInClasses() {
  const std::pair<const char*, WNDPROC> classes[] = {
      {"Button", ButtonProc},   {"Edit", EditProc},     {"Static", StaticProc},
      {"ListBox", ListBoxProc}, {"ComboBox", ComboProc}, {"ScrollBar", ScrollBarProc},
      {"Dialog", DialogWindowProc},
  };
  for (auto [name, proc] : classes) {
    WNDCLASS c;
    c.lpszClassName = name;
    c.lpfnWndProc = proc;
    c.hCursor = LoadSystemCursor(IDC_ARROW);
    RegisterClass(c);
  }
}

void NativeButtonClicked(HWND button) {
  WindowRecord* w = FindWindowRecord(button);
  if (!w || !w->enabled || w->kind != ControlKind::Button) return;
  uint32_t type = w->style & BS_TYPEMASK;
  if (type == BS_AUTOCHECKBOX) {
    // Any state other than 0 goes to unchecked. Going through BM_SETCHECK also tells the backend
    // about the new state.
    SendMessage(button, BM_SETCHECK, w->check ? BST_UNCHECKED : BST_CHECKED, 0);
  } else if (type == BS_AUTORADIOBUTTON) {
    // The auto radio buttons around this one, up to the next WS_GROUP, form its group.
    std::vector<HWND> siblings = GetChildWindows(w->parent);
    auto self = std::find(siblings.begin(), siblings.end(), button);
    // Walks back to the nearest sibling with WS_GROUP, or to the first sibling. With A (WS_GROUP),
    // B, C (WS_GROUP), a click on B starts at A and the loop below stops at C.
    auto first = self;
    while (first != siblings.begin() && !(GetWindowStyle(*first) & WS_GROUP)) --first;
    for (auto it = first; it != siblings.end(); ++it) {
      // The first one may carry WS_GROUP itself, so only a later one ends the group.
      if (it != first && (GetWindowStyle(*it) & WS_GROUP)) break;
      // The class is checked as well, because the same style bits mean other things in other
      // control classes.
      if ((GetWindowStyle(*it) & BS_TYPEMASK) == BS_AUTORADIOBUTTON && GetClassName(*it) == "Button") {
        SendMessage(*it, BM_SETCHECK, *it == button ? BST_CHECKED : BST_UNCHECKED, 0);
      }
    }
  }
  // Posted after the check states are set. Types without automatic behaviour reach this line
  // unchanged, leaving their state to the handler.
  Notify(w->parent, button, BN_CLICKED);
}

void NativeControlPressed(HWND control, UINT message, POINT client, WPARAM keys) {
  WindowRecord* w = FindWindowRecord(control);
  if (!w || !w->enabled || !w->parent) return;
  // Converts by way of the screen: in a borderless control at (10, 20) of its parent, the point
  // (3, 4) becomes (13, 24).
  ClientToScreen(control, client);
  ScreenToClient(w->parent, client);
  PostMouseMessage(w->parent, message, client, keys);
}

void NativeTextChanged(HWND control, const std::string& text) {
  WindowRecord* w = FindWindowRecord(control);
  // A report of the text already stored ends here, so it raises no EN_CHANGE.
  if (!w || w->text == text) return;
  // Written straight into the record without NotifyBackend, as the change came from the backend.
  // With a limit of 4, "abcde" is stored as "abcd"; the limit counts bytes.
  w->text = w->textLimit ? text.substr(0, w->textLimit) : text;
  if (w->kind == ControlKind::Edit) SendNotify(w->parent, control, EN_CHANGE);
}

void NativeSelectionChanged(HWND control, int index, bool selected) {
  WindowRecord* w = FindWindowRecord(control);
  // -1 is accepted and means that nothing is selected.
  if (!w || index < -1 || index >= int(w->items.size())) return;
  bool multiple = w->kind == ControlKind::ListBox && (w->style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL));
  if (multiple && index >= 0) w->selected[size_t(index)] = selected;
  // In a list with multiple selection the current index moves to the item even when it was just
  // deselected; its flag tells the state.
  SetSelection(*w, index);
  // Drop-down lists always report a change, list boxes only with LBS_NOTIFY.
  bool notify = w->kind == ControlKind::ComboBox || (w->style & LBS_NOTIFY);
  if (notify) Notify(w->parent, control, LBN_SELCHANGE);
}

void NativeScrollPositionChanged(HWND control, int pos) {
  // Stores the position as given, without a range check or a message; PostScrollAction tells the
  // program.
  if (WindowRecord* w = FindWindowRecord(control)) w->scroll.pos = pos;
}

void PostScrollAction(HWND hwnd, int bar, int code, int pos) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return;
  // The position has only 16 bits here: 70000 arrives as 4464, and -1 as 65535.
  WPARAM wParam = MAKEWPARAM(uint16_t(code), uint16_t(pos));
  if (bar == SB_CTL) {
    // A scroll bar control's direction comes from its style, as `bar` only says SB_CTL.
    UINT message = (w->style & SBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
    PostMessage(w->parent, message, wParam, LPARAM(HandleNumber(hwnd)));
  } else {
    // The zero lParam tells the handler that the window's own bar moved and not a control.
    PostMessage(hwnd, bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL, wParam, 0);
  }
}
