// Validation of the Color Depth dialog's custom colour count.
#include "colour/custom_color_count.h"

#include <cctype>

bool ParseCustomColorCount(const std::string& text, int& count) {
  size_t i = 0, end = text.size();
  while (i < end && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  while (end > i && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  if (i == end) return false;
  long value = 0;
  for (; i < end; ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    value = value * 10 + (text[i] - '0');
    if (value > kMaxCustomColors) return false;  // also stops overflow of long digit runs
  }
  if (value < kMinCustomColors) return false;
  count = int(value);
  return true;
}
