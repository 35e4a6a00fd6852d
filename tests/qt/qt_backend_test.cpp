// The Qt backend offscreen: dialogs built from templates show their controls at their places,
// the message box paints its wrapped text, fonts exist, menus are built and kept up to date,
// painting reaches the widget, and our queue waits inside Qt's event loop.
#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "platform/dialog.h"
#include "platform/graphics.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_widgets.h"
#include "resources/commands.h"
#include "shell/message_box.h"
#include "shell/scroll_control.h"
#include "shell/shell_state.h"

namespace {

constexpr ControlKind B = ControlKind::Button;

// Holds one control of each kind the tests look up by id. The edit's rectangle, 50, 4, 60, 12 in
// dialog units, is repeated as the corners 50, 4, 110, 16 in the place check, so the two must
// change together.
DialogTemplate EveryControl() {
  return {950, "Every control", 10, 10, 220, 120,
          {
              {ControlKind::Static, 101, "&Name:", 4, 4, 40, 10, SS_LEFT},
              {ControlKind::Edit, 102, "cat", 50, 4, 60, 12, ES_LEFT},
              {B, 103, "&Bold", 4, 20, 50, 10, BS_AUTOCHECKBOX},
              {B, 104, "&Left", 4, 32, 50, 10, BS_AUTORADIOBUTTON | WS_GROUP},
              {ControlKind::ListBox, 105, "", 120, 4, 60, 40, LBS_SORT},
              {ControlKind::ComboBox, 106, "", 120, 50, 60, 60, CBS_DROPDOWNLIST},
              {ControlKind::ScrollBar, 107, "", 4, 50, 100, 10, SBS_HORZ},
              {B, IDOK, "OK", 170, 100, 40, 14, BS_DEFPUSHBUTTON},
          }};
}

// Returns 1 for WM_INITDIALOG and 0 for everything else, which leaves all other messages to the
// default dialog handling.
intptr_t QuietProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// gtest builds a new fixture for each test, so every test has its own platform, and each destroys
// its window while that platform still exists. Ids 951 and 952 stand for different layouts in
// different tests, so a test must register its own template before it creates the dialog.
class QtBackendTest : public ::testing::Test {
 protected:
  QtPlatform platform;
};

TEST_F(QtBackendTest, DialogFromATemplateShowsItsControlsAtTheirPlaces) {
  RegisterDialogTemplate(EveryControl());
  HWND dialog = CreateDialogParam(950, nullptr, QuietProc);
  ASSERT_TRUE(dialog);
  // Added out of order on purpose: LBS_SORT has to put "apple" at index 0, which the check on item
  // 0 relies on.
  ListAddString(dialog, 105, "pear");
  ListAddString(dialog, 105, "apple");
  ListAddString(dialog, 106, "10");
  ListSetCurSel(dialog, 106, 0);
  CheckDlgButton(dialog, 103, BST_CHECKED);
  // The range is set before the position, so that 40 already lies inside 0 to 255 when it arrives.
  SetScrollRange(GetDlgItem(dialog, 107), SB_CTL, 0, 255, false);
  SetScrollPos(GetDlgItem(dialog, 107), SB_CTL, 40, true);

  EXPECT_EQ(platform.WidgetOf(dialog)->windowTitle(), "Every control");
  EXPECT_TRUE(platform.WidgetOf(dialog)->isVisible());
  // qobject_cast gives null for a widget of another class, so the assertion checks both that the
  // widget exists and that it has the right type, and stops before the pointer is used.
  auto* edit = qobject_cast<QLineEdit*>(platform.WidgetOf(GetDlgItem(dialog, 102)));
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->text(), "cat");
  EXPECT_TRUE(edit->isVisible());
  auto* bold = qobject_cast<QCheckBox*>(platform.WidgetOf(GetDlgItem(dialog, 103)));
  ASSERT_TRUE(bold);
  EXPECT_TRUE(bold->isChecked());
  EXPECT_TRUE(qobject_cast<QRadioButton*>(platform.WidgetOf(GetDlgItem(dialog, 104))));
  auto* list = qobject_cast<QListWidget*>(platform.WidgetOf(GetDlgItem(dialog, 105)));
  ASSERT_TRUE(list);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "apple");
  auto* combo = qobject_cast<QComboBox*>(platform.WidgetOf(GetDlgItem(dialog, 106)));
  ASSERT_TRUE(combo);
  EXPECT_EQ(combo->currentText(), "10");
  auto* bar = qobject_cast<QScrollBar*>(platform.WidgetOf(GetDlgItem(dialog, 107)));
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->maximum(), 255);
  EXPECT_EQ(bar->value(), 40);
  auto* ok = qobject_cast<QPushButton*>(platform.WidgetOf(GetDlgItem(dialog, IDOK)));
  ASSERT_TRUE(ok);
  EXPECT_EQ(ok->text(), "OK");

  // Dialog units from the dialog font: x by a quarter of the average width, y by an eighth of
  // the height.
  RECT units{50, 4, 110, 16};
  RECT pixels = MapDialogRect(dialog, units);
  // QRect takes a width and a height while RECT holds corners, hence the differences.
  EXPECT_EQ(edit->geometry(), QRect(pixels.left, pixels.top, pixels.right - pixels.left, pixels.bottom - pixels.top));
  TEXTMETRIC font = platform.DialogFontMetrics();
  // Guards the next check: with an average width of 0 both of its sides would be 0 and it would
  // pass without testing anything.
  EXPECT_GT(font.tmAveCharWidth, 3);
  // The 2 is half the divisor and rounds to the nearest pixel. With an average width of 7, 60
  // units give (420 + 2) / 4 = 105 pixels.
  EXPECT_EQ(pixels.right - pixels.left, (60 * font.tmAveCharWidth + 2) / 4);
  DestroyWindow(dialog);
}

