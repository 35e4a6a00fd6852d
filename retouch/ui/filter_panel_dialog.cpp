// FILTERDLGPROC and command 186: the panel edits the filters of the settings in place (the
// changes stay whichever way it closes); Exec and a double-click filter the picture as it was
// when the panel opened, OK keeps the last preview and Cancel puts the picture back.
#include <algorithm>
#include <array>

#include "base/process_record.h"
#include "image/dib_image.h"
#include "platform/dialog.h"
#include "resources/dialog_ids.h"
#include "retouch/filter.h"
#include "retouch/ui/filter_panel.h"
#include "settings/device_class.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

constexpr int kHelpContext = 49;
constexpr int kMatrixEdits = 25;

struct FilterPanelState {
  FilterSession* session = nullptr;
  bool applied = false;  // a preview was made
  bool closing = false;  // edits losing the focus now are not checked
};
FilterPanelState& ThePanel() { return ProcessRecord<FilterPanelState>(); }

FilterTable& Filters() { return TheSettings().filters; }

int CurrentIndex() {
  int& index = CurrentFilterIndex();
  index = std::clamp(index, 0, kFilterCount - 1);
  return index;
}
FilterSpec& CurrentSpec() { return Filters().filters[size_t(CurrentIndex())]; }

// Every number edit: the matrix row by row, then division and bias.
std::array<int, kMatrixEdits + 2> NumberEdits() {
  std::array<int, kMatrixEdits + 2> ids{};
  for (int i = 0; i < kMatrixEdits; ++i) ids[size_t(i)] = kFilterMatrixEdit + i;
  ids[kMatrixEdits] = kFilterDivisionEdit;
  ids[kMatrixEdits + 1] = kFilterBiasEdit;
  return ids;
}

// The value an edit shows and its range; null for another control.
struct NumberField {
  int* value;
  int minimum, maximum;
};
NumberField FieldOf(FilterSpec& spec, int id) {
  if (id == kFilterDivisionEdit) return {&spec.div, 1, 999};
  if (id == kFilterBiasEdit) return {&spec.bias, -255, 255};
  if (id >= kFilterMatrixEdit && id < kFilterMatrixEdit + kMatrixEdits) {
    return {&spec.matrix[size_t(id - kFilterMatrixEdit)], -255, 255};
  }
  return {nullptr, 0, 0};
}

// A number in range is stored in the current filter at once; anything else is replaced by the
// stored value.
void CheckEdit(HWND dialog, int id) {
  NumberField field = FieldOf(CurrentSpec(), id);
  if (!field.value) return;
  bool number = false;
  int typed = GetDlgItemInt(dialog, id, &number, true);
  if (number && typed >= field.minimum && typed <= field.maximum) {
    *field.value = typed;
  } else {
    SetDlgItemInt(dialog, id, *field.value, true);
  }
}

void CheckEveryEdit(HWND dialog) {
  for (int id : NumberEdits()) CheckEdit(dialog, id);
}

void ShowFilter(HWND dialog) {
  FilterSpec& spec = CurrentSpec();
  CheckDlgButton(dialog, kFilterRedCheck, spec.r ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kFilterGreenCheck, spec.g ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kFilterBlueCheck, spec.b ? BST_CHECKED : BST_UNCHECKED);
  for (int id : NumberEdits()) SetDlgItemInt(dialog, id, *FieldOf(spec, id).value, true);
}

void FillList(HWND dialog) {
  ListResetContent(dialog, kFilterList);
  for (const FilterSpec& spec : Filters().filters) ListAddString(dialog, kFilterList, spec.name);
  ListSetCurSel(dialog, kFilterList, CurrentIndex());
}

void SelectFilter(HWND dialog) {
  CheckEveryEdit(dialog);
  int index = ListGetCurSel(dialog, kFilterList);
  if (index >= 0) CurrentFilterIndex() = index;
  ShowFilter(dialog);
}

