// QtPlatform: creates and mirrors the widgets of our windows, keeps their surfaces, waits in
// Qt's event loop for our queue, and answers screen, font, cursor, clipboard and help requests.
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_printer.h"

#include <QApplication>
#include <QPalette>
#include <QBitmap>
#include <QBuffer>
#include <QClipboard>
#include <QCursor>
#include <QFontDatabase>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QSysInfo>
#include <QStyle>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVersionNumber>
#include <chrono>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "image/dib_types.h"
#include "image/pixel_rows.h"
#include "platform/clipboard.h"
#include "platform/device_bitmap.h"
#include "platform/platform_state.h"
#include "platform/qt/qt_controls.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_frame_extents.h"
#include "platform/qt/qt_screen_capture.h"

namespace {

constexpr size_t kBmpFileHeaderBytes = 14;

// The Qt library in use, as the screen's driver version.
int QtVersionNumber() {
  QVersionNumber v = QVersionNumber::fromString(QString::fromLatin1(qVersion()));
  return (v.majorVersion() << 8) | (v.minorVersion() & 0xFF);
}

QRect ToQRect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

uint64_t SteadyMs() {
  using namespace std::chrono;
  return uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

QString MenuText(const std::string& text) { return QString::fromStdString(text); }

QCursor CursorFromImage(const CursorImage& image) {
  QImage bitmap(32, 32, QImage::Format_Mono), mask(32, 32, QImage::Format_Mono);
  bitmap.fill(0);
  mask.fill(0);
  for (int y = 0; y < 32 && y < int(image.rows.size()); ++y) {
    for (int x = 0; x < 32 && x < int(image.rows[size_t(y)].size()); ++x) {
      char c = image.rows[size_t(y)][size_t(x)];
      bitmap.setPixel(x, y, c == '#' ? 1 : 0);
      mask.setPixel(x, y, c == '.' ? 0 : 1);
    }
  }
  return QCursor(QBitmap::fromImage(bitmap), QBitmap::fromImage(mask), image.hotSpot.x, image.hotSpot.y);
}

QCursor QtCursorOf(HCURSOR cursor) {
  if (const CursorImage* image = FindCursorImage(CursorResourceId(cursor))) return CursorFromImage(*image);
  switch (HandleNumber(cursor)) {
    case IDC_WAIT: return QCursor(Qt::WaitCursor);
    case IDC_IBEAM: return QCursor(Qt::IBeamCursor);
    case IDC_CROSS: return QCursor(Qt::CrossCursor);
    case IDC_SIZEWE: return QCursor(Qt::SizeHorCursor);
    case IDC_SIZENS: return QCursor(Qt::SizeVerCursor);
    default: return QCursor(Qt::ArrowCursor);
  }
}

// A packed DIB (header, colour table, rows) read as a picture through its file form.
QImage ImageFromPackedDib(const std::vector<uint8_t>& dib) {
  if (dib.size() < 40) return {};
  std::vector<uint8_t> file(kBmpFileHeaderBytes + dib.size());
  BitmapInfoHeader h = BitmapInfoHeader::Read(dib.data());
  uint32_t colours = h.biBitCount <= 8 ? (h.biClrUsed ? h.biClrUsed : 1u << h.biBitCount) : 0;
  uint32_t offset = uint32_t(kBmpFileHeaderBytes + h.biSize + 4 * colours);
  uint32_t size = uint32_t(file.size());
  file[0] = 'B';
  file[1] = 'M';
  std::memcpy(&file[2], &size, 4);
  std::memcpy(&file[10], &offset, 4);
  std::memcpy(&file[kBmpFileHeaderBytes], dib.data(), dib.size());
  QImage image;
  image.loadFromData(file.data(), int(file.size()), "BMP");
  return image;
}

// The layout of a Qt image's bytes when its rows can be converted as they are.
std::optional<PixelLayout> DirectLayout(const QImage& image) {
  bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
  // 32-bit pixels are 0xAARRGGBB words, so blue comes first in memory; alpha is left out, as
  // Qt's own conversion to 24 bits does.
  QImage::Format format = image.format();
  if ((format == QImage::Format_RGB32 || format == QImage::Format_ARGB32) && littleEndian) return PixelLayout::Bgrx;
  if (format == QImage::Format_RGB888) return PixelLayout::Rgb;
  return std::nullopt;
}

// A picture as a 24-bit packed DIB in a block of its own; images Qt holds in another format
// are made 24-bit by Qt first.
ClipboardBytes PackedDibFromImage(const QImage& source) {
  std::optional<PixelLayout> layout = DirectLayout(source);
  QImage image = layout ? source : source.convertToFormat(QImage::Format_RGB888);
  if (image.isNull()) return {};
  int width = image.width(), height = image.height();
  uint64_t stride = RowStride(uint64_t(width), 24);
  auto dib = std::make_shared<Block>(Block::Allocate(kHeaderBytes + stride * uint64_t(height)));
  if (!*dib) return {};
  BitmapInfoHeader h;
  h.biWidth = width;
  h.biHeight = height;
  h.biBitCount = 24;
  h.biSizeImage = uint32_t(stride * uint64_t(height));
  h.Write(dib->data());
  // The image's top row is the DIB's last.
  PixelRows rows{dib->data() + kHeaderBytes + uint64_t(height - 1) * stride, -ptrdiff_t(stride)};
  ConvertPixelRows(layout.value_or(PixelLayout::Rgb), {image.constBits(), ptrdiff_t(image.bytesPerLine())}, rows,
                   width, height);
  const uint8_t* bytes = dib->data();
  size_t size = size_t(dib->size());
  return ClipboardBytes(std::move(dib), bytes, size);
}

// CF_BITMAP (and CF_PALETTE) as the plain picture other programs read.
QImage ImageFromDeviceBitmap(const std::vector<uint8_t>& bytes, const std::map<UINT, std::vector<uint8_t>>& contents) {
  // Read where the contents hold them; the image makes its own copy.
  std::optional<DeviceBitmapView> bitmap = DeviceBitmapViewOfBytes(bytes.data(), bytes.size());
  if (!bitmap) return {};
  if (bitmap->bitsPerPixel == 32) {
    return QImage(bitmap->bits, bitmap->width, bitmap->height, int(bitmap->rowBytes), QImage::Format_RGB32).copy();
  }
  std::optional<LogPalette> palette;
  if (auto p = contents.find(CF_PALETTE); p != contents.end()) palette = PaletteFromBytes(p->second);
  Block block = DibFromDeviceBitmap(*bitmap, palette ? &*palette : nullptr);
  if (!block) return {};
  BitmapInfoHeader h = BitmapInfoHeader::Read(block.data());
  std::vector<uint8_t> dib(block.data(), block.data() + block.size());
  // The block's colour table area holds 256 slots: a packed DIB of 256 colours.
  if (h.biBitCount == 24) dib.erase(dib.begin() + 40, dib.begin() + 40 + kColorTableBytes);
  if (h.biBitCount == 8) {
    h.biClrUsed = 0;
    h.Write(dib.data());
  }
  return ImageFromPackedDib(dib);
}

// Another program's picture as a 32-bit device bitmap.
DeviceBitmap DeviceBitmapFromImage(const QImage& source) {
  QImage image = source.convertToFormat(QImage::Format_RGB32);
  DeviceBitmap bitmap = CreateCompatibleBitmap(image.width(), image.height(), 32);
  for (int y = 0; y < bitmap.height; ++y) std::memcpy(bitmap.Row(y), image.constScanLine(y), size_t(bitmap.width) * 4);
  return bitmap;
}

// A BMP file on the clipboard: its packed DIB follows the 14-byte file header.
bool IsBmpFile(const QByteArray& bmp) { return bmp.size() > int(kBmpFileHeaderBytes) && bmp.startsWith("BM"); }

// Qt's default disabled text is nearly the light grey of our dialog backgrounds, so greyed
// labels vanished; greyed text takes the classic dark grey instead.
void UseReadableGrayText() {
  QPalette palette = QApplication::palette();
  const QColor grayText(128, 128, 128);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, grayText);
  QApplication::setPalette(palette);
}

// A window opened while a modal dialog stands over its owner belongs to that dialog natively,
// so it shows above it: a box raised from a dialog, or from the file chooser's OK check.
QWidget* NativeOwner(QWidget* owner) {
  QWidget* modal = QApplication::activeModalWidget();
  if (!owner || !modal || modal == owner) return owner;
  for (QWidget* w = modal->parentWidget(); w; w = w->parentWidget()) {
    if (w->window() == owner) return modal;
  }
  return owner;
}

}  // namespace

