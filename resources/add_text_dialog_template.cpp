// Dialog template 54, "Add Text": the text, the block's rectangle, the font, the direction and
// alignment, the colours, and OK, Cancel, Exec and Help.
#include "resources/dialog_ids.h"
#include "resources/resource_tables.h"

namespace {

// Describes one dialog as data: each DialogItem row gives a control's kind, number, caption,
// position, size and style bits. AddTextDialog assembles the rows in three steps, first the frames
// and the edit, then the bar rows that AddBarRows generates from kBarRows, then the remaining
// controls. Row order matters, because Windows takes the tab order and the extent of each WS_GROUP
// from it. AddTextDialogs wraps the result in a table that is built once and shared by its
// callers.
constexpr ControlKind B = ControlKind::Button;
constexpr ControlKind E = ControlKind::Edit;
constexpr ControlKind S = ControlKind::Static;
constexpr ControlKind C = ControlKind::ComboBox;
constexpr ControlKind H = ControlKind::ScrollBar;
constexpr uint32_t kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;
// Leaves out WS_TABSTOP: the first button of each radio set adds it together with WS_GROUP, and
// the arrow keys reach the others.
constexpr uint32_t kRadio = BS_AUTORADIOBUTTON;
constexpr uint32_t kPush = BS_PUSHBUTTON | WS_TABSTOP;

struct BarRow {
  const char* label;
  int bar;
  int value;
};
constexpr BarRow kBarRows[] = {
    {"left:", kAddTextLeftBar, kAddTextLeftValue},
    {"top:", kAddTextTopBar, kAddTextTopValue},
    {"width:", kAddTextWidthBar, kAddTextWidthValue},
    {"height:", kAddTextHeightBar, kAddTextHeightValue},
};

// A label, a bar and the bar's value per row of the rectangle group.
void AddBarRows(std::vector<DialogItem>& items, int y) {
  // y is a local copy that steps 12 units a row: from 84 the bars stand at 84, 96, 108 and 120,
  // and the last ends at 129, inside the frame that ends at 132.
  for (const BarRow& row : kBarRows) {
    items.push_back({S, -1, row.label, 12, y + 1, 26, 8, SS_LEFT});
    items.push_back({H, row.bar, "", 40, y, 108, 9, SBS_HORZ | WS_GROUP | WS_TABSTOP});
    // Right-aligned, so values of different length keep their last digit at the same place.
    items.push_back({S, row.value, "", 152, y + 1, 28, 8, SS_RIGHT});
    y += 12;
  }
}

DialogTemplate AddTextDialog() {
  std::vector<DialogItem> items = {
      {B, -1, "Text to add:", 6, 4, 180, 62, BS_GROUPBOX},
      {E, kAddTextEdit, "", 12, 16, 168, 44,
       ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_BORDER | WS_VSCROLL | WS_GROUP | WS_TABSTOP},
      {B, -1, "Modify selection area:", 6, 70, 180, 62, BS_GROUPBOX},
  };
  // Must run before the rest is appended, so that the bars follow their frame and precede the
  // colour buttons in the tab order.
  AddBarRows(items, 84);
  std::vector<DialogItem> rest = {
      {B, kAddTextForeSwatch, "", 6, 138, 16, 14, BS_OWNERDRAW},
      {B, kAddTextForeButton, "&Foreground", 26, 138, 52, 14, kPush | WS_GROUP},
      {B, kAddTextBackSwatch, "", 96, 138, 16, 14, BS_OWNERDRAW},
      {B, kAddTextBackButton, "&Background", 116, 138, 52, 14, kPush},
      {B, kAddTextTransparentCheck, "&Transparent text background", 6, 158, 130, 10, kCheck},
      {S, -1, "&Name:", 194, 6, 40, 8, SS_LEFT},
      {C, kAddTextFaceList, "", 194, 16, 112, 90, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_GROUP | WS_TABSTOP},
      {S, -1, "&Points:", 194, 32, 40, 8, SS_LEFT},
      {C, kAddTextPointsList, "", 194, 42, 40, 90, CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP | WS_TABSTOP},
      {B, kAddTextBoldCheck, "B&old", 194, 60, 50, 10, kCheck | WS_GROUP},
      {B, kAddTextItalicCheck, "&Italic", 256, 60, 50, 10, kCheck},
      {B, kAddTextUnderlineCheck, "Under&line", 194, 72, 50, 10, kCheck},
      {B, kAddTextStrikeCheck, "Stri&keout", 256, 72, 50, 10, kCheck},
      {B, -1, "", 194, 86, 64, 46, BS_GROUPBOX},
      {B, kAddTextHorizontalRadio, "&Horizontal", 198, 94, 58, 10, kRadio | WS_GROUP | WS_TABSTOP},
      {B, kAddTextUpRadio, "Vertical &Up", 198, 106, 58, 10, kRadio},
      {B, kAddTextDownRadio, "Vertical &Down", 198, 118, 58, 10, kRadio},
      {B, -1, "", 262, 86, 44, 46, BS_GROUPBOX},
      {B, kAddTextLeftRadio, "&Left", 266, 94, 38, 10, kRadio | WS_GROUP | WS_TABSTOP},
      {B, kAddTextCenterRadio, "&Center", 266, 106, 38, 10, kRadio},
      {B, kAddTextRightRadio, "&Right", 266, 118, 38, 10, kRadio},
      {B, IDOK, "OK", 314, 6, 40, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
      {B, IDCANCEL, "Cancel", 314, 24, 40, 14, kPush},
      {B, kAddTextExecButton, "Exec", 314, 42, 40, 14, kPush},
      {B, cmd::kHelp, "Help", 314, 60, 40, 14, kPush},
  };
  items.insert(items.end(), rest.begin(), rest.end());
  // The size leaves a margin of 6 units: the right-hand buttons end at 314 + 40 = 354 of 360, and
  // the transparency check box at 158 + 10 = 168 of 174.
  return {dlg::kAddText, "Add Text", 20, 20, 360, 174, std::move(items)};
}

}  // namespace

const std::vector<DialogTemplate>& AddTextDialogs() {
  // Built during the first call; the reference returned stays valid until the program's static
  // objects are destroyed.
  static const std::vector<DialogTemplate> dialogs = {AddTextDialog()};
  return dialogs;
}
