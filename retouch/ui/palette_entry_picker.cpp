// C8DLGPROC, the "Select Color Palette Entry" dialog: the main picture's palette as a grid of
// 16 x 16 cells, the selected entry framed by an inverted rectangle two pixels outside its
// cell; a click on a cell selects it. The grid shows the palette as it was when the dialog
// opened. The screens this program runs on show every colour directly (the display palette
// holds exactly the colour table), so the cells are filled with the colours themselves.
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

constexpr int kHelpContext = 73;
constexpr int kFrameOutset = 2;

struct GridState {
  std::array<RgbQuad, kMaxColors> palette{};
  int count = 0;
  int selected = 0;  // kept from one use to the next
  bool placed = false;
};
GridState state;

RECT CellRect(int index, const RECT& client) {
  GridCell c = PaletteGridCell(index, client.right - client.left, client.bottom - client.top);
  return {c.left, c.top, c.left + c.width, c.top + c.height};
}

// The one-pixel outline around a cell, each pixel inverted once: drawing it twice erases it.
void InvertFrame(HDC dc, const RECT& cell) {
  RECT f{cell.left - kFrameOutset, cell.top - kFrameOutset, cell.right + kFrameOutset, cell.bottom + kFrameOutset};
  dc->InvertRect({f.left, f.top, f.right, f.top + 1});
  dc->InvertRect({f.left, f.bottom - 1, f.right, f.bottom});
  dc->InvertRect({f.left, f.top + 1, f.left + 1, f.bottom - 1});
  dc->InvertRect({f.right - 1, f.top + 1, f.right, f.bottom - 1});
}

void DrawGrid(const DRAWITEMSTRUCT& item) {
  item.hDC->FillRect(item.rcItem, GetSysColor(COLOR_BTNFACE));
  for (int i = 0; i < state.count; ++i) {
    const RgbQuad& c = state.palette[size_t(i)];
    item.hDC->FillRect(CellRect(i, item.rcItem), RGB(c.red, c.green, c.blue));
  }
  InvertFrame(item.hDC, CellRect(state.selected, item.rcItem));
}

// The frame leaves the old entry and goes round the new one.
void Select(HWND grid, int index) {
  if (index < 0 || index == state.selected) return;
  RECT client;
  GetClientRect(grid, client);
  HDC dc = GetDC(grid);
  InvertFrame(dc, CellRect(state.selected, client));
  state.selected = index;
  InvertFrame(dc, CellRect(state.selected, client));
  ReleaseDC(grid, dc);
}

// A click reaches the dialog in its own coordinates; only one inside the grid selects.
void Clicked(HWND dialog, LPARAM lParam) {
  HWND grid = GetDlgItem(dialog, kPickGrid);
  POINT p{int16_t(LOWORD(lParam)), int16_t(HIWORD(lParam))};
  ClientToScreen(dialog, p);
  ScreenToClient(grid, p);
  RECT client;
  GetClientRect(grid, client);
  if (p.x < 0 || p.y < 0 || p.x >= client.right || p.y >= client.bottom) return;
  Select(grid, PaletteGridEntryAt(p.x, p.y, client.right, client.bottom, state.count));
}

intptr_t C8DLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  intptr_t result = FALSE;
  if (HandlePickerTail(dialog, message, wParam, kHelpContext, state.placed, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_LBUTTONDOWN:
      Clicked(dialog, lParam);
      return TRUE;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->CtlID != kPickGrid) return FALSE;
      DrawGrid(*item);
      return TRUE;
    }
    default:
      return FALSE;
  }
}

// The palette of the main picture; none for a true-colour picture or no picture.
void TakePalette() {
  const DIBImage& picture = MainPicture();
  state.count = picture.HasPicture() && !picture.IsTrueColor() ? picture.GetColorCount() : 0;
  for (int i = 0; i < state.count; ++i) state.palette[size_t(i)] = picture.ColorAt(i);
}

}  // namespace

int PickPaletteEntry(HWND owner, int& index, bool placed) {
  TakePalette();
  // With no entries there is nothing to pick: an OK would hand back an index of no palette.
  if (state.count == 0) return IDCANCEL;
  state.selected = index >= 0 && index < state.count ? index : 0;
  state.placed = placed;
  intptr_t result = RunDialog(dlg::kPaletteEntryPicker, owner ? owner : MainWindow(), C8DLGPROC);
  if (result != IDOK) return IDCANCEL;
  index = state.selected;
  return IDOK;
}
