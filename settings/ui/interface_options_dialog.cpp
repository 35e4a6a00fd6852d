// INTERFACEDLGPROC: dialog 59. The check boxes are stored on OK only; a radio click stores its
// choice at once (the placement also moves the window), and Cancel puts the choices back.
#include <iterator>

#include "platform/dialog.h"
#include "settings/settings.h"
#include "settings/ui/options_commands.h"
#include "shell/app.h"

namespace {

constexpr int kHelpContext = 76;

// A check box and the setter that stores it, in the order OK stores them.
struct CheckBox {
  int id;
  int Settings::*field;
  void (*store)(int on);
};

template <int Settings::*Field>
void StorePlain(int on) {
  TheSettings().*Field = on;
}

constexpr CheckBox kCheckBoxes[] = {
    {kAutoQuantizeCheck, &Settings::autoQuantize, SetAutoQuantize},
    {kEnableUndoCheck, &Settings::enableUndo, SetEnableUndo},
    {kThickFrameCheck, &Settings::thickAreaFrame, SetThickAreaFrame},
    {kScrollBarsCheck, &Settings::showSBars, SetShowSBars},
    {kAutoResizeCheck, &Settings::autoResize, SetAutoResize},
    {kConfirmSavesCheck, &Settings::warnAllSaves, StorePlain<&Settings::warnAllSaves>},
    {kAnimateFrameCheck, &Settings::animateAreaFrame, StorePlain<&Settings::animateAreaFrame>},
    {kPopupIconCheck, &Settings::popupIcon, StorePlain<&Settings::popupIcon>},
    {kToolBarLegendCheck, &Settings::showToolBarLegend, SetShowToolBarLegend},
};

// A radio group: its buttons' numbers are the values its setting holds.
struct RadioGroup {
  int first, last;
  int Settings::*field;
};
constexpr RadioGroup kRadioGroups[] = {
    {kDropSlideshowButton, kDropContactSheetButton, &Settings::dropTo},
    {kResizeNeverButton, kResizeAlwaysButton, &Settings::resizeOnLoad},
    {cmd::kPlaceSame, cmd::kPlaceCentred, &Settings::posMode},
    {kClipboardDependentButton, kClipboardIndependentButton, &Settings::copyClipbdFmt},
};
constexpr size_t kGroupCount = std::size(kRadioGroups);

// The radio settings as the dialog found them, for Cancel.
int openingChoices[kGroupCount];

const RadioGroup* GroupOf(int id) {
  for (const RadioGroup& group : kRadioGroups)
    if (id >= group.first && id <= group.last) return &group;
  return nullptr;
}

bool IsPlacement(const RadioGroup& group) { return group.field == &Settings::posMode; }

void Open(HWND dialog) {
  const Settings& s = TheSettings();
  PlaceDialog(dialog, DialogSize::Big);
  for (const CheckBox& box : kCheckBoxes) CheckDlgButton(dialog, box.id, s.*box.field != 0);
  for (size_t g = 0; g < kGroupCount; ++g) {
    const RadioGroup& group = kRadioGroups[g];
    openingChoices[g] = s.*group.field;
    CheckRadioButton(dialog, group.first, group.last, s.*group.field);
  }
}

void ChooseRadio(HWND dialog, const RadioGroup& group, int id) {
  TheSettings().*group.field = id;
  if (!IsPlacement(group)) return;
  FitWindowToPicture();
  SetFocus(dialog);
}

void Accept(HWND dialog) {
  for (const CheckBox& box : kCheckBoxes) box.store(IsChecked(dialog, box.id) ? 1 : 0);
  EndDialog(dialog, IDOK);
}

void Cancel(HWND dialog) {
  for (size_t g = 0; g < kGroupCount; ++g) TheSettings().*kRadioGroups[g].field = openingChoices[g];
  FitWindowToPicture();
  EndDialog(dialog, IDCANCEL);
}

// Cancel and the radio buttons; false for any other command.
bool HandleChoice(HWND dialog, int id) {
  if (id == IDCANCEL) {
    Cancel(dialog);
    return true;
  }
  const RadioGroup* group = GroupOf(id);
  if (!group) return false;
  ChooseRadio(dialog, *group, id);
  return true;
}

constexpr DialogTail kTail = {Accept, IDCANCEL, kHelpContext, DialogSize::Big};

}  // namespace

// The close box ends the dialog as the shared tail does: the radio choices made so far stay,
// the check boxes are dropped.
intptr_t INTERFACEDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    Open(dialog);
    return TRUE;
  }
  if (message == WM_COMMAND && HandleChoice(dialog, LOWORD(wParam))) return TRUE;
  intptr_t result = FALSE;
  HandleDialogTail(dialog, message, wParam, kTail, result);
  return result;
}

void InterfaceOptionsCommand() { RunDialog(kInterfaceOptionsDialog, MainWindow(), INTERFACEDLGPROC); }
