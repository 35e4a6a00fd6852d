// MULTOPENDLGPROC. The folder list is the current folder's: moving through folders changes
// the program's current folder, which stays where the user left it. Names keep their case,
// since the file system tells names apart by it.
#include "batch/ui/multi_open_dialog.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "batch/batch_list.h"
#include "batch/file_filters.h"
#include "batch/file_list_file.h"
#include "batch/folder_listing.h"
#include "batch/ui/contact_sheet_command.h"
#include "batch/ui/file_dialog.h"
#include "batch/ui/multi_open_preview.h"
#include "batch/ui/print_command.h"
#include "formats/ui/jpeg_options_command.h"
#include "image/dib_image.h"
#include "platform/dialog.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

// Gathers file paths from one folder after another into a list box and turns that list into a
// batch list. FillFolderList reads the current folder into FolderEntries() and into the folder
// list box in the same order, so a line's index finds its entry. Adding joins an entry's name to
// the current folder and appends the full path to the selection. The selection is held in its list
// box, and saving, previewing and accepting read it back from there. MultipleOpenCommand posts the
// batch run once the dialog has ended with IDOK.
constexpr int kHelpContext = 71;

// The entries of the folder list, in the list's order: what each line stands for.
std::vector<FolderEntry>& FolderEntries() {
  // One vector serves the whole run, so a pointer into it is good only until the next
  // FillFolderList or the final clear.
  static std::vector<FolderEntry> entries;
  return entries;
}

// Empty when the folder went away under the program.
std::string CurrentFolder() {
  std::error_code error;
  // The error_code form returns a failure instead of throwing it through the dialog procedure.
  std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::string() : folder.string();
}