TEST_F(QtBackendTest, UserActionsComeBackAsNotifications) {
  // Static because a lambda that captures nothing is passed as the dialog procedure. The list
  // therefore outlives the test body and is emptied before use.
  static std::vector<std::pair<int, int>> commands;
  commands.clear();
  RegisterDialogTemplate(EveryControl());
  HWND dialog = CreateDialogParam(950, nullptr, [](HWND, UINT m, WPARAM w, LPARAM) -> intptr_t {
    if (m == WM_COMMAND) commands.push_back({LOWORD(w), HIWORD(w)});
    return m == WM_INITDIALOG;
  });
  auto* edit = qobject_cast<QLineEdit*>(platform.WidgetOf(GetDlgItem(dialog, 102)));
  // Drops whatever the dialog reported while it was being created, so that only the two actions
  // below are compared.
  commands.clear();
  edit->setText("dog");
  // QLineEdit emits textEdited for typing but not for setText, so the test emits it by hand to
  // stand for the user's keystrokes.
  emit edit->textEdited("dog");
  EXPECT_EQ(GetDlgItemText(dialog, 102), "dog");
  qobject_cast<QPushButton*>(platform.WidgetOf(GetDlgItem(dialog, IDOK)))->click();
  // The queue is emptied before the comparison, so a notification counts whether it was sent
  // directly or posted.
  MSG msg;
  while (PeekMessage(msg, PM_REMOVE)) DispatchMessage(msg);
  // The whole list is compared, so an extra, missing or reordered notification fails too.
  EXPECT_EQ(commands, (std::vector<std::pair<int, int>>{{102, EN_CHANGE}, {IDOK, BN_CLICKED}}));
  DestroyWindow(dialog);
}

