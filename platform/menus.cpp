// Menus built from menu resources and kept by command number, and the accelerator tables.
#include <algorithm>
#include <cctype>

#include "platform/platform_state.h"

namespace {

MenuRecord* FindMenu(HMENU menu) {
  auto it = State().menus.find(HandleNumber(menu));
  return it == State().menus.end() ? nullptr : &it->second;
}

// Popup titles and separators are skipped, so a command number matches real commands only; with
// duplicates the first in list order is found.
MenuItemState* FindItem(HMENU menu, int command) {
  MenuRecord* m = FindMenu(menu);
  if (!m) return nullptr;
  for (MenuItemState& item : m->items) {
    if (!item.separator && !item.isPopup && item.command == command) return &item;
  }
  return nullptr;
}

int StateBits(const MenuItemState& item) {
  return (item.grayed ? int(MF_GRAYED) : 0) | (item.checked ? int(MF_CHECKED) : 0);
}

// Lays the menu tree out as one list, each popup's items right after its title, with popupOf as
// the title's index. A bar of File (holding Open) and Edit gives File -1, Open 0, Edit -1.
void Flatten(const std::vector<MenuItem>& items, int popupOf, MenuRecord& out) {
  for (const MenuItem& item : items) {
    MenuItemState s;
    s.command = item.command;
    s.text = item.text;
    s.separator = item.separator;
    s.popupOf = popupOf;
    s.isPopup = !item.popup.empty();
    out.items.push_back(s);
    // The title's own index has to be taken now, while it is the last item in the list.
    if (s.isPopup) Flatten(item.popup, int(out.items.size()) - 1, out);
  }
}

// The item at `position` of the menu bar itself, null beyond its end.
MenuItemState* BarItem(HMENU menu, UINT position) {
  MenuRecord* m = FindMenu(menu);
  if (!m) return nullptr;
  UINT at = 0;
  for (MenuItemState& item : m->items) {
    // The counter moves only for bar items, since the test before it stops at nested ones; in the
    // example at Flatten, position 1 is Edit.
    if (item.popupOf == -1 && at++ == position) return &item;
  }
  return nullptr;
}

// The modifiers have to match both ways: an entry for Ctrl+S does not fire while Shift is held as
// well.
bool HeldMatches(uint8_t flags, uint32_t modifiers) {
  return ((flags & FSHIFT) != 0) == ((modifiers & MK_SHIFT) != 0) &&
         ((flags & FCONTROL) != 0) == ((modifiers & MK_CONTROL) != 0) &&
         ((flags & FALT) != 0) == ((modifiers & kAltHeld) != 0);
}

bool EntryMatches(const Accelerator& a, const MSG& msg) {
  if (a.flags & FVIRTKEY) {
    return (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) && msg.wParam == a.key &&
           HeldMatches(a.flags, msg.modifiers);
  }
  // Character entries compare the typed character alone, without the modifiers.
  return (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) && msg.wParam == a.key;
}

}  // namespace

HMENU CreateMenuFrom(const MenuTemplate& menu) {
  uint32_t n = NewHandleNumber();
  MenuRecord record;
  record.resourceId = menu.id;
  Flatten(menu.items, -1, record);
  State().menus[n] = std::move(record);
  return HandleFromNumber<HMENU>(n);
}

HMENU LoadMenu(int resourceId) {
  const MenuTemplate* t = FindMenuTemplate(resourceId);
  return t ? CreateMenuFrom(*t) : nullptr;
}

bool DestroyMenu(HMENU menu) { return State().menus.erase(HandleNumber(menu)) > 0; }

bool SetMenu(HWND hwnd, HMENU menu) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w || w->child) return false;
  // A menu bar can take room from the client area, so the size is compared around the change and
  // WM_SIZE goes out only if it differs.
  SIZE before = ClientSize(*w);
  w->menu = menu;
  NotifyBackend(hwnd, WindowChange::Menu);
  SIZE after = ClientSize(*w);
  if (before.cx != after.cx || before.cy != after.cy) {
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(uint16_t(after.cx), uint16_t(after.cy)));
  }
  return true;
}

HMENU GetMenu(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  return w ? w->menu : nullptr;
}

