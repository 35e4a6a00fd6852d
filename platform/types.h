// Handles, scalars and packing helpers of our Windows-shaped platform API.
// Handles are opaque numbers: a stale handle finds nothing instead of touching freed memory.
#pragma once

#include <cstdint>

#include "base/rect.h"

struct HWND__;
using HWND = HWND__*;
struct HMENU__;
using HMENU = HMENU__*;
struct HACCEL__;
using HACCEL = HACCEL__*;
struct HCURSOR__;
using HCURSOR = HCURSOR__*;
struct HICON__;
using HICON = HICON__*;
struct HFONT__;
using HFONT = HFONT__*;
struct HBRUSH__;
using HBRUSH = HBRUSH__*;
struct HDROP__;
using HDROP = HDROP__*;
class DrawingContext;
using HDC = DrawingContext*;

using UINT = uint32_t;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using BOOL = int;
using COLORREF = uint32_t;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

using RECT = Rect;
struct POINT {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const POINT&, const POINT&) = default;
};
struct SIZE {
  int32_t cx = 0;
  int32_t cy = 0;
};

// A window procedure; dialog procedures answer TRUE when they handled the message.
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = intptr_t (*)(HWND, UINT, WPARAM, LPARAM);

constexpr COLORREF RGB(uint8_t r, uint8_t g, uint8_t b) {
  return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
constexpr uint8_t GetRValue(COLORREF c) { return uint8_t(c); }
constexpr uint8_t GetGValue(COLORREF c) { return uint8_t(c >> 8); }
constexpr uint8_t GetBValue(COLORREF c) { return uint8_t(c >> 16); }

constexpr uint16_t LOWORD(uintptr_t v) { return uint16_t(v & 0xFFFF); }
constexpr uint16_t HIWORD(uintptr_t v) { return uint16_t((v >> 16) & 0xFFFF); }
constexpr uint32_t MAKELONG(uint16_t low, uint16_t high) { return uint32_t(low) | (uint32_t(high) << 16); }
constexpr LPARAM MAKELPARAM(uint16_t low, uint16_t high) { return LPARAM(MAKELONG(low, high)); }
constexpr WPARAM MAKEWPARAM(uint16_t low, uint16_t high) { return WPARAM(MAKELONG(low, high)); }
// Signed coordinates packed in a message parameter (mouse positions).
constexpr int16_t GET_X_LPARAM(LPARAM v) { return int16_t(LOWORD(uintptr_t(v))); }
constexpr int16_t GET_Y_LPARAM(LPARAM v) { return int16_t(HIWORD(uintptr_t(v))); }

// Handle <-> number, for the tables behind the handles.
template <class Handle>
Handle HandleFromNumber(uint32_t n) {
  return reinterpret_cast<Handle>(static_cast<uintptr_t>(n));
}
inline uint32_t HandleNumber(const void* handle) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle));
}
