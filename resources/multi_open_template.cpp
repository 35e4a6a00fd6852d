// Dialog template 58, "Multiple File Open": the current folder's list on the left, the
// selection list on the right, the buttons that move names between them, the type list, the
// destinations and the preview of the focused file.
#include "resources/dialog_ids.h"
#include "resources/resource_tables.h"

namespace {

// Lays out the dialog as one static table in three columns: the folder list from x 6 to 118, the
// buttons from 124 to 198 and the selection list from 204 to 326. The type list and the
// destinations, the remaining buttons and the preview continue these columns below.
constexpr ControlKind B = ControlKind::Button;
constexpr ControlKind S = ControlKind::Static;
constexpr ControlKind L = ControlKind::ListBox;
constexpr ControlKind C = ControlKind::ComboBox;

constexpr uint32_t kPush = BS_PUSHBUTTON | WS_TABSTOP;
// LBS_MULTIPLESEL toggles an entry with each click, so several names can be marked without holding
// a key.
constexpr uint32_t kMultiList = LBS_NOTIFY | LBS_MULTIPLESEL | WS_BORDER | WS_VSCROLL | WS_TABSTOP;

}  // namespace

const std::vector<DialogTemplate>& MultipleOpenDialogs() {
  // SS_NOPREFIX keeps an ampersand in a folder name visible. Of the four destinations only the
  // first has WS_GROUP and WS_TABSTOP, so Tab enters the set once and the arrow keys move within
  // it, until the WS_GROUP on OK ends it. The preview area is an owner-drawn button: Windows
  // leaves its painting to the dialog, which receives WM_DRAWITEM. The type list's height of 80
  // includes its dropped part, which may cover the destinations while open.
  static const std::vector<DialogTemplate> dialogs = {
      {dlg::kMultipleOpen, "Multiple File Open", 20, 20, 332, 234,
       {
           {S, -1, "Current path:", 6, 4, 80, 8, SS_LEFT},
           {S, kMultiFolderPath, "", 6, 13, 320, 8, SS_LEFT | SS_NOPREFIX},
           {L, kMultiFolderList, "", 6, 24, 112, 110, kMultiList | WS_GROUP},
           {B, kMultiSelectAll, "<-- S&elect all", 124, 24, 74, 14, kPush},
           {B, kMultiUnselectAll, "<-- &Unselect all", 124, 40, 74, 14, kPush},
           {B, kMultiAdd, "&Add -->", 124, 60, 74, 14, kPush},
           {B, kMultiRemove, "&Remove <--", 124, 76, 74, 14, kPush},
           {B, kMultiAddAll, "Add a&ll -->", 124, 96, 74, 14, kPush},
           {B, kMultiRemoveAll, "Rem&ove all <--", 124, 112, 74, 14, kPush},
           {L, kMultiSelectionList, "", 204, 24, 122, 110, kMultiList | WS_HSCROLL},
           {S, -1, "List files of type:", 6, 140, 112, 8, SS_LEFT},
           {C, kMultiTypeList, "", 6, 150, 112, 80, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
           {B, kMultiSaveList, "Save &to file...", 124, 140, 74, 14, kPush},
           {B, kMultiLoadList, "Load &from file...", 124, 156, 74, 14, kPush},
           {B, -1, "Open destination:", 6, 168, 112, 62, BS_GROUPBOX},
           {B, kMultiSlideshow, "&Slideshow", 12, 180, 100, 11, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
           {B, kMultiContactSheet, "&Contact sheet", 12, 192, 100, 11, BS_AUTORADIOBUTTON},
           {B, kMultiCompress, "&Batch compression", 12, 204, 100, 11, BS_AUTORADIOBUTTON},
           {B, kMultiPrinter, "&Printer", 12, 216, 100, 11, BS_AUTORADIOBUTTON},
           {B, IDOK, "OK", 124, 180, 35, 14, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
           {B, IDCANCEL, "Cancel", 163, 180, 35, 14, kPush},
           {B, kMultiSetup, "Setup", 124, 198, 35, 14, kPush},
           {B, cmd::kHelp, "Help", 163, 198, 35, 14, kPush},
           {B, kMultiPreviewArea, "", 204, 140, 122, 76, BS_OWNERDRAW},
           {B, kMultiPreviewCheck, "Previe&w", 204, 220, 56, 11, BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP},
           {B, kMultiPreviewGray, "JPG &Gray", 264, 220, 62, 11, BS_AUTOCHECKBOX | WS_TABSTOP},
       }},
  };
  return dialogs;
}
