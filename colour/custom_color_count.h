// The custom colour count of the Color Depth dialog: what the edit field may hold and the text
// shown when it holds anything else.
#pragma once

#include <string>

// Shown (as a warning) when the custom count is refused; the dialog then stays open.
inline constexpr const char kCustomCountRefused[] = "Use an integer between 16 and 256.";
constexpr int kMinCustomColors = 16;
constexpr int kMaxCustomColors = 256;

// Reads the edit field as an unsigned decimal number (blanks around it allowed). True, with
// `count` set, for 16..256; false for anything else ("15", "257", "abc", "-20", "").
bool ParseCustomColorCount(const std::string& text, int& count);
