// The menu enabling table and its application to the main menu.
#include "shell/menu_states.h"

#include "batch/file_state.h"
#include "image/dib_image.h"
#include "platform/clipboard.h"
#include "shell/area_state.h"
#include "shell/caption.h"
#include "shell/main_picture.h"
#include "shell/shell_state.h"
#include "shell/viewer_state.h"

namespace {

struct EnableRule {
  std::vector<int> commands;
  bool (*enabled)(const MenuConditions&);
};

const std::vector<EnableRule>& EnableRules() {
  static const std::vector<EnableRule> rules = {
      {{162}, [](const MenuConditions& c) { return c.clipboardHasPicture; }},
      {{155}, [](const MenuConditions& c) { return c.hasFileName; }},
      {{195}, [](const MenuConditions& c) { return c.canReopen; }},
      {{185}, [](const MenuConditions& c) { return c.picture && !c.trueColor; }},
      {{159}, [](const MenuConditions& c) { return c.picture && c.canUndo; }},
      {{168}, [](const MenuConditions& c) { return c.areaDefined && c.areaDetached; }},
      {{166, 167}, [](const MenuConditions& c) { return c.areaDefined; }},
      {{115, 141, 144, 153, 154, 156, 160, 161, 163, 164, 165, 169, 170, 171, 172, 173, 174, 175,
        176, 177, 178, 179, 180, 181, 182, 183, 184, 186},
       [](const MenuConditions& c) { return c.picture; }},
  };
  return rules;
}

}  // namespace

std::vector<std::pair<int, bool>> MenuItemStates(const MenuConditions& conditions) {
  std::vector<std::pair<int, bool>> states;
  for (const EnableRule& rule : EnableRules()) {
    bool on = rule.enabled(conditions);
    for (int command : rule.commands) states.emplace_back(command, on);
  }
  return states;
}

MenuConditions CurrentMenuConditions() {
  const DIBImage& picture = MainPicture();
  MenuConditions c;
  c.clipboardHasPicture = IsClipboardFormatAvailable(CF_DIB) || IsClipboardFormatAvailable(CF_BITMAP);
  c.hasFileName = !IsUntitled(TheViewerState().currentPath);
  c.canReopen = !TheFileState().reopenName.empty();
  c.picture = picture.HasPicture();
  c.trueColor = picture.IsTrueColor();
  c.canUndo = picture.CanUndo();
  c.areaDefined = TheAreaState().defined;
  c.areaDetached = TheAreaState().detached;
  return c;
}

void RefreshMenuStates() {
  ShellState& s = TheShellState();
  if (s.uiLockCount != 0 || !s.mainMenu) return;
  for (const auto& [command, on] : MenuItemStates(CurrentMenuConditions())) {
    EnableMenuItem(s.mainMenu, command, on ? MF_ENABLED : MF_GRAYED);
  }
}
