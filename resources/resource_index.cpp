// Lookup of resources by number or name over the program's tables, plus dialogs that tests
// register at run time.
#include <algorithm>
#include <map>

#include "resources/resource_tables.h"

namespace {

std::map<int, DialogTemplate>& RegisteredDialogs() {
  static std::map<int, DialogTemplate> dialogs;
  return dialogs;
}

template <class Item, class Key, class Pick>
const Item* FindIn(const std::vector<Item>& items, const Key& key, Pick pick) {
  auto it = std::find_if(items.begin(), items.end(), [&](const Item& i) { return pick(i) == key; });
  return it == items.end() ? nullptr : &*it;
}

}  // namespace

std::vector<const std::vector<DialogTemplate>*> ProgramDialogTables() {
  return {&ShellDialogs(), &ColourDepthDialogs(), &JpegOptionsDialogs(), &PrintDialogs(),
          &SlideshowDialogs()};
}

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
