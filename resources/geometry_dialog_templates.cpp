// Dialog templates 36, "New Image" (also Redimension), and 33, "Resize": the size fields, the
// preset radio buttons built from the size preset tables, and for Resize the ratio bars.
#include <span>

#include "image/size_presets.h"
#include "resources/dialog_ids.h"
#include "resources/resource_tables.h"

namespace {

// Builds the two size dialogs from fixed items plus a column of radio buttons generated from the
// preset tables. Each builder fills a local vector in tab order: size fields first, then
// AddPresets, then AddButtons, and moves it into the template. AddButtons has to follow the radio
// buttons, since the WS_GROUP on OK closes whatever group is still open.
constexpr ControlKind B = ControlKind::Button;
constexpr ControlKind E = ControlKind::Edit;
constexpr ControlKind S = ControlKind::Static;
constexpr ControlKind H = ControlKind::ScrollBar;
constexpr uint32_t kRadio = BS_AUTORADIOBUTTON;
constexpr uint32_t kSideEdit = ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_GROUP;
// A button is 12 units high, which leaves a gap of one unit.
constexpr int kPresetStep = 13;

// One radio button per preset, in a column from (x, y); the first starts the group.
void AddPresets(std::vector<DialogItem>& items, std::span<const SizePreset> presets, int x, int y, int cx) {
  for (const SizePreset& preset : presets) {
    // The first preset is recognised by its address, so the loop must iterate by reference; a copy
    // would never match and no button would start the group. An empty span adds nothing.
    uint32_t style = kRadio | (&preset == presets.data() ? WS_GROUP : 0u);
    items.push_back({B, preset.id, preset.text, x, y, cx, 12, style});
    y += kPresetStep;
  }
}

// OK, Cancel and Help in a column at x.
void AddButtons(std::vector<DialogItem>& items, int x) {
  items.push_back({B, IDOK, "OK", x, 8, 40, 14, BS_DEFPUSHBUTTON | WS_GROUP});
  items.push_back({B, IDCANCEL, "Cancel", x, 26, 40, 14, BS_PUSHBUTTON});
  items.push_back({B, cmd::kHelp, "Help", x, 44, 40, 14, BS_PUSHBUTTON});
}

DialogTemplate NewImageDialog() {
  std::vector<DialogItem> items = {
      {B, -1, "Image size:", 8, 6, 124, 30, BS_GROUPBOX | WS_GROUP},
      {E, kNewWidthEdit, "", 16, 18, 44, 12, kSideEdit},
      {S, -1, "x", 66, 20, 8, 8, SS_CENTER},
      {E, kNewHeightEdit, "", 80, 18, 44, 12, kSideEdit},
  };
  // The dialog height is fixed at 124. Six presets end at 42 + 5 * 13 + 12 = 119, and a seventh
  // would need a taller dialog.
  AddPresets(items, NewImagePresets(), 12, 42, 116);
  AddButtons(items, 140);
  return {dlg::kNewImage, "New Image", 40, 30, 188, 124, std::move(items)};
}

DialogTemplate ResizeDialog() {
  // The current width is right-aligned and the height left-aligned, so that both numbers stand
  // close to the "x" between them.
  std::vector<DialogItem> items = {
      {S, -1, "Current size:", 8, 10, 52, 8, SS_LEFT},
      {S, kResizeCurrentWidth, "", 62, 10, 30, 8, SS_RIGHT},
      {S, -1, "x", 94, 10, 8, 8, SS_CENTER},
      {S, kResizeCurrentHeight, "", 104, 10, 30, 8, SS_LEFT},
      {S, -1, "New size:", 8, 26, 52, 8, SS_LEFT},
      {E, kResizeWidthEdit, "", 62, 24, 30, 12, kSideEdit},
      {S, -1, "x", 94, 26, 8, 8, SS_CENTER},
      {E, kResizeHeightEdit, "", 104, 24, 30, 12, kSideEdit},
      {B, -1, "New size / Current size ratio:", 8, 42, 168, 44, BS_GROUPBOX | WS_GROUP},
      {S, -1, "Cols", 14, 56, 22, 8, SS_LEFT},
      {H, kResizeColsBar, "", 38, 55, 96, 10, SBS_HORZ | WS_GROUP},
      {S, kResizeColsRatio, "", 138, 56, 34, 8, SS_LEFT},
      {S, -1, "Rows ", 14, 70, 22, 8, SS_LEFT},
      {H, kResizeRowsBar, "", 38, 69, 96, 10, SBS_HORZ | WS_GROUP},
      {S, kResizeRowsRatio, "", 138, 70, 34, 8, SS_LEFT},
  };
  AddPresets(items, ResizePresets(), 12, 92, 100);
  // WS_GROUP here ends the preset radio group. The box starts at x 116, just right of the presets,
  // which end at 112.
  items.push_back({B, kResizeKeepAspect, "&Preserve aspect ratio", 116, 92, 84, 12, BS_AUTOCHECKBOX | WS_GROUP});
  AddButtons(items, 184);
  return {dlg::kResize, "Resize", 40, 30, 232, 174, std::move(items)};
}

}  // namespace

const std::vector<DialogTemplate>& GeometryDialogs() {
  static const std::vector<DialogTemplate> dialogs = {NewImageDialog(), ResizeDialog()};
  return dialogs;
}
