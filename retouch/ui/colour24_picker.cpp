// C24DLGPROC, the "Select 24-bit Color" dialog: three bars edit the red, green and blue of a
// colour and the swatch shows it. In palette-entry mode every move of a bar also goes into the
// picture's palette entry, so the picture shows the colour at once. The screens this program
// runs on show every colour directly, so the swatch is filled with the colour itself.
#include <array>

#include "image/dib_image.h"
#include "platform/dialog.h"
#include "platform/graphics.h"
#include "resources/dialog_ids.h"
#include "retouch/palette_entry.h"
#include "retouch/ui/colour_pickers.h"
#include "retouch/ui/picker_tail.h"
#include "shell/app.h"

namespace {

constexpr int kHelpContext = 40;
constexpr int kComponentMax = 255;
constexpr int kComponentPage = 8;

struct Component {
  int bar;
  int label;
  uint8_t RgbQuad::*field;
};
constexpr std::array<Component, 3> kComponents = {{
    {kPickRedBar, kPickRedLabel, &RgbQuad::red},
    {kPickGreenBar, kPickGreenLabel, &RgbQuad::green},
    {kPickBlueBar, kPickBlueLabel, &RgbQuad::blue},
}};

struct PickerState {
  RgbQuad colour;
  bool placed = false;
  PaletteEntryEdit* edit = nullptr;  // palette-entry mode
  std::array<ScrollControl, 3> bars;
};
PickerState state;

COLORREF ColourRef(RgbQuad c) { return RGB(c.red, c.green, c.blue); }

void InitBars(HWND dialog) {
  for (size_t i = 0; i < kComponents.size(); ++i) {
    const Component& c = kComponents[i];
    state.bars[i].Init(dialog, c.bar, c.label, 0, kComponentMax, state.colour.*c.field, kComponentPage);
  }
}

void ShowColour(HWND dialog) {
  if (state.edit) {
    PreviewPaletteEntry(*state.edit, state.colour);
    PictureColoursChanged();
    RepaintPicture();
  }
  InvalidateRect(GetDlgItem(dialog, kPickSwatch), nullptr, false);
}

void BarMoved(HWND dialog, HWND bar, int code, int thumb) {
  for (size_t i = 0; i < kComponents.size(); ++i) {
    if (state.bars[i].ScrollBarWindow() != bar) continue;
    state.bars[i].Handle(code, thumb);
    state.colour.*kComponents[i].field = uint8_t(state.bars[i].Value());
    ShowColour(dialog);
  }
}

intptr_t C24DLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  intptr_t result = FALSE;
  if (HandlePickerTail(dialog, message, wParam, kHelpContext, state.placed, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      InitBars(dialog);
      return TRUE;
    case WM_HSCROLL:
      BarMoved(dialog, reinterpret_cast<HWND>(lParam), LOWORD(wParam), int16_t(HIWORD(wParam)));
      return TRUE;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->CtlID != kPickSwatch) return FALSE;
      item->hDC->FillRect(item->rcItem, ColourRef(state.colour));
      return TRUE;
    }
    default:
      return FALSE;
  }
}

int RunPicker(HWND owner, RgbQuad& colour, bool placed, PaletteEntryEdit* edit) {
  state.colour = colour;
  state.placed = placed;
  state.edit = edit;
  intptr_t result = RunDialog(dlg::kColour24Picker, owner ? owner : MainWindow(), C24DLGPROC);
  colour = state.colour;
  state.edit = nullptr;
  return result == IDOK ? IDOK : IDCANCEL;
}

}  // namespace

int PickColor24(HWND owner, RgbQuad& colour, bool placed) { return RunPicker(owner, colour, placed, nullptr); }

int PickColor24(HWND owner, PaletteEntryEdit& edit, bool placed) {
  if (!edit.active) return IDCANCEL;
  RgbQuad colour = edit.picture->ColorAt(edit.index);
  return RunPicker(owner, colour, placed, &edit);
}