// Returns the state bits from before the change, or -1 for an unknown command. The backend hears
// of it only when the state really changes.
int EnableMenuItem(HMENU menu, int command, UINT flags) {
  MenuItemState* item = FindItem(menu, command);
  if (!item) return -1;
  int previous = StateBits(*item);
  // Disabled and grayed are one state here.
  bool grayed = (flags & (MF_GRAYED | MF_DISABLED)) != 0;
  if (item->grayed != grayed) {
    item->grayed = grayed;
    TheBackend().MenuChanged(menu);
  }
  return previous;
}

int CheckMenuItem(HMENU menu, int command, UINT flags) {
  MenuItemState* item = FindItem(menu, command);
  if (!item) return -1;
  int previous = StateBits(*item);
  bool checked = (flags & MF_CHECKED) != 0;
  if (item->checked != checked) {
    item->checked = checked;
    TheBackend().MenuChanged(menu);
  }
  return previous;
}

int GetMenuState(HMENU menu, int command) {
  MenuItemState* item = FindItem(menu, command);
  return item ? StateBits(*item) : -1;
}

std::string GetMenuItemText(HMENU menu, int command) {
  MenuItemState* item = FindItem(menu, command);
  return item ? item->text : std::string();
}

// Replaces only the text of a bar item; without MF_BYPOSITION it fails. The backend is not
// notified here but by DrawMenuBar.
bool ModifyMenu(HMENU menu, UINT position, UINT flags, const std::string& text) {
  MenuItemState* item = (flags & MF_BYPOSITION) ? BarItem(menu, position) : nullptr;
  if (!item) return false;
  item->text = text;
  return true;
}

std::string GetMenuString(HMENU menu, UINT position, UINT flags) {
  // Without MF_BYPOSITION the position argument is a command number.
  MenuItemState* item = (flags & MF_BYPOSITION) ? BarItem(menu, position) : FindItem(menu, int(position));
  return item ? item->text : std::string();
}

void DrawMenuBar(HWND hwnd) {
  if (FindWindowRecord(hwnd)) NotifyBackend(hwnd, WindowChange::Menu);
}

int GetMenuBarWidth(HMENU menu) {
  std::vector<std::string> titles;
  for (UINT position = 0; MenuItemState* item = BarItem(menu, position); ++position) titles.push_back(item->text);
  return TheBackend().MenuBarWidth(titles);
}

int Backend::MenuBarWidth(const std::vector<std::string>& titles) {
  // Each title with a character's room on either side, in the dialog font.
  int average = DialogFontMetrics().tmAveCharWidth, width = 0;
  for (const std::string& title : titles) {
    // The '&' markers take no room: "&File" counts 5 - 1 + 2 = 6 average characters.
    width += int(title.size() - size_t(std::count(title.begin(), title.end(), '&')) + 2) * average;
  }
  return width;
}

std::vector<int> GetMenuCommands(HMENU menu) {
  std::vector<int> commands;
  if (MenuRecord* m = FindMenu(menu)) {
    for (const MenuItemState& item : m->items) {
      if (!item.separator && !item.isPopup) commands.push_back(item.command);
    }
  }
  return commands;
}

// The command is posted, so it waits in the message queue instead of running inside this call. The
// zero high word tells a menu choice from an accelerator, which sends 1.
void NativeMenuCommand(HWND hwnd, int command) {
  MenuItemState* item = FindItem(GetMenu(hwnd), command);
  if (!item || item->grayed) return;
  PostMessage(hwnd, WM_COMMAND, MAKEWPARAM(uint16_t(command), 0), 0);
}

HACCEL LoadAccelerators(const std::string& name) {
  const AcceleratorTable* table = FindAcceleratorTable(name);
  if (!table) return nullptr;
  uint32_t n = NewHandleNumber();
  // Only a pointer is kept, so the table must outlive the handle.
  State().accelerators[n] = table;
  return HandleFromNumber<HACCEL>(n);
}

bool TranslateAccelerator(HWND hwnd, HACCEL table, const MSG& msg) {
  auto it = State().accelerators.find(HandleNumber(table));
  if (it == State().accelerators.end() || !IsWindow(hwnd)) return false;
  for (const Accelerator& a : it->second->entries) {
    if (!EntryMatches(a, msg)) continue;
    // A grayed menu item swallows its accelerator, as the platform does.
    MenuItemState* item = FindItem(GetMenu(hwnd), a.command);
    // A command that no menu item carries is still sent. A grayed item or a minimised window
    // blocks the command, yet the key still counts as translated and later entries are not tried.
    if (!(item && item->grayed) && !IsIconic(hwnd)) {
      SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(uint16_t(a.command), 1), 0);
    }
    return true;
  }
  return false;
}
