// Screen capture over the platform's frozen screen: the program steps aside, one grab, the
// user's pick or drag on it, then the captured block is placed like a paste.
#include "image/ui/capture_command.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "image/dib_image.h"
#include "platform/graphics.h"
#include "platform/screen_capture.h"
#include "resources/commands.h"
#include "settings/settings.h"
#include "shell/app.h"

namespace {

// The program's windows are off the screen and the screen is grabbed while this lives; they
// come back however the capture ends.
class SteppedAside {
 public:
  explicit SteppedAside(bool overlay) : windows_(HideProgramWindows()) {
    SetCaptureRunning(true);
    grabbed_ = FreezeScreen(overlay);
  }
  ~SteppedAside() {
    ThawScreen();
    ShowWindows(windows_);
    // The main window comes back even when it was not among the windows shown before.
    ShowWindow(MainWindow(), SW_SHOWNORMAL);
    SetCaptureRunning(false);
  }
  SteppedAside(const SteppedAside&) = delete;
  SteppedAside& operator=(const SteppedAside&) = delete;
  bool Grabbed() const { return grabbed_; }

 private:
  std::vector<HWND> windows_;
  bool grabbed_ = false;
};

// The window the user clicks on the frozen screen; false after Esc or a click on no window.
bool PickWindow(ScreenWindow& window) {
  POINT start, end;
  return TrackCaptureMouse(false, start, end) && WindowFromScreenPoint(end, window);
}

// The rectangle the user drags on the frozen screen, corners in order; false after Esc.
bool DragDesktopRect(RECT& rect) {
  POINT start, end;
  if (!TrackCaptureMouse(true, start, end)) return false;
  rect = {std::min(start.x, end.x), std::min(start.y, end.y), std::max(start.x, end.x), std::max(start.y, end.y)};
  return true;
}

// The rectangle command `id` captures; false when the user cancelled or picked nothing.
bool CaptureRect(int id, RECT& rect) {
  ScreenWindow window;
  switch (id) {
    case cmd::kCaptureWindow:
      if (!PickWindow(window)) return false;
      rect = window.frame;
      return true;
    case cmd::kCaptureClientArea:
      if (!PickWindow(window)) return false;
      rect = window.client;
      return true;
    case cmd::kCaptureDesktopArea:
      return DragDesktopRect(rect);
    default:
      rect = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
      return true;
  }
}

// The area copy takes the main picture's kind: widened to true colour, or re-expressed in
// the main picture's colour table.
bool FitColours(DIBImage& copy) {
  const DIBImage& main = MainPicture();
  bool dither = TheSettings().useDithering != 0;
  if (main.IsTrueColor()) return copy.IsTrueColor() || copy.ConvertDepth(0, dither, false);
  uint8_t table[kColorTableBytes] = {};
  main.CopyColorTableTo(table);
  return copy.MapToPalette(main.GetColorCount(), dither, table);
}

bool PlaceInArea(Block block) {
  if (!AreaDetached() && !DetachArea(false)) return false;
  DIBImage& copy = AreaCopy();
  int w = copy.Width(), h = copy.Height();
  copy.Attach(std::move(block));
  if (copy.Resize(w, h) && FitColours(copy)) {
    InvalidateArea();
    return true;
  }
  UndefineArea();
  return false;
}

bool PlaceAsPastedArea(Block block) {
  DIBImage& copy = AreaCopy();
  copy.Attach(std::move(block));
  if (FitColours(copy)) {
    ArmPastedArea();
    return true;
  }
  copy.Clear();
  return false;
}

bool PlaceAsPicture(Block block) {
  MarkPictureChanged();
  MainPicture().Attach(std::move(block));
  FitWindowToPicture();
  return true;
}

}  // namespace

Block CaptureScreenRect(const RECT& rect) {
  DeviceBitmap bitmap = CopyFrozenScreen(rect);
  if (!bitmap) return {};
  // The frozen screen's indexes are those of the system palette.
  return DibFromDeviceBitmap(bitmap, nullptr);
}

bool PlaceCapturedPicture(Block block) {
  if (!block) return false;
  if (AreaDefined()) return PlaceInArea(std::move(block));
  if (MainPicture().HasPicture()) return PlaceAsPastedArea(std::move(block));
  return PlaceAsPicture(std::move(block));
}

void CaptureCommand(int id) {
  if (!ScreenCaptureAvailable()) {
    WarnMessage("Screen capture is not available on this display.");
    return;
  }
  bool nullDimension = false, placed = true;
  {
    SteppedAside aside(id != cmd::kCaptureDesktop);
    RECT rect;
    if (!aside.Grabbed() || !CaptureRect(id, rect)) return;
    nullDimension = rect.right <= rect.left || rect.bottom <= rect.top;
    if (!nullDimension) {
      Block block = CaptureScreenRect(rect);
      // A screen copy that failed changes nothing.
      if (block) placed = PlaceCapturedPicture(std::move(block));
    }
  }
  if (nullDimension) {
    WarnMessage("Can't capture an area with NULL dimension.");
  } else if (!placed) {
    ReportNoMemoryMain();
  }
}
