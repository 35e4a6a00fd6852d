// RGBDLGPROC and command 175: the panel edits the three curves of its state and the function
// choices; Exec maps the picture through the curves from the retouch's source, OK keeps the
// last preview and Cancel restores the picture. The function texts and choices are stored
// however the panel closes.
#include "base/process_record.h"
#include "image/dib_image.h"
#include "platform/dialog.h"
#include "platform/graphics.h"
#include "retouch/retouch_context.h"
#include "retouch/tone_retouch.h"
#include "retouch/ui/rgb_panel.h"
#include "settings/device_class.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

constexpr int kHelpContext = 75;
constexpr int kChoiceControls[] = {kRgbFunctionList, kRgbEditFunction, kRgbSelectLabel};

int Current(const RgbPanelState& s) { return s.component - kRgbRedButton; }
ToneTable& CurrentCurve(RgbPanelState& s) { return s.curves[size_t(Current(s))]; }
FunctionTable& Functions() { return TheSettings().functions; }

// With the graphs locked, every component takes the current one's curve and choice.
void SpreadIfLocked(RgbPanelState& s) {
  if (!s.lock) return;
  size_t c = size_t(Current(s));
  s.curves.fill(s.curves[c]);
  s.choices.index.fill(s.choices.index[c]);
  s.choices.use.fill(s.choices.use[c]);
}

void RedrawGraph(HWND dialog) { InvalidateRect(GetDlgItem(dialog, kRgbGraph), nullptr, false); }

void ShowStatus(HWND dialog, ExpressionStatus status) {
  WarnMessageFor(dialog, "%s", ExpressionErrorText(int(status)));
}

// The current component's function in the list, its use box, and the function controls
// enabled only while it uses a function.
void ShowChoice(HWND dialog) {
  const RgbPanelState& s = TheRgbPanelState();
  size_t c = size_t(Current(s));
  ListSetCurSel(dialog, kRgbFunctionList, s.choices.index[c]);
  CheckDlgButton(dialog, kRgbUseFunctions, s.choices.use[c] ? BST_CHECKED : BST_UNCHECKED);
  for (int id : kChoiceControls) EnableDlgItem(dialog, id, s.choices.use[c]);
}

// The current curve from its chosen formula; a formula that fails shows its message.
void ComputeCurve(HWND dialog) {
  RgbPanelState& s = TheRgbPanelState();
  std::string text = Functions().texts[size_t(s.choices.index[size_t(Current(s))])];
  ExpressionStatus status = CurveFromFunction(text, CurrentCurve(s));
  if (status == ExpressionStatus::NoErrors) SpreadIfLocked(s);
  RedrawGraph(dialog);
  if (status != ExpressionStatus::NoErrors) ShowStatus(dialog, status);
}

void InitPanel(HWND dialog) {
  PlaceDialog(dialog, DialogSize::Big);
  RgbPanelState& s = TheRgbPanelState();
  CheckRadioButton(dialog, kRgbOrderNone, kRgbOrderDecreasing, int(s.ordering));
  CheckRadioButton(dialog, kRgbRedButton, kRgbBlueButton, s.component);
  CheckDlgButton(dialog, kRgbLockCheck, s.lock ? BST_CHECKED : BST_UNCHECKED);
  const FunctionTable& table = Functions();
  for (const std::string& text : table.texts) ListAddString(dialog, kRgbFunctionList, text);
  s.choices = LoadFunctionChoices(table, Current(s), s.lock);
  ShowChoice(dialog);
  // Every component that uses a function gets it afresh, so Exec never applies a curve that an
  // earlier retouch left behind.
  CurveFailure failure = ComputeFunctionCurves(table, s.choices, s.curves);
  if (failure.component >= 0) ShowStatus(dialog, failure.status);
}

// The mouse position (dialog client pixels in lParam) in the graph's pixels, and the graph's
// size; false when it lies outside the graph.
bool GraphPointAt(HWND dialog, LPARAM lParam, GraphPoint& point, SIZE& size) {
  HWND graph = GetDlgItem(dialog, kRgbGraph);
  POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  ClientToScreen(dialog, p);
  ScreenToClient(graph, p);
  RECT r;
  GetClientRect(graph, r);
  point = {p.x, p.y};
  size = {r.right, r.bottom};
  return p.x >= 0 && p.y >= 0 && p.x < r.right && p.y < r.bottom;
}