// The current filter on the picture as it was; false when memory ran short.
bool Preview() {
  FilterPanelState& panel = ThePanel();
  BeginBusy();
  bool done = panel.session->Apply(CurrentSpec());
  EndBusy();
  if (!done) return false;
  panel.applied = true;
  if (!MainPicture().IsTrueColor()) PictureColoursChanged();
  RepaintPicture();
  return true;
}

void EndPanel(HWND dialog, intptr_t result) {
  ThePanel().closing = true;
  EndDialog(dialog, result);
}

// Exec, or with `close` a double-click in the list, which keeps the result at once.
void Apply(HWND dialog, bool close) {
  CheckEveryEdit(dialog);
  if (!Preview()) {
    ReportNoMemory(dialog);
    EndPanel(dialog, IDCANCEL);
  } else if (close) {
    EndPanel(dialog, IDOK);
  }
}

void RestoreDefaults(HWND dialog) {
  if (!ConfirmOkCancelFor(dialog, "Replace the initial 9 filter specifications with defaults?")) return;
  RestoreBuiltInFilters(Filters());
  FillList(dialog);
  ShowFilter(dialog);
}

void Rename(HWND dialog) {
  FilterSpec& spec = CurrentSpec();
  if (RenameFilterDialog(dialog, spec.name) != IDOK) return;
  int index = CurrentIndex();
  SendDlgItemMessage(dialog, kFilterList, LB_DELETESTRING, WPARAM(index));
  SendDlgItemMessage(dialog, kFilterList, LB_INSERTSTRING, WPARAM(index),
                     reinterpret_cast<LPARAM>(spec.name.c_str()));
  ListSetCurSel(dialog, kFilterList, index);
}

void Command(HWND dialog, int id, int notification) {
  FilterSpec& spec = CurrentSpec();
  switch (id) {
    case kFilterRedCheck:
      spec.r = IsChecked(dialog, id);
      break;
    case kFilterGreenCheck:
      spec.g = IsChecked(dialog, id);
      break;
    case kFilterBlueCheck:
      spec.b = IsChecked(dialog, id);
      break;
    case kFilterList:
      if (notification == LBN_SELCHANGE) SelectFilter(dialog);
      if (notification == LBN_DBLCLK) Apply(dialog, true);
      break;
    case kToneExecButton:
      Apply(dialog, false);
      break;
    case kFilterDefaults:
      RestoreDefaults(dialog);
      break;
    case kFilterRename:
      Rename(dialog);
      break;
    default:
      if (notification == EN_KILLFOCUS && !ThePanel().closing) CheckEdit(dialog, id);
      break;
  }
}

void Accept(HWND dialog) {
  CheckEveryEdit(dialog);
  EndPanel(dialog, IDOK);
}

constexpr DialogTail kTail = {Accept, IDCANCEL, kHelpContext, DialogSize::Big};

bool Cancelling(UINT message, WPARAM wParam) {
  return message == WM_CLOSE || (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL);
}

}  // namespace

intptr_t FILTERDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (Cancelling(message, wParam)) ThePanel().closing = true;
  intptr_t result = FALSE;
  if (HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      PlaceDialog(dialog, DialogSize::Big);
      FillList(dialog);
      ShowFilter(dialog);
      return TRUE;
    case WM_COMMAND:
      Command(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    default:
      return FALSE;
  }
}

void ImageFiltersCommand() {
  DIBImage& picture = MainPicture();
  if (!CanFilter(picture) || !AskApplyDetached()) return;
  FilterSession session;
  BeginBusy();
  bool begun = session.Begin(picture, IsSixteenColorDevice());
  EndBusy();
  if (!begun) {
    ReportNoMemoryMain();
    return;
  }
  FilterPanelState& panel = ThePanel();
  panel = FilterPanelState{&session};
  bool keep = RunDialog(dlg::kImageFilter, MainWindow(), FILTERDLGPROC) == IDOK && panel.applied;
  panel = FilterPanelState{};
  // Without a preview the picture is as it was: it neither counts as changed nor replaces the
  // undo snapshot.
  session.End(keep);
  if (keep) MarkPictureChanged();
  if (!picture.IsTrueColor()) PictureColoursChanged();
  RefreshTitle();
  RepaintPicture();
}
