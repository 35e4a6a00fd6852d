// CONTADLGPROC: dialog 57 edits "ContaDim", the sheet colour and the "Contact" caption style
// (font, points, the four flags, alignment, both colours, transparency). Colours are worked on
// in copies until OK.
#include <cstdlib>
#include <string>

#include "batch/ui/contact_sheet_command.h"
#include "platform/dialog.h"
#include "platform/graphics.h"
#include "resources/dialog_ids.h"
#include "retouch/ui/colour_pickers.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

constexpr int kHelpContext = 39;
constexpr int kDefaultPoints = 10;

struct Colours {
  RgbQuad sheet, fore, back;
};

// The working colours of the open dialog (one at a time: the runner passes no parameter).
Colours working;

// A colour reference keeps red in its low byte and blue in bits 16 to 23, while the quad is filled
// blue first. RGB(255, 128, 0) is 0x0080FF, which becomes blue 0, green 128, red 255; ToColorRef
// reverses it.
RgbQuad FromColorRef(uint32_t c) { return {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), 0}; }
uint32_t ToColorRef(RgbQuad q) { return RGB(q.red, q.green, q.blue); }

// Pairs a check box with the style member it edits. FillControls and Accept both walk the table
// through the member pointer, so a flag added here is shown and stored alike.
struct StyleCheck {
  int id;
  int TextStyle::*field;
};
constexpr StyleCheck kStyleChecks[] = {
    {kContactBoldCheck, &TextStyle::bold},
    {kContactItalicCheck, &TextStyle::italic},
    {kContactUnderlineCheck, &TextStyle::underline},
    {kContactStrikeoutCheck, &TextStyle::strike},
};

// The alignment radios with their style values.
struct AlignmentButton {
  int id;
  int alignment;
};
// FillControls turns a stored value into a button through this table, but CheckedAlignment spells
// out the same values 1, 2 and 0 itself; change both together.
constexpr AlignmentButton kAlignments[] = {
    {kContactLeftButton, 1}, {kContactCenterButton, 0}, {kContactRightButton, 2}};

// The installed faces; the stored one selected, else the first (which OK then stores).
void FillFonts(HWND dialog, const std::string& stored) {
  ListResetContent(dialog, kContactFontList);
  for (const std::string& face : EnumFontFamilies()) ListAddString(dialog, kContactFontList, face);
  int found = ListFindString(dialog, kContactFontList, stored);
  ListSetCurSel(dialog, kContactFontList, found < 0 ? 0 : found);
}

// Rows run upward from kMinTextPoints, so a size's row is the size minus that minimum. A stored
// size outside the range shows as 10, which must itself stay inside the range to have a row.
void FillPoints(HWND dialog, int points) {
  ListResetContent(dialog, kContactPointsList);
  for (int p = kMinTextPoints; p <= kMaxTextPoints; ++p)
    ListAddString(dialog, kContactPointsList, std::to_string(p));
  int chosen = points >= kMinTextPoints && points <= kMaxTextPoints ? points : kDefaultPoints;
  ListSetCurSel(dialog, kContactPointsList, chosen - kMinTextPoints);
}

// Stored values that fit no control get a default: a contaDim of 7 checks size 1, and an unknown
// alignment checks the centre button. The working colours are also loaded here, because DrawSwatch
// paints from them and not from the settings.
void FillControls(HWND dialog, const Settings& s) {
  int dim = s.contaDim >= 0 && s.contaDim <= 3 ? s.contaDim : 1;
  CheckRadioButton(dialog, kContactFirstSize, kContactFirstSize + 3, kContactFirstSize + dim);
  const TextStyle& style = s.contactStyle;
  // The box asks for transparency while the style stores its opposite, so the value is inverted
  // here and again in Accept.
  CheckDlgButton(dialog, kContactTransparentCheck, style.opaque ? BST_UNCHECKED : BST_CHECKED);
  for (const StyleCheck& c : kStyleChecks) CheckDlgButton(dialog, c.id, style.*c.field ? BST_CHECKED : BST_UNCHECKED);
  int alignmentId = kContactCenterButton;
  for (const AlignmentButton& a : kAlignments)
    if (a.alignment == style.alignment) alignmentId = a.id;
  CheckRadioButton(dialog, kContactLeftButton, kContactRightButton, alignmentId);
  FillFonts(dialog, style.font);
  FillPoints(dialog, style.points);
  working = {{uint8_t(s.contaBackB), uint8_t(s.contaBackG), uint8_t(s.contaBackR), 0},
             FromColorRef(style.colorFore), FromColorRef(style.colorBack)};
}

