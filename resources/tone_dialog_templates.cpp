// Dialog templates 31, 43 and 44: the tone retouches' bars, each row a letter, a bar and its
// value; the procedure names the dialog and the letters by the retouch it runs.
#include "resources/dialog_ids.h"
#include "resources/resource_tables.h"

namespace {

constexpr ControlKind B = ControlKind::Button;
constexpr ControlKind S = ControlKind::Static;
constexpr ControlKind H = ControlKind::ScrollBar;
constexpr uint32_t kButton = BS_PUSHBUTTON | WS_TABSTOP;

constexpr int kRowTop = 8;
constexpr int kRowStep = 16;
constexpr int kButtonLeft = 188;

void AddBarRow(std::vector<DialogItem>& items, int bar) {
  int y = kRowTop + bar * kRowStep;
  items.push_back({S, kToneFirstLetter + bar, "", 6, y, 14, 10, SS_LEFT});
  items.push_back({H, kToneFirstBar + bar, "", 22, y, 128, 10, SBS_HORZ | WS_GROUP | WS_TABSTOP});
  items.push_back({S, kToneFirstValue + bar, "", 156, y, 24, 10, SS_LEFT});
}

// The buttons stacked at the right: OK, Cancel, Exec when the dialog has it, Help.
void AddButtons(std::vector<DialogItem>& items, bool exec) {
  int y = 6;
  auto add = [&](int id, const char* text, uint32_t style) {
    items.push_back({B, id, text, kButtonLeft, y, 32, 14, style});
    y += 18;
  };
  add(IDOK, "OK", BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP);
  add(IDCANCEL, "Cancel", kButton);
  if (exec) add(kToneExecButton, "Exec", kButton);
  add(cmd::kHelp, "Help", kButton);
}

DialogTemplate BarDialog(int id, const char* title, int bars, int height, bool exec,
                         std::vector<DialogItem> extra = {}) {
  DialogTemplate dialog{id, title, 40, 30, 226, height, {}};
  for (int bar = 0; bar < bars; ++bar) AddBarRow(dialog.items, bar);
  dialog.items.insert(dialog.items.end(), extra.begin(), extra.end());
  AddButtons(dialog.items, exec);
  return dialog;
}

}  // namespace

const std::vector<DialogTemplate>& ToneDialogs() {
  static const std::vector<DialogTemplate> dialogs = {
      BarDialog(dlg::kColourBalance, "Color Balance", 3, 80, true),
      BarDialog(dlg::kGammaCorrection, "Gamma Correction", 3, 80, true,
                {{B, kGammaLockCheck, "&Lock RGB Scrollbars", 22, 58, 100, 12,
                  BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP}}),
      BarDialog(dlg::kToneEnhance, "Contrast Enhancement", 1, 62, false),
  };
  return dialogs;
}
