// The median-cut quantizer: a 32 x 32 x 32 histogram that doubles as the inverse colour-map
// cache, colour selection by median cut with the fixed Windows colours at both ends, and plain
// or Floyd-Steinberg mapping of 24-bit and 8-bit rows. Callers feed it rows one at a time:
//   1. to choose a map: ClearHistogram; (SetSourcePalette for 8-bit rows) one Prescan per row;
//      SelectColors(n).  Or to use a given map: SetTargetColorMap / SetWindows16Map.
//   2. when dithering: ResetDither before the first row of each picture.
//   3. one Map/Dither call per row; GetColorMap/GetColorMapCount give the new colour table.
// One program-wide instance (TheQuantizer()); the type allows more.
#pragma once

#include <cstdint>
#include <memory>

#include "image/dib_types.h"

// The 16 fixed Windows colours as RGBQUADs (blue, green, red, 0).
extern const RgbQuad Windows16Table[16];

class Quantizer {
 public:
  Quantizer();
  ~Quantizer();
  Quantizer(const Quantizer&) = delete;
  Quantizer& operator=(const Quantizer&) = delete;

  bool InitQuantizer();
  void SetSourcePalette(const uint8_t* table, int count);
  void SetTargetColorMap(const uint8_t* table, int count);
  int SetWindows16Map();
  const uint8_t* GetColorMap() const;  // 256 RGBQUAD slots
  int GetColorMapCount() const;
  void ClearHistogram();
  void PrescanRgbRow(const uint8_t* row, int width);
  void PrescanIndexRow(const uint8_t* row, int width);
  void SelectColors(int desired);
  int LookupIndex(int red, int green, int blue);
  void MapRgbRow(const uint8_t* source, uint8_t* destination, int width);
  void MapIndexRow(const uint8_t* source, uint8_t* destination, int width);
  void DitherRgbRow(const uint8_t* source, uint8_t* destination, int width);
  void DitherIndexRow(const uint8_t* source, uint8_t* destination, int width);
  void ResetDither();
  void SetTranslationTable(const uint8_t* table256);
  void TranslateRow(const uint8_t* source, uint8_t* destination, int width);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// The program-wide quantizer.
Quantizer& TheQuantizer();