// A press on an owner-drawn button reaches its dialog at the point in the dialog's own client
// area (a colour grid tells its cells apart so); letting go clicks the button.
TEST_F(QtBackendTest, PressOnAnOwnerDrawnButtonReachesItsDialog) {
  // Holds pairs of a message and its detail: the packed point for a press, the notification code
  // for a command.
  static std::vector<std::pair<UINT, LPARAM>> seen;
  seen.clear();
  RegisterDialogTemplate({952, "Drawn", 10, 10, 120, 80, {{B, 120, "", 20, 10, 80, 40, BS_OWNERDRAW}}});
  HWND dialog = CreateDialogParam(952, nullptr, [](HWND, UINT m, WPARAM w, LPARAM l) -> intptr_t {
    if (m == WM_LBUTTONDOWN) seen.push_back({m, l});
    if (m == WM_COMMAND && LOWORD(w) == 120) seen.push_back({m, HIWORD(w)});
    return m == WM_INITDIALOG;
  });
  HWND button = GetDlgItem(dialog, 120);
  QWidget* widget = platform.WidgetOf(button);
  // The point is in the button's own coordinates; the dialog is expected to see it moved by the
  // button's position.
  QPointF at(7, 5);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  // The left button caused this event but is no longer held, so the state of held buttons is
  // empty.
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &press);
  QCoreApplication::sendEvent(widget, &release);
  MSG msg;
  while (PeekMessage(msg, PM_REMOVE)) DispatchMessage(msg);
  POINT expected{7, 5};
  // Goes from the button's client area to the screen and from there to the dialog's. If the button
  // sat at pixel (35, 20) of the dialog, the press at (7, 5) would be expected at (42, 25).
  ClientToScreen(button, expected);
  ScreenToClient(dialog, expected);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].first, WM_LBUTTONDOWN);
  // LOWORD is unsigned; the cast gives back the sign a packed coordinate may carry.
  EXPECT_EQ(int16_t(LOWORD(seen[0].second)), expected.x);
  EXPECT_EQ(int16_t(HIWORD(seen[0].second)), expected.y);
  // Without this the test could not tell the dialog's coordinates from the button's if both
  // happened to start at the same place.
  EXPECT_GT(expected.x, 7) << "the button sits inside the dialog";
  EXPECT_EQ(seen[1], (std::pair<UINT, LPARAM>{WM_COMMAND, BN_CLICKED}));
  DestroyWindow(dialog);
}

// A field the user leaves for another control tells the dialog, as the Resize dialog needs.
TEST_F(QtBackendTest, NativeFocusLeavingAFieldIsNotified) {
  static std::vector<std::pair<int, int>> commands;
  RegisterDialogTemplate(EveryControl());
  HWND dialog = CreateDialogParam(950, nullptr, [](HWND, UINT m, WPARAM w, LPARAM) -> intptr_t {
    // Keeps the two focus codes alone, so text changes and clicks cannot disturb the comparison.
    if (m == WM_COMMAND && (HIWORD(w) == EN_SETFOCUS || HIWORD(w) == EN_KILLFOCUS)) commands.push_back({LOWORD(w), HIWORD(w)});
    return m == WM_INITDIALOG;
  });
  QWidget* window = platform.WidgetOf(dialog)->window();
  window->activateWindow();
  // A widget receives the keyboard focus only while its window is active; otherwise setFocus is
  // merely remembered and no focus event follows.
  QApplication::setActiveWindow(window);
  QWidget* edit = platform.WidgetOf(GetDlgItem(dialog, 102));
  QWidget* ok = platform.WidgetOf(GetDlgItem(dialog, IDOK));
  edit->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  // What the edit reports on gaining the focus has to be gone by now, since the final check
  // accepts nothing but the EN_KILLFOCUS of the move to OK.
  commands.clear();
  ok->setFocus(Qt::MouseFocusReason);
  QCoreApplication::processEvents();
  MSG msg;
  while (PeekMessage(msg, PM_REMOVE)) DispatchMessage(msg);
  EXPECT_EQ(commands, (std::vector<std::pair<int, int>>{{102, EN_KILLFOCUS}}));
  // The platform's own idea of the focus must follow the native one, not just send the
  // notification.
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDOK));
  DestroyWindow(dialog);
}

// Returns the first dialog made from the template that is already visible, or null if there is
// none. One that was created but not yet shown does not count.
HWND FindDialog(int templateId) {
  for (WindowRecord* w : AllWindowRecords()) {
    if (w->isDialog && w->templateId == templateId && w->visible) return w->Handle();
  }
  return nullptr;
}