QtPlatform::QtPlatform() {
  clockStart_ = SteadyMs();
  QMenuBar measure;
  measure.addMenu("&File");
  menuHeight_ = measure.sizeHint().height();
  frame_ = WindowManagerFrame();
  scratch_ = QImage(1, 1, QImage::Format_RGB32);
  UseReadableGrayText();
  InstallBackend(this);
  // Native controls take the focus themselves; the records follow.
  focusTracking_ = QObject::connect(qApp, &QApplication::focusChanged, qApp, [this](QWidget*, QWidget* now) {
    for (auto& [number, native] : windows_) {
      if (native->outer == now && !native->topLevel && GetFocus() != native->hwnd) SetFocus(native->hwnd);
    }
  });
}

QtPlatform::~QtPlatform() {
  QObject::disconnect(focusTracking_);
  DestroyAllWindows();
  delete help_;
  InstallBackend(nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

PrintSystem* QtPlatform::Printing() {
  if (!printing_) printing_ = std::make_unique<QtPrintSystem>();
  return printing_.get();
}

uint64_t QtPlatform::NowMs() { return SteadyMs() - clockStart_ + 1000; }

void QtPlatform::ProcessNativeEvents(int timeoutMs) {
  // Widgets of destroyed windows go only when no Qt handler is running below us.
  if (processDepth_ == 0) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  struct DepthLevel {
    int& depth;
    ~DepthLevel() { --depth; }
  } level{++processDepth_};
  if (timeoutMs == 0) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  } else {
    QTimer wake;
    wake.setSingleShot(true);
    if (timeoutMs > 0) wake.start(timeoutMs);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}

QWidget* QtPlatform::WidgetOf(HWND hwnd) const {
  auto it = windows_.find(HandleNumber(hwnd));
  return it == windows_.end() ? nullptr : it->second->outer;
}

QImage QtPlatform::SurfaceOf(HWND hwnd) const {
  auto it = surfaces_.find(HandleNumber(hwnd));
  return it == surfaces_.end() ? QImage() : it->second;
}

QImage& QtPlatform::Surface(HWND hwnd) {
  QImage& surface = surfaces_[HandleNumber(hwnd)];
  RECT client;
  GetClientRect(hwnd, client);
  QSize size(std::max<int>(1, client.right), std::max<int>(1, client.bottom));
  if (surface.size() != size) {
    QImage fresh(size, QImage::Format_RGB32);
    // What the old surface covers is kept; only the rest starts white.
    QSize kept = surface.isNull() ? QSize(0, 0) : surface.size().boundedTo(size);
    QPainter p(&fresh);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    if (!kept.isEmpty()) p.drawImage(QPoint(0, 0), surface, QRect(QPoint(0, 0), kept));
    p.fillRect(kept.width(), 0, size.width() - kept.width(), kept.height(), Qt::white);
    p.fillRect(0, kept.height(), size.width(), size.height() - kept.height(), Qt::white);
    p.end();
    surface = fresh;
  }
  return surface;
}

// Wayland leaves the placing of top-level windows to the compositor.
bool QtPlatform::PlacesWindows() { return !QGuiApplication::platformName().startsWith("wayland"); }

void QtPlatform::WindowCreated(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  auto native = std::make_unique<NativeWindow>();
  native->hwnd = hwnd;
  if (!w->child) {
    native->topLevel = true;
    QWidget* owner = NativeOwner(WidgetOf(TopLevelOf(w->parent)));
    auto* frame = new FrameWidget(*this, hwnd, owner, w->className == "Dialog" || (w->style & WS_POPUP));
    frame->setWindowTitle(QString::fromStdString(w->text));
    if (w->icon) frame->setWindowIcon(QIcon(QPixmap::fromImage(IconImageOf(w->icon))));
    native->outer = frame;
    native->client = new SurfaceWidget(*this, hwnd, SurfaceRole::Window, frame);
    native->client->setFont(DialogQFont());
    if (w->style & WS_HSCROLL) native->hbar = CreateWindowScrollBar(hwnd, SB_HORZ, frame);
    if (w->style & WS_VSCROLL) native->vbar = CreateWindowScrollBar(hwnd, SB_VERT, frame);
  } else {
    auto parent = windows_.find(HandleNumber(w->parent));
    QWidget* holder = parent == windows_.end() ? nullptr : parent->second->client;
    native->outer = w->isControl ? CreateControlWidget(*this, *w, *native, holder)
                                 : new SurfaceWidget(*this, hwnd, SurfaceRole::Window, holder);
    native->client = native->outer;
    native->outer->hide();
  }
  NativeWindow& kept = *native;
  windows_[HandleNumber(hwnd)] = std::move(native);
  if (w->menu) BuildMenuBar(hwnd);
  ApplyGeometry(hwnd);
  // Group boxes only frame their neighbours: they stay beneath them whatever the order.
  if (w->isControl && w->kind == ControlKind::Button && (w->style & BS_TYPEMASK) == BS_GROUPBOX) kept.outer->lower();
  if (w->isControl) SyncControl(hwnd);
}

RECT QtPlatform::WithDecoration(HWND hwnd, const QRect& widget) {
  FrameInsets in = TopLevelInsets(GetWindowStyle(hwnd), false);
  return {widget.left() - in.left, widget.top() - in.top, widget.left() + widget.width() + in.right,
          widget.top() + widget.height() + in.bottom};
}

void QtPlatform::ApplyGeometry(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  QWidget* outer = WidgetOf(hwnd);
  if (!w || !outer) return;
  QRect r = ToQRect(w->rect);
  // A top-level record holds the whole window; the window manager draws the frame around ours.
  if (!w->child) {
    FrameInsets in = TopLevelInsets(w->style, false);
    r.adjust(in.left, in.top, -in.right, -in.bottom);
    // Without a sizing border the user cannot size it, nor maximize it.
    if (!(w->style & WS_THICKFRAME)) outer->setFixedSize(r.size());
  }
  // A drop-down list's template height includes its list; the closed box keeps its own.
  if (w->isControl && w->kind == ControlKind::ComboBox) r.setHeight(outer->sizeHint().height());
  if (outer->geometry() != r) outer->setGeometry(r);
  LayOut(hwnd);
}

void QtPlatform::WindowDestroyed(HWND hwnd) {
  auto it = windows_.find(HandleNumber(hwnd));
  if (it == windows_.end()) return;
  QWidget* outer = it->second->outer;
  windows_.erase(it);
  surfaces_.erase(HandleNumber(hwnd));
  if (captured_ == hwnd) captured_ = nullptr;
  outer->hide();
  outer->setParent(nullptr);
  outer->deleteLater();
}

void QtPlatform::Show(HWND hwnd, bool show) {
  WindowRecord* w = FindWindowRecord(hwnd);
  QWidget* outer = WidgetOf(hwnd);
  if (!w || !outer) return;
  if (w->child) {
    outer->setVisible(show);
    return;
  }
  if (!show) {
    if (outer->isVisible()) unmapping_.push_back(ScreenFrameOf(outer));
    outer->hide();
    return;
  }
  // A window shown again ends any wait for the ones hidden before it.
  unmapping_.clear();
  if (w->modal) outer->setWindowModality(Qt::ApplicationModal);
  if (w->iconic) {
    outer->showMinimized();
  } else if (IsBareSurface(hwnd)) {
    // The window manager keeps a full-screen window above its panels and every other window.
    outer->showFullScreen();
    outer->raise();
    outer->activateWindow();
  } else if (w->zoomed) {
    outer->showMaximized();
  } else if (outer->isMaximized()) {
    outer->showNormal();
  } else {
    outer->show();
    if (QGuiApplication::platformName() != "offscreen" && !IsToolPopup(w->style)) {
      outer->raise();
      outer->activateWindow();
    }
  }
}

void QtPlatform::LayOut(HWND hwnd) {
  auto it = windows_.find(HandleNumber(hwnd));
  WindowRecord* w = FindWindowRecord(hwnd);
  if (it == windows_.end() || !w || !it->second->topLevel) return;
  NativeWindow& n = *it->second;
  int top = n.menuBar ? menuHeight_ : 0;
  SIZE client = ClientSize(*w);
  int width = w->rect.right - w->rect.left;
  if (n.menuBar) n.menuBar->setGeometry(0, 0, width, menuHeight_);
  n.client->setGeometry(0, top, client.cx, client.cy);
  int bar = Screen().scrollBarWidth;
  if (n.vbar) {
    n.vbar->setGeometry(client.cx, top, bar, client.cy);
    n.vbar->setVisible(w->vscroll.shown);
  }
  if (n.hbar) {
    n.hbar->setGeometry(0, top + client.cy, client.cx, bar);
    n.hbar->setVisible(w->hscroll.shown);
  }
}

void QtPlatform::BuildMenuBar(HWND hwnd) {
  auto it = windows_.find(HandleNumber(hwnd));
  WindowRecord* w = FindWindowRecord(hwnd);
  if (it == windows_.end() || !w) return;
  NativeWindow& n = *it->second;
  delete n.menuBar;
  n.menuBar = nullptr;
  n.menuActions.clear();
  auto menu = State().menus.find(HandleNumber(w->menu));
  if (menu == State().menus.end()) return;
  n.menuBar = new QMenuBar(n.outer);
  std::vector<QMenu*> popups(menu->second.items.size(), nullptr);
  for (size_t i = 0; i < menu->second.items.size(); ++i) {
    const MenuItemState& item = menu->second.items[i];
    QMenu* holder = item.popupOf >= 0 ? popups[size_t(item.popupOf)] : nullptr;
    if (item.separator) {
      if (holder) holder->addSeparator();
      continue;
    }
    if (item.isPopup) {
      popups[i] = holder ? holder->addMenu(MenuText(item.text)) : n.menuBar->addMenu(MenuText(item.text));
      continue;
    }
    QAction* action = holder ? holder->addAction(MenuText(item.text)) : n.menuBar->addAction(MenuText(item.text));
    action->setEnabled(!item.grayed);
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
    action->setData(item.command);
    n.menuActions.emplace_back(action, item.command);
    int command = item.command;
    QObject::connect(action, &QAction::triggered, action, [hwnd, command] { NativeMenuCommand(hwnd, command); });
  }
  n.menuBar->show();
}

void QtPlatform::MenuChanged(HMENU menu) {
  auto record = State().menus.find(HandleNumber(menu));
  if (record == State().menus.end()) return;
  // A refresh of the menu states changes many items one after another: each change costs one
  // pass over the items and one over the actions, not a search per action.
  std::unordered_map<int, const MenuItemState*> byCommand;
  for (const MenuItemState& item : record->second.items) {
    if (!item.isPopup && !item.separator) byCommand[item.command] = &item;
  }
  for (auto& [number, native] : windows_) {
    WindowRecord* w = FindWindowRecord(native->hwnd);
    if (!w || w->menu != menu || !native->menuBar) continue;
    for (auto [action, command] : native->menuActions) {
      auto found = byCommand.find(command);
      if (found == byCommand.end()) continue;
      const MenuItemState& item = *found->second;
      action->setEnabled(!item.grayed);
      action->setCheckable(item.checked);
      action->setChecked(item.checked);
    }
  }
}

void QtPlatform::SyncControl(HWND hwnd) {
  auto it = windows_.find(HandleNumber(hwnd));
  WindowRecord* w = FindWindowRecord(hwnd);
  if (it != windows_.end() && w && w->isControl) SyncControlWidget(*w, *it->second);
}

void QtPlatform::SyncScrollBars(HWND hwnd) {
  auto it = windows_.find(HandleNumber(hwnd));
  WindowRecord* w = FindWindowRecord(hwnd);
  if (it == windows_.end() || !w) return;
  NativeWindow& n = *it->second;
  if (n.topLevel && (w->style & WS_HSCROLL) && !n.hbar) n.hbar = CreateWindowScrollBar(hwnd, SB_HORZ, n.outer);
  if (n.topLevel && (w->style & WS_VSCROLL) && !n.vbar) n.vbar = CreateWindowScrollBar(hwnd, SB_VERT, n.outer);
  if (it->second->hbar) SyncScrollBar(it->second->hbar, w->hscroll);
  if (it->second->vbar) SyncScrollBar(it->second->vbar, w->vscroll);
  LayOut(hwnd);
}

void QtPlatform::WindowChanged(HWND hwnd, WindowChange what) {
  WindowRecord* w = FindWindowRecord(hwnd);
  QWidget* outer = WidgetOf(hwnd);
  if (!w || !outer) return;
  switch (what) {
    case WindowChange::Text:
      if (!w->child) outer->setWindowTitle(QString::fromStdString(w->text));
      SyncControl(hwnd);
      break;
    case WindowChange::Geometry:
      ApplyGeometry(hwnd);
      break;
    case WindowChange::Visibility:
      Show(hwnd, w->visible);
      break;
    case WindowChange::Enabled:
      if (w->child) outer->setEnabled(w->enabled);  // top-level windows: modality blocks input
      break;
    case WindowChange::ControlState:
      SyncControl(hwnd);
      break;
    case WindowChange::Scroll:
      if (w->isControl) {
        SyncControl(hwnd);
      } else {
        SyncScrollBars(hwnd);
      }
      break;
    case WindowChange::Menu:
      BuildMenuBar(hwnd);
      LayOut(hwnd);
      break;
    case WindowChange::Style:
      outer->setAcceptDrops(w->acceptsFiles);
      break;
    case WindowChange::Focus:
      break;
  }
}

void QtPlatform::Invalidated(HWND hwnd) {
  auto it = windows_.find(HandleNumber(hwnd));
  if (it != windows_.end()) it->second->client->update();
}

void QtPlatform::SurfaceDrawn(HWND hwnd) { Invalidated(hwnd); }

std::unique_ptr<DrawingContext> QtPlatform::CreateWindowDC(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  auto it = windows_.find(HandleNumber(hwnd));
  bool draws = it != windows_.end() && dynamic_cast<SurfaceWidget*>(it->second->client);
  if (!w || !draws) return std::make_unique<QtDC>(scratch_);  // native controls draw themselves
  return std::make_unique<QtDC>(Surface(hwnd));
}

void QtPlatform::ScrollSurface(HWND hwnd, int dx, int dy) {
  auto it = surfaces_.find(HandleNumber(hwnd));
  if (it == surfaces_.end()) return;
  QImage before = it->second.copy();
  QPainter(&it->second).drawImage(dx, dy, before);
  SurfaceDrawn(hwnd);
}

std::unique_ptr<DrawingContext> QtPlatform::CreateMeasuringDC() { return std::make_unique<QtDC>(scratch_); }

RECT QtPlatform::ScreenAreaOf(const RECT& outer) {
  QRect window = ToQRect(outer);
  QScreen* best = QGuiApplication::primaryScreen();
  int bestArea = 0;  // a window on no screen goes to the primary one
  for (QScreen* screen : QGuiApplication::screens()) {
    QRect shared = screen->geometry().intersected(window);
    int area = shared.isEmpty() ? 0 : shared.width() * shared.height();
    if (area > bestArea) best = screen, bestArea = area;
  }
  if (!best) return Backend::ScreenAreaOf(outer);
  QRect g = best->geometry();
  return {g.x(), g.y(), g.x() + g.width(), g.y() + g.height()};
}

ScreenInfo QtPlatform::Screen() {
  ScreenInfo s;
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    s.width = screen->geometry().width();
    s.height = screen->geometry().height();
    s.bitsPerPixel = screen->depth();
    s.dpiY = int(screen->logicalDotsPerInchY() + 0.5);
  }
  s.hasPalette = false;
  s.driverVersion = QtVersionNumber();
  // The window manager draws the frame and caption outside our widgets.
  s.frame = frame_;
  s.menuHeight = menuHeight_;
  s.scrollBarWidth = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return s;
}

TEXTMETRIC QtPlatform::DialogFontMetrics() { return MetricsOf(DialogQFont()); }

TextMask QtPlatform::RenderTextMask(const LOGFONT* font, const std::string& text) {
  QFont qfont = QFontFrom(font);
  QFontMetrics m(qfont);
  QString shown = QString::fromLocal8Bit(text.c_str());
  QRect bounds = m.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::AlignTop, shown);
  TextMask mask;
  mask.width = std::max(1, bounds.width());
  mask.height = std::max(1, bounds.height());
  QImage image(mask.width, mask.height, QImage::Format_Grayscale8);
  image.fill(0);
  {
    QPainter p(&image);
    p.setFont(qfont);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, mask.width, mask.height), Qt::AlignLeft | Qt::AlignTop, shown);
  }
  mask.coverage.resize(size_t(mask.width) * size_t(mask.height));
  for (int y = 0; y < mask.height; ++y) {
    std::memcpy(&mask.coverage[size_t(y) * size_t(mask.width)], image.constScanLine(y), size_t(mask.width));
  }
  return mask;
}

