// The clipboard calls: contents are gathered between OpenClipboard and CloseClipboard and
// handed to the backend in one piece, so other programs see a complete offer.
#include "platform/clipboard.h"

#include "platform/platform_state.h"

bool OpenClipboard(HWND owner) {
  PlatformState& s = State();
  if (s.clipboardOpen) return false;
  s.clipboardOpen = true;
  s.clipboardEmptied = false;
  s.clipboardPending = TheBackend().ClipboardRead();
  return true;
}

bool CloseClipboard() {
  PlatformState& s = State();
  if (!s.clipboardOpen) return false;
  s.clipboardOpen = false;
  if (s.clipboardEmptied) TheBackend().ClipboardReplace(s.clipboardPending);
  s.clipboardPending.clear();
  return true;
}

bool EmptyClipboard() {
  PlatformState& s = State();
  if (!s.clipboardOpen) return false;
  s.clipboardPending.clear();
  s.clipboardEmptied = true;
  return true;
}

bool SetClipboardData(UINT format, std::vector<uint8_t> data) {
  PlatformState& s = State();
  if (!s.clipboardOpen) return false;
  s.clipboardPending[format] = std::move(data);
  s.clipboardEmptied = true;
  return true;
}

std::vector<uint8_t> GetClipboardData(UINT format) {
  PlatformState& s = State();
  // Only the one format is copied out: pictures on the clipboard run to many megabytes.
  if (s.clipboardOpen) {
    auto it = s.clipboardPending.find(format);
    return it == s.clipboardPending.end() ? std::vector<uint8_t>{} : it->second;
  }
  auto contents = TheBackend().ClipboardRead();
  auto it = contents.find(format);
  return it == contents.end() ? std::vector<uint8_t>{} : std::move(it->second);
}

bool IsClipboardFormatAvailable(UINT format) { return TheBackend().ClipboardFormats().count(format) > 0; }
