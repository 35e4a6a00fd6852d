// Names compared without regard to ASCII letter case (formula names, filter and macro names),
// the same in every locale.
#pragma once

#include <algorithm>
#include <string_view>

inline bool SameTextNoCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(x) == lower(y);
         });
}