TextMask QtPlatform::RenderTextBlock(const LOGFONT* font, const std::string& text, int width,
                                     int height, UINT flags) {
  QFont qfont = QFontFrom(font);
  // Smoothed edges would be grey pixels, and every pixel that is not black becomes ink.
  qfont.setStyleStrategy(QFont::StyleStrategy(QFont::PreferDefault | QFont::NoAntialias));
  QImage image(width, height, QImage::Format_Grayscale8);
  if (image.isNull()) return {};
  image.fill(0);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(qfont);
    p.setPen(Qt::white);
    // Edit controls end their lines with CR LF; Qt breaks lines at LF alone.
    QString shown = QString::fromLocal8Bit(text.c_str()).replace("\r\n", "\n");
    p.drawText(QRect(0, 0, width, height), QtTextFlags(flags), shown);
  }
  TextMask mask;
  mask.width = width;
  mask.height = height;
  mask.coverage.resize(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y) {
    const uchar* row = image.constScanLine(y);
    uint8_t* out = &mask.coverage[size_t(y) * size_t(width)];
    for (int x = 0; x < width; ++x) out[x] = row[x] >= 128 ? 255 : 0;
  }
  return mask;
}

int QtPlatform::MenuBarWidth(const std::vector<std::string>& titles) {
  QMenuBar bar;
  for (const std::string& title : titles) bar.addMenu(MenuText(title));
  return bar.sizeHint().width();
}

