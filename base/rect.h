// A Windows-style rectangle. Picture operations treat right and bottom as inclusive;
// IntersectRect follows the platform rule (left >= right or top >= bottom is empty).
#pragma once

#include <algorithm>
#include <cstdint>

struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  friend bool operator==(const Rect&, const Rect&) = default;
};

inline bool IsRectEmpty(const Rect& r) { return r.left >= r.right || r.top >= r.bottom; }

// The platform's IntersectRect: the overlap of a and b, or all zero when it is empty.
inline bool IntersectRect(Rect& out, const Rect& a, const Rect& b) {
  Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  if (IsRectEmpty(r)) {
    out = Rect{};
    return false;
  }
  out = r;
  return true;
}
