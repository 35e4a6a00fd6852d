// The clipboard of our platform API: formats by number, contents as bytes. CF_DIB is a packed
// DIB (header, colour table, rows); the Qt backend offers it to other programs as a picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/types.h"

constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_DIB = 8;
constexpr UINT CF_PALETTE = 9;

// One format's bytes where the backend holds them (another program's transfer, or the offer
// this program made), looked at without copying: pictures run to many megabytes. The bytes
// stay valid as long as the object lives, whatever happens to the clipboard meanwhile.
class ClipboardBytes {
 public:
  ClipboardBytes() = default;
  explicit ClipboardBytes(std::vector<uint8_t> bytes);
  // `bytes` inside whatever `holder` keeps alive.
  ClipboardBytes(std::shared_ptr<const void> holder, const uint8_t* bytes, size_t size)
      : holder_(std::move(holder)), data_(bytes), size_(size) {}

  const uint8_t* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::vector<uint8_t> Copy() const { return std::vector<uint8_t>(data_, data_ + size_); }

 private:
  std::shared_ptr<const void> holder_;
  const uint8_t* data_ = nullptr;
  size_t size_ = 0;
};

bool OpenClipboard(HWND owner);
bool CloseClipboard();
bool EmptyClipboard();
// Replaces the contents of one format (between Open and Close).
bool SetClipboardData(UINT format, std::vector<uint8_t> data);
// Empty when the format is not offered. GetClipboardData copies, GetClipboardBytes does not.
std::vector<uint8_t> GetClipboardData(UINT format);
ClipboardBytes GetClipboardBytes(UINT format);
bool IsClipboardFormatAvailable(UINT format);
