// Dialog templates 57, "Contact Sheet Options" (sheet size and colour, the captions' style), and
// 60, "Contact sheet preview" (the layout, the selected file, the global resize bar).
#include "resources/dialog_ids.h"
#include "resources/resource_tables.h"

namespace {

// Lays out two dialogs as rows of control kind, number, caption, rectangle and style, and returns
// them in one table built on the first call. In the options dialog the order of the rows carries
// meaning, since each WS_GROUP starts a new set for the arrow keys and the radio buttons. The
// preview's text fields start empty, as their content depends on the selected file and the bar.
// Control numbers need to be unique only within one dialog: 102 is the foreground button in the
// first and the file name in the second.
constexpr ControlKind B = ControlKind::Button;
constexpr ControlKind S = ControlKind::Static;
constexpr ControlKind C = ControlKind::ComboBox;
constexpr ControlKind H = ControlKind::ScrollBar;
// The first check box of a run adds WS_GROUP and WS_TABSTOP; the plain ones after it belong to its
// group.
constexpr uint32_t kCheck = BS_AUTOCHECKBOX;
// Two sets use this, the four sheet sizes and the three alignments. Each starts at the button with
// WS_GROUP and ends at the next control that has it, here a colour button in both cases.
constexpr uint32_t kRadio = BS_AUTORADIOBUTTON;
// Sorting is left to the font list, which adds CBS_SORT. The point sizes keep the order in which
// they are inserted, because sorting compares text and would put "10" before "8".
constexpr uint32_t kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_GROUP | WS_TABSTOP;

}  // namespace

const std::vector<DialogTemplate>& ContactSheetDialogs() {
  // The size buttons are numbered kContactFirstSize + 0 to 3, that is 127 to 130, and their order
  // ties each caption to its index. The next number, 131, is the sheet's colour swatch, so a fifth
  // size would collide with it. In the preview, SS_NOPREFIX makes an & in a file name appear as it
  // is instead of underlining the next letter.
  static const std::vector<DialogTemplate> dialogs = {
      {dlg::kContactSheetOptions, "Contact Sheet Options", 40, 30, 262, 186,
       {
           {B, -1, "Sheet size", 6, 4, 100, 66, BS_GROUPBOX},
           {B, kContactFirstSize, "640 x &480", 12, 16, 80, 12, kRadio | WS_GROUP | WS_TABSTOP},
           {B, kContactFirstSize + 1, "800 x &600", 12, 28, 80, 12, kRadio},
           {B, kContactFirstSize + 2, "1024 x &768", 12, 40, 80, 12, kRadio},
           {B, kContactFirstSize + 3, "1280 x &1024", 12, 52, 80, 12, kRadio},
           {B, -1, "Sheet color", 112, 4, 100, 66, BS_GROUPBOX},
           {B, kContactSheetSwatch, "", 118, 18, 88, 26, BS_OWNERDRAW},
           {B, kContactSheetColourButton, "Edit color", 118, 50, 88, 14, BS_PUSHBUTTON | WS_GROUP},
           {B, -1, "Captions", 6, 74, 206, 108, BS_GROUPBOX},
           {S, -1, "&Name:", 12, 88, 26, 10, SS_LEFT},
           {C, kContactFontList, "", 40, 86, 100, 80, kList | CBS_SORT},
           {S, -1, "&Points:", 146, 88, 28, 10, SS_LEFT},
           {C, kContactPointsList, "", 174, 86, 32, 80, kList},
           {B, kContactBoldCheck, "B&old", 12, 104, 44, 12, kCheck | WS_GROUP | WS_TABSTOP},
           {B, kContactItalicCheck, "&Italic", 12, 116, 44, 12, kCheck},
           {B, kContactUnderlineCheck, "Under&line", 12, 128, 44, 12, kCheck},
           {B, kContactStrikeoutCheck, "Stri&keout", 12, 140, 44, 12, kCheck},
           {B, kContactLeftButton, "&Left", 62, 104, 40, 12, kRadio | WS_GROUP | WS_TABSTOP},
           {B, kContactCenterButton, "&Center", 62, 116, 40, 12, kRadio},
           {B, kContactRightButton, "&Right", 62, 128, 40, 12, kRadio},
           {B, kContactForegroundSwatch, "", 110, 104, 24, 14, BS_OWNERDRAW},
           {B, kContactForegroundButton, "&Foreground", 138, 104, 68, 14, BS_PUSHBUTTON | WS_GROUP},
           {B, kContactBackgroundSwatch, "", 110, 122, 24, 14, BS_OWNERDRAW},
           {B, kContactBackgroundButton, "&Background", 138, 122, 68, 14, BS_PUSHBUTTON},
           {B, kContactTransparentCheck, "&Transparent text background", 12, 160, 140, 12,
            kCheck | WS_GROUP | WS_TABSTOP},
           {B, IDOK, "OK", 220, 6, 36, 14, BS_DEFPUSHBUTTON | WS_GROUP},
           {B, IDCANCEL, "Cancel", 220, 24, 36, 14, BS_PUSHBUTTON},
           {B, cmd::kHelp, "Help", 220, 42, 36, 14, BS_PUSHBUTTON},
       }},
      {dlg::kContactSheetPreview, "Contact sheet preview", 30, 20, 330, 222,
       {
           {S, kPreviewArea, "", 6, 6, 240, 180, SS_LEFT},
           {S, kPreviewFileName, "", 6, 190, 240, 10, SS_LEFT | SS_NOPREFIX},
           {S, kPreviewFileSize, "", 6, 202, 56, 10, SS_LEFT},
           {S, kPreviewFormat, "", 66, 202, 56, 10, SS_LEFT},
           {S, kPreviewPlace, "", 126, 202, 120, 10, SS_LEFT},
           {S, -1, "Global resize:", 252, 96, 72, 10, SS_LEFT},
           {H, kPreviewResizeBar, "", 262, 110, 10, 76, SBS_VERT | WS_GROUP},
           {S, kPreviewResizeValue, "", 278, 144, 30, 10, SS_LEFT},
           {B, IDOK, "OK", 260, 6, 50, 14, BS_DEFPUSHBUTTON | WS_GROUP},
           {B, IDCANCEL, "Cancel", 260, 24, 50, 14, BS_PUSHBUTTON},
           {B, kPreviewReset, "Reset", 260, 42, 50, 14, BS_PUSHBUTTON},
           {B, cmd::kHelp, "Help", 260, 60, 50, 14, BS_PUSHBUTTON},
       }},
  };
  // Callers share this one table through a const reference, so they can read the templates but not
  // alter them for each other.
  return dialogs;
}
