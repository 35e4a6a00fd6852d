// The text a headless message box showed, with every run of blanks and line breaks made one
// space, so that a long message compares whatever its wrapping.
#pragma once

#include <cctype>
#include <string>

#include "platform/headless/headless.h"
#include "resources/dialog_ids.h"

inline std::string Squeezed(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if (!std::isspace(c)) {
      out += char(c);
    } else if (!out.empty() && out.back() != ' ') {
      out += ' ';
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The squeezed text of message box `box`.
inline std::string ShownText(const OpenedDialog& box) { return Squeezed(box.DrawnText(kMessageText)); }
