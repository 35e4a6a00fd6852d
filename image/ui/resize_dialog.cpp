// RESIZEDLGPROC. Every way of choosing a size ends in the two size fields and the ratio
// displays: a preset or a refused OK sets a target size (fitted into with the aspect lock), a
// field the focus leaves or a moved ratio bar sets one side (and with the lock the other).
#include "image/ui/resize_dialog.h"

#include <optional>

#include "base/process_record.h"
#include "image/resize_arithmetic.h"
#include "platform/dialog.h"

namespace {

constexpr int kHelpContext = 25;
constexpr DialogSize kPlace = DialogSize::Small;
constexpr int kBarMaximum = 200, kBarOne = 100, kBarPage = 8;

// One axis of the dialog: its field, bar and ratio label.
struct Axis {
  int edit;
  int bar;
  int label;
  ScrollControl ResizeDialogState::*control;
  int PictureSize::*side;
};

constexpr Axis kAxes[] = {
    {kResizeWidthEdit, kResizeColsBar, kResizeColsRatio, &ResizeDialogState::cols, &PictureSize::width},
    {kResizeHeightEdit, kResizeRowsBar, kResizeRowsRatio, &ResizeDialogState::rows, &PictureSize::height},
};
constexpr int kWidthAxis = 0, kHeightAxis = 1;

// Sets a guard for the life of the object; false when it was set already.
class Guard {
 public:
  explicit Guard(bool& flag) : flag_(flag), entered_(!flag) { flag_ = true; }
  ~Guard() {
    if (entered_) flag_ = false;
  }
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
  explicit operator bool() const { return entered_; }

 private:
  bool& flag_;
  bool entered_;
};

void UpdateRatios(HWND dialog) {
  ResizeDialogState& s = TheResizeDialogState();
  Guard guard(s.updatingRatios);
  if (!guard) return;
  for (const Axis& axis : kAxes) {
    float ratio = SideRatio(s.size.*axis.side, s.current.*axis.side);
    (s.*axis.control).SetValue(PositionForRatio(ratio));
    SetDlgItemText(dialog, axis.label, RatioLabel(ratio));
  }
}

void ShowSize(HWND dialog, PictureSize size) {
  SetDlgItemInt(dialog, kResizeWidthEdit, size.width, false);
  SetDlgItemInt(dialog, kResizeHeightEdit, size.height, false);
}

bool KeepsAspect(HWND dialog) { return IsChecked(dialog, kResizeKeepAspect); }

// The new size for target (W, H): itself, or with the aspect lock the picture fitted into it.
void SetTarget(HWND dialog, PictureSize target) {
  ResizeDialogState& s = TheResizeDialogState();
  Guard guard(s.settingTarget);
  if (!guard) return;
  s.size = TargetSize(s.current, target, KeepsAspect(dialog));
  ShowSize(dialog, s.size);
  UpdateRatios(dialog);
}

void UncheckPresets(HWND dialog) {
  for (const SizePreset& preset : ResizePresets()) CheckDlgButton(dialog, preset.id, BST_UNCHECKED);
}

// The side in `axis`'s field: with the aspect lock the other side follows, without it the
// side alone changes. Nothing happens while the field holds no side.
void SideEdited(HWND dialog, int index) {
  ResizeDialogState& s = TheResizeDialogState();
  const Axis& axis = kAxes[index];
  Guard guard(s.editingSide[index]);
  if (!guard) return;
  std::optional<int> side = ParseDialogSide(GetDlgItemText(dialog, axis.edit));
  if (!side) return;
  if (!KeepsAspect(dialog)) {
    s.size.*axis.side = *side;
    UpdateRatios(dialog);
  } else if (index == kWidthAxis) {
    SetTarget(dialog, {*side, HeightForWidth(s.current, *side)});
  } else {
    SetTarget(dialog, {WidthForHeight(s.current, *side), *side});
  }
}

void FieldLeft(HWND dialog, int index) {
  SideEdited(dialog, index);
  UncheckPresets(dialog);
}

// A ratio bar moved: its side is written into the field and taken as typed.
void BarMoved(HWND dialog, HWND bar, int code, int thumb) {
  ResizeDialogState& s = TheResizeDialogState();
  for (int index : {kWidthAxis, kHeightAxis}) {
    const Axis& axis = kAxes[index];
    ScrollControl& control = s.*axis.control;
    if (control.ScrollBarWindow() != bar) continue;
    control.Handle(code, thumb);
    SetDlgItemInt(dialog, axis.edit, SideForPosition(s.current.*axis.side, control.Value()), false);
    SideEdited(dialog, index);
  }
}

intptr_t InitDialog(HWND dialog) {
  ResizeDialogState& s = TheResizeDialogState();
  PlaceDialog(dialog, kPlace);
  SetWindowText(dialog, s.area ? "Resize Area" : "Resize Image");
  SetDlgItemInt(dialog, kResizeCurrentWidth, s.current.width, false);
  SetDlgItemInt(dialog, kResizeCurrentHeight, s.current.height, false);
  ShowSize(dialog, s.size);
  CheckDlgButton(dialog, kResizeKeepAspect, BST_CHECKED);
  for (const Axis& axis : kAxes) (s.*axis.control).Init(dialog, axis.bar, 0, 0, kBarMaximum, kBarOne, kBarPage);
  UpdateRatios(dialog);
  return TRUE;
}

// Both sides good: they are chosen and the dialog closes. Otherwise the fields go back to the
// current size and the dialog stays open.
void Accept(HWND dialog) {
  ResizeDialogState& s = TheResizeDialogState();
  std::optional<int> width = ParseDialogSide(GetDlgItemText(dialog, kResizeWidthEdit));
  std::optional<int> height = ParseDialogSide(GetDlgItemText(dialog, kResizeHeightEdit));
  if (!width || !height) {
    SetTarget(dialog, s.current);
    return;
  }
  s.chosen = {*width, *height};
  EndDialog(dialog, 1);
}

constexpr DialogTail kTail = {Accept, 2, kHelpContext, kPlace};

void Command(HWND dialog, int id, int code) {
  ResizeDialogState& s = TheResizeDialogState();
  if (const SizePreset* preset = FindPreset(ResizePresets(), id)) {
    SetTarget(dialog, PresetSize(*preset, s.screen));
  } else if (code == EN_KILLFOCUS && id == kResizeWidthEdit) {
    FieldLeft(dialog, kWidthAxis);
  } else if (code == EN_KILLFOCUS && id == kResizeHeightEdit) {
    FieldLeft(dialog, kHeightAxis);
  }
}

}  // namespace

ResizeDialogState& TheResizeDialogState() { return ProcessRecord<ResizeDialogState>(); }

intptr_t RESIZEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  intptr_t result = FALSE;
  if (HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      return InitDialog(dialog);
    case WM_COMMAND:
      Command(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_HSCROLL:
      BarMoved(dialog, reinterpret_cast<HWND>(lParam), LOWORD(wParam), int16_t(HIWORD(wParam)));
      return TRUE;
    default:
      return FALSE;
  }
}
