// Colour selection by median cut: boxes of histogram cells are shrunk to their occupied cells
// and split at the midpoint of their longest side until enough boxes exist; each box's
// count-weighted mean becomes a colour, framed by the fixed Windows or black-and-white colours.
#include <algorithm>
#include <cstdint>

#include "colour/quantizer_state.h"

using quantizer_detail::Box;
using quantizer_detail::CellIndex;

namespace {

constexpr RgbQuad kBlack{0, 0, 0, 0};
constexpr RgbQuad kWhite{255, 255, 255, 0};

int Extent(const Box& box, int axis) { return box.hi[axis] - box.lo[axis]; }

bool Splittable(const Box& box) {
  return Extent(box, 0) > 0 || Extent(box, 1) > 0 || Extent(box, 2) > 0;
}

// Red unless green is longer; blue only when longer than both. Ties prefer red, then green.
int SplitAxis(const Box& box) {
  int dr = Extent(box, 0), dg = Extent(box, 1), db = Extent(box, 2);
  int axis = dg > dr ? 1 : 0;
  if (db > std::max(dr, dg)) axis = 2;
  return axis;
}

}  // namespace

void Quantizer::State::SelectColors(int desired) {
  int n = std::min(desired, 256);
  // Slots the cut leaves unfilled read black rather than an earlier map's colours.
  colorMap.fill(kBlack);
  boxCount = 0;
  if (n >= 16) {
    if (n > 16) {
      boxes[0] = Box{};
      boxCount = 1;
      UpdateBox(boxes[0]);
      MedianCut(n - 16);
      for (int i = 0; i < boxCount; ++i) ComputeColor(boxes[i], 8 + i);
    }
    for (int i = 0; i < 8; ++i) {
      colorMap[i] = Windows16Table[i];
      colorMap[n - 8 + i] = Windows16Table[8 + i];
    }
    colorMapCount = n;
  } else if (n >= 3) {
    boxes[0] = Box{};
    boxCount = 1;
    UpdateBox(boxes[0]);
    MedianCut(n - 2);
    for (int i = 0; i < boxCount; ++i) ComputeColor(boxes[i], 1 + i);
    colorMap[0] = kBlack;
    colorMap[n - 1] = kWhite;
    colorMapCount = n;
  } else {
    colorMap[0] = kBlack;
    colorMap[1] = kWhite;
    colorMapCount = 2;
  }
  histogram.fill(0);
}

void Quantizer::State::MedianCut(int desired) {
  while (boxCount < desired) {
    int pick = boxCount * 2 <= desired ? FindBiggestColorPop() : FindBiggestVolume();
    if (pick < 0) return;
    Box& picked = boxes[pick];
    Box& added = boxes[boxCount];
    added = picked;
    int axis = SplitAxis(picked);
    int mid = (picked.hi[axis] + picked.lo[axis]) / 2;
    picked.hi[axis] = mid;
    added.lo[axis] = mid + 1;
    UpdateBox(picked);
    UpdateBox(added);
    ++boxCount;
  }
}

// The first splittable box with the most occupied cells; -1 when none has any.
int Quantizer::State::FindBiggestColorPop() const {
  int best = -1, most = 0;
  for (int i = 0; i < boxCount; ++i) {
    if (Splittable(boxes[i]) && boxes[i].colorCount > most) {
      most = boxes[i].colorCount;
      best = i;
    }
  }
  return best;
}

// The first box with the largest squared diagonal; -1 when every box is a single cell.
int Quantizer::State::FindBiggestVolume() const {
  int best = -1, largest = 0;
  for (int i = 0; i < boxCount; ++i) {
    const Box& box = boxes[i];
    int dr = Extent(box, 0), dg = Extent(box, 1), db = Extent(box, 2);
    int volume = dr * dr + dg * dg + db * db;
    if (volume > largest) {
      largest = volume;
      best = i;
    }
  }
  return best;
}

bool Quantizer::State::AnyCellIn(const int lo[3], const int hi[3]) const {
  for (int r = lo[0]; r <= hi[0]; ++r)
    for (int g = lo[1]; g <= hi[1]; ++g)
      for (int b = lo[2]; b <= hi[2]; ++b)
        if (histogram[CellIndex(r, g, b)] != 0) return true;
  return false;
}

// Shrinks the box axis by axis (red, green, blue) to its occupied planes, then counts the
// occupied cells. An empty box keeps its bounds and counts 0.
void Quantizer::State::UpdateBox(Box& box) const {
  for (int axis = 0; axis < 3; ++axis) {
    int planeLo[3], planeHi[3];
    auto planeOccupied = [&](int value) {
      std::copy(box.lo, box.lo + 3, planeLo);
      std::copy(box.hi, box.hi + 3, planeHi);
      planeLo[axis] = planeHi[axis] = value;
      return AnyCellIn(planeLo, planeHi);
    };
    if (box.lo[axis] < box.hi[axis]) {
      for (int v = box.lo[axis]; v <= box.hi[axis]; ++v)
        if (planeOccupied(v)) {
          box.lo[axis] = v;
          break;
        }
    }
    if (box.lo[axis] < box.hi[axis]) {
      for (int v = box.hi[axis]; v >= box.lo[axis]; --v)
        if (planeOccupied(v)) {
          box.hi[axis] = v;
          break;
        }
    }
  }
  int count = 0;
  for (int r = box.lo[0]; r <= box.hi[0]; ++r)
    for (int g = box.lo[1]; g <= box.hi[1]; ++g)
      for (int b = box.lo[2]; b <= box.hi[2]; ++b)
        if (histogram[CellIndex(r, g, b)] != 0) ++count;
  box.colorCount = count;
}

// The count-weighted mean of the cell centres, rounded. Sums are 64-bit: saturated cells over a
// large box overflow 32 bits. A box without pixels gives black.
void Quantizer::State::ComputeColor(const Box& box, int slot) {
  uint64_t total = 0, sum[3] = {0, 0, 0};
  for (int r = box.lo[0]; r <= box.hi[0]; ++r)
    for (int g = box.lo[1]; g <= box.hi[1]; ++g)
      for (int b = box.lo[2]; b <= box.hi[2]; ++b) {
        uint64_t c = histogram[CellIndex(r, g, b)];
        if (c == 0) continue;
        total += c;
        sum[0] += c * uint64_t(r * 8 + 4);
        sum[1] += c * uint64_t(g * 8 + 4);
        sum[2] += c * uint64_t(b * 8 + 4);
      }
  RgbQuad colour = kBlack;
  if (total != 0) {
    colour.red = uint8_t((sum[0] + (total >> 1)) / total);
    colour.green = uint8_t((sum[1] + (total >> 1)) / total);
    colour.blue = uint8_t((sum[2] + (total >> 1)) / total);
  }
  colorMap[slot] = colour;
}
