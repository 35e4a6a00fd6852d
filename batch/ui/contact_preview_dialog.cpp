// CPREVIEWDLGPROC: dialog 60 shows the sheet's layout as outlines and lets the user move
// thumbnails, drag their edges (the aspect kept), resize all of them at once, or start over.
#include <cstdio>

#include "base/texts.h"
#include "batch/contact_preview_edit.h"
#include "batch/ui/contact_sheet_command.h"
#include "platform/dialog.h"
#include "platform/graphics.h"
#include "resources/dialog_ids.h"
#include "settings/device_class.h"
#include "shell/app.h"

namespace {

constexpr int kHelpContext = 78;
constexpr int kSmallestPercent = 20;
constexpr int kLargestPercent = 300;
constexpr int kPercentPage = 8;

// Cells and captions belong to the caller of ContactSheetPreview and stay valid because that
// function does not return before the dialog has ended.
struct Preview {
  std::vector<ContactCell>* cells = nullptr;
  const CaptionRenderer* captions = nullptr;
  PreviewScale scale{};
  size_t selected = 0;
  ThumbnailPart drag = ThumbnailPart::Outside;  // Outside: no drag
  POINT pressed{};         // where the drag began, preview pixels
  ContactCell dragged{};   // the selected cell when it began
  ScrollControl resize;
};

// One preview at a time: the dialog runner gives the procedure no parameter.
Preview* thePreview = nullptr;

const char* FormatName(FormatCode code) {
  static const char* const kNames[] = {"", "Windows BMP", "OS/2 BMP", "GIF", "JPEG", "Targa"};
  // The range test keeps codes without a name, including any negative one, from indexing past the
  // table.
  int i = int(code);
  return i >= 1 && i <= 5 ? kNames[i] : "";
}

struct OutlineColours {
  COLORREF selected, thumbnail, caption, wideCaption;
};

// Colour class 0 gets the complements of the other set: cyan for red, yellow for blue, magenta for
// green.
OutlineColours ColoursForScreen() {
  if (DeviceColorClass() == 0)
    return {RGB(0, 255, 255), RGB(255, 255, 0), RGB(255, 255, 0), RGB(255, 0, 255)};
  return {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 0, 255), RGB(0, 255, 0)};
}

// An outline drawn with an exclusive-or pen of the inverted colour: on the white preview it
// shows in the colour itself, and where outlines cross, a second pass takes the first away.
void XorOutline(DrawingContext& dc, const Rect& r, COLORREF colour, SIZE area) {
  // White XOR the inverted colour gives the colour: for red, 0x0000FF, the pen is 0xFFFF00, and
  // 0xFFFFFF ^ 0xFFFF00 is 0x0000FF again.
  COLORREF pen = ~colour & 0x00FFFFFF;
  auto flip = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= area.cx || y >= area.cy) return;
    dc.SetPixel(x, y, dc.GetPixel(x, y) ^ pen);
  };
  // Right and bottom are inclusive. Each pixel of one outline must be flipped exactly once, or it
  // would cancel itself: the rows take the corners, the columns start below and stop above them,
  // and a rectangle one pixel high or wide draws its single line once.
  for (int x = r.left; x <= r.right; ++x) {
    flip(x, r.top);
    if (r.bottom != r.top) flip(x, r.bottom);
  }
  for (int y = r.top + 1; y < r.bottom; ++y) {
    flip(r.left, y);
    if (r.right != r.left) flip(r.right, y);
  }
}

void DrawLayout(HWND dialog, const Preview& p) {
  HWND area = GetDlgItem(dialog, kPreviewArea);
  RECT client;
  GetClientRect(area, client);
  SIZE size{client.right, client.bottom};
  HDC dc = GetDC(area);
  // The white ground is a precondition of the exclusive-or drawing, and it also wipes the outlines
  // of the previous call.
  dc->FillRect(client, RGB(255, 255, 255));
  OutlineColours colours = ColoursForScreen();
  int alignment = TheSettings().contactStyle.alignment;
  for (size_t i = 0; i < p.cells->size(); ++i) {
    const ContactCell& cell = (*p.cells)[i];
    Rect thumbnail = p.scale.ThumbnailRect(cell);
    XorOutline(*dc, thumbnail, i == p.selected ? colours.selected : colours.thumbnail, size);
    Rect caption = CaptionRect(cell, alignment);
    // The caption starts one pixel below the thumbnail's mapped bottom edge; on the same row the
    // two lines would cancel each other.
    Rect outline{p.scale.ToPreviewX(caption.left), thumbnail.bottom + 1,
                 p.scale.ToPreviewX(caption.right), p.scale.ToPreviewY(caption.bottom)};
    bool wide = cell.captionWidth > cell.Width();
    XorOutline(*dc, outline, wide ? colours.wideCaption : colours.caption, size);
  }
  ReleaseDC(area, dc);
}

