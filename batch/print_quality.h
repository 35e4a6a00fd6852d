// The print quality list of the Print dialog: the four named qualities, or the resolutions the
// printer reports, with the entry matching the printer's quality selected; and the quality an
// entry stands for when the user picks it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The printer's quality as it keeps it: a named quality -4 (High) to -1 (Draft), or a
// horizontal resolution in dots per inch paired with the vertical one.
struct PrintQuality {
  int32_t quality = 0;
  int32_t yResolution = 0;
  friend bool operator==(const PrintQuality&, const PrintQuality&) = default;
};

struct PrintResolution {
  int32_t x = 0;
  int32_t y = 0;
};

struct QualityList {
  std::vector<std::string> entries;
  int selected = 0;
};

// Named qualities, listed in this order: entry index = quality + 4.
constexpr int kHighQuality = -4;
constexpr int kDraftQuality = -1;

// A positive quality lists the resolutions, anything else the names.
inline bool ListsResolutions(const PrintQuality& q) { return q.quality > 0; }

// The list for the printer's quality. When no entry matches, the first is selected and the
// quality becomes the first entry's (High, or the first resolution).
QualityList MakeQualityList(PrintQuality& current, const std::vector<PrintResolution>& resolutions);

// The quality entry `index` with text `text` stands for: a resolution entry's two numbers
// ("%ldx%ld dpi"), or a name's index - 4. Unchanged when the text does not read as a resolution.
void PickQuality(PrintQuality& current, int index, const std::string& text);
