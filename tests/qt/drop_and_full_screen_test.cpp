// The Qt backend's part in drops and the full-screen view: file URLs dropped on a window (as
// file managers send them, text/uri-list) arrive as WM_DROPFILES with local file names, and a
// bare popup becomes a frameless window above the others covering its screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QScreen>
#include <filesystem>

#include "base/process_record.h"
#include "image/dib_image.h"
#include "platform/qt/qt_platform.h"
#include "shell/main_picture.h"
#include "shell/shell_state.h"
#include "shell/startup.h"
#include "support/scratch_files.h"

namespace {

// Sends hand-made Qt drag and drop events to the widgets behind platform windows and checks the
// file names their window procedure receives, then checks the widget of a popup and a picture
// opened by a drop. DropProc is a plain function with no way to reach the fixture, so it collects
// names in the static vector behind DroppedNames, which the fixture empties before each test. A
// drop test sets DragAcceptFiles first; DropUris then sends the events and empties the message
// queue, so the names can be compared as soon as it returns.
std::vector<std::string>& DroppedNames() {
  static std::vector<std::string> names;
  return names;
}

LRESULT DropProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_DROPFILES) return DefWindowProc(hwnd, message, wParam, lParam);
  HDROP drop = HDROP(wParam);
  // Names are copied out in index order before DragFinish, which ends the use of the handle.
  for (int i = 0; i < DragQueryFileCount(drop); ++i) DroppedNames().push_back(DragQueryFile(drop, i));
  DragFinish(drop);
  return 0;
}

class QtDropTest : public ::testing::Test {
 protected:
  QtDropTest() {
    ResetProcessRecords();
    DroppedNames().clear();
    WNDCLASS c;
    c.lpszClassName = "QtDropTest";
    c.lpfnWndProc = DropProc;
    RegisterClass(c);
    window = CreateWindow("QtDropTest", "drop", WS_OVERLAPPEDWINDOW, 20, 20, 200, 150, nullptr, 0);
    ShowWindow(window, SW_SHOW);
  }
  ~QtDropTest() override { DestroyWindow(window); }

  // A drop of `uriList` (text/uri-list) onto a window's frame, then our queue dispatched.
  void DropUris(const QByteArray& uriList) { DropUrisOn(window, uriList); }
  void DropUrisOn(HWND target, const QByteArray& uriList) {
    // The events hold only a pointer to this data. It can live on the stack because sendEvent
    // delivers before it returns.
    QMimeData data;
    data.setData("text/uri-list", uriList);
    QWidget* frame = platform.WidgetOf(target);
    // As a file manager's drag: entering makes the window the drop target, then the drop.
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &enter);
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(frame, &drop);
    // PeekMessage returns false on an empty queue, so the loop ends instead of waiting for more
    // messages.
    MSG msg;
    while (PeekMessage(msg, PM_REMOVE)) DispatchMessage(msg);
  }

  // Constructed before the fixture's constructor body and destroyed after its destructor body, so
  // the backend exists for every window call made there.
  QtPlatform platform;
  HWND window = nullptr;
};

TEST_F(QtDropTest, FileUrlsArriveAsLocalNamesInOrder) {
  DragAcceptFiles(window, true);
  // The %20 must arrive as a space. The names are only compared, so neither file has to exist.
  DropUris("file:///tmp/beach%20day.jpg\r\nfile:///srv/b.gif\r\n");
  EXPECT_EQ(DroppedNames(), (std::vector<std::string>{"/tmp/beach day.jpg", "/srv/b.gif"}));
}

TEST_F(QtDropTest, OnlyLocalFilesAreDropped) {
  DragAcceptFiles(window, true);
  // The web address is left out on its own; the local file beside it still arrives.
  DropUris("https://example.org/a.jpg\r\nfile:///tmp/c.tga\r\n");
  EXPECT_EQ(DroppedNames(), (std::vector<std::string>{"/tmp/c.tga"}));
}

TEST_F(QtDropTest, WindowThatRefusesFilesGetsNothing) {
  DragAcceptFiles(window, false);
  DropUris("file:///tmp/a.jpg\r\n");
  EXPECT_TRUE(DroppedNames().empty());
}

TEST_F(QtDropTest, BarePopupIsAFramelessWindowAboveTheOthers) {
  RECT screen = MonitorRectOf(window);
  QRect expected = QGuiApplication::primaryScreen()->geometry();
  // RECT's right and bottom are exclusive, hence x + width: a screen 800 wide at 0 gives 800,
  // where QRect::right() would give 799.
  EXPECT_EQ(screen, (RECT{expected.x(), expected.y(), expected.x() + expected.width(), expected.y() + expected.height()}));
  HWND bare = CreateWindow("QtDropTest", "", WS_POPUP, screen.left, screen.top, screen.right - screen.left,
                           screen.bottom - screen.top, nullptr, 0);
  ShowWindow(bare, SW_SHOWNORMAL);
  QWidget* widget = platform.WidgetOf(bare);
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(widget->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(widget->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(widget->isFullScreen());
  // The overlapped window from the fixture is the counterexample: it keeps its frame.
  EXPECT_FALSE(platform.WidgetOf(window)->windowFlags() & Qt::FramelessWindowHint);
  DestroyWindow(bare);
}

TEST_F(QtDropTest, FileDroppedOnTheMainWindowOpens) {
  // Opening changes into the file's folder, which goes with the scratch folder.
  std::filesystem::path before = std::filesystem::current_path();
  test_support::ScratchDir scratch;
  setenv("OMBRIX_INI", scratch.File("ombrix.ini").c_str(), 1);
  StartArguments arguments;
  arguments.executablePath = "/opt/ombrix/bin/ombrix";
  ASSERT_TRUE(StartUp(arguments));
  DIBImage picture;
  picture.Create(30, 20, true, nullptr, 0, 0);
  picture.SetFormatCode(FormatCode::WindowsBmp);
  std::string path = scratch.File("dropped picture.bmp");
  ASSERT_TRUE(picture.SaveFile(path));
  // toEncoded writes the space in the file name as %20, so the drop has to decode it again to find
  // the file.
  DropUrisOn(TheShellState().mainWindow, QUrl::fromLocalFile(QString::fromStdString(path)).toEncoded() + "\r\n");
  EXPECT_EQ(MainPicture().Width(), 30);
  // rfind with position 0 can match only at the start, so this is a prefix test: 0 on a match,
  // npos otherwise.
  EXPECT_EQ(GetWindowText(TheShellState().mainWindow).rfind("dropped picture.bmp (30x20", 0), 0u)
      << GetWindowText(TheShellState().mainWindow);
  unsetenv("OMBRIX_INI");
  std::filesystem::current_path(before);
}

}  // namespace