// The area has to finish its own repaint before the outlines go on top. Without UpdateWindow the
// pending paint would come after DrawLayout and erase them.
void Redraw(HWND dialog, const Preview& p) {
  HWND area = GetDlgItem(dialog, kPreviewArea);
  InvalidateRect(area, nullptr, true);
  UpdateWindow(area);
  DrawLayout(dialog, p);
}

void ShowSelected(HWND dialog, const Preview& p) {
  if (p.selected >= p.cells->size()) return;
  const ContactCell& c = (*p.cells)[p.selected];
  char text[96];
  SetDlgItemText(dialog, kPreviewFileName, c.path);
  std::snprintf(text, sizeof text, "%dx%d", c.fileWidth, c.fileHeight);
  SetDlgItemText(dialog, kPreviewFileSize, text);
  SetDlgItemText(dialog, kPreviewFormat, FormatName(c.format));
  std::snprintf(text, sizeof text, "(%d,%d) (%d,%d)", c.left, c.top, c.Width(), c.Height());
  SetDlgItemText(dialog, kPreviewPlace, text);
}

void Init(HWND dialog, Preview& p) {
  PlaceDialog(dialog, DialogSize::Big);
  char title[64];
  std::snprintf(title, sizeof title, "Contact sheet preview (%dx%d)", p.scale.sheet.width,
                p.scale.sheet.height);
  SetWindowText(dialog, title);
  RECT client;
  GetClientRect(GetDlgItem(dialog, kPreviewArea), client);
  // At least one pixel each way, so the scale never works with an empty preview. This replaces the
  // sheet size that ContactSheetPreview put there provisionally.
  p.scale.preview = {std::max<int>(1, client.right), std::max<int>(1, client.bottom)};
  p.resize.Init(dialog, kPreviewResizeBar, kPreviewResizeValue, kSmallestPercent,
                kLargestPercent, 100, kPercentPage);
  p.selected = 0;
  ShowSelected(dialog, p);
}

// A mouse position of the dialog in preview pixels.
POINT InPreview(HWND dialog, LPARAM lParam) {
  POINT point{int16_t(LOWORD(lParam)), int16_t(HIWORD(lParam))};
  ClientToScreen(dialog, point);
  ScreenToClient(GetDlgItem(dialog, kPreviewArea), point);
  return point;
}

bool InsideArea(HWND dialog, POINT point) {
  RECT client;
  GetClientRect(GetDlgItem(dialog, kPreviewArea), client);
  return point.x >= 0 && point.y >= 0 && point.x < client.right && point.y < client.bottom;
}

HCURSOR CursorFor(ThumbnailPart part) {
  if (part == ThumbnailPart::TopEdge || part == ThumbnailPart::BottomEdge)
    return LoadSystemCursor(IDC_SIZENS);
  if (part == ThumbnailPart::LeftEdge || part == ThumbnailPart::RightEdge)
    return LoadSystemCursor(IDC_SIZEWE);
  return LoadSystemCursor(IDC_ARROW);
}

// Needs at least one cell, since the selected index is used unchecked; BuildContactSheet returns
// before the preview when it has no files.
ThumbnailPart SelectedPartAt(const Preview& p, POINT point) {
  return PartAt(p.scale.ThumbnailRect((*p.cells)[p.selected]), point.x, point.y);
}

// The selected thumbnail is tested before the others, so it wins where thumbnails overlap, and its
// edges are the ones that can be dragged. A press on another thumbnail selects it and starts a
// move, even when it hits that thumbnail's edge.
void Press(HWND dialog, Preview& p, POINT point) {
  if (!InsideArea(dialog, point)) return;
  ThumbnailPart part = SelectedPartAt(p, point);
  if (part == ThumbnailPart::Outside) {
    int hit = CellAt(*p.cells, p.scale, point.x, point.y);
    if (hit < 0) return;
    p.selected = size_t(hit);
    ShowSelected(dialog, p);
    Redraw(dialog, p);
    part = ThumbnailPart::Inside;
  }
  p.drag = part;
  p.pressed = point;
  p.dragged = (*p.cells)[p.selected];
  // With the capture, moves and the button release still reach the dialog when the mouse leaves
  // it.
  SetCapture(dialog);
}