// ShowMessageBox does not return until the box is closed, so the label has to be looked at from a
// timer callback that runs inside the box's own loop. The callback stores the image and the
// rectangle in locals, and the pixels are examined after the box is gone.
TEST_F(QtBackendTest, MessageBoxPaintsItsWrappedTextInsideTheMargin) {
  const std::string path = "/home/someone/pictures/holidays/2024/the-long-trip-north/day-three-harbour.jpg";
  QImage label;
  RECT labelRect{};
  QTimer::singleShot(0, [&] {  // runs once the box waits, after its first paint
    HWND box = FindDialog(62);
    if (!box) {
      ADD_FAILURE() << "the message box did not open";
      PostQuitMessage(0);  // ends the box's loop all the same
      return;
    }
    HWND text = GetDlgItem(box, 102);
    GetClientRect(text, labelRect);
    label = platform.SurfaceOf(text);
    // Posted rather than sent, so the callback finishes before the box handles OK and ends its
    // loop.
    PostMessage(box, WM_COMMAND, IDOK);
  });
  EXPECT_EQ(ShowMessageBox(nullptr, "Cannot open:\n\n" + path, kProgramTitle, MB_ICONEXCLAMATION | MB_OK), IDOK);
  ASSERT_FALSE(label.isNull());
  // Rows with ink form the text lines; columns with ink stay inside the 8-pixel margin.
  int lines = 0, inkLeft = label.width(), inkRight = -1;
  bool previousRowInk = false;
  for (int y = 0; y < label.height(); ++y) {
    bool rowInk = false;
    for (int x = 0; x < label.width(); ++x) {
      // The background is 192 grey, so a limit of 96 counts dark strokes and ignores the pale
      // edges of smoothed letters.
      if (qGray(label.pixel(x, y)) < 96) {
        rowInk = true;
        inkLeft = std::min(inkLeft, x);
        inkRight = std::max(inkRight, x);
      }
    }
    // A text line is counted where an inked row follows an empty one: rows empty, ink, ink, empty,
    // ink make two lines.
    if (rowInk && !previousRowInk) ++lines;
    previousRowInk = rowInk;
  }
  EXPECT_GE(lines, 4) << "\"Cannot open:\" and the path broken over at least three lines";
  EXPECT_GE(inkLeft, 8);
  EXPECT_LT(inkRight, labelRect.right - 8 + 1);
  // This point lies in the margin, where no text can cover the background.
  EXPECT_EQ(label.pixelColor(labelRect.right - 2, 2), QColor(192, 192, 192)) << "grey background";
}

// The label of a scroll control as the screen shows it.
QImage ShownLabel(QtPlatform& platform, HWND label) {
  // Lets Qt carry out the updates already queued before the widget is captured.
  QCoreApplication::processEvents();
  return platform.WidgetOf(label)->grab().toImage();
}

TEST_F(QtBackendTest, ScrollControlLabelFollowsItsBarAtOnce) {
  RegisterDialogTemplate({951, "Quality", 10, 10, 160, 40,
                          {{ControlKind::ScrollBar, 104, "", 4, 4, 100, 10, SBS_HORZ},
                           {ControlKind::Static, 103, "", 110, 4, 30, 10, SS_LEFT}}});
  HWND dialog = CreateDialogParam(951, nullptr, QuietProc);
  ASSERT_TRUE(dialog);
  HWND label = GetDlgItem(dialog, 103);
  ScrollControl quality;
  // The control starts at 75 in a range of 20 to 95, so the page down below has room to reach 80
  // without meeting the limit.
  quality.Init(dialog, 104, 103, 20, 95, 75, 5);
  QImage before = ShownLabel(platform, label);
  quality.Handle(SB_PAGEDOWN, 0);
  QImage moved = ShownLabel(platform, label);
  EXPECT_EQ(GetWindowText(label), "80");
  // Comparing images catches a label whose text changed but was not painted again, which the text
  // check above would miss.
  EXPECT_NE(moved, before) << "the label still shows 75";
  // Forces the whole label to be erased and drawn anew. If the earlier update had drawn 80 over
  // the remains of 75, the two images would differ.
  InvalidateRect(label, nullptr, true);
  EXPECT_EQ(ShownLabel(platform, label), moved) << "a full repaint shows no more than the label did";
  DestroyWindow(dialog);
}

