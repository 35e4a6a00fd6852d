/*
 * Fills the quality list in one of two forms and turns a picked entry back into a quality. The
 * sign of the current quality chooses the form in both directions, so it must still be of the kind
 * that built the list when an entry is picked. Building the list can itself change the current
 * quality, when no entry matches it.
 */
#include "batch/print_quality.h"

#include <cinttypes>
#include <cstdio>

namespace {

constexpr const char* kQualityNames[] = {"High", "Medium", "Low", "Draft"};

std::string ResolutionText(const PrintResolution& r) {
  char text[48];
  std::snprintf(text, sizeof text, "%" PRId32 "x%" PRId32 " dpi", r.x, r.y);
  return text;
}

QualityList NamedList(PrintQuality& current) {
  QualityList list;
  list.entries.assign(std::begin(kQualityNames), std::end(kQualityNames));
  if (current.quality >= kHighQuality && current.quality <= kDraftQuality) {
    list.selected = current.quality - kHighQuality;
  } else {
    current.quality = kHighQuality;
  }
  return list;
}

QualityList ResolutionList(PrintQuality& current, const std::vector<PrintResolution>& resolutions) {
  QualityList list;
  int match = -1;
  for (const PrintResolution& r : resolutions) {
    // Of equal resolutions the first is selected.
    if (match < 0 && r.x == current.quality && r.y == current.yResolution) match = int(list.entries.size());
    list.entries.push_back(ResolutionText(r));
  }
  if (match >= 0) {
    list.selected = match;
  } else if (!resolutions.empty()) {
    // With no resolutions reported the list stays empty and the quality is kept.
    current = {resolutions.front().x, resolutions.front().y};
  }
  return list;
}

}  // namespace

QualityList MakeQualityList(PrintQuality& current, const std::vector<PrintResolution>& resolutions) {
  return ListsResolutions(current) ? ResolutionList(current, resolutions) : NamedList(current);
}

void PickQuality(PrintQuality& current, int index, const std::string& text) {
  if (!ListsResolutions(current)) {
    if (index >= 0 && index <= kDraftQuality - kHighQuality) current.quality = index + kHighQuality;
    return;
  }
  long x = 0, y = 0;
  char separator = 0;
  if (std::sscanf(text.c_str(), "%ld%c%ld", &x, &separator, &y) == 3 && x > 0 && y > 0)
    current = {int32_t(x), int32_t(y)};
}
