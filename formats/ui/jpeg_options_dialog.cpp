// JODLGPROC: dialog 40 edits a working copy of the JPEG options, one decompression set at a
// time; the switch button moves between the Normal and Preview sets, OK writes everything back.
#include <array>

#include "formats/jpeg_params.h"
#include "formats/ui/jpeg_options_command.h"
#include "platform/dialog.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

constexpr int kHelpContext = 65;
constexpr int kMinQuality = 20;
constexpr int kMaxQuality = 95;
constexpr int kQualityPage = 5;
constexpr int kDctMethods = 3;
// Each value is also the offset of its radio button from kJpegScaleButtons: 1:4 sits at + 4, and a
// stored 3 matches nothing and selects + 1. The ids used are therefore not consecutive, and
// CheckRadioButton clears the whole range + 1 to + 8, so no other button may take an id in the
// gaps.
constexpr std::array<int, 4> kDenominators = {1, 2, 4, 8};

// Edits gather here and reach the settings only through Accept, so Cancel has nothing to undo.
// `sets` is indexed both by EditedSet (0 or 1) and by the set constants, which works only while
// kJpegNormalSet is 0 and kJpegPreviewSet is 1.
struct WorkingCopy {
  std::array<JpegOptionSet, 2> sets;
  int editedSet = kJpegNormalSet;
  int saveGrayscale = 0;
  int entropyOptimization = 0;
  int quality = 75;
  int confirmGrayscale = 0;
};

struct DialogState {
  WorkingCopy copy;
  ScrollControl quality;
};
// One instance serves the dialog procedure across messages, so two of these dialogs cannot be open
// at once without sharing their edits.
DialogState state;

// The check boxes of the set being edited and of the compression options.
struct SetCheckBox {
  int id;
  // A pointer to member lets FillControls and StoreControls loop over the same table, so a new
  // check box needs only a new entry.
  int JpegOptionSet::*field;
};
constexpr SetCheckBox kSetCheckBoxes[] = {
    {kJpegLoadGrayscale, &JpegOptionSet::loadGrayscale},
    {kJpegFastUpsampling, &JpegOptionSet::fastUpsampling},
    {kJpegFastDithering, &JpegOptionSet::fastDithering},
    {kJpegOnePassQuantizing, &JpegOptionSet::onePassQuantizing},
};
// These options belong to the copy, not to a set, so they keep their values when the sets are
// switched.
struct CopyCheckBox {
  int id;
  int WorkingCopy::*field;
};
constexpr CopyCheckBox kCopyCheckBoxes[] = {
    {kJpegEntropyOptimization, &WorkingCopy::entropyOptimization},
    {kJpegSaveGrayscale, &WorkingCopy::saveGrayscale},
    {kJpegConfirmGrayscale, &WorkingCopy::confirmGrayscale},
};

struct SetTexts {
  const char* title;
  const char* switchButton;
};
// Indexed by EditedSet; the title names the set on show, the button the other one.
constexpr SetTexts kSetTexts[2] = {
    {"Jpeg I/O Options (Normal mode)", "S&witch to Preview setup"},
    {"Jpeg I/O Options (Preview mode)", "S&witch to Normal setup"},
};

int EditedSet(const WorkingCopy& copy) { return copy.editedSet == kJpegPreviewSet ? 1 : 0; }

WorkingCopy CopyFromSettings(const Settings& s) {
  WorkingCopy copy;
  copy.sets = {GetJpegOptionSet(s, kJpegNormalSet), GetJpegOptionSet(s, kJpegPreviewSet)};
  // Any stored value other than the preview set becomes the normal set, and OK then writes that
  // back.
  copy.editedSet = s.jpegDecompressionSetup == kJpegPreviewSet ? kJpegPreviewSet : kJpegNormalSet;
  copy.saveGrayscale = s.saveJpegGS;
  copy.entropyOptimization = s.jpegEntOpt;
  copy.quality = s.jpegQuality;
  copy.confirmGrayscale = s.warnJpegGsSave;
  return copy;
}

void WriteToSettings(const WorkingCopy& copy, Settings& s) {
  SetJpegOptionSet(s, kJpegNormalSet, copy.sets[kJpegNormalSet]);
  SetJpegOptionSet(s, kJpegPreviewSet, copy.sets[kJpegPreviewSet]);
  // The set on show when OK is pressed becomes the active one.
  s.jpegDecompressionSetup = copy.editedSet;
  s.saveJpegGS = copy.saveGrayscale;
  s.jpegEntOpt = copy.entropyOptimization;
  s.jpegQuality = copy.quality;
  s.warnJpegGsSave = copy.confirmGrayscale;
}