// A bar moved from the keyboard ends its scroll when the key is let go, so that dialogs do
// their work after keyboard moves too.
TEST_F(QtBackendTest, ScrollKeyReleaseEndsTheScroll) {
  static std::vector<int> codes;
  codes.clear();
  RegisterDialogTemplate({952, "Bar", 10, 10, 160, 40, {{ControlKind::ScrollBar, 104, "", 4, 4, 100, 10, SBS_HORZ}}});
  HWND dialog = CreateDialogParam(952, nullptr, [](HWND, UINT m, WPARAM w, LPARAM) -> intptr_t {
    // The low word carries the scroll code; the rest of the message is not needed here.
    if (m == WM_HSCROLL) codes.push_back(LOWORD(w));
    return m == WM_INITDIALOG;
  });
  SetScrollRange(GetDlgItem(dialog, 104), SB_CTL, 0, 255, false);
  QWidget* bar = platform.WidgetOf(GetDlgItem(dialog, 104));
  QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
  // Letting go of a key that does not scroll must not end a scroll, so this event may add no code
  // to the list.
  QKeyEvent letter(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier);
  // sendEvent hands the event straight to the bar, so the bar does not need the keyboard focus.
  QCoreApplication::sendEvent(bar, &press);
  QCoreApplication::sendEvent(bar, &release);
  QCoreApplication::sendEvent(bar, &letter);
  MSG msg;
  while (PeekMessage(msg, PM_REMOVE)) DispatchMessage(msg);
  EXPECT_EQ(codes, (std::vector<int>{SB_PAGEDOWN, SB_ENDSCROLL}));
  DestroyWindow(dialog);
}

TEST_F(QtBackendTest, FontFamiliesAreInstalled) {
  std::vector<std::string> families = EnumFontFamilies();
  ASSERT_FALSE(families.empty()) << "no font family is installed (Debian: fonts-dejavu-core)";
  TextMask mask = RenderTextMask(nullptr, "Ombrix");
  int ink = 0;
  // Each comparison adds 1 or 0, so this counts the pixels that are more than half covered.
  for (uint8_t v : mask.coverage) ink += v > 128;
  EXPECT_GT(ink, 20);
  LOGFONT missing;
  missing.lfFaceName = "No Such Face At All";
  // A negative height asks for the height of the characters rather than of the line cell, as in
  // Win32.
  missing.lfHeight = -20;
  HFONT font = CreateFontIndirect(missing);
  TextMask fallback = RenderTextMask(font, "Ombrix");
  // The missing face is asked for at 20 pixels, larger than the default font is taken to be, so an
  // empty or default-sized mask fails.
  EXPECT_GT(fallback.height, mask.height) << "a missing face still draws, in another family";
  DeleteFont(font);
}

