// TADDTEXTDLGPROC. The dialog's controls are the style: every change is read back into the
// "Normal" text style and rendered into the area copy, a fresh copy of the picture's block
// each time, so the pixels under the text come back when the text changes.
#include "image/ui/add_text_dialog.h"

#include <string>

#include "base/process_record.h"
#include "image/dib_image.h"
#include "platform/dialog.h"
#include "retouch/ui/colour_pickers.h"
#include "settings/settings.h"

namespace {

// Lets the user edit a text block with a live preview: the dialog procedure routes messages to
// small handlers, and those that change the look end in RenderTextPreview, which reads the
// controls into the style and stamps the text into the area copy. The dialog state holds the
// block's rectangle, the picture size and the palette, which AddTextCommand fills before the
// dialog opens. A bar movement goes through ChangeRectangle, which rebuilds the area copy at the
// new size before rendering. The style is the settings' own object, so a preview already stores
// what it reads, before OK.
constexpr int kHelpContext = 32;
constexpr DialogSize kPlace = DialogSize::Big;
constexpr int kBarPage = 8;
constexpr int kFallbackPoints = 10;

TextStyle& Style() { return TheSettings().normalStyle; }

struct Choice {
  int id;
  int value;
};
constexpr Choice kDirections[] = {
    {kAddTextHorizontalRadio, 0}, {kAddTextUpRadio, 1}, {kAddTextDownRadio, 2}};
// Centre has the value 0, so it is also what ReadControls stores when no alignment radio is
// checked.
constexpr Choice kAlignments[] = {{kAddTextLeftRadio, 1}, {kAddTextCenterRadio, 0}, {kAddTextRightRadio, 2}};

struct Flag {
  int id;
  int TextStyle::*field;
};
constexpr Flag kFlags[] = {
    {kAddTextBoldCheck, &TextStyle::bold},
    {kAddTextItalicCheck, &TextStyle::italic},
    {kAddTextUnderlineCheck, &TextStyle::underline},
    {kAddTextStrikeCheck, &TextStyle::strike},
};

// The value of the checked radio of a group; the group's fallback when none is.
int CheckedChoice(HWND dialog, const Choice (&choices)[3], int fallback) {
  for (const Choice& c : choices)
    if (c.value != fallback && IsChecked(dialog, c.id)) return c.value;
  return fallback;
}

void CheckChoice(HWND dialog, const Choice (&choices)[3], int value) {
  for (const Choice& c : choices) CheckDlgButton(dialog, c.id, c.value == value ? BST_CHECKED : BST_UNCHECKED);
}

void ReadText(HWND dialog, TextStyle& style) {
  style.text = GetDlgItemText(dialog, kAddTextEdit).substr(0, kLongTextChars);
}

// Face and size are replaced only when their list has a selection; otherwise the style keeps its
// earlier values. The colours are not read here, because PickColour writes them straight into the
// style.
void ReadControls(HWND dialog, TextStyle& style) {
  ReadText(dialog, style);
  int face = ListGetCurSel(dialog, kAddTextFaceList);
  if (face >= 0) style.font = ListGetText(dialog, kAddTextFaceList, face);
  int points = ListGetCurSel(dialog, kAddTextPointsList);
  if (points >= 0) style.points = std::stoi(ListGetText(dialog, kAddTextPointsList, points));
  for (const Flag& f : kFlags) style.*f.field = IsChecked(dialog, f.id) ? 1 : 0;
  style.opaque = IsChecked(dialog, kAddTextTransparentCheck) ? 0 : 1;
  style.direction = CheckedChoice(dialog, kDirections, 0);
  style.alignment = CheckedChoice(dialog, kAlignments, 0);
}

void UpdateExec(HWND dialog) { EnableDlgItem(dialog, kAddTextExecButton, !Style().text.empty()); }

// Each bar's range as far as the other bars let the block stay inside the picture.
void NarrowRanges() {
  AddTextDialogState& s = TheAddTextDialogState();
  s.left.SetRange(0, s.pictureWidth - s.width.Value());
  s.top.SetRange(0, s.pictureHeight - s.height.Value());
  s.width.SetRange(1, s.pictureWidth - s.left.Value());
  s.height.SetRange(1, s.pictureHeight - s.top.Value());
}

// The bars start with the whole picture as their range, since NarrowRanges needs all four values
// before it can compute the limits. The rectangle's right and bottom are inclusive, hence the + 1:
// 0..200 is a width of 201.
void InitBars(HWND dialog) {
  AddTextDialogState& s = TheAddTextDialogState();
  const RECT& r = s.rect;
  s.left.Init(dialog, kAddTextLeftBar, kAddTextLeftValue, 0, s.pictureWidth, r.left, kBarPage);
  s.top.Init(dialog, kAddTextTopBar, kAddTextTopValue, 0, s.pictureHeight, r.top, kBarPage);
  s.width.Init(dialog, kAddTextWidthBar, kAddTextWidthValue, 1, s.pictureWidth, r.right - r.left + 1, kBarPage);
  s.height.Init(dialog, kAddTextHeightBar, kAddTextHeightValue, 1, s.pictureHeight, r.bottom - r.top + 1, kBarPage);
  NarrowRanges();
}

// The installed families; a face that is not among them becomes the first family.
void FillFaces(HWND dialog) {
  ListResetContent(dialog, kAddTextFaceList);
  for (const std::string& family : EnumFontFamilies())
    if (ListAddString(dialog, kAddTextFaceList, family) == CB_ERRSPACE) break;
  // With no family listed the style's font name stays as it was, and ReadControls will find no
  // selection to replace it.
  if (ListGetCount(dialog, kAddTextFaceList) == 0) return;
  int found = ListFindString(dialog, kAddTextFaceList, Style().font);
  if (found < 0) found = 0;
  Style().font = ListGetText(dialog, kAddTextFaceList, found);
  ListSetCurSel(dialog, kAddTextFaceList, found);
}

void FillPoints(HWND dialog) {
  for (int p = kMinTextPoints; p <= kMaxTextPoints; ++p) ListAddString(dialog, kAddTextPointsList, std::to_string(p));
  int points = Style().points;
  if (points < kMinTextPoints || points > kMaxTextPoints) points = kFallbackPoints;
  // The list holds consecutive sizes from kMinTextPoints, so a size's row is its distance from
  // that minimum. The style itself takes over the fallback size only when the controls are next
  // read.
  ListSetCurSel(dialog, kAddTextPointsList, points - kMinTextPoints);
}

intptr_t InitDialog(HWND dialog) {
  TextStyle& style = Style();
  PlaceDialog(dialog, kPlace);
  SetDlgItemText(dialog, kAddTextEdit, style.text);
  InitBars(dialog);
  EnableDlgItem(dialog, kAddTextBackButton, style.opaque != 0);
  CheckDlgButton(dialog, kAddTextTransparentCheck, style.opaque ? BST_UNCHECKED : BST_CHECKED);
  UpdateExec(dialog);
  CheckChoice(dialog, kDirections, style.direction);
  CheckChoice(dialog, kAlignments, style.alignment);
  for (const Flag& f : kFlags) CheckDlgButton(dialog, f.id, style.*f.field ? BST_CHECKED : BST_UNCHECKED);
  FillFaces(dialog);
  FillPoints(dialog);
  // This has to come last: the preview reads every control back into the style, so boxes and lists
  // not yet filled would overwrite the stored settings.
  RenderTextPreview(dialog, true);
  return TRUE;
}

// A colour reference keeps red in its low byte, so 0x00FF8000 gives blue 255, green 128, red 0.
// ColorRefOf is the inverse.
RgbQuad QuadOf(uint32_t colorRef) {
  return RgbQuad{uint8_t(colorRef >> 16), uint8_t(colorRef >> 8), uint8_t(colorRef), 0};
}

uint32_t ColorRefOf(const RgbQuad& q) { return RGB(q.red, q.green, q.blue); }

// The colour a swatch shows: the style's colour, or for a palette picture its index's entry.
COLORREF SwatchColour(int id) {
  const AddTextDialogState& s = TheAddTextDialogState();
  const TextStyle& style = Style();
  bool fore = id == kAddTextForeSwatch;
  // An empty palette stands for a true-colour picture, here and in PickColour.
  if (s.palette.empty()) return fore ? style.colorFore : style.colorBack;
  int index = fore ? style.indexFore : style.indexBack;
  if (index < 0 || index >= int(s.palette.size())) index = 0;
  return ColorRefOf(s.palette[size_t(index)]);
}

void DrawSwatch(const DRAWITEMSTRUCT& item) {
  item.hDC->FillRect(item.rcItem, SwatchColour(int(item.CtlID)));
  item.hDC->FrameRect(item.rcItem, RGB(0, 0, 0));
}

// The picker of the picture's kind on the foreground or background; OK redraws and renders.
void PickColour(HWND dialog, bool fore) {
  TextStyle& style = Style();
  if (TheAddTextDialogState().palette.empty()) {
    // A reference into the style, so the assignment after OK stores the colour directly; leaving
    // the picker any other way changes nothing.
    uint32_t& colour = fore ? style.colorFore : style.colorBack;
    RgbQuad picked = QuadOf(colour);
    if (PickColor24(dialog, picked) != IDOK) return;
    colour = ColorRefOf(picked);
  } else {
    int picked = fore ? style.indexFore : style.indexBack;
    if (PickPaletteEntry(dialog, picked) != IDOK) return;
    (fore ? style.indexFore : style.indexBack) = picked;
  }
  InvalidateRect(GetDlgItem(dialog, fore ? kAddTextForeSwatch : kAddTextBackSwatch), nullptr, true);
  RenderTextPreview(dialog, true);
}

// Creates the area copy anew at the rectangle's size, holding plain picture pixels without text.
// RenderTextPreview only copies into the existing one, so a changed rectangle has to pass through
// here first.
bool BuildAreaCopy(const RECT& r) {
  BeginBusy();
  bool built = AreaCopy().CreateFromRegion(MainPicture(), r.left, r.top, r.right, r.bottom);
  EndBusy();
  return built;
}

void ShowRect(const RECT& r) {
  AddTextDialogState& s = TheAddTextDialogState();
  s.left.SetValue(r.left);
  s.top.SetValue(r.top);
  s.width.SetValue(r.right - r.left + 1);
  s.height.SetValue(r.bottom - r.top + 1);
}

// The bars' rectangle becomes the block; when memory is short the block stays where it was.
void ChangeRectangle(HWND dialog) {
  AddTextDialogState& s = TheAddTextDialogState();
  RECT previous = s.rect;
  int left = s.left.Value(), top = s.top.Value();
  RECT wanted = {left, top, left + s.width.Value() - 1, top + s.height.Value() - 1};
  if (BuildAreaCopy(wanted)) {
    // Must be set before the preview, which takes its rectangle from the state. The preview does
    // not repaint, because the area still has its old place until SetAreaRect moves it.
    s.rect = wanted;
    RenderTextPreview(dialog, false);
    SetAreaRect(wanted.left, wanted.top, wanted.right, wanted.bottom);
  } else {
    ReportNoMemory(dialog);
    BuildAreaCopy(previous);
    // The state's rectangle was never changed on this path; only the bars show the refused values
    // and have to be set back.
    ShowRect(previous);
    RenderTextPreview(dialog, true);
  }
  NarrowRanges();
}

void BarMoved(HWND dialog, HWND bar, int code, int thumb) {
  AddTextDialogState& s = TheAddTextDialogState();
  for (ScrollControl* control : {&s.left, &s.top, &s.width, &s.height}) {
    // All four bars send the same scroll messages, so the window handle tells which one moved. The
    // block is rebuilt only when Handle returns true.
    if (control->ScrollBarWindow() != bar) continue;
    if (control->Handle(code, thumb)) ChangeRectangle(dialog);
    return;
  }
}

void Accept(HWND dialog) {
  ReadControls(dialog, Style());
  EndDialog(dialog, 1);
}

void Cancel(HWND dialog) {
  // Nothing is rolled back: style values stored by earlier previews or colour picks remain.
  ReadText(dialog, Style());
  EndDialog(dialog, 2);
}

constexpr DialogTail kTail = {Accept, 2, kHelpContext, kPlace};

bool RendersOnClick(int id) {
  // Relies on the ids from the bold box to the downward radio being consecutive in the resource
  // header. A control numbered into that range will also render when clicked.
  return (id >= kAddTextBoldCheck && id <= kAddTextDownRadio) || id == kAddTextExecButton;
}

void Command(HWND dialog, int id, int code) {
  if (id == kAddTextEdit && code == EN_CHANGE) {
    // Typing stores the text but does not render it; the preview follows with the Exec button or
    // the next change to another control.
    ReadText(dialog, Style());
    UpdateExec(dialog);
  } else if (id == kAddTextForeButton || id == kAddTextBackButton) {
    PickColour(dialog, id == kAddTextForeButton);
  } else if (id == kAddTextTransparentCheck && code == BN_CLICKED) {
    EnableDlgItem(dialog, kAddTextBackButton, !IsChecked(dialog, kAddTextTransparentCheck));
    RenderTextPreview(dialog, true);
  } else if ((id == kAddTextFaceList || id == kAddTextPointsList) && code == CBN_SELCHANGE) {
    RenderTextPreview(dialog, true);
  } else if (RendersOnClick(id) && code == BN_CLICKED) {
    RenderTextPreview(dialog, true);
  }
}

}  // namespace