// Appends to a list box; a failure is told (owned by the dialog) and ends the adding.
bool AddListEntry(HWND dialog, int id, const std::string& text) {
  LRESULT at = SendDlgItemMessage(dialog, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  // LB_ADDSTRING answers with the new line's index, so success has no single value and the two
  // error codes are tested by name.
  if (at == LB_ERRSPACE) {
    ReportNoMemory(dialog);
    return false;
  }
  if (at == LB_ERR) {
    WarnMessageFor(dialog, "List box error!");
    return false;
  }
  return true;
}

// LB_GETSEL answers LB_ERR, a negative number, for a bad index; comparing with > 0 makes that
// count as not selected.
bool IsSelected(HWND dialog, int id, int index) {
  return SendDlgItemMessage(dialog, id, LB_GETSEL, WPARAM(index)) > 0;
}

// Each routine that adds or removes selection lines calls this afterwards, which keeps OK disabled
// while the list is empty. A negative count from a failing list box disables it too.
void UpdateOkButton(HWND dialog) {
  EnableDlgItem(dialog, IDOK, ListGetCount(dialog, kMultiSelectionList) > 0);
}

bool PreviewOn(HWND dialog) { return IsChecked(dialog, kMultiPreviewCheck); }

void FillFolderList(HWND dialog) {
  int type = ListGetCurSel(dialog, kMultiTypeList);
  const std::vector<FileFilter>& types = MultipleOpenFilters();
  // With no type chosen the index is negative, and the first type is used.
  if (type < 0 || type >= int(types.size())) type = 0;
  std::string folder = CurrentFolder();
  std::vector<FolderEntry>& entries = FolderEntries();
  entries = ListFolder(folder, types[size_t(type)].pattern);
  ListResetContent(dialog, kMultiFolderList);
  for (size_t i = 0; i < entries.size(); ++i) {
    if (!AddListEntry(dialog, kMultiFolderList, ShownText(entries[i]))) {
      // Entries from i on got no line. If the sixth fails, i is 5 and five entries remain for five
      // lines, so indexes still match.
      entries.resize(i);
      break;
    }
  }
  SetDlgItemText(dialog, kMultiFolderPath, folder);
}

// The folder entry under the list's caret, or null.
const FolderEntry* FolderEntryAtCaret(HWND dialog) {
  int at = ListGetCurSel(dialog, kMultiFolderList);
  const std::vector<FolderEntry>& entries = FolderEntries();
  // The pointer leads into FolderEntries(), so callers must finish with it before the list is
  // filled again.
  return at >= 0 && at < int(entries.size()) ? &entries[size_t(at)] : nullptr;
}

// The files of the folder list (only the selected ones unless `all`) appended to the selection.
void AddFiles(HWND dialog, bool all) {
  std::string folder = CurrentFolder();
  const std::vector<FolderEntry>& entries = FolderEntries();
  for (size_t i = 0; i < entries.size(); ++i) {
    // Folder lines can be selected too, by Select All for example, and are passed over here.
    if (entries[i].kind != FolderEntry::Kind::File) continue;
    if (!all && !IsSelected(dialog, kMultiFolderList, int(i))) continue;
    // AddListEntry has already told the user, so the loop just stops; the names added before stay.
    // Nothing looks for duplicates, so adding a file twice lists it twice.
    if (!AddListEntry(dialog, kMultiSelectionList, JoinPath(folder, entries[i].name))) break;
  }
  UpdateOkButton(dialog);
}

void RemoveSelected(HWND dialog) {
  for (int i = ListGetCount(dialog, kMultiSelectionList) - 1; i >= 0; --i) {
    if (IsSelected(dialog, kMultiSelectionList, i)) {
      SendDlgItemMessage(dialog, kMultiSelectionList, LB_DELETESTRING, WPARAM(i));
    }
  }
  UpdateOkButton(dialog);
}

void SelectWholeFolderList(HWND dialog, bool select) {
  // Index -1 makes LB_SETSEL apply to all lines at once.
  SendDlgItemMessage(dialog, kMultiFolderList, LB_SETSEL, select ? 1 : 0, LPARAM(-1));
}

// A double click: into a folder (or up), else the file into the selection.
void FolderListDoubleClicked(HWND dialog) {
  const FolderEntry* entry = FolderEntryAtCaret(dialog);
  if (!entry) return;
  if (entry->kind == FolderEntry::Kind::File) {
    AddListEntry(dialog, kMultiSelectionList, JoinPath(CurrentFolder(), entry->name));
    UpdateOkButton(dialog);
    return;
  }
  // The bare name works because the list always shows entries of the current folder. If the folder
  // cannot be entered, the list stays as it is; after a refill `entry` must not be used.
  if (::chdir(entry->name.c_str()) == 0) FillFolderList(dialog);
}

void SelectionListDoubleClicked(HWND dialog) {
  int at = ListGetCurSel(dialog, kMultiSelectionList);
  if (at >= 0) SendDlgItemMessage(dialog, kMultiSelectionList, LB_DELETESTRING, WPARAM(at));
  UpdateOkButton(dialog);
}

// Copies the lines from top to bottom, which makes the list's order the order of the saved file
// and of the batch.
std::vector<std::string> SelectionNames(HWND dialog) {
  std::vector<std::string> names;
  int count = ListGetCount(dialog, kMultiSelectionList);
  for (int i = 0; i < count; ++i) names.push_back(ListGetText(dialog, kMultiSelectionList, i));
  return names;
}

// The names are checked before the file dialog opens, so the user is not asked for a path when
// there is nothing to write.
void SaveList(HWND dialog) {
  std::vector<std::string> names = SelectionNames(dialog);
  if (names.empty()) {
    WarnMessageFor(dialog, "There are no selected files!");
    return;
  }
  std::string path;
  if (!RunListFileDialog(dialog, true, "Save filenames to", path)) return;
  switch (WriteFileList(path, names)) {
    case ListFileResult::CannotCreate: WarnMessageFor(dialog, "Error creating: %s !", path.c_str()); break;
    case ListFileResult::CannotWrite: WarnMessageFor(dialog, "Error writing: %s !", path.c_str()); break;
    case ListFileResult::Written: break;
  }
}

void LoadList(HWND dialog) {
  std::string path;
  if (!RunListFileDialog(dialog, false, "Read filenames from", path)) return;
  std::vector<std::string> names;
  if (!ReadFileList(path, names)) {
    WarnMessageFor(dialog, "Error opening: %s !", path.c_str());
    return;
  }
  // The names go below those already selected; nothing is cleared first, so several list files can
  // be combined.
  for (const std::string& name : names) {
    if (!AddListEntry(dialog, kMultiSelectionList, name)) break;
  }
  UpdateOkButton(dialog);
}

// The thumbnail of the entry under the caret of list `id`; folder entries show none.
void PreviewCaretEntry(HWND dialog, int id) {
  if (!PreviewOn(dialog)) return;
  // Stays empty for a folder line or when no line is current, and LoadPreview then clears the old
  // thumbnail.
  std::string path;
  if (id == kMultiSelectionList) {
    int at = ListGetCurSel(dialog, id);
    if (at >= 0) path = ListGetText(dialog, id, at);
  } else if (const FolderEntry* entry = FolderEntryAtCaret(dialog);
             entry && entry->kind == FolderEntry::Kind::File) {
    path = JoinPath(CurrentFolder(), entry->name);
  }
  LoadPreview(GetDlgItem(dialog, kMultiPreviewArea), path);
}

// The destinations: the radio button, the batch list's destination and what Setup opens.
void PrintSetup(HWND owner) { PrintDialog(owner); }

struct DestinationChoice {
  int button;
  int destination;
  // Returns nothing, so PrintDialog, which returns an int, is reached through the PrintSetup
  // wrapper.
  void (*setup)(HWND owner);
};

constexpr DestinationChoice kDestinations[] = {
    {kMultiSlideshow, kBatchSlideshow, SlideshowOptionsDialog},
    {kMultiContactSheet, kBatchContactSheet, ContactSheetOptionsDialog},
    {kMultiCompress, kBatchCompress, JpegOptionsDialog},
    {kMultiPrinter, kBatchPrint, PrintSetup},
};

const DestinationChoice& ChosenDestination(HWND dialog) {
  for (const DestinationChoice& d : kDestinations)
    if (IsChecked(dialog, d.button)) return d;
  // Falls back to the slideshow, the same button Initialise checks, so callers always get a valid
  // row.
  return kDestinations[0];
}

// OK: the selection list becomes the batch list; without names the dialog ends as cancelled.
void Accept(HWND dialog) {
  int count = ListGetCount(dialog, kMultiSelectionList);
  if (count < 0) {
    WarnMessageFor(dialog, "List box error!");
    return;
  }
  // The count is tested first, so an empty selection never begins a batch list. The list must be
  // begun, with its size and destination, before AddBatchFile is called.
  if (count == 0 || !BeginBatchList(size_t(count), ChosenDestination(dialog).destination)) {
    // Both cases end as cancelled, but only a refused BeginBatchList is reported as a lack of
    // memory.
    if (count > 0) ReportNoMemory(dialog);
    EndDialog(dialog, IDCANCEL);
    return;
  }
  for (const std::string& name : SelectionNames(dialog)) {
    if (!AddBatchFile(name)) {  // the list is ended already
      ReportNoMemory(dialog);
      EndDialog(dialog, IDCANCEL);
      return;
    }
  }
  EndDialog(dialog, IDOK);
}

constexpr DialogTail kTail = {Accept, IDCANCEL, kHelpContext, DialogSize::Big};

void Initialise(HWND dialog) {
  PlaceDialog(dialog, DialogSize::Big);
  const Settings& s = TheSettings();
  CheckDlgButton(dialog, kMultiPreviewCheck, s.imagePreview ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(dialog, kMultiPreviewGray, s.imagePreviewGray ? BST_CHECKED : BST_UNCHECKED);
  CheckRadioButton(dialog, kMultiSlideshow, kMultiPrinter, kMultiSlideshow);
  for (const FileFilter& type : MultipleOpenFilters()) ListAddString(dialog, kMultiTypeList, type.description);
  // Must come before FillFolderList, which takes its pattern from the type chosen here.
  ListSetCurSel(dialog, kMultiTypeList, 0);
  PreviewImage().Clear();
  FillFolderList(dialog);
  UpdateOkButton(dialog);
}

void PreviewSwitched(HWND dialog) {
  TheSettings().imagePreview = PreviewOn(dialog) ? 1 : 0;
  // Only repaints: PaintPreview decides from the check box and the picture already loaded, and the
  // next selection change loads another. The background need not be erased, since painting fills
  // the whole area.
  InvalidateRect(GetDlgItem(dialog, kMultiPreviewArea), nullptr, false);
}

void Command(HWND dialog, int id, int notification) {
  switch (id) {
    case kMultiFolderList:
      if (notification == LBN_DBLCLK) FolderListDoubleClicked(dialog);
      else if (notification == LBN_SELCHANGE) PreviewCaretEntry(dialog, id);
      return;
    case kMultiSelectionList:
      if (notification == LBN_DBLCLK) SelectionListDoubleClicked(dialog);
      else if (notification == LBN_SELCHANGE) PreviewCaretEntry(dialog, id);
      return;
    case kMultiTypeList:
      if (notification == CBN_SELCHANGE) FillFolderList(dialog);
      return;
    case kMultiSelectAll: SelectWholeFolderList(dialog, true); return;
    case kMultiUnselectAll: SelectWholeFolderList(dialog, false); return;
    case kMultiAdd: AddFiles(dialog, false); return;
    case kMultiAddAll: AddFiles(dialog, true); return;
    case kMultiRemove: RemoveSelected(dialog); return;
    case kMultiRemoveAll:
      ListResetContent(dialog, kMultiSelectionList);
      // The reset does not pass through RemoveSelected, so the OK button is updated here.
      UpdateOkButton(dialog);
      return;
    case kMultiSaveList: SaveList(dialog); return;
    case kMultiLoadList: LoadList(dialog); return;
    case kMultiSetup: ChosenDestination(dialog).setup(dialog); return;
    case kMultiPreviewCheck: PreviewSwitched(dialog); return;
    case kMultiPreviewGray: TheSettings().imagePreviewGray = IsChecked(dialog, id) ? 1 : 0; return;
    default: return;
  }
}

}  // namespace

intptr_t MULTOPENDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  intptr_t result = FALSE;
  // The shared handling goes first; a message it takes returns with its own result and never
  // reaches the switch.
  if (HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      Initialise(dialog);
      return TRUE;
    case WM_COMMAND:
      Command(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // The drawing message carries the control's id, and only the preview area is painted here.
      if (item->CtlID == UINT(kMultiPreviewArea)) PaintPreview(*item, PreviewOn(dialog));
      return TRUE;
    }
    default:
      return FALSE;
  }
}

void MultipleOpenCommand() {
  if (RunDialog(dlg::kMultipleOpen, MainWindow(), MULTOPENDLGPROC) == IDOK) {
    // Posted, not called, so the batch starts from the message loop after the dialog is gone and
    // the clean-up below is done.
    PostMessage(MainWindow(), WM_USER, cmd::kRunBatch, 0);
  }
  // The picture and the entries are statics that outlive the dialog, so their contents are
  // released here, after OK and cancel alike.
  PreviewImage().Clear();
  FolderEntries().clear();
}