// A text block is two-level however large the font (smoothed edges would thicken stamped
// strokes), wraps at blanks inside its box and follows the alignment.
TEST_F(QtBackendTest, TextBlocksAreTwoLevelWrappedAndAligned) {
  LOGFONT large;
  // At 40 pixels the two words are too wide for a box of 200 to hold side by side, which forces
  // the wrap.
  large.lfHeight = -40;
  large.lfFaceName = EnumFontFamilies().front();
  HFONT font = CreateFontIndirect(large);
  TextMask mask = RenderTextBlock(font, "Ombrix wraps", 200, 160, DT_WORDBREAK | DT_NOPREFIX | DT_RIGHT);
  ASSERT_EQ(mask.width, 200);
  ASSERT_EQ(mask.height, 160);
  // Each extreme starts past the opposite end of the box, so the first set pixel replaces it.
  int grey = 0, rightmost = -1, lowest = -1, leftmost = 200;
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) {
      uint8_t v = mask.At(x, y);
      // Counts values that are neither 0 nor 255; a single smoothed pixel is enough to fail the
      // check.
      grey += v != 0 && v != 255;
      if (!v) continue;
      rightmost = std::max(rightmost, x);
      leftmost = std::min(leftmost, x);
      lowest = std::max(lowest, y);
    }
  EXPECT_EQ(grey, 0);
  EXPECT_GT(rightmost, 180) << "right aligned";
  EXPECT_GT(leftmost, 0);
  EXPECT_GT(lowest, 50) << "the second word went to a second line";
  // A line break as an edit control ends its lines.
  TextMask lines = RenderTextBlock(font, "I\r\nI", 200, 160, DT_WORDBREAK | DT_NOPREFIX | DT_LEFT);
  int lowestLine = -1, widest = -1;
  for (int y = 0; y < lines.height; ++y)
    for (int x = 0; x < lines.width; ++x)
      if (lines.At(x, y)) {
        lowestLine = std::max(lowestLine, y);
        widest = std::max(widest, x);
      }
  EXPECT_GT(lowestLine, 50);
  EXPECT_LT(widest, 40) << "each line holds one letter";
  DeleteFont(font);
}

// BeginPaint and EndPaint must enclose the drawing, since they mark the area as painted; otherwise
// WM_PAINT would keep coming back.
LRESULT RedProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, ps);
  RECT r;
  GetClientRect(hwnd, r);
  dc->FillRect(r, RGB(200, 0, 0));
  // Must follow the fill, because it inverts what is already there: (200, 0, 0) becomes (55, 255,
  // 255).
  dc->InvertRect({0, 0, 10, 10});
  EndPaint(hwnd, ps);
  return 0;
}

TEST_F(QtBackendTest, MenusAreBuiltAndPaintingReachesTheWidget) {
  WNDCLASS c;
  c.lpszClassName = "QtRed";
  c.lpfnWndProc = RedProc;
  c.menuId = 1;
  RegisterClass(c);
  HWND window = CreateWindow("QtRed", "red", WS_OVERLAPPEDWINDOW, 20, 20, 200, 150, nullptr, 0);
  ShowWindow(window, SW_SHOW);
  // Paints at once instead of waiting for the queue, so the capture below already holds the red
  // area.
  UpdateWindow(window);
  QImage shot = platform.WidgetOf(window)->grab().toImage();
  auto* bar = platform.WidgetOf(window)->findChild<QMenuBar*>();
  ASSERT_TRUE(bar);
  ASSERT_EQ(bar->actions().size(), 5);
  EXPECT_EQ(bar->actions()[0]->text(), "&File");
  // The capture covers the whole widget, menu bar included, so client row 50 is found at row top +
  // 50.
  int top = GetSystemMetrics(SM_CYMENU);
  EXPECT_EQ(shot.pixelColor(100, top + 50), QColor(200, 0, 0));
  EXPECT_EQ(shot.pixelColor(2, top + 2), QColor(55, 255, 255)) << "inverted corner";

  QAction* save = nullptr;
  // findChildren searches at every depth, so it also reaches actions inside the drop-down menus.
  // An action without data reads as 0.
  for (QAction* a : bar->findChildren<QAction*>()) {
    if (a->data().toInt() == cmd::kSave) save = a;
  }
  ASSERT_TRUE(save);
  EXPECT_TRUE(save->isEnabled());
  // The menu is changed after the bar was built, and the same QAction must show it; the pointer
  // found above is not looked up again.
  EnableMenuItem(GetMenu(window), cmd::kSave, MF_GRAYED);
  EXPECT_FALSE(save->isEnabled());
  DestroyWindow(window);
}

// A graph drawn by its dialog: the label asks for WM_DRAWITEM, and a press on it reaches the
// dialog in the dialog's own pixels, as on a plain label.
struct GraphSeen {
  // Stays 0 if no WM_DRAWITEM arrives, which differs from ODT_STATIC.
  UINT drawnType = 0;
  POINT pressed{-1, -1};
};
// Shared with a plain function that cannot capture, so the test resets it before it creates the
// dialog.
GraphSeen graphSeen;

