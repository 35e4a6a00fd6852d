// The quantizer's private working state, shared by its source files (the row mapping, the
// median cut and the inverse colour map). Not for use outside colour/.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "colour/quantizer.h"

namespace quantizer_detail {

constexpr int kCellsPerAxis = 32;
constexpr int kCellCount = kCellsPerAxis * kCellsPerAxis * kCellsPerAxis;
constexpr int kMaxBoxes = 256;
constexpr int kInitialErrorWidth = 4000;  // grown on demand for wider rows

// Histogram index of cell (r, g, b), each 0..31.
inline int CellIndex(int r, int g, int b) { return r << 10 | g << 5 | b; }

// Component of a map colour by axis: 0 red, 1 green, 2 blue.
inline int Component(const RgbQuad& q, int axis) {
  return axis == 0 ? q.red : axis == 1 ? q.green : q.blue;
}

// Sums of sixteenths of an error that a dithered pixel can receive: 7/16 of the last error of
// the walk and 1/16 + 5/16 + 3/16 of three errors from the row before, each error -255..255.
constexpr int kMostSixteenths = 16 * 255;

// An error slot: the (R, G, B) sums in sixteenths as three 16-bit lanes of one word (red lowest),
// each lane biased so that it never goes negative: adding and scaling whole words then moves
// all three sums at once.
constexpr int64_t kLaneBias = 0x4000;
constexpr int64_t kBiasedZero = kLaneBias | kLaneBias << 16 | kLaneBias << 32;

// A map colour as the dither walk reads it: its components and its index in one word, so the
// next error follows from one load.
struct WalkColour {
  uint8_t red = 0, green = 0, blue = 0, index = 0;
};

// A box of histogram cells, bounds inclusive per axis (0 red, 1 green, 2 blue), and the number
// of non-zero cells inside.
struct Box {
  int lo[3] = {0, 0, 0};
  int hi[3] = {kCellsPerAxis - 1, kCellsPerAxis - 1, kCellsPerAxis - 1};
  int colorCount = 0;
};

}  // namespace quantizer_detail

struct Quantizer::State {
  State();

  // Histogram while prescanning; afterwards the inverse-map cache (index + 1, 0 = unknown).
  std::array<uint16_t, quantizer_detail::kCellCount> histogram{};
  std::array<RgbQuad, 256> colorMap{};
  int colorMapCount = 0;
  std::array<RgbQuad, 256> sourceTable{};

  std::array<quantizer_detail::Box, quantizer_detail::kMaxBoxes> boxes{};
  int boxCount = 0;

  // Errors for the row below: one slot per pixel plus one at each end.
  std::vector<uint64_t> errorRows;
  int rowParity = 0;  // 0: next dithered row runs left to right
  // errorLimit[e + 255] for e in -255..255; clampTable[v + 256] for v in -256..511.
  std::array<int16_t, 511> errorLimit{};
  std::array<uint8_t, 768> clampTable{};

  // The dither walk's tables, built once: limitedError[s + kMostSixteenths] is the limited
  // error (above 16 colours) of a sum s of sixteenths, rounded. For a wanted value v (-256..511,
  // clamped to 0..255 by the tables), redPlane[v + 256] is the first walk colour of its red
  // plane and greenBlueOffset[0 or 1][v + 256] the byte offset of its green row or blue cell,
  // so that a cell is found with one addition.
  std::array<int8_t, 2 * quantizer_detail::kMostSixteenths + 1> limitedError{};
  std::array<const quantizer_detail::WalkColour*, 768> redPlane{};
  std::array<std::array<uint32_t, 768>, 2> greenBlueOffset{};
  // Every cell's map colour, taken from the whole inverse map before a walk so that the walk
  // never stops to search; stale (walkColoursReady false) once the cells change.
  std::array<quantizer_detail::WalkColour, quantizer_detail::kCellCount> walkColours{};
  bool walkColoursReady = false;

  const uint8_t* translation = nullptr;

  // ---- Row mapping (quantizer.cpp); Pixels fetches (R, G, B) of pixel x ----
  template <class Pixels>
  void MapPixels(const Pixels& pixels, uint8_t* destination, int width);
  template <class Pixels>
  void DitherPixels(const Pixels& pixels, uint8_t* destination, int width);
  template <bool kLimit, class Pixels>
  void DitherWalk(const Pixels& pixels, uint8_t* destination, int width, int x, int slot,
                  int direction);
  bool EnsureErrorRows(int width);

  // ---- Median cut (median_cut.cpp) ----
  void SelectColors(int desired);
  void MedianCut(int desired);
  int FindBiggestColorPop() const;
  int FindBiggestVolume() const;
  void UpdateBox(quantizer_detail::Box& box) const;
  void ComputeColor(const quantizer_detail::Box& box, int slot);
  bool AnyCellIn(const int lo[3], const int hi[3]) const;

  // ---- Inverse colour map (inverse_map.cpp) ----
  void FillInverseCell(int r, int g, int b);
  // Fills every unknown cell, then walkColours from the cells.
  void PrepareWalkColours();

  // The cached index of a colour (components 0..255), filling its cell group when unknown.
  int Lookup(int red, int green, int blue) {
    uint16_t& cell = histogram[quantizer_detail::CellIndex(red >> 3, green >> 3, blue >> 3)];
    if (cell == 0) FillInverseCell(red >> 3, green >> 3, blue >> 3);
    // A cell can only exceed 256 when rows were prescanned over a live cache; stay in the map.
    return (cell - 1) & 0xFF;
  }
};
