// The menu enabling table and its application to the main menu.
#include "shell/menu_states.h"

#include "batch/file_state.h"
#include "image/dib_image.h"
#include "platform/clipboard.h"
#include "resources/commands.h"
#include "shell/area_state.h"
#include "shell/caption.h"
#include "shell/main_picture.h"
#include "shell/shell_state.h"
#include "shell/viewer_state.h"

namespace {

// Decides which main-menu commands are available from one snapshot of the program's state.
// CurrentMenuConditions gathers the flags, MenuItemStates runs them through the rule table, and
// RefreshMenuStates writes the resulting pairs to the menu. The middle step reads program state
// only through its argument.
struct EnableRule {
  std::vector<int> commands;
  bool (*enabled)(const MenuConditions&);
};

const std::vector<EnableRule>& EnableRules() {
  using namespace cmd;
  // Built on the first call and kept. The lambdas capture nothing, which lets them convert to the
  // plain function pointer in EnableRule. A command listed under two rules would yield two pairs,
  // and the later one would win in the menu.
  static const std::vector<EnableRule> rules = {
      {{kPaste}, [](const MenuConditions& c) { return c.clipboardHasPicture; }},
      {{kDeleteFile}, [](const MenuConditions& c) { return c.hasFileName; }},
      {{kReopen}, [](const MenuConditions& c) { return c.canReopen; }},
      {{kPaletteEntry}, [](const MenuConditions& c) { return c.picture && !c.trueColor; }},
      // A closed picture can be brought back.
      {{kUndo}, [](const MenuConditions& c) { return c.canUndo; }},
      {{kApplyArea}, [](const MenuConditions& c) { return c.areaDefined && c.areaDetached; }},
      {{kCrop, kUndefineArea}, [](const MenuConditions& c) { return c.areaDefined; }},
      {{kBackgroundColour, kColorDepth, kFullScreen, kSave, kSaveAs, kPrint, kCut, kCopy,
        kDeleteArea, kResize, kRedimension, kAddText, kFlipHorizontal, kFlipVertical, kRotateLeft,
        kRotateRight, kGammaCorrection, kInteractiveRgb, kLogEnhance, kExpEnhance, kSineHEnhance,
        kHsvAdjust, kYCbCrAdjust, kColourBalance, kContrastEnhance, kGrayScale, kNegative,
        kImageFilters},
       [](const MenuConditions& c) { return c.picture; }},
  };
  return rules;
}

}  // namespace

// With only picture and areaDefined true, kCrop comes out true but kApplyArea false, because that
// rule also needs areaDetached.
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
  c.areaDefined = TheAreaState().Defined();
  c.areaDetached = TheAreaState().Detached();
  return c;
}

void RefreshMenuStates() {
  ShellState& s = TheShellState();
  // While the lock count is not zero the items keep their last state; the first call after it
  // returns to zero brings them up to date. The menu handle is stored in WM_CREATE.
  if (s.uiLockCount != 0 || !s.mainMenu) return;
  for (const auto& [command, on] : MenuItemStates(CurrentMenuConditions())) {
    EnableMenuItem(s.mainMenu, command, on ? MF_ENABLED : MF_GRAYED);
  }
}