// A point drawn with the mouse: the curve takes it and stops following its function.
void DrawPoint(HWND dialog, GraphPoint at, SIZE size) {
  CurvePoint point = GraphToCurve(at, size.cx, size.cy);
  if (point.x < 0 || point.x > 255 || point.level < 0 || point.level > 255) return;
  RgbPanelState& s = TheRgbPanelState();
  SetCurvePoint(CurrentCurve(s), point.x, point.level, s.ordering);
  s.choices.use[size_t(Current(s))] = false;
  ShowChoice(dialog);
  SpreadIfLocked(s);
  RedrawGraph(dialog);
}

void MouseDown(HWND dialog, LPARAM lParam) {
  GraphPoint at;
  SIZE size;
  if (!GraphPointAt(dialog, lParam, at, size)) return;
  DrawPoint(dialog, at, size);
  SetCapture(dialog);
}

// Dragging draws on; leaving the graph ends the drag.
void MouseMove(HWND dialog, LPARAM lParam) {
  if (GetCapture() != dialog) return;
  GraphPoint at;
  SIZE size;
  if (GraphPointAt(dialog, lParam, at, size)) {
    DrawPoint(dialog, at, size);
  } else {
    ReleaseCapture();
  }
}

void MouseUp(HWND dialog) {
  if (GetCapture() == dialog) ReleaseCapture();
}

// The curve as an exclusive-or pen shows it on the white graph: the pen is the complementary
// colour, so the curve appears red, green or blue; on a sixteen-colour screen the pen is the
// pure colour, which appears as its complement.
COLORREF CurveColour(int component) {
  static constexpr COLORREF kPure[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
  COLORREF pure = kPure[component];
  return IsSixteenColorDevice() ? (RGB(255, 255, 255) ^ pure) : pure;
}

void PaintGraph(const DRAWITEMSTRUCT& item) {
  RgbPanelState& s = TheRgbPanelState();
  HDC dc = item.hDC;
  int width = item.rcItem.right - item.rcItem.left, height = item.rcItem.bottom - item.rcItem.top;
  dc->FillRect(item.rcItem, RGB(255, 255, 255));
  COLORREF colour = CurveColour(Current(s));
  POINT previous{};
  bool first = true;
  for (CurvePoint point : CurvePolyline(CurrentCurve(s))) {
    GraphPoint g = CurveToGraph(point, width, height);
    POINT p{item.rcItem.left + g.x, item.rcItem.top + g.y};
    if (!first) dc->Line(previous, p, colour);
    previous = p;
    first = false;
  }
}

void ChooseOrdering(HWND dialog, int id) {
  RgbPanelState& s = TheRgbPanelState();
  s.ordering = CurveOrdering(id);
  ApplyCurveOrdering(CurrentCurve(s), s.ordering);
  SpreadIfLocked(s);
  RedrawGraph(dialog);
}

void ChooseComponent(HWND dialog, int id) {
  RgbPanelState& s = TheRgbPanelState();
  s.component = id;
  ShowChoice(dialog);
  RedrawGraph(dialog);
  if (s.choices.use[size_t(Current(s))]) ComputeCurve(dialog);
}

void ToggleUseFunction(HWND dialog) {
  RgbPanelState& s = TheRgbPanelState();
  bool use = IsChecked(dialog, kRgbUseFunctions);
  s.choices.use[size_t(Current(s))] = use;
  if (use) ComputeCurve(dialog);
  SpreadIfLocked(s);
  ShowChoice(dialog);
}

void ToggleLock(HWND dialog) {
  RgbPanelState& s = TheRgbPanelState();
  s.lock = IsChecked(dialog, kRgbLockCheck);
  SpreadIfLocked(s);
}

void ChooseFunction(HWND dialog) {
  RgbPanelState& s = TheRgbPanelState();
  int index = ListGetCurSel(dialog, kRgbFunctionList);
  if (index < 0) return;
  s.choices.index[size_t(Current(s))] = index;
  ComputeCurve(dialog);
}

// The function editor on the current function; its text replaces the list entry.
void EditFunction(HWND dialog) {
  RgbPanelState& s = TheRgbPanelState();
  int index = s.choices.index[size_t(Current(s))];
  std::string& stored = Functions().texts[size_t(index)];
  s.editing = stored;
  if (RunDialog(dlg::kFunctionEditor, dialog, NEWFUNCDLGPROC) != IDOK) return;
  stored = s.editing;
  SendDlgItemMessage(dialog, kRgbFunctionList, CB_DELETESTRING, WPARAM(index));
  SendDlgItemMessage(dialog, kRgbFunctionList, CB_INSERTSTRING, WPARAM(index),
                     reinterpret_cast<LPARAM>(stored.c_str()));
  ListSetCurSel(dialog, kRgbFunctionList, index);
  ComputeCurve(dialog);
}

// A palette picture's colours are shown anew; the picture is redrawn.
void ShowRetouchedPicture(bool trueColor) {
  if (!trueColor) PictureColoursChanged();
  RepaintPicture();
}

void Exec() {
  RetouchContext& context = TheRetouchContext();
  const RgbPanelState& s = TheRgbPanelState();
  BeginBusy();
  ApplyToneTables(context, {s.curves[0], s.curves[1], s.curves[2]});
  EndBusy();
  ShowRetouchedPicture(context.trueColor);
}

void Command(HWND dialog, int id, int notification) {
  switch (id) {
    case kRgbOrderNone:
    case kRgbOrderIncreasing:
    case kRgbOrderDecreasing:
      ChooseOrdering(dialog, id);
      break;
    case kRgbRedButton:
    case kRgbGreenButton:
    case kRgbBlueButton:
      ChooseComponent(dialog, id);
      break;
    case kRgbLockCheck:
      ToggleLock(dialog);
      break;
    case kRgbUseFunctions:
      ToggleUseFunction(dialog);
      break;
    case kRgbFunctionList:
      if (notification == CBN_SELCHANGE) ChooseFunction(dialog);
      break;
    case kRgbEditFunction:
      EditFunction(dialog);
      break;
    case kToneExecButton:
      Exec();
      break;
    default:
      break;
  }
}

void Accept(HWND dialog) { EndDialog(dialog, IDOK); }

constexpr DialogTail kTail = {Accept, IDCANCEL, kHelpContext, DialogSize::Big};

}  // namespace

