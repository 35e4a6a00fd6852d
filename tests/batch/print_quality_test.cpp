// The print quality list: named qualities and resolutions, the selected entry, and what picking
// an entry sets.
#include "batch/print_quality.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// Table rows show as their names in failure messages.
template <class Row>
  requires requires(const Row& row) { row.name; }
// It sits in the same namespace as the row types so that gtest finds it by argument-dependent
// lookup. The constraint limits it to types with a `name` member.
void PrintTo(const Row& row, std::ostream* out) {
  *out << row.name;
}

// The order matters: a named quality is a negative first number, and its index here is that number
// plus 4, so -4 is entry 0, -2 is entry 2 and -1 is entry 3.
const std::vector<std::string> kNames = {"High", "Medium", "Low", "Draft"};
const std::vector<PrintResolution> kResolutions = {{300, 300}, {600, 600}, {1200, 600}};
// Entry for entry the display text of kResolutions, so both must be changed together.
const std::vector<std::string> kResolutionTexts = {"300x300 dpi", "600x600 dpi", "1200x600 dpi"};

struct ListCase {
  std::string name;
  PrintQuality before;
  std::vector<PrintResolution> resolutions;
  std::vector<std::string> entries;
  int selected;
  PrintQuality after;
};

class QualityListTest : public testing::TestWithParam<ListCase> {};

TEST_P(QualityListTest, ListsAndSelects) {
  const ListCase& c = GetParam();
  // A copy, because MakeQualityList may correct the quality it is given and the test parameter is
  // const.
  PrintQuality q = c.before;
  QualityList list = MakeQualityList(q, c.resolutions);
  EXPECT_EQ(list.entries, c.entries);
  EXPECT_EQ(list.selected, c.selected);
  EXPECT_EQ(q, c.after);
}

// A known name selects its own entry even when resolutions are supplied. A quality that fits no
// entry falls back to the first one and is rewritten to match: {600, 300} becomes {300, 300}. With
// no resolutions there is nothing to fall back on, so the list is empty, `selected` is 0 and the
// quality stays as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, QualityListTest,
    testing::Values(
        ListCase{"LowSelected", {-2, 0}, {}, kNames, 2, {-2, 0}},
        ListCase{"HighSelected", {-4, 0}, kResolutions, kNames, 0, {-4, 0}},
        ListCase{"DraftSelected", {-1, 0}, {}, kNames, 3, {-1, 0}},
        ListCase{"UnknownNameBecomesHigh", {-7, 0}, {}, kNames, 0, {-4, 0}},
        ListCase{"ZeroBecomesHigh", {0, 0}, {}, kNames, 0, {-4, 0}},
        ListCase{"MatchingResolution", {1200, 600}, kResolutions, kResolutionTexts, 2, {1200, 600}},
        // Both numbers must match: 600 across with 300 down is not the 600x600 entry.
        ListCase{"VerticalMustMatchToo", {600, 300}, kResolutions, kResolutionTexts, 0, {300, 300}},
        ListCase{"NoResolutionsReported", {600, 600}, {}, {}, 0, {600, 600}}),
    [](const testing::TestParamInfo<ListCase>& info) { return info.param.name; });

struct PickCase {
  std::string name;
  PrintQuality before;
  int index;
  // PickQuality is not given the resolution list, so a resolution can only be read from this text:
  // "1200x600 dpi" gives {1200, 600}.
  std::string text;
  PrintQuality after;
};

class PickQualityTest : public testing::TestWithParam<PickCase> {};

TEST_P(PickQualityTest, SetsTheQuality) {
  const PickCase& c = GetParam();
  PrintQuality q = c.before;
  PickQuality(q, c.index, c.text);
  EXPECT_EQ(q, c.after);
}

// Picking a name changes only the first number, so the 5 in HighFromDraft survives. Index 7 lies
// past the four names and changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, PickQualityTest,
    testing::Values(PickCase{"DraftFromLow", {-2, 0}, 3, "Draft", {-1, 0}},
                    PickCase{"HighFromDraft", {-1, 5}, 0, "High", {-4, 5}},
                    PickCase{"ResolutionPair", {300, 300}, 2, "1200x600 dpi", {1200, 600}},
                    PickCase{"UnreadableTextKeepsTheQuality", {300, 300}, 0, "dpi", {300, 300}},
                    PickCase{"NameOutOfRangeKeepsTheQuality", {-3, 0}, 7, "", {-3, 0}}),
    [](const testing::TestParamInfo<PickCase>& info) { return info.param.name; });

}  // namespace