// Tests the first three sizes and takes the fourth, 3, when none of them is checked.
int CheckedSize(HWND dialog) {
  for (int dim = 0; dim < 3; ++dim)
    if (IsChecked(dialog, kContactFirstSize + dim)) return dim;
  return 3;
}

int CheckedAlignment(HWND dialog) {
  if (IsChecked(dialog, kContactLeftButton)) return 1;
  if (IsChecked(dialog, kContactRightButton)) return 2;
  return 0;
}

// The one place where the dialog writes to the settings; leaving it any other way drops the
// working colours and the control states.
void Accept(HWND dialog) {
  Settings& s = TheSettings();
  s.contaDim = CheckedSize(dialog);
  s.contaBackR = working.sheet.red;
  s.contaBackG = working.sheet.green;
  s.contaBackB = working.sheet.blue;
  TextStyle& style = s.contactStyle;
  style.colorFore = ToColorRef(working.fore);
  style.colorBack = ToColorRef(working.back);
  int font = ListGetCurSel(dialog, kContactFontList);
  // Without a selected row the stored font stays, and the same holds for the points below.
  if (font >= 0) style.font = ListGetText(dialog, kContactFontList, font);
  int points = ListGetCurSel(dialog, kContactPointsList);
  if (points >= 0) style.points = std::atoi(ListGetText(dialog, kContactPointsList, points).c_str());
  for (const StyleCheck& c : kStyleChecks) style.*c.field = IsChecked(dialog, c.id) ? 1 : 0;
  style.opaque = IsChecked(dialog, kContactTransparentCheck) ? 0 : 1;
  style.alignment = CheckedAlignment(dialog);
  EndDialog(dialog, IDOK);
}

// The swatch each picker button edits.
struct Swatch {
  int button;
  int swatch;
  RgbQuad Colours::*colour;
};
constexpr Swatch kSwatches[] = {
    {kContactSheetColourButton, kContactSheetSwatch, &Colours::sheet},
    {kContactForegroundButton, kContactForegroundSwatch, &Colours::fore},
    {kContactBackgroundButton, kContactBackgroundSwatch, &Colours::back},
};

// The picker works on its own copy, so a cancelled pick leaves the working colour alone.
// Invalidating the swatch brings a WM_DRAWITEM, in which DrawSwatch shows the new colour.
void Pick(HWND dialog, const Swatch& s) {
  RgbQuad colour = working.*s.colour;
  if (PickColor24(dialog, colour) != IDOK) return;
  working.*s.colour = colour;
  InvalidateRect(GetDlgItem(dialog, s.swatch), nullptr, true);
}

void DrawSwatch(const DRAWITEMSTRUCT& item) {
  for (const Swatch& s : kSwatches) {
    if (int(item.CtlID) != s.swatch) continue;
    item.hDC->FillRect(item.rcItem, ToColorRef(working.*s.colour));
    item.hDC->FrameRect(item.rcItem, RGB(0, 0, 0));
  }
}

constexpr DialogTail kTail = {Accept, IDCANCEL, kHelpContext, DialogSize::Big};

}  // namespace

intptr_t CONTADLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  intptr_t result = FALSE;
  // The shared handling gets each message first; Accept is reached through kTail, not through the
  // switch below.
  if (HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      PlaceDialog(dialog, DialogSize::Big);
      FillControls(dialog, TheSettings());
      return TRUE;
    case WM_DRAWITEM:
      DrawSwatch(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND:
      for (const Swatch& s : kSwatches)
        if (LOWORD(wParam) == s.button) Pick(dialog, s);
      return TRUE;
    default:
      return FALSE;
  }
}

void ContactSheetOptionsDialog(HWND owner) {
  RunDialog(dlg::kContactSheetOptions, owner ? owner : MainWindow(), CONTADLGPROC);
}

void ContactSheetOptionsCommand() { ContactSheetOptionsDialog(nullptr); }
