// The resource formats: dialog templates with numbered controls, menus, accelerator tables,
// cursors and icons. The data lives in resources/; the platform builds windows from it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

// The control kinds a dialog template can hold; each is a window class of the platform.
enum class ControlKind : uint8_t { Button, Edit, Static, ListBox, ComboBox, ScrollBar };

// One control: position and size in dialog units, style bits of its kind plus WS_ bits.
struct DialogItem {
  ControlKind kind;
  int id;
  std::string text;
  int x, y, cx, cy;
  uint32_t style;
};

// A dialog: position and size in dialog units (converted with the dialog font).
struct DialogTemplate {
  int id;
  std::string caption;
  int x, y, cx, cy;
  std::vector<DialogItem> items;
  uint32_t style = 0;
  std::string fontFace = "MS Sans Serif";
  int fontPoints = 8;
};

// Menu item flags.
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;

// A menu: items with a command number, or a popup with its own items, or a separator.
struct MenuItem {
  std::string text;  // "&File", "&Undo\tAlt+BkSp": '&' marks the mnemonic, '\t' the shortcut
  int command = 0;
  std::vector<MenuItem> popup;
  bool separator = false;
};
struct MenuTemplate {
  int id;
  std::vector<MenuItem> items;
};

// Accelerator flags: a virtual-key entry with modifiers, or (no FVIRTKEY) a character.
constexpr uint8_t FVIRTKEY = 0x01;
constexpr uint8_t FSHIFT = 0x04;
constexpr uint8_t FCONTROL = 0x08;
constexpr uint8_t FALT = 0x10;
struct Accelerator {
  uint8_t flags;
  uint16_t key;
  int command;
};
struct AcceleratorTable {
  std::string name;
  std::vector<Accelerator> entries;
};

// A 32 x 32 two-colour cursor: each row a string, '#' black, 'o' white, '.' transparent.
struct CursorImage {
  int id;
  POINT hotSpot;
  std::vector<std::string> rows;
};

// A 32 x 32 icon: each row a string of palette letters, '.' transparent.
struct IconImage {
  int id;
  std::vector<std::string> rows;
  std::vector<std::pair<char, COLORREF>> palette;
};

// A small 16-colour bitmap (the toolbar's button images): each row a string of palette letters;
// '.' is the button face, so the image sits on any face colour.
struct BitmapImage {
  int id;
  std::vector<std::string> rows;
};
// The 16 colours of bitmap images by letter: k black, r maroon, g green, y olive, b navy,
// m purple, c teal, s silver, d grey, R red, G lime, Y yellow, B blue, M fuchsia, C aqua, w white.
// False for a letter outside the set ('.' included).
bool BitmapPaletteColour(char letter, COLORREF& colour);

// Lookup of the program's resources; null when absent. Tests may add their own with
// RegisterDialogTemplate (a later registration with the same number wins).
const DialogTemplate* FindDialogTemplate(int id);
void RegisterDialogTemplate(const DialogTemplate& dialog);
const MenuTemplate* FindMenuTemplate(int id);
const AcceleratorTable* FindAcceleratorTable(const std::string& name);
const CursorImage* FindCursorImage(int id);
const IconImage* FindIconImage(int id);
const BitmapImage* FindBitmapImage(int id);