intptr_t GraphProc(HWND, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_DRAWITEM) {
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    graphSeen.drawnType = item.CtlType;
    item.hDC->FillRect(item.rcItem, RGB(0, 0, 200));
    // TRUE tells the caller that the item has been drawn.
    return TRUE;
  }
  if (message == WM_LBUTTONDOWN) graphSeen.pressed = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  return message == WM_INITDIALOG;
}

TEST_F(QtBackendTest, OwnerDrawnLabelIsPaintedByItsDialogAndPressesGoThroughToIt) {
  graphSeen = {};
  RegisterDialogTemplate({951, "Graph", 10, 10, 120, 80,
                          {{ControlKind::Static, 120, "", 10, 10, 40, 40, SS_OWNERDRAW}}});
  HWND dialog = CreateDialogParam(951, nullptr, GraphProc);
  HWND graph = GetDlgItem(dialog, 120);
  QWidget* label = platform.WidgetOf(graph);
  ASSERT_TRUE(label);
  UpdateWindow(graph);
  EXPECT_EQ(label->grab().toImage().pixelColor(5, 5), QColor(0, 0, 200));
  EXPECT_EQ(graphSeen.drawnType, ODT_STATIC);

  // sendEvent skips Qt's search for the widget under the pointer. The attribute that makes the
  // label let presses through is therefore checked by itself, and the press is then sent to the
  // parent, where Qt would deliver it.
  EXPECT_TRUE(label->testAttribute(Qt::WA_TransparentForMouseEvents));
  QWidget* surface = label->parentWidget();
  // Three pixels right and four down from the label's corner, in the parent's coordinates. The
  // dialog must report this very point, with nothing added or taken away.
  QPoint at = label->geometry().topLeft() + QPoint(3, 4);
  QMouseEvent press(QEvent::MouseButtonPress, at, surface->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(surface, &press);
  MSG msg;
  while (PeekMessage(msg, PM_REMOVE)) DispatchMessage(msg);
  EXPECT_EQ(graphSeen.pressed.x, at.x());
  EXPECT_EQ(graphSeen.pressed.y, at.y());
  DestroyWindow(dialog);
}

struct QtWheelCase {
  const char* name;
  // In Qt's unit of an eighth of a degree, where 120 is one notch of a usual wheel.
  QPoint angle;
  Qt::KeyboardModifiers modifiers;
  UINT message;
  int delta;
  WPARAM keys;
};

// Joins the platform fixture with the table of cases, so every row runs on a fresh platform.
class QtWheelTest : public QtBackendTest, public ::testing::WithParamInterface<QtWheelCase> {};

TEST_P(QtWheelTest, WheelOverThePictureBecomesAWheelMessage) {
  const QtWheelCase& c = GetParam();
  WNDCLASS wc;
  wc.lpszClassName = "QtWheel";
  wc.lpfnWndProc = DefWindowProc;
  RegisterClass(wc);
  HWND window = CreateWindow("QtWheel", "w", WS_OVERLAPPEDWINDOW, 0, 0, 200, 150, nullptr, 0);
  ShowWindow(window, SW_SHOW);
  SurfaceWidget* picture = nullptr;
  for (QWidget* w : platform.WidgetOf(window)->findChildren<QWidget*>()) {
    if (auto* s = dynamic_cast<SurfaceWidget*>(w)) picture = s;
  }
  ASSERT_TRUE(picture);
  MSG msg;
  // Creating and showing the window may leave messages behind; they are thrown away so that the
  // next one read is the wheel's.
  while (PeekMessage(msg, PM_REMOVE)) {
  }
  QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), c.angle, Qt::NoButton, c.modifiers,
                    Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(picture, &wheel);
  ASSERT_TRUE(PeekMessage(msg, PM_REMOVE));
  EXPECT_EQ(msg.message, c.message);
  // The high word holds a signed distance: -120 is stored as 65416 and needs the cast to read as
  // -120 again.
  EXPECT_EQ(int16_t(HIWORD(msg.wParam)), c.delta);
  EXPECT_EQ(LOWORD(msg.wParam), c.keys);
  DestroyWindow(window);
}

