// The surface and frame widgets: Qt input becomes our posted messages, geometry changes and
// closing go to the window records, painting shows the retained surface after WM_PAINT.
#include "platform/qt/qt_widgets.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QUrl>

#include "platform/backend.h"
#include "platform/qt/qt_platform.h"

namespace {

struct KeyMapping {
  int qtKey;
  int virtualKey;
};
// Qt reports Shift+Tab as a key of its own, Backtab; it maps to VK_TAB and Shift travels in the
// modifiers. Return and the keypad's Enter share one code.
constexpr KeyMapping kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},  {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
};

int VirtualKeyOf(int key) {
  for (const KeyMapping& k : kKeys) {
    if (k.qtKey == key) return k.virtualKey;
  }
  // Function keys are consecutive on both sides, so the distance from F1 carries over: F5 is VK_F1
  // + 4. Letters and digits have the same codes in both. 0 means no mapping, and PostQtKey drops
  // such keys.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return VK_F1 + (key - Qt::Key_F1);
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  return 0;
}

uint32_t ModifiersOf(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? MK_SHIFT : 0) | (m & Qt::ControlModifier ? MK_CONTROL : 0) |
         (m & Qt::AltModifier ? kAltHeld : 0);
}

WPARAM ButtonsOf(QMouseEvent* e) {
  // Qt's buttons() is the state after the event, so on a release the released button is no longer
  // included.
  return (e->buttons() & Qt::LeftButton ? MK_LBUTTON : 0) | (e->buttons() & Qt::RightButton ? MK_RBUTTON : 0) |
         (e->modifiers() & Qt::ShiftModifier ? MK_SHIFT : 0) |
         (e->modifiers() & Qt::ControlModifier ? MK_CONTROL : 0);
}

UINT ButtonMessage(Qt::MouseButton button, UINT left, UINT right) {
  // The 0 for other buttons tells the callers to send nothing.
  return button == Qt::LeftButton ? left : button == Qt::RightButton ? right : 0;
}

}  // namespace

void PostQtKey(HWND hwnd, QKeyEvent* event, bool down) {
  int vk = VirtualKeyOf(event->key());
  if (!vk) return;
  uint32_t modifiers = ModifiersOf(event->modifiers());
  // Takes the first character if its code is below 256 and leaves 0 otherwise. For control with a
  // letter, the code is counted from A: Ctrl+C without text gives 'C' - 'A' + 1 = 3.
  uint32_t character = 0;
  QString text = event->text();
  if (!text.isEmpty() && text[0].unicode() < 256) character = text[0].unicode();
  // Some platforms give no text for control combinations: the control character is known.
  if (!character && (modifiers & MK_CONTROL) && vk >= 'A' && vk <= 'Z') character = uint32_t(vk - 'A' + 1);
  // With Alt held, the system variants of the key messages are posted. A release carries no
  // character, so a key press yields its character once.
  bool alt = (modifiers & kAltHeld) != 0;
  UINT message = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
  PostKeyMessage(hwnd, message, vk, down ? character : 0, modifiers);
}

SurfaceWidget::SurfaceWidget(QtPlatform& platform, HWND hwnd, SurfaceRole role, QWidget* parent)
    : QWidget(parent), platform_(platform), hwnd_(hwnd), role_(role) {
  // The retained surface supplies the pixels, so Qt need not erase before each paint. Labels take
  // neither focus nor mouse; their mouse events go to the widget behind them.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(role == SurfaceRole::Window);
  setFocusPolicy(role == SurfaceRole::Label ? Qt::NoFocus : Qt::StrongFocus);
  if (role == SurfaceRole::Label) setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SurfaceWidget::paintEvent(QPaintEvent*) {
  // Lets the window bring its surface up to date before it is shown. Its paint handler may destroy
  // the window, hence the check before the surface is fetched.
  PaintIfInvalid(hwnd_);
  if (!IsWindow(hwnd_)) return;
  QPainter p(this);
  p.drawImage(0, 0, platform_.Surface(hwnd_));
}

// Invalidates the whole window with erasing, since its content may depend on the size.
void SurfaceWidget::resizeEvent(QResizeEvent*) { InvalidateRect(hwnd_, nullptr, true); }

void SurfaceWidget::Mouse(QMouseEvent* event, UINT message) {
  // The message is 0 for buttons we have no message for. The position is relative to the widget,
  // so it needs no conversion to the window's coordinates.
  if (!message) return;
  QPoint p = event->position().toPoint();
  PostMouseMessage(hwnd_, message, {p.x(), p.y()}, ButtonsOf(event));
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
  UINT message = ButtonMessage(event->button(), WM_LBUTTONDOWN, WM_RBUTTONDOWN);
  // A press on an owner-drawn button is reported through the control path, not posted as a mouse
  // message; the click itself follows on release.
  if (role_ == SurfaceRole::OwnerDrawnButton) {
    QPoint p = event->position().toPoint();
    if (message) NativeControlPressed(hwnd_, message, {p.x(), p.y()}, ButtonsOf(event));
    return;
  }
  Mouse(event, message);
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (role_ == SurfaceRole::OwnerDrawnButton) {
    // Qt keeps sending events to the pressed widget even when the pointer has left it, so dragging
    // off the button before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
      NativeButtonClicked(hwnd_);
    }
    return;
  }
  Mouse(event, ButtonMessage(event->button(), WM_LBUTTONUP, WM_RBUTTONUP));
}

void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  // Qt sends this in place of the second press. The second release still arrives, so a quick
  // double click on the button counts as two clicks.
  if (role_ == SurfaceRole::OwnerDrawnButton) return;
  Mouse(event, ButtonMessage(event->button(), WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK));
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
  // Noted before the role is tested, so the platform learns of the pointer over controls too,
  // though only windows get move messages.
  platform_.NoteMouseOver(this);
  if (role_ == SurfaceRole::Window) Mouse(event, WM_MOUSEMOVE);
}

