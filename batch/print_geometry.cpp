/*
 * Sizes a picture for a page in steps, each working on the result of the one before: correction
 * for the device's aspect, the two percentages, the 32-bit limit, then the optional fit to the
 * page. The flags and the centred position are taken from the final size, so they must come last.
 */
#include "batch/print_geometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "formats/fit_box.h"

namespace {

int32_t Limited(int64_t value) {
  return int32_t(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

int64_t Scaled(int64_t value, int64_t numerator, int64_t denominator) { return value * numerator / denominator; }

}  // namespace

PrintPlacement PlacePrint(int width, int height, const PrintPage& page, const PrintScale& scale) {
  // Device pixels need not be square: the picture's pixels are stretched to look square.
  // (A device that reports no aspect is taken as square.)
  int64_t ax = std::max(page.aspectX, 1), ay = std::max(page.aspectY, 1);
  int64_t pw = Scaled(width, ay, ax);
  int64_t ph = Scaled(height, ax, ay);
  pw = Scaled(pw, scale.percentCols, 100);
  ph = Scaled(ph, scale.percentRows, 100);
  PrintPlacement p;
  p.width = Limited(pw);
  p.height = Limited(ph);
  if (scale.fitToPage && p.width > 0 && p.height > 0 && page.width > 0 && page.height > 0) {
    FitSize fit = FitIntoBox(p.width, p.height, page.width, page.height);
    p.width = std::min(fit.width, page.width);
    p.height = std::min(fit.height, page.height);
  }
  p.nullSize = p.width == 0 || p.height == 0;
  p.overflow = p.width > page.width || p.height > page.height;
  if (scale.centre) {
    // Negative when the picture is wider than the page: 600 and 700 give -50, so both sides share
    // the overhang.
    p.x = int32_t((int64_t(page.width) - p.width) / 2);
    p.y = int32_t((int64_t(page.height) - p.height) / 2);
  }
  return p;
}