std::vector<std::string> QtPlatform::FontFamilies() {
  std::vector<std::string> families;
  for (const QString& f : QFontDatabase::families()) families.push_back(f.toStdString());
  return families;
}

void QtPlatform::ShowCursorShape(HCURSOR cursor) {
  bool wait = HandleNumber(cursor) == IDC_WAIT;
  if (wait && !waitOverride_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  if (!wait && waitOverride_) QGuiApplication::restoreOverrideCursor();
  waitOverride_ = wait;
  if (!wait && mouseWidget_) mouseWidget_->setCursor(QtCursorOf(cursor));
}

POINT QtPlatform::CursorPos() {
  QPoint p = QCursor::pos();
  return {p.x(), p.y()};
}

void QtPlatform::CaptureChanged(HWND hwnd) {
  auto previous = windows_.find(HandleNumber(captured_));
  if (previous != windows_.end()) previous->second->client->releaseMouse();
  captured_ = hwnd;
  auto it = windows_.find(HandleNumber(hwnd));
  // A hidden window (the main window during a capture) cannot take the pointer; the capture's
  // overlay holds it then.
  if (it != windows_.end() && it->second->client->isVisible()) it->second->client->grabMouse();
}

void QtPlatform::FocusChanged(HWND hwnd) {
  auto it = windows_.find(HandleNumber(hwnd));
  if (it == windows_.end()) return;
  QWidget* target = it->second->topLevel ? it->second->client : it->second->outer;
  if (!target->hasFocus()) target->setFocus();
}

void QtPlatform::ClipboardReplace(const std::map<UINT, std::vector<uint8_t>>& contents) {
  auto* data = new QMimeData;
  if (auto dib = contents.find(CF_DIB); dib != contents.end()) {
    QImage image = ImageFromPackedDib(dib->second);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    data->setData("image/bmp", bmp);
    // Qt offers the image as PNG (which most programs take) and in its other formats too,
    // encoded only when a program asks: a PNG of a large picture takes seconds to make.
    data->setImageData(image);
  } else if (auto bitmap = contents.find(CF_BITMAP); bitmap != contents.end()) {
    data->setImageData(ImageFromDeviceBitmap(bitmap->second, contents));
  }
  if (auto text = contents.find(CF_TEXT); text != contents.end()) {
    data->setText(QString::fromLocal8Bit(reinterpret_cast<const char*>(text->second.data()), int(text->second.size())));
  }
  QGuiApplication::clipboard()->setMimeData(data);
}

ClipboardBytes QtPlatform::ClipboardData(UINT format) {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return {};
  switch (format) {
    case CF_DIB: {
      // A BMP file is the packed DIB behind its file header, taken as it came; a plain image
      // (another program's PNG or JPEG, decoded by Qt) is converted.
      if (data->hasFormat("image/bmp")) {
        auto bmp = std::make_shared<const QByteArray>(data->data("image/bmp"));
        if (IsBmpFile(*bmp)) {
          const auto* bytes = reinterpret_cast<const uint8_t*>(bmp->constData()) + kBmpFileHeaderBytes;
          size_t size = size_t(bmp->size()) - kBmpFileHeaderBytes;
          return ClipboardBytes(std::move(bmp), bytes, size);
        }
      }
      if (!data->hasImage()) return {};
      return PackedDibFromImage(qvariant_cast<QImage>(data->imageData()));
    }
    case CF_BITMAP:
      if (!data->hasImage()) return {};
      return ClipboardBytes(DeviceBitmapBytes(DeviceBitmapFromImage(qvariant_cast<QImage>(data->imageData()))));
    case CF_TEXT: {
      if (!data->hasText()) return {};
      QByteArray text = data->text().toLocal8Bit();
      return ClipboardBytes(std::vector<uint8_t>(text.begin(), text.end()));
    }
    default:
      return {};
  }
}

std::set<UINT> QtPlatform::ClipboardFormats() {
  std::set<UINT> formats;
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data) return formats;
  // Asked of the offer's list alone: a BMP file is judged when it is read, so another
  // program's picture is not transferred each time the menus are brought up to date.
  bool image = data->hasImage();
  if (image || data->hasFormat("image/bmp")) formats.insert(CF_DIB);
  if (image) formats.insert(CF_BITMAP);
  if (data->hasText()) formats.insert(CF_TEXT);
  return formats;
}

