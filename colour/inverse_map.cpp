// The lazily filled inverse colour map: a cache cell that is not yet known is filled together
// with its whole 4 x 4 x 4 group, searching only the map colours that can be nearest there; and
// the whole map with each cell's colour, filled on threads before a dither walk.
#include <climits>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

#include "colour/quantizer_state.h"

using quantizer_detail::CellIndex;
using quantizer_detail::Component;

namespace {

constexpr int kGroupSide = 4;
constexpr int kGroupCells = kGroupSide * kGroupSide * kGroupSide;

// The centre values a group spans on one axis.
struct GroupAxis {
  int min, max, ctr;
};

GroupAxis AxisOf(int cell) {
  int min = (cell >> 2) * 32 + 4;
  int max = min + 24;
  return GroupAxis{min, max, (min + max) >> 1};
}

int Square(int v) { return v * v; }

// The colours that can be nearest to some centre of the group: those whose distance to the
// group's box is not above the smallest of all colours' farthest distances. In index order.
int FindNearbyColors(const std::array<RgbQuad, 256>& map, int count, const GroupAxis axes[3],
                     uint8_t* candidates) {
  int minDistance[256], bound = INT_MAX;
  for (int i = 0; i < count; ++i) {
    int nearest = 0, farthest = 0;
    for (int a = 0; a < 3; ++a) {
      int x = Component(map[i], a);
      const GroupAxis& g = axes[a];
      if (x < g.min) {
        nearest += Square(x - g.min);
        farthest += Square(x - g.max);
      } else if (x > g.max) {
        nearest += Square(x - g.max);
        farthest += Square(x - g.min);
      } else {
        farthest += x <= g.ctr ? Square(x - g.max) : Square(x - g.min);
      }
    }
    minDistance[i] = nearest;
    if (farthest < bound) bound = farthest;
  }
  int found = 0;
  for (int i = 0; i < count; ++i)
    if (minDistance[i] <= bound) candidates[found++] = uint8_t(i);
  return found;
}

// For each of the 64 centres, the candidate at the smallest squared distance; ties keep the
// earlier candidate.
void FindBestColors(const std::array<RgbQuad, 256>& map, const GroupAxis axes[3],
                    const uint8_t* candidates, int found, uint8_t* best) {
  int bestDistance[kGroupCells];
  for (int k = 0; k < kGroupCells; ++k) {
    bestDistance[k] = INT_MAX;
    best[k] = 0;
  }
  for (int c = 0; c < found; ++c) {
    const RgbQuad& colour = map[candidates[c]];
    int axisDistance[3][kGroupSide];
    for (int a = 0; a < 3; ++a)
      for (int s = 0; s < kGroupSide; ++s)
        axisDistance[a][s] = Square(axes[a].min + 8 * s - Component(colour, a));
    int k = 0;
    for (int r = 0; r < kGroupSide; ++r)
      for (int g = 0; g < kGroupSide; ++g)
        for (int b = 0; b < kGroupSide; ++b, ++k) {
          int d = axisDistance[0][r] + axisDistance[1][g] + axisDistance[2][b];
          if (d < bestDistance[k]) {
            bestDistance[k] = d;
            best[k] = candidates[c];
          }
        }
  }
}

}  // namespace

void Quantizer::State::FillInverseCell(int r, int g, int b) {
  int base[3] = {r & ~3, g & ~3, b & ~3};
  GroupAxis axes[3] = {AxisOf(r), AxisOf(g), AxisOf(b)};
  uint8_t candidates[256];
  int found = FindNearbyColors(colorMap, colorMapCount, axes, candidates);
  uint8_t best[kGroupCells];
  FindBestColors(colorMap, axes, candidates, found, best);
  int k = 0;
  for (int i = 0; i < kGroupSide; ++i)
    for (int j = 0; j < kGroupSide; ++j)
      for (int l = 0; l < kGroupSide; ++l, ++k)
        histogram[CellIndex(base[0] + i, base[1] + j, base[2] + l)] = uint16_t(best[k] + 1);
}

namespace {

// Whether any cell of the group holding cell (r, g, b) (the group's first cell) is unknown.
bool GroupHasUnknownCell(const std::array<uint16_t, quantizer_detail::kCellCount>& cells, int r,
                         int g, int b) {
  for (int i = 0; i < kGroupSide; ++i)
    for (int j = 0; j < kGroupSide; ++j)
      for (int l = 0; l < kGroupSide; ++l)
        if (cells[size_t(CellIndex(r + i, g + j, b + l))] == 0) return true;
  return false;
}

}  // namespace

// Slab by slab of four red planes (the groups of one red range), each on a thread of its own:
// every group is filled from the map alone, so the cells are the same whatever the split.
void Quantizer::State::PrepareWalkColours() {
  constexpr int kSide = quantizer_detail::kCellsPerAxis;
  constexpr int kSlabCells = kGroupSide * kSide * kSide;
  auto prepareSlab = [this](int r) {
    for (int g = 0; g < kSide; g += kGroupSide)
      for (int b = 0; b < kSide; b += kGroupSide)
        if (GroupHasUnknownCell(histogram, r, g, b)) FillInverseCell(r, g, b);
    for (int cell = CellIndex(r, 0, 0), end = cell + kSlabCells; cell < end; ++cell) {
      // As Lookup reads a cell: a count left by a prescan over a live cache stays in the map.
      int index = (histogram[size_t(cell)] - 1) & 0xFF;
      const RgbQuad& q = colorMap[size_t(index)];
      walkColours[size_t(cell)] =
          quantizer_detail::WalkColour{q.red, q.green, q.blue, uint8_t(index)};
    }
  };
  std::vector<std::thread> threads;
  for (int r = kGroupSide; r < kSide; r += kGroupSide) {
    try {
      threads.emplace_back(prepareSlab, r);
    } catch (const std::system_error&) {
      prepareSlab(r);
    }
  }
  prepareSlab(0);
  for (std::thread& t : threads) t.join();
  walkColoursReady = true;
}