AddTextDialogState& TheAddTextDialogState() { return ProcessRecord<AddTextDialogState>(); }

void RenderTextPreview(HWND dialog, bool invalidate) {
  // Returning before ReadControls means that other control changes are not stored while the text
  // is empty, and the area copy keeps its last pixels. Accept still reads everything.
  if (GetDlgItemText(dialog, kAddTextEdit).empty()) return;
  TextStyle& style = Style();
  ReadControls(dialog, style);
  const RECT& r = TheAddTextDialogState().rect;
  BeginBusy();
  DIBImage& copy = AreaCopy();
  // The block's corner goes to 0, 0 because the area copy holds just the block, not the whole
  // picture. If the copy fails, no text is stamped.
  if (copy.CopyRegion(0, 0, MainPicture(), r.left, r.top, r.right, r.bottom)) StampTextBlock(copy, style);
  EndBusy();
  if (invalidate) InvalidateArea();
}

intptr_t TADDTEXTDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Tested ahead of the shared tail, so that Escape and the close box both go through Cancel and
  // keep the typed text.
  if ((message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) || message == WM_CLOSE) {
    Cancel(dialog);
    return TRUE;
  }
  intptr_t result = FALSE;
  if (HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      return InitDialog(dialog);
    case WM_COMMAND:
      Command(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_DRAWITEM:
      DrawSwatch(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL:
      BarMoved(dialog, reinterpret_cast<HWND>(lParam), LOWORD(wParam), int16_t(HIWORD(wParam)));
      return TRUE;
    default:
      return FALSE;
  }
}