bool QtPlatform::CanCaptureScreen() { return X11CaptureAvailable(); }

void QtPlatform::WaitUntilHidden() {
  QCoreApplication::processEvents();
  WaitUntilUnmapped(unmapping_);
  unmapping_.clear();
}

DeviceBitmap QtPlatform::GrabScreen() { return GrabPrimaryScreen(); }

void QtPlatform::ShowScreenOverlay(const DeviceBitmap& frozen) {
  overlay_ = std::make_unique<CaptureOverlay>(frozen);
  overlay_->show();
  overlay_->raise();
  overlay_->activateWindow();
  overlay_->grabMouse();
  overlay_->grabKeyboard();
  mouseWidget_ = overlay_.get();
}

void QtPlatform::HideScreenOverlay() {
  if (!overlay_) return;
  overlay_->releaseKeyboard();
  overlay_->releaseMouse();
  overlay_.reset();
}

std::unique_ptr<DrawingContext> QtPlatform::CreateScreenDC() {
  if (!overlay_) return nullptr;
  return std::make_unique<QtDC>(overlay_->Shown());
}

void QtPlatform::ScreenDrawn() {
  if (overlay_) overlay_->update();
}

bool QtPlatform::ScreenWindowAt(POINT point, ScreenWindow& window) {
  return X11WindowAt(point, overlay_ ? overlay_->winId() : 0, window);
}

