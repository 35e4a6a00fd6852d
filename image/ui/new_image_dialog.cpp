// NEWDLGPROC: the two size fields and the six presets of dialog 36. A preset fills the fields;
// typing in a field unchecks the presets; OK takes the fields or puts a refused one back.
#include "image/ui/new_image_dialog.h"

#include <optional>

#include "base/process_record.h"
#include "image/resize_arithmetic.h"
#include "platform/dialog.h"
#include "shell/app.h"

namespace {

constexpr int kHelpContext = 7;
constexpr DialogSize kPlace = DialogSize::Small;

// Our own writes to the fields are not typing: they leave a clicked preset checked.
bool& ShowingSize() {
  static bool showing = false;
  return showing;
}

void ShowSide(HWND dialog, int id, int side) {
  ShowingSize() = true;
  SetDlgItemInt(dialog, id, side, false);
  ShowingSize() = false;
}

void ShowSize(HWND dialog, PictureSize size) {
  ShowSide(dialog, kNewWidthEdit, size.width);
  ShowSide(dialog, kNewHeightEdit, size.height);
}

const char* Caption(const NewImageDialogState& s) {
  if (!s.redimension) return nullptr;
  return s.area ? "Redimension Area" : "Redimension Image";
}

intptr_t InitDialog(HWND dialog) {
  const NewImageDialogState& s = TheNewImageDialogState();
  if (const char* caption = Caption(s)) SetWindowText(dialog, caption);
  PlaceDialog(dialog, kPlace);
  ShowSize(dialog, s.size);
  return TRUE;
}

void UncheckPresets(HWND dialog) {
  for (const SizePreset& preset : NewImagePresets()) CheckDlgButton(dialog, preset.id, BST_UNCHECKED);
}

// Both sides good: they are the size and the dialog closes. A refused side goes back to the
// size the dialog opened with, and the dialog stays open.
void Accept(HWND dialog) {
  NewImageDialogState& s = TheNewImageDialogState();
  std::optional<int> width = ParseDialogSide(GetDlgItemText(dialog, kNewWidthEdit));
  std::optional<int> height = ParseDialogSide(GetDlgItemText(dialog, kNewHeightEdit));
  if (!width) ShowSide(dialog, kNewWidthEdit, s.opened.width);
  if (!height) ShowSide(dialog, kNewHeightEdit, s.opened.height);
  if (!width || !height) return;
  s.size = {*width, *height};
  EndDialog(dialog, 1);
}

constexpr DialogTail kTail = {Accept, 2, kHelpContext, kPlace};

void Command(HWND dialog, int id, int code) {
  NewImageDialogState& s = TheNewImageDialogState();
  if (const SizePreset* preset = FindPreset(NewImagePresets(), id)) {
    s.size = PresetSize(*preset, s.screen);
    ShowSize(dialog, s.size);
  } else if ((id == kNewWidthEdit || id == kNewHeightEdit) && code == EN_CHANGE && !ShowingSize()) {
    UncheckPresets(dialog);
  }
}

}  // namespace

NewImageDialogState& TheNewImageDialogState() { return ProcessRecord<NewImageDialogState>(); }

intptr_t NEWDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  intptr_t result = FALSE;
  if (HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      return InitDialog(dialog);
    case WM_COMMAND:
      Command(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}
