// The clipboard calls: contents are gathered between OpenClipboard and CloseClipboard and
// handed to the backend in one piece, so other programs see a complete offer. Reading asks
// the backend for the one format wanted, so a paste converts and transfers nothing else.
#include "platform/clipboard.h"

#include "platform/platform_state.h"

ClipboardBytes::ClipboardBytes(std::vector<uint8_t> bytes) {
  auto held = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
  data_ = held->data();
  size_ = held->size();
  holder_ = std::move(held);
}

bool OpenClipboard(HWND owner) {
  PlatformState& s = State();
  if (s.clipboardOpen) return false;
  s.clipboardOpen = true;
  s.clipboardEmptied = false;
  s.clipboardPending.clear();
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
  // Without EmptyClipboard the formats already offered stay beside the new one.
  if (!s.clipboardEmptied) s.clipboardPending = TheBackend().ClipboardRead();
  s.clipboardPending[format] = std::move(data);
  s.clipboardEmptied = true;
  return true;
}

ClipboardBytes GetClipboardBytes(UINT format) {
  PlatformState& s = State();
  if (s.clipboardOpen && s.clipboardEmptied) {
    auto it = s.clipboardPending.find(format);
    return it == s.clipboardPending.end() ? ClipboardBytes{} : ClipboardBytes(it->second);
  }
  return TheBackend().ClipboardData(format);
}

std::vector<uint8_t> GetClipboardData(UINT format) { return GetClipboardBytes(format).Copy(); }

std::map<UINT, std::vector<uint8_t>> Backend::ClipboardRead() {
  std::map<UINT, std::vector<uint8_t>> contents;
  for (UINT format : ClipboardFormats()) {
    if (ClipboardBytes bytes = ClipboardData(format); !bytes.empty()) contents[format] = bytes.Copy();
  }
  return contents;
}

bool IsClipboardFormatAvailable(UINT format) { return TheBackend().ClipboardFormats().count(format) > 0; }
