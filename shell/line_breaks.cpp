// Line breaking for the message box: words longer than a line (paths mostly) are cut so that
// they do not run out of the box.
#include <cctype>

#include "shell/message_box.h"

int LineCapacity(int textWidth, int averageCharWidth) {
  if (averageCharWidth <= 0) return 1;
  return (textWidth + averageCharWidth / 2) / averageCharWidth;
}

std::string InsertLineBreaks(const std::string& text, int capacity) {
  std::string out;
  out.reserve(text.size() + text.size() / 8 + 1);
  int column = 1;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      column = 1;
    } else if (++column > capacity) {
      out += '\n';
      column = 1;
    }
    out += c;
  }
  return out;
}