// Any other DCT method reads as integer accurate, any other denominator as 1:1.
int DctButton(int method) { return kJpegDctButtons + (method >= 0 && method < kDctMethods ? method : 0); }
int DenominatorButton(int denominator) {
  for (int d : kDenominators)
    if (d == denominator) return kJpegScaleButtons + d;
  return kJpegScaleButtons + 1;
}

void FillControls(HWND dialog) {
  const WorkingCopy& copy = state.copy;
  int edited = EditedSet(copy);
  const JpegOptionSet& set = copy.sets[size_t(edited)];
  for (const SetCheckBox& box : kSetCheckBoxes) CheckDlgButton(dialog, box.id, set.*box.field != 0);
  CheckRadioButton(dialog, kJpegDctButtons, kJpegDctButtons + kDctMethods - 1, DctButton(set.dctMethod));
  CheckRadioButton(dialog, kJpegScaleButtons + 1, kJpegScaleButtons + kDenominators.back(),
                   DenominatorButton(set.scaleDenominator));
  // This runs again on each switch, so the bar's position must already be in copy.quality or the
  // switch would reset it.
  state.quality.Init(dialog, kJpegQualityBar, kJpegQualityLabel, kMinQuality, kMaxQuality, copy.quality,
                     kQualityPage);
  for (const CopyCheckBox& box : kCopyCheckBoxes) CheckDlgButton(dialog, box.id, copy.*box.field != 0);
  SetDlgItemText(dialog, kJpegSwitchButton, kSetTexts[edited].switchButton);
  SetWindowText(dialog, kSetTexts[edited].title);
}

int CheckedDctMethod(HWND dialog) {
  for (int method = 0; method < kDctMethods; ++method)
    if (IsChecked(dialog, kJpegDctButtons + method)) return method;
  return 0;
}

// The first of 1:1, 1:2 and 1:4 that is checked, else 1:8.
int CheckedDenominator(HWND dialog) {
  for (int d : {1, 2, 4})
    if (IsChecked(dialog, kJpegScaleButtons + d)) return d;
  return 8;
}

// Writes to the set that editedSet names at this moment, so it must run before editedSet changes.
void StoreControls(HWND dialog) {
  WorkingCopy& copy = state.copy;
  JpegOptionSet& set = copy.sets[size_t(EditedSet(copy))];
  for (const SetCheckBox& box : kSetCheckBoxes) set.*box.field = IsChecked(dialog, box.id);
  set.dctMethod = CheckedDctMethod(dialog);
  set.scaleDenominator = CheckedDenominator(dialog);
  copy.quality = state.quality.Value();
  for (const CopyCheckBox& box : kCopyCheckBoxes) copy.*box.field = IsChecked(dialog, box.id);
}

void SwitchSet(HWND dialog) {
  // Storing first keeps the edits of the set being left; after the flip they would land in the
  // other set.
  StoreControls(dialog);
  state.copy.editedSet = EditedSet(state.copy) == kJpegNormalSet ? kJpegPreviewSet : kJpegNormalSet;
  FillControls(dialog);
}

// Storing the visible controls is enough, because the hidden set was stored when SwitchSet left
// it.
void Accept(HWND dialog) {
  StoreControls(dialog);
  WriteToSettings(state.copy, TheSettings());
  // Reads the setting just written, so it has to follow WriteToSettings.
  SetJpegButton(TheSettings().jpegDecompressionSetup);
  EndDialog(dialog, IDOK);
}

constexpr DialogTail kTail = {Accept, IDCANCEL, kHelpContext, DialogSize::Big};

}  // namespace

intptr_t JODLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  intptr_t result = FALSE;
  // Messages the shared tail handles, with Accept as its OK action, never reach the switch below.
  if (HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      // Reloading at each opening discards edits left in `state` by a cancelled dialog;
      // FillControls needs the copy ready.
      state.copy = CopyFromSettings(TheSettings());
      PlaceDialog(dialog, DialogSize::Big);
      FillControls(dialog);
      return TRUE;
    case WM_HSCROLL:
      // lParam is the scroll bar control's window, and zero when the message comes from a window's
      // own standard scroll bar.
      if (lParam != 0 && reinterpret_cast<HWND>(lParam) == state.quality.ScrollBarWindow())
        state.quality.Handle(LOWORD(wParam), int16_t(HIWORD(wParam)));
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == kJpegSwitchButton) SwitchSet(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

void JpegOptionsDialog(HWND parent) {
  RunDialog(kJpegOptionsDialog, parent ? parent : MainWindow(), JODLGPROC);
}

void JpegOptionsCommand() { JpegOptionsDialog(nullptr); }
