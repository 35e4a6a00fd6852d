// The capture calls over the backend: the grab is kept here, so that the overlay, the copies
// and the screen's drawing context all refer to the same frozen pixels.
#include "platform/screen_capture.h"

#include <algorithm>
#include <cstring>

#include "platform/platform_state.h"
#include "platform/window.h"

// Keeps one grab of the whole screen in the platform state and cuts later copies from it, whatever
// the real screen shows by then. HideProgramWindows has to come before FreezeScreen if our own
// windows are to stay out of the grab, and ThawScreen ends it. Input on the overlay is posted to
// the window holding the capture.
bool ScreenCaptureAvailable() { return TheBackend().CanCaptureScreen(); }

std::vector<HWND> HideProgramWindows() {
  std::vector<HWND> hidden;
  for (HWND hwnd : AllWindowHandles()) {
    WindowRecord* w = FindWindowRecord(hwnd);
    // Children vanish with their parent. Hiding sends messages that may destroy other windows, so
    // each handle is looked up afresh.
    if (!w || w->child || !w->visible) continue;
    ShowWindow(hwnd, SW_HIDE);
    hidden.push_back(hwnd);
  }
  TheBackend().WaitUntilHidden();
  return hidden;
}

void ShowWindows(const std::vector<HWND>& windows) {
  for (HWND hwnd : windows) {
    if (IsWindow(hwnd)) ShowWindow(hwnd, SW_SHOWNORMAL);
  }
}

bool FreezeScreen(bool overlay) {
  PlatformState& s = State();
  s.frozenScreen = TheBackend().GrabScreen();
  // The old grab is already replaced here, so a failure leaves none held.
  if (!s.frozenScreen) return false;
  if (overlay) TheBackend().ShowScreenOverlay(s.frozenScreen);
  return true;
}

void ThawScreen() {
  TheBackend().HideScreenOverlay();
  State().frozenScreen = DeviceBitmap{};
}

DeviceBitmap CopyFrozenScreen(const RECT& rect) {
  const DeviceBitmap& screen = State().frozenScreen;
  // Clipped to the screen: columns -10 to 50 become 0 to 50, a copy 50 wide.
  int left = std::max(0, rect.left), top = std::max(0, rect.top);
  int right = std::min(screen.width, rect.right), bottom = std::min(screen.height, rect.bottom);
  if (!screen || right <= left || bottom <= top) return {};
  DeviceBitmap part = CreateCompatibleBitmap(right - left, bottom - top, screen.bitsPerPixel);
  if (!part) return part;
  int bits = screen.bitsPerPixel;
  for (int y = 0; y < part.height; ++y) {
    const uint8_t* in = screen.Row(top + y);
    uint8_t* out = part.Row(y);
    if (bits >= 8) {
      size_t step = size_t(bits / 8);
      std::memcpy(out, in + size_t(left) * step, size_t(part.width) * step);
      continue;
    }
    // Indexed pixels narrower than a byte are moved one by one.
    int perByte = 8 / bits, mask = (1 << bits) - 1;
    for (int x = 0; x < part.width; ++x) {
      int from = left + x;
      // The leftmost pixel sits in the high bits. At 4 bits, column 3 is byte 1, shift 0. The OR
      // below needs rows that start zeroed.
      int index = (in[from / perByte] >> ((perByte - 1 - from % perByte) * bits)) & mask;
      out[x / perByte] = uint8_t(out[x / perByte] | index << ((perByte - 1 - x % perByte) * bits));
    }
  }
  return part;
}

bool WindowFromScreenPoint(POINT point, ScreenWindow& window) { return TheBackend().ScreenWindowAt(point, window); }

void PostScreenMouseMessage(UINT message, POINT screen, WPARAM keys) {
  HWND capture = GetCapture();
  if (!capture) return;
  ScreenToClient(capture, screen);
  // Negative coordinates survive the cast: -5 travels as 0xFFFB and GET_X_LPARAM reads -5.
  PostMessage(capture, message, keys, MAKELPARAM(uint16_t(screen.x), uint16_t(screen.y)));
}

void PostScreenKeyMessage(int virtualKey) {
  HWND capture = GetCapture();
  if (capture) PostMessage(capture, WM_KEYDOWN, WPARAM(virtualKey), 0);
}