void SurfaceWidget::wheelEvent(QWheelEvent* event) {
  if (role_ != SurfaceRole::Window) return;
  WPARAM keys = event->modifiers() & Qt::ShiftModifier ? MK_SHIFT : 0;
  // Both sides count 120 for a usual wheel notch, so the amounts pass through unscaled. One notch
  // to the left is +120 in Qt and is posted as -120; a diagonal turn posts both messages.
  QPoint angle = event->angleDelta();
  // Qt counts a horizontal turn to the left as positive; the message counts to the right.
  if (angle.y()) PostWheelMessage(hwnd_, WM_MOUSEWHEEL, angle.y(), keys);
  if (angle.x()) PostWheelMessage(hwnd_, WM_MOUSEHWHEEL, -angle.x(), keys);
  event->accept();
}

void SurfaceWidget::enterEvent(QEnterEvent*) { platform_.NoteMouseOver(this); }

void SurfaceWidget::keyPressEvent(QKeyEvent* event) { PostQtKey(hwnd_, event, true); }
void SurfaceWidget::keyReleaseEvent(QKeyEvent* event) { PostQtKey(hwnd_, event, false); }

void SurfaceWidget::focusInEvent(QFocusEvent*) {
  // Brings our focus in line when Qt moves it, by a click or Tab. If our focus is already here,
  // SetFocus is not called again, so the two cannot keep setting each other off.
  if (GetFocus() != hwnd_ && IsWindow(hwnd_)) SetFocus(hwnd_);
}

// A frameless popup of its own (the full-screen view); owned popups are tool windows.
bool IsBareSurface(HWND hwnd) {
  uint32_t style = GetWindowStyle(hwnd);
  // Narrower than IsToolPopup: a popup with WS_BORDER or a parent is not bare, yet still counts as
  // a tool popup there.
  return GetClassName(hwnd) != "Dialog" && !GetParent(hwnd) && (style & WS_POPUP) &&
         !(style & (WS_CAPTION | WS_BORDER | WS_THICKFRAME));
}

namespace {

// The title-bar buttons the window's style asks for: dialogs and message boxes have neither
// minimize nor maximize.
Qt::WindowFlags FrameFlags(HWND hwnd, uint32_t style, bool dialog) {
  // Must come before the tool test, since a bare surface passes that one too and would then be a
  // window that refuses focus.
  if (IsBareSurface(hwnd)) return Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
  if (IsToolPopup(style)) return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus;
  // CustomizeWindowHint turns off Qt's default title-bar set, so only the parts named here and
  // below appear.
  Qt::WindowFlags flags = (dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (style & WS_MINIMIZEBOX) flags |= Qt::WindowMinimizeButtonHint;
  if (style & WS_MAXIMIZEBOX) flags |= Qt::WindowMaximizeButtonHint;
  return flags;
}

}  // namespace

bool IsToolPopup(uint32_t style) { return (style & WS_POPUP) && !(style & (WS_CAPTION | WS_THICKFRAME)); }

FrameWidget::FrameWidget(QtPlatform& platform, HWND hwnd, QWidget* owner, bool dialog)
    : QWidget(owner, FrameFlags(hwnd, GetWindowStyle(hwnd), dialog)), platform_(platform), hwnd_(hwnd) {
  // Showing a tool popup leaves the window the user works in active. A bare surface is excluded
  // because it is meant to take the keyboard.
  if (IsToolPopup(GetWindowStyle(hwnd)) && !IsBareSurface(hwnd)) setAttribute(Qt::WA_ShowWithoutActivating);
}

void FrameWidget::GeometryChanged() {
  // Moves and resizes while the widget is hidden are not reported, so they cannot overwrite the
  // window's record.
  if (!isVisible()) return;
  // Qt's geometry leaves out the frame, while the record holds the outer rectangle. The record is
  // brought up to date before the contents are laid out.
  NativeGeometryChanged(hwnd_, platform_.WithDecoration(hwnd_, geometry()));
  platform_.LayOut(hwnd_);
}

void FrameWidget::moveEvent(QMoveEvent*) { GeometryChanged(); }
void FrameWidget::resizeEvent(QResizeEvent*) { GeometryChanged(); }

void FrameWidget::closeEvent(QCloseEvent* event) {
  // Accepting would let Qt hide the widget at once. The window gets WM_CLOSE instead and decides
  // for itself, for instance after asking the user.
  event->ignore();
  PostMessage(hwnd_, WM_CLOSE);
}

void FrameWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && IsWindow(hwnd_)) {
    NativeActivationChanged(hwnd_, isActiveWindow());
  }
  // The window is checked again because handling the activation change may have destroyed it.
  if (event->type() == QEvent::WindowStateChange && IsWindow(hwnd_)) {
    NativeWindowStateChanged(hwnd_, isMaximized(), isMinimized());
  }
  QWidget::changeEvent(event);
}

void FrameWidget::keyPressEvent(QKeyEvent* event) { PostQtKey(hwnd_, event, true); }
void FrameWidget::keyReleaseEvent(QKeyEvent* event) { PostQtKey(hwnd_, event, false); }

void FrameWidget::dragEnterEvent(QDragEnterEvent* event) {
  // Qt delivers the drop only if the drag was accepted on entering.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void FrameWidget::dropEvent(QDropEvent* event) {
  std::vector<std::string> files;
  for (const QUrl& url : event->mimeData()->urls()) {
    // Links to anything but local files are left out; the rest keep their order.
    if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
  }
  PostDroppedFiles(hwnd_, std::move(files));
  event->acceptProposedAction();
}