bool QtPlatform::ShowHelpPage(const std::string& pageFile) {
  if (!help_) {
    help_ = new QTextBrowser;
    help_->setWindowTitle("Ombrix Help");
    help_->resize(520, 600);
    // Away from the program's windows, which open at the top left.
    help_->move(std::max(0, Screen().width - 560), 40);
    help_->setOpenLinks(true);
  }
  help_->setSource(QUrl::fromLocalFile(QString::fromStdString(pageFile)));
  help_->show();
  help_->raise();
  return true;
}

void QtPlatform::CloseHelp() {
  if (help_) help_->close();
}

QImage QtPlatform::GrabWithDialogs(HWND topLevel) {
  QWidget* main = WidgetOf(topLevel);
  if (!main) return {};
  std::vector<QWidget*> dialogs;
  QRect area = main->geometry();
  for (WindowRecord* w : AllWindowRecords()) {
    QWidget* dialog = w->isDialog && !w->child && w->visible ? WidgetOf(w->Handle()) : nullptr;
    if (!dialog) continue;
    dialogs.push_back(dialog);
    area = area.united(dialog->geometry());
  }
  QImage image(area.size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  p.drawImage(main->geometry().topLeft() - area.topLeft(), main->grab().toImage());
  for (QWidget* dialog : dialogs) p.drawImage(dialog->geometry().topLeft() - area.topLeft(), dialog->grab().toImage());
  return image;
}
