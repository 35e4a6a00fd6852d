// Lookup of resources by number or name over the program's tables, plus dialogs that tests
// register at run time.
#include <algorithm>
#include <map>

#include "resources/resource_tables.h"

namespace {

// Finds a resource by scanning the program's tables in a fixed order and returning a pointer to
// the first match, or null. Dialogs take an extra step: this map, created on first use and filled
// by RegisterDialogTemplate, is asked before the built-in tables. A separate lookup turns a
// palette letter into a colour.
std::map<int, DialogTemplate>& RegisteredDialogs() {
  static std::map<int, DialogTemplate> dialogs;
  return dialogs;
}

// The result points into `items`, so the vector must outlive it and stay unchanged; passing a
// temporary would leave it dangling.
template <class Item, class Key, class Pick>
const Item* FindIn(const std::vector<Item>& items, const Key& key, Pick pick) {
  auto it = std::find_if(items.begin(), items.end(), [&](const Item& i) { return pick(i) == key; });
  return it == items.end() ? nullptr : &*it;
}

}  // namespace

// Order decides which dialog wins when two tables share an id, and a table left out here is not
// found by FindDialogTemplate.
std::vector<const std::vector<DialogTemplate>*> ProgramDialogTables() {
  return {&ShellDialogs(), &ColourDepthDialogs(), &JpegOptionsDialogs(), &PrintDialogs(),
          &SlideshowDialogs(), &OptionsDialogs(), &GeometryDialogs(), &ToneDialogs(),
          &MultipleOpenDialogs(), &ColourPickerDialogs(), &RgbPanelDialogs(),
          &FilterPanelDialogs(), &ContactSheetDialogs(),
          &MacroDialogs(), &AddTextDialogs()};
}

// Registering an id again overwrites the stored copy in place, so a pointer handed out earlier
// then shows the new dialog.
void RegisterDialogTemplate(const DialogTemplate& dialog) { RegisteredDialogs()[dialog.id] = dialog; }

const DialogTemplate* FindDialogTemplate(int id) {
  auto registered = RegisteredDialogs().find(id);
  if (registered != RegisteredDialogs().end()) return &registered->second;
  for (const auto* table : ProgramDialogTables()) {
    if (auto* found = FindIn(*table, id, [](const DialogTemplate& d) { return d.id; })) return found;
  }
  return nullptr;
}

const MenuTemplate* FindMenuTemplate(int id) {
  return FindIn(ProgramMenus(), id, [](const MenuTemplate& m) { return m.id; });
}

const AcceleratorTable* FindAcceleratorTable(const std::string& name) {
  return FindIn(ProgramAccelerators(), name, [](const AcceleratorTable& a) { return a.name; });
}

const CursorImage* FindCursorImage(int id) {
  return FindIn(ProgramCursors(), id, [](const CursorImage& c) { return c.id; });
}

const IconImage* FindIconImage(int id) {
  return FindIn(ProgramIcons(), id, [](const IconImage& i) { return i.id; });
}

const BitmapImage* FindBitmapImage(int id) {
  auto id_of = [](const BitmapImage& b) { return b.id; };
  if (auto* found = FindIn(ProgramBitmaps(), id, id_of)) return found;
  return FindIn(FrameBrushBitmaps(), id, id_of);
}

// Case matters: 'r' gives (128, 0, 0) and 'R' gives (255, 0, 0). An unknown letter returns false
// and leaves `colour` untouched.
bool BitmapPaletteColour(char letter, COLORREF& colour) {
  static constexpr std::pair<char, COLORREF> kColours[] = {
      {'k', RGB(0, 0, 0)},       {'r', RGB(128, 0, 0)},     {'g', RGB(0, 128, 0)},   {'y', RGB(128, 128, 0)},
      {'b', RGB(0, 0, 128)},     {'m', RGB(128, 0, 128)},   {'c', RGB(0, 128, 128)}, {'s', RGB(192, 192, 192)},
      {'d', RGB(128, 128, 128)}, {'R', RGB(255, 0, 0)},     {'G', RGB(0, 255, 0)},   {'Y', RGB(255, 255, 0)},
      {'B', RGB(0, 0, 255)},     {'M', RGB(255, 0, 255)},   {'C', RGB(0, 255, 255)}, {'w', RGB(255, 255, 255)},
  };
  for (const auto& [l, c] : kColours) {
    if (l == letter) {
      colour = c;
      return true;
    }
  }
  return false;
}
