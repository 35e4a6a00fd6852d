// Captions for contact-sheet tests that need no font: 6 pixels per character and 10 high, every
// pixel ink.
#pragma once

#include <string>

#include "batch/contact_sheet.h"

inline CaptionMask BlockCaption(const std::string& text) {
  CaptionMask m;
  m.width = 6 * int(text.size());
  m.height = 10;
  m.coverage.assign(size_t(m.width) * 10, 255);
  return m;
}
