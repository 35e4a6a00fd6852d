// The median-cut quantizer: a 32 x 32 x 32 histogram that doubles as the inverse colour-map
// cache, colour selection by median cut with the fixed Windows colours at both ends, and plain
// or Floyd-Steinberg mapping of 24-bit and 8-bit rows. Callers feed it rows one at a time:
//   1. to choose a map: ClearHistogram; (SetSourcePalette for 8-bit rows) one Prescan per row;
//      SelectColors(n).  Or to use a given map: SetTargetColorMap / SetWindows16Map.
//   2. when dithering: ResetDither before the first row of each picture.
//   3. one Map/Dither call per row; GetColorMap/GetColorMapCount give the new colour table.
// One program-wide instance (TheQuantizer()); the type allows more. Not re-entrant.
#pragma once

#include <cstdint>
#include <memory>

#include "base/rgb_quad.h"

// The 16 fixed Windows colours as RGBQUADs (blue, green, red, 0).
extern const RgbQuad Windows16Table[16];

class Quantizer {
 public:
  // A quantizer in its initial state (empty colour map, zero histogram, dither ready).
  Quantizer();
  ~Quantizer();
  Quantizer(const Quantizer&) = delete;
  Quantizer& operator=(const Quantizer&) = delete;

  // Allocates fresh tables and returns to the initial state. False when memory is short; the
  // previous state is then kept.
  bool InitQuantizer();

  // Copies `count` (0..256) RGBQUADs: the colour table of the 8-bit rows that follow. Indexes
  // at or past `count` stand for black.
  void SetSourcePalette(const uint8_t* table, int count);
  // Makes `table` (`count` RGBQUADs, 0..256) the target map. A map equal to the current one in
  // count, blue, green and red keeps the inverse-map cache; any other clears it.
  void SetTargetColorMap(const uint8_t* table, int count);
  // SetTargetColorMap(Windows16Table, 16); returns 16.
  int SetWindows16Map();
  // The 256 RGBQUAD slots of the map and how many are in use.
  const uint8_t* GetColorMap() const;
  int GetColorMapCount() const;

  // Zeroes every histogram cell (also empties the inverse-map cache).
  void ClearHistogram();
  // Counts each pixel of a 24-bit (blue, green, red) or 8-bit row; cells saturate at 65535.
  void PrescanRgbRow(const uint8_t* row, int width);
  void PrescanIndexRow(const uint8_t* row, int width);
  // PrescanRgbRow over `count` rows (the same counts), split across threads for a big picture.
  void PrescanRgbRows(const uint8_t* const* rows, int count, int width);
  // Chooses a map of `desired` colours from the histogram: the 16 Windows colours split around
  // desired - 16 median-cut colours (desired >= 16), black and white around desired - 2 of them
  // (3..15), or black and white alone (count 2). Slots the cut cannot fill are black. Ends with
  // ClearHistogram, since the cells then serve as the inverse-map cache.
  void SelectColors(int desired);

  // Index of the map colour nearest (by squared distance, lowest index on ties) to the centre of
  // the histogram cell that holds (red, green, blue). Components are 0..255 (others clamped).
  int LookupIndex(int red, int green, int blue);
  // Plain mapping: one index per pixel into `destination`. For 8-bit rows the pixels go through
  // the source palette, and source and destination may be the same row.
  void MapRgbRow(const uint8_t* source, uint8_t* destination, int width);
  void MapIndexRow(const uint8_t* source, uint8_t* destination, int width);
  // Floyd-Steinberg mapping on a serpentine scan: rows alternate direction, starting left to
  // right after ResetDither, and carry their errors to the next row. 8-bit rows may map in place.
  // Falls back to plain mapping when no error row of that width can be had.
  void DitherRgbRow(const uint8_t* source, uint8_t* destination, int width);
  void DitherIndexRow(const uint8_t* source, uint8_t* destination, int width);
  // Zeroes the carried errors; the next dithered row runs left to right.
  void ResetDither();

  // Remembers a 256-byte index table (not copied) for TranslateRow.
  void SetTranslationTable(const uint8_t* table256);
  // destination[i] = table[source[i]]; in place allowed. Without a table the row is copied.
  void TranslateRow(const uint8_t* source, uint8_t* destination, int width);

  // The raw histogram / cache cell at cell coordinates (each 0..31): a pixel count while
  // prescanning, index + 1 (0 = not yet known) once a map is in use. For diagnosis and tests.
  uint16_t HistogramCell(int r, int g, int b) const;
  // The error (-255..255) a dithered pixel passes on when the map has more than 16 colours,
  // from the table the dithering uses. For diagnosis and tests.
  int DitherErrorLimit(int error) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The program-wide quantizer.
Quantizer& TheQuantizer();