void Follow(HWND dialog, Preview& p, POINT point) {
  ContactCell& cell = (*p.cells)[p.selected];
  // Each move starts again from the cell as it was when pressed, so rounding between preview and
  // sheet pixels does not add up, and returning to the start restores the cell.
  cell = p.dragged;
  if (p.drag == ThumbnailPart::Inside) {
    // The distance is converted once and added to both sides, which keeps the size: with dx 15, a
    // cell from 100 to 260 goes to 115 to 275. An edge drag instead converts the mouse position
    // itself, x for the left and right edges, y for the other two.
    int dx = p.scale.ToSheetX(point.x - p.pressed.x);
    int dy = p.scale.ToSheetY(point.y - p.pressed.y);
    cell.left += dx;
    cell.right += dx;
    cell.top += dy;
    cell.bottom += dy;
  } else {
    bool across = p.drag == ThumbnailPart::LeftEdge || p.drag == ThumbnailPart::RightEdge;
    DragThumbnailEdge(cell, p.drag, across ? p.scale.ToSheetX(point.x) : p.scale.ToSheetY(point.y));
  }
  ShowSelected(dialog, p);
  DrawLayout(dialog, p);
}

void Release(Preview& p) {
  if (p.drag == ThumbnailPart::Outside) return;
  p.drag = ThumbnailPart::Outside;
  ReleaseCapture();
}

// The percentage applies to the cells as they stand, and the bar then returns to 100. Choosing 50
// twice thus asks for half the size two times, while 100 asks for nothing.
void ResizeAll(HWND dialog, Preview& p) {
  if (p.resize.Value() == 100) return;
  ResizeAllThumbnails(*p.cells, p.resize.Value());
  p.resize.SetValue(100);
  ShowSelected(dialog, p);
  Redraw(dialog, p);
}

// Laying out the same cells anew replaces the user's moves and sizes; the selection stays where it
// was.
void Reset(HWND dialog, Preview& p) {
  if (!LayoutContactSheet(*p.cells, *p.captions, p.scale.sheet)) WarnMessage("%s", kNotEnoughMemory);
  ShowSelected(dialog, p);
  Redraw(dialog, p);
}

void Accept(HWND dialog) { EndDialog(dialog, 1); }

constexpr DialogTail kTail = {Accept, 0, kHelpContext, DialogSize::Big};

}  // namespace

intptr_t CPREVIEWDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  Preview* p = thePreview;
  if (!p) return FALSE;
  intptr_t result = FALSE;
  if (HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      Init(dialog, *p);
      return TRUE;
    case WM_PAINT:
      Redraw(dialog, *p);
      // FALSE leaves the message to the default processing, which completes the dialog's own
      // paint.
      return FALSE;
    case WM_SETCURSOR: {
      POINT point;
      // This message carries no mouse position, so it is asked for. TRUE keeps the default
      // processing from putting its own cursor back; outside the area FALSE lets it choose.
      GetCursorPos(point);
      ScreenToClient(GetDlgItem(dialog, kPreviewArea), point);
      if (!InsideArea(dialog, point)) return FALSE;
      SetCursor(CursorFor(SelectedPartAt(*p, point)));
      return TRUE;
    }
    case WM_LBUTTONDOWN:
      Press(dialog, *p, InPreview(dialog, lParam));
      return TRUE;
    case WM_MOUSEMOVE:
      if (p->drag != ThumbnailPart::Outside) Follow(dialog, *p, InPreview(dialog, lParam));
      return TRUE;
    case WM_LBUTTONUP:
      Release(*p);
      return TRUE;
    case WM_VSCROLL:
      if (p->resize.Handle(LOWORD(wParam), int16_t(HIWORD(wParam))) == 1) ResizeAll(dialog, *p);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == kPreviewReset) Reset(dialog, *p);
      return TRUE;
    default:
      return FALSE;
  }
}

// The dialog edits the caller's cells directly, so Cancel does not undo the changes;
// BuildContactSheet drops the cells in that case. Any dialog result other than 1 counts as Cancel.
int ContactSheetPreview(std::vector<ContactCell>& cells, SheetSize sheet,
                        const CaptionRenderer& captions) {
  Preview preview;
  preview.cells = &cells;
  preview.captions = &captions;
  preview.scale.sheet = sheet;
  preview.scale.preview = sheet;
  Preview* outer = thePreview;
  thePreview = &preview;
  intptr_t answer = RunDialog(dlg::kContactSheetPreview, MainWindow(), CPREVIEWDLGPROC);
  thePreview = outer;
  return answer == 1 ? 1 : 0;
}