// ShiftUp expects two notches to arrive as one message of 240. TiltLeft expects the sign to turn,
// since Qt counts a tilt to the left as positive and WM_MOUSEHWHEEL counts one to the right so.
INSTANTIATE_TEST_SUITE_P(
    Wheels, QtWheelTest,
    ::testing::Values(QtWheelCase{"Down", {0, -120}, Qt::NoModifier, WM_MOUSEWHEEL, -120, 0},
                      QtWheelCase{"ShiftUp", {0, 240}, Qt::ShiftModifier, WM_MOUSEWHEEL, 240, MK_SHIFT},
                      QtWheelCase{"TiltLeft", {120, 0}, Qt::NoModifier, WM_MOUSEHWHEEL, -120, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Whether the menu bar hides titles behind its extension button at a client width of `width`.
bool FoldsTitles(QtPlatform& platform, HWND window, int width) {
  RECT outer{0, 0, width, 100};
  // Grows the client rectangle by the frame and, through the last argument, by the menu bar, so
  // that the client area ends up `width` wide.
  AdjustWindowRect(outer, WS_OVERLAPPEDWINDOW, true);
  SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER);
  // The menu bar arranges its titles when Qt handles the resize, so the button is looked at only
  // afterwards.
  QCoreApplication::processEvents();
  auto* bar = platform.WidgetOf(window)->findChild<QMenuBar*>();
  for (QWidget* child : bar->findChildren<QWidget*>()) {
    // This is the name Qt itself gives the button that opens the titles that did not fit.
    if (child->objectName() == "qt_menubar_ext_button") return child->isVisible();
  }
  return false;
}

TEST_F(QtBackendTest, MenuBarWidthIsWhatTheTitlesNeedOnOneLine) {
  WNDCLASS c;
  c.lpszClassName = "QtMenuWidth";
  c.lpfnWndProc = DefWindowProc;
  c.menuId = 1;
  RegisterClass(c);
  HWND window = CreateWindow("QtMenuWidth", "w", WS_OVERLAPPEDWINDOW, 0, 0, 600, 200, nullptr, 0);
  ShowWindow(window, SW_SHOW);
  int full = GetMenuBarWidth(GetMenu(window));
  HMENU oneLetter = LoadMenu(menu::kShortTitles);
  int letters = GetMenuBarWidth(oneLetter);
  // This menu was never attached to a window, so the test has to free it.
  DestroyMenu(oneLetter);
  EXPECT_LT(letters, full);
  EXPECT_FALSE(FoldsTitles(platform, window, full));
  // Together with the check above this brackets the measure: were it 300, the titles would have to
  // fit at 300 and fold at 288.
  EXPECT_TRUE(FoldsTitles(platform, window, full - 12)) << "the measure is close to the titles' width";
  DestroyWindow(window);
}

TEST_F(QtBackendTest, WaitingForAMessageRunsQtsEventLoop) {
  WNDCLASS c;
  c.lpszClassName = "QtWait";
  c.lpfnWndProc = DefWindowProc;
  RegisterClass(c);
  HWND window = CreateWindow("QtWait", "w", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, 0);
  // The Qt timer can fire only if GetMessage runs Qt's event loop while our queue is empty. Its
  // callback then posts the message that ends the wait.
  QTimer::singleShot(20, [window] { PostMessage(window, WM_USER + 5); });
  MSG msg;
  ASSERT_TRUE(GetMessage(msg));
  EXPECT_EQ(msg.message, WM_USER + 5u);
  SetTimer(window, 2, 30);
  uint32_t start = GetTickCount();
  ASSERT_TRUE(GetMessage(msg));
  EXPECT_EQ(msg.message, UINT(WM_TIMER));
  // The limit is 25 rather than 30 because the timer starts before the first reading and clocks
  // are coarse. The unsigned difference stays right even if the tick count wraps.
  EXPECT_GE(GetTickCount() - start, 25u);
  DestroyWindow(window);
}

}  // namespace
