// MESSAGEBOXDLGPROC and ShowMessageBox: the box runs through the dialog runner with one of the
// message box templates; the text is drawn on its label inside an 8-pixel margin.
#include <array>

#include "platform/dialog.h"
#include "platform/graphics.h"
#include "resources/dialog_ids.h"
#include "shell/message_box.h"
#include "shell/run_dialog.h"

namespace {

constexpr std::array<int, 3> kButtonIds = {IDOK, IDCANCEL, cmd::kHelp};

struct ButtonFace {
  const char* text;  // null: hidden
  int result;
};
// `dismissed` is the answer of Escape and of the close box: Cancel where there is one, and
// for a yes/no question the answer that loses nothing (every one the program asks is "No").
struct ButtonSet {
  UINT bits;
  std::array<ButtonFace, 3> buttons;
  int dismissed;
};
constexpr ButtonSet kButtonSets[] = {
    {MB_OK, {{{"&OK", IDOK}, {nullptr, 0}, {nullptr, 0}}}, IDCANCEL},
    {MB_OKCANCEL, {{{"&OK", IDOK}, {"&Cancel", IDCANCEL}, {nullptr, 0}}}, IDCANCEL},
    {MB_YESNOCANCEL, {{{"&Yes", IDYES}, {"&No", IDNO}, {"&Cancel", IDCANCEL}}}, IDCANCEL},
    {MB_YESNO, {{{"&Yes", IDYES}, {"&No", IDNO}, {nullptr, 0}}}, IDNO},
};

struct IconTemplate {
  UINT iconBits;
  int templateId;
};
constexpr IconTemplate kIconTemplates[] = {
    {MB_ICONQUESTION, dlg::kQuestionBox},
    {MB_ICONEXCLAMATION, dlg::kWarningBox},
    {MB_ICONASTERISK, dlg::kInfoBox},
};

// One box's state. Each box keeps its own (in the dialog's user data), so a box opened from a
// handler while another is showing cannot change the other's text.
struct BoxState {
  UINT style = 0;
  std::string caption;
  std::string text;
  bool textIsCopy = true;
  std::array<int, 3> results{};
  RECT textRect;
};
BoxState* openingBox = nullptr;

const ButtonSet& ButtonSetFor(UINT style) {
  for (const ButtonSet& set : kButtonSets) {
    if (set.bits == (style & MB_TYPEMASK)) return set;
  }
  return kButtonSets[0];
}

BoxState* BoxOf(HWND dialog) { return reinterpret_cast<BoxState*>(GetWindowUserData(dialog)); }

void InitBox(HWND dialog, BoxState& box) {
  HWND label = GetDlgItem(dialog, kMessageText);
  GetClientRect(label, box.textRect);
  box.textRect = {box.textRect.left + 8, box.textRect.top + 8, box.textRect.right - 8,
                  box.textRect.bottom - 8};
  if (box.textIsCopy) {
    HDC dc = GetDC(label);
    int average = dc->GetTextMetrics().tmAveCharWidth;
    ReleaseDC(label, dc);
    box.text = InsertLineBreaks(box.text, LineCapacity(box.textRect.right - box.textRect.left, average));
  }
  SetWindowText(dialog, box.caption);
  const ButtonSet& set = ButtonSetFor(box.style);
  for (size_t i = 0; i < kButtonIds.size(); ++i) {
    const ButtonFace& face = set.buttons[i];
    box.results[i] = face.result;
    if (face.text) SetDlgItemText(dialog, kButtonIds[i], face.text);
    ShowDlgItem(dialog, kButtonIds[i], face.text != nullptr);
  }
}

void PaintText(HWND dialog, BoxState& box) {
  HWND label = GetDlgItem(dialog, kMessageText);
  InvalidateRect(label, nullptr, true);
  UpdateWindow(label);
  HDC dc = GetDC(label);
  dc->SetBkColor(GetSysColor(COLOR_BTNFACE));
  RECT r = box.textRect;
  dc->DrawText(box.text, r, DT_WORDBREAK | DT_NOPREFIX);
  ReleaseDC(label, dc);
}

}  // namespace

int MessageBoxTemplate(UINT style) {
  for (const IconTemplate& t : kIconTemplates) {
    if (t.iconBits == (style & MB_ICONMASK)) return t.templateId;
  }
  return dlg::kPlainBox;
}

intptr_t MESSAGEBOXDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      SetWindowUserData(dialog, reinterpret_cast<intptr_t>(openingBox));
      if (openingBox) InitBox(dialog, *openingBox);
      return TRUE;
    case WM_PAINT:
      if (BoxState* box = BoxOf(dialog)) PaintText(dialog, *box);
      return FALSE;
    case WM_COMMAND: {
      BoxState* box = BoxOf(dialog);
      // Escape comes as IDCANCEL from no control; button 2 may be "No".
      if (box && LOWORD(wParam) == IDCANCEL && lParam == 0) {
        EndDialog(dialog, ButtonSetFor(box->style).dismissed);
        return TRUE;
      }
      for (size_t i = 0; box && i < kButtonIds.size(); ++i) {
        if (LOWORD(wParam) == kButtonIds[i]) {
          EndDialog(dialog, box->results[i]);
          return TRUE;
        }
      }
      return FALSE;
    }
    case WM_CLOSE:
      EndDialog(dialog, BoxOf(dialog) ? ButtonSetFor(BoxOf(dialog)->style).dismissed : IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

int ShowMessageBox(HWND owner, const std::string& text, const std::string& caption, UINT style) {
  BoxState box;
  box.style = style;
  box.caption = caption;
  box.text = text;
  BoxState* outer = openingBox;
  openingBox = &box;
  intptr_t result = RunDialog(MessageBoxTemplate(style), owner, MESSAGEBOXDLGPROC);
  openingBox = outer;
  return int(result);
}
