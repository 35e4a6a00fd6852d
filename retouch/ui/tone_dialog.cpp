// TONEDLGPROC: the bars of one tone retouch over the running retouch context. A palette
// picture follows the bars at once (a pass over at most 256 entries); a true-colour picture
// is recomputed on "Exec", or at once in the gamma dialog while its bars are locked together.
// OK applies the values shown when they were never previewed.
#include "platform/dialog.h"
#include "resources/dialog_ids.h"
#include "retouch/ui/tone_dialog.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

struct DialogState {
  const ToneDialogSpec* spec = nullptr;
  std::array<ScrollControl, 3> bars;
  ToneValues previewed{};  // the values the picture shows
};
DialogState state;

ToneValues Shown() {
  ToneValues values{};
  for (int i = 0; i < state.spec->bars; ++i) values[size_t(i)] = state.bars[size_t(i)].Value();
  return values;
}

bool Locked(HWND dialog) {
  return state.spec->kind == ToneDialogKind::Gamma && IsChecked(dialog, kGammaLockCheck);
}

bool PreviewsAtOnce(HWND dialog) {
  return !TheRetouchContext().trueColor || state.spec->bars == 1 || Locked(dialog);
}

void Preview() {
  RetouchContext& context = TheRetouchContext();
  ToneValues values = Shown();
  if (context.trueColor) BeginBusy();
  state.spec->apply(context, values);
  if (context.trueColor) EndBusy();
  state.previewed = values;
  RepaintPicture();
}

void FollowBar(int leader) {
  for (int i = 0; i < state.spec->bars; ++i)
    if (i != leader) state.bars[size_t(i)].SetValue(state.bars[size_t(leader)].Value());
}

void Init(HWND dialog) {
  const ToneDialogSpec& spec = *state.spec;
  PlaceDialog(dialog, DialogSize::Small);
  SetWindowText(dialog, spec.title);
  for (int i = 0; i < spec.bars; ++i) {
    const ToneBar& bar = spec.bar[size_t(i)];
    SetDlgItemText(dialog, kToneFirstLetter + i, bar.letter);
    state.bars[size_t(i)].Init(dialog, kToneFirstBar + i, kToneFirstValue + i, bar.minimum,
                               bar.maximum, 0, spec.page);
  }
  state.previewed = {};
  EnableDlgItem(dialog, kToneExecButton, TheRetouchContext().trueColor);
  if (spec.kind == ToneDialogKind::Gamma) {
    CheckDlgButton(dialog, kGammaLockCheck, TheSettings().lockRGBGamma != 0);
    TheRetouchContext().lock = Locked(dialog);
  }
}

// Checking the lock brings the other bars to the first one's value; the picture waits for
// the next bar change or "Exec".
void LockChanged(HWND dialog) {
  bool locked = Locked(dialog);
  TheSettings().lockRGBGamma = locked;
  TheRetouchContext().lock = locked;
  if (locked) FollowBar(0);
}

void Scroll(HWND dialog, HWND bar, WPARAM wParam) {
  for (int i = 0; i < state.spec->bars; ++i) {
    ScrollControl& control = state.bars[size_t(i)];
    if (!bar || bar != control.ScrollBarWindow()) continue;
    bool ended = control.Handle(LOWORD(wParam), int16_t(HIWORD(wParam))) == 1;
    if (Locked(dialog)) FollowBar(i);
    if (ended && PreviewsAtOnce(dialog)) Preview();
    return;
  }
}

void Accept(HWND dialog) {
  if (Shown() != state.previewed) Preview();
  EndDialog(dialog, IDOK);
}

}  // namespace

intptr_t TONEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogTail tail = {Accept, IDCANCEL, TheRetouchContext().helpContext, DialogSize::Small};
  intptr_t result = FALSE;
  if (HandleDialogTail(dialog, message, wParam, tail, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      Init(dialog);
      return TRUE;
    case WM_HSCROLL:
      Scroll(dialog, reinterpret_cast<HWND>(lParam), wParam);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == kToneExecButton) Preview();
      if (LOWORD(wParam) == kGammaLockCheck) LockChanged(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

intptr_t RunToneDialog(const ToneDialogSpec& spec) {
  state.spec = &spec;
  return RunDialog(spec.templateId, MainWindow(), TONEDLGPROC);
}