RgbPanelState& TheRgbPanelState() { return ProcessRecord<RgbPanelState>(); }

intptr_t RGBDLGPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  intptr_t result = FALSE;
  if (HandleDialogTail(dialog, message, wParam, kTail, result)) return result;
  switch (message) {
    case WM_INITDIALOG:
      InitPanel(dialog);
      return TRUE;
    case WM_COMMAND:
      Command(dialog, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item.CtlID != UINT(kRgbGraph)) return FALSE;
      PaintGraph(item);
      return TRUE;
    }
    case WM_LBUTTONDOWN:
      MouseDown(dialog, lParam);
      return TRUE;
    case WM_MOUSEMOVE:
      MouseMove(dialog, lParam);
      return TRUE;
    case WM_LBUTTONUP:
      MouseUp(dialog);
      return TRUE;
    default:
      return FALSE;
  }
}

void InteractiveRgbCommand() {
  DIBImage& picture = MainPicture();
  if (!picture.HasPicture() || !AskApplyDetached()) return;
  RetouchContext& context = TheRetouchContext();
  BeginBusy();
  bool begun = BeginRetouch(context, picture, ToneDialogKind::InteractiveRgb);
  EndBusy();
  if (!begun) {
    ReportNoMemoryMain();
    return;
  }
  bool keep = RunDialog(dlg::kInteractiveRgb, MainWindow(), RGBDLGPROC) == IDOK;
  FunctionTable& table = Functions();
  StoreFunctionChoices(table, TheRgbPanelState().choices);
  table.nFunctions = kFunctionCount;
  if (EndRetouch(context, keep)) MarkPictureChanged();
  ShowRetouchedPicture(picture.IsTrueColor());
}
