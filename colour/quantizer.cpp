// The quantizer's state and row operations: histogram counting, the target and source colour
// tables, plain and Floyd-Steinberg mapping of 24-bit and 8-bit rows, and index translation.
#include "colour/quantizer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

#include "colour/quantizer_state.h"

using quantizer_detail::CellIndex;
using quantizer_detail::kCellCount;
using quantizer_detail::kBiasedZero;
using quantizer_detail::kLaneBias;
using quantizer_detail::kMostSixteenths;

// Blue, green, red, 0: black, the dark colours, greys, then the bright colours and white.
const RgbQuad Windows16Table[16] = {
    {0, 0, 0, 0},       {0, 0, 128, 0},     {0, 128, 0, 0},     {0, 128, 128, 0},
    {128, 0, 0, 0},     {128, 0, 128, 0},   {128, 128, 0, 0},   {128, 128, 128, 0},
    {192, 192, 192, 0}, {0, 0, 255, 0},     {0, 255, 0, 0},     {0, 255, 255, 0},
    {255, 0, 0, 0},     {255, 0, 255, 0},   {255, 255, 0, 0},   {255, 255, 255, 0},
};

namespace {

// The error passed on to a pixel when the map has more than 16 colours: small errors in full,
// medium ones halved above 16, and never more than 32, so large maps do not smear.
int LimitedError(int e) {
  int magnitude = e < 0 ? -e : e;
  int limited = magnitude < 16 ? magnitude : magnitude < 48 ? 16 + (magnitude - 16) / 2 : 32;
  return e < 0 ? -limited : limited;
}

int ClampCount(int count) { return std::clamp(count, 0, 256); }

// A 24-bit pixel: blue, green, red bytes.
struct RgbPixels {
  const uint8_t* row;
  void Fetch(int x, int rgb[3]) const {
    const uint8_t* p = row + size_t(x) * 3;
    rgb[0] = p[2];
    rgb[1] = p[1];
    rgb[2] = p[0];
  }
};

// An 8-bit pixel through the source palette.
struct IndexPixels {
  const uint8_t* row;
  const std::array<RgbQuad, 256>* table;
  void Fetch(int x, int rgb[3]) const {
    const RgbQuad& q = (*table)[row[x]];
    rgb[0] = q.red;
    rgb[1] = q.green;
    rgb[2] = q.blue;
  }
};

}  // namespace

Quantizer::State::State() {
  errorRows.assign(size_t(quantizer_detail::kInitialErrorWidth) + 2, kBiasedZero);
  for (int e = -255; e <= 255; ++e) errorLimit[e + 255] = int16_t(LimitedError(e));
  for (int v = -256; v < 512; ++v) clampTable[v + 256] = uint8_t(std::clamp(v, 0, 255));
  for (int s = -kMostSixteenths; s <= kMostSixteenths; ++s)
    limitedError[size_t(s + kMostSixteenths)] = int8_t(errorLimit[size_t(((s + 8) >> 4) + 255)]);
  for (size_t v = 0; v < 768; ++v) {
    int cell = clampTable[v] >> 3;
    redPlane[v] = walkColours.data() + CellIndex(cell, 0, 0);
    greenBlueOffset[0][v] = uint32_t(CellIndex(0, cell, 0) * sizeof(quantizer_detail::WalkColour));
    greenBlueOffset[1][v] = uint32_t(CellIndex(0, 0, cell) * sizeof(quantizer_detail::WalkColour));
  }
}

// Row loops shared by the 24-bit and 8-bit forms; templates so each pixel costs no call.
template <class Pixels>
void Quantizer::State::MapPixels(const Pixels& pixels, uint8_t* destination, int width) {
  int rgb[3];
  for (int x = 0; x < width; ++x) {
    pixels.Fetch(x, rgb);
    destination[x] = uint8_t(Lookup(rgb[0], rgb[1], rgb[2]));
  }
}

// Error rows for `width` pixels plus one slot at each end; grown (keeping the carried errors)
// for a wider row. False when the memory cannot be had.
bool Quantizer::State::EnsureErrorRows(int width) {
  size_t needed = size_t(width) + 2;
  if (errorRows.size() >= needed) return true;
  try {
    errorRows.resize(needed, kBiasedZero);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

namespace {

// The running sums of a dithered row's errors, in sixteenths, as slot words (biased lanes).
struct ErrorCarry {
  int64_t below = kBiasedZero;          // the last errors: their 1 x share for the slot ahead
  int64_t belowPrevious = kBiasedZero;  // the slot under the last pixel so far (1 x before it, 5 x its own)

  // Takes this pixel's errors (adding their 3 x completes the slot under the previous pixel)
  // and returns that finished slot.
  uint64_t Spread(int64_t red, int64_t green, int64_t blue) {
    int64_t e = red + green * (int64_t(1) << 16) + blue * (int64_t(1) << 32);
    int64_t behind = belowPrevious + 3 * e;
    belowPrevious = below + 5 * e;
    below = e + kBiasedZero;
    return uint64_t(behind);
  }
};

// A lane of a slot word, without its bias.
ptrdiff_t Lane(const uint64_t* slot, int lane) {
  return ptrdiff_t((*slot >> (16 * lane)) & 0xFFFF) - kLaneBias;
}

// Hides how a pointer was made, so that the compiler indexes it as written: the pointer made
// from what is known early, the index waiting for the last pixel's error.
template <class T>
T* Settled(T* p) {
  asm("" : "+r"(p));
  return p;
}

}  // namespace

// Floyd-Steinberg on a serpentine scan. Pixel x reads the errors in slot x + 1 (collected for
// it while the row above was mapped) and leaves 3/16 of its own error below-behind, 5/16 below,
// 1/16 below-ahead and 7/16 to the next pixel of the walk. The walk is one chain from pixel to
// pixel (error, wanted colour, its cell, the cell's colour, the next error), so it is kept
// short, and the slots are summed a word (all three components) at a time.
template <class Pixels>
void Quantizer::State::DitherPixels(const Pixels& pixels, uint8_t* destination, int width) {
  if (!EnsureErrorRows(width)) {
    MapPixels(pixels, destination, width);
    return;
  }
  int direction, x, slot;
  if (rowParity == 1) {
    direction = -1;
    x = width - 1;
    slot = width + 1;
    rowParity = 0;
  } else {
    direction = 1;
    x = 0;
    slot = 0;
    rowParity = 1;
  }
  if (!walkColoursReady) PrepareWalkColours();
  if (colorMapCount > 16)
    DitherWalk<true>(pixels, destination, width, x, slot, direction);
  else
    DitherWalk<false>(pixels, destination, width, x, slot, direction);
}

template <bool kLimit, class Pixels>
void Quantizer::State::DitherWalk(const Pixels& pixels, uint8_t* destination, int width, int x,
                                  int slot, int direction) {
  const int8_t* limited = limitedError.data() + kMostSixteenths;
  const uint8_t* clamped = clampTable.data() + 256;
  const quantizer_detail::WalkColour* const* planes = redPlane.data() + 256;
  const uint32_t* greens = greenBlueOffset[0].data() + 256;
  const uint32_t* blues = greenBlueOffset[1].data() + 256;
  // One component's wanted value: the pixel's plus the error it receives (rounded, and limited
  // by a look-up), not yet clamped; the tables below clamp it.
  auto wanted = [&](ptrdiff_t fromAbove, ptrdiff_t carried, ptrdiff_t component) {
    return component +
           (kLimit ? Settled(limited + fromAbove)[carried] : (fromAbove + carried + 8) >> 4);
  };
  // The walk colour of the cell holding the clamped (r, g, b).
  auto cellOf = [&](ptrdiff_t r, ptrdiff_t g, ptrdiff_t b) -> const quantizer_detail::WalkColour& {
    const char* plane = reinterpret_cast<const char*>(planes[r]);
    return *reinterpret_cast<const quantizer_detail::WalkColour*>(plane + (greens[g] | blues[b]));
  };
  uint64_t* here = errorRows.data() + slot;
  ErrorCarry carry;
  ptrdiff_t red = 0, green = 0, blue = 0;  // 7 x the last errors, for the next pixel of the walk
  for (int k = 0; k < width; ++k, x += direction, here += direction) {
    const uint64_t* ahead = here + direction;
    int pixel[3];
    pixels.Fetch(x, pixel);
    ptrdiff_t r = wanted(Lane(ahead, 0), red, pixel[0]);
    ptrdiff_t g = wanted(Lane(ahead, 1), green, pixel[1]);
    ptrdiff_t b = wanted(Lane(ahead, 2), blue, pixel[2]);
    const quantizer_detail::WalkColour& chosen = cellOf(r, g, b);
    destination[x] = chosen.index;
    ptrdiff_t er = ptrdiff_t(clamped[r]) - ptrdiff_t(chosen.red);
    ptrdiff_t eg = ptrdiff_t(clamped[g]) - ptrdiff_t(chosen.green);
    ptrdiff_t eb = ptrdiff_t(clamped[b]) - ptrdiff_t(chosen.blue);
    red = 7 * er;
    green = 7 * eg;
    blue = 7 * eb;
    *here = carry.Spread(er, eg, eb);
  }
  *here = uint64_t(carry.belowPrevious);
}

// ---- Quantizer ----

Quantizer::Quantizer() : state_(std::make_unique<State>()) {}
Quantizer::~Quantizer() = default;

bool Quantizer::InitQuantizer() {
  try {
    state_ = std::make_unique<State>();
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

void Quantizer::SetSourcePalette(const uint8_t* table, int count) {
  count = ClampCount(count);
  // Pixels may use indexes past their table; those read black, not an earlier table's colours.
  state_->sourceTable.fill(RgbQuad{});
  if (count > 0) std::memcpy(state_->sourceTable.data(), table, size_t(count) * 4);
}

void Quantizer::SetTargetColorMap(const uint8_t* table, int count) {
  State& s = *state_;
  count = ClampCount(count);
  auto sameColour = [&](int i) {
    const RgbQuad& q = s.colorMap[i];
    const uint8_t* t = table + i * 4;
    return q.blue == t[0] && q.green == t[1] && q.red == t[2];
  };
  bool same = count == s.colorMapCount;
  for (int i = 0; same && i < count; ++i) same = sameColour(i);
  if (same) return;
  for (int i = 0; i < count; ++i) {
    const uint8_t* t = table + i * 4;
    s.colorMap[i] = RgbQuad{t[0], t[1], t[2], 0};
  }
  s.colorMapCount = count;
  ClearHistogram();
}

int Quantizer::SetWindows16Map() {
  SetTargetColorMap(reinterpret_cast<const uint8_t*>(Windows16Table), 16);
  return 16;
}

const uint8_t* Quantizer::GetColorMap() const {
  return reinterpret_cast<const uint8_t*>(state_->colorMap.data());
}

int Quantizer::GetColorMapCount() const { return state_->colorMapCount; }

void Quantizer::ClearHistogram() {
  state_->histogram.fill(0);
  state_->walkColoursReady = false;
}

void Quantizer::PrescanRgbRow(const uint8_t* row, int width) {
  state_->walkColoursReady = false;
  auto& histogram = state_->histogram;
  for (int x = 0; x < width; ++x, row += 3) {
    uint16_t& cell = histogram[CellIndex(row[2] >> 3, row[1] >> 3, row[0] >> 3)];
    if (cell != UINT16_MAX) ++cell;
  }
}

namespace {

// Below this many pixels the threads would cost more than they save.
constexpr uint64_t kPixelsPerPrescanThread = uint64_t(1) << 20;
constexpr unsigned kMostPrescanThreads = 8;

int PrescanParts(int count, int width) {
  uint64_t pixels = uint64_t(count) * uint64_t(width);
  uint64_t wanted = pixels / kPixelsPerPrescanThread;
  unsigned cores = std::max(1u, std::min(std::thread::hardware_concurrency(), kMostPrescanThreads));
  return int(std::max<uint64_t>(1, std::min<uint64_t>(wanted, cores)));
}

}  // namespace

// Each part counts into its own full-width cells; the sums saturate as the row-by-row counts
// would, so the histogram is the same whatever the split.
void Quantizer::PrescanRgbRows(const uint8_t* const* rows, int count, int width) {
  state_->walkColoursReady = false;
  int parts = PrescanParts(count, width);
  std::vector<std::vector<uint32_t>> counts;
  try {
    if (parts > 1) counts.assign(size_t(parts), std::vector<uint32_t>(kCellCount, 0));
  } catch (const std::bad_alloc&) {
    counts.clear();
  }
  if (counts.empty()) {
    for (int i = 0; i < count; ++i) PrescanRgbRow(rows[i], width);
    return;
  }
  auto countPart = [&](int part) {
    uint32_t* cells = counts[size_t(part)].data();
    for (int i = count * part / parts, end = count * (part + 1) / parts; i < end; ++i)
      for (const uint8_t *p = rows[i], *last = p + size_t(width) * 3; p < last; p += 3)
        ++cells[CellIndex(p[2] >> 3, p[1] >> 3, p[0] >> 3)];
  };
  std::vector<std::thread> threads;
  for (int part = 1; part < parts; ++part) {
    try {
      threads.emplace_back(countPart, part);
    } catch (const std::system_error&) {
      countPart(part);
    }
  }
  countPart(0);
  for (std::thread& t : threads) t.join();
  auto& histogram = state_->histogram;
  for (int cell = 0; cell < kCellCount; ++cell) {
    uint64_t total = histogram[size_t(cell)];
    for (const auto& c : counts) total += c[size_t(cell)];
    histogram[size_t(cell)] = uint16_t(std::min<uint64_t>(total, UINT16_MAX));
  }
}

void Quantizer::PrescanIndexRow(const uint8_t* row, int width) {
  state_->walkColoursReady = false;
  auto& histogram = state_->histogram;
  const auto& table = state_->sourceTable;
  for (int x = 0; x < width; ++x) {
    const RgbQuad& q = table[row[x]];
    uint16_t& cell = histogram[CellIndex(q.red >> 3, q.green >> 3, q.blue >> 3)];
    if (cell != UINT16_MAX) ++cell;
  }
}

void Quantizer::SelectColors(int desired) {
  state_->SelectColors(desired);
  state_->walkColoursReady = false;
}

int Quantizer::LookupIndex(int red, int green, int blue) {
  return state_->Lookup(std::clamp(red, 0, 255), std::clamp(green, 0, 255),
                        std::clamp(blue, 0, 255));
}

void Quantizer::MapRgbRow(const uint8_t* source, uint8_t* destination, int width) {
  state_->MapPixels(RgbPixels{source}, destination, width);
}

void Quantizer::MapIndexRow(const uint8_t* source, uint8_t* destination, int width) {
  state_->MapPixels(IndexPixels{source, &state_->sourceTable}, destination, width);
}

void Quantizer::DitherRgbRow(const uint8_t* source, uint8_t* destination, int width) {
  state_->DitherPixels(RgbPixels{source}, destination, width);
}

void Quantizer::DitherIndexRow(const uint8_t* source, uint8_t* destination, int width) {
  state_->DitherPixels(IndexPixels{source, &state_->sourceTable}, destination, width);
}

void Quantizer::ResetDither() {
  std::fill(state_->errorRows.begin(), state_->errorRows.end(), uint64_t(kBiasedZero));
  state_->rowParity = 0;
}

void Quantizer::SetTranslationTable(const uint8_t* table256) { state_->translation = table256; }

void Quantizer::TranslateRow(const uint8_t* source, uint8_t* destination, int width) {
  const uint8_t* table = state_->translation;
  if (!table) {
    std::memmove(destination, source, size_t(width));
    return;
  }
  for (int x = 0; x < width; ++x) destination[x] = table[source[x]];
}

uint16_t Quantizer::HistogramCell(int r, int g, int b) const {
  return state_->histogram[CellIndex(r & 31, g & 31, b & 31)];
}

int Quantizer::DitherErrorLimit(int error) const {
  return state_->errorLimit[size_t(std::clamp(error, -255, 255) + 255)];
}

Quantizer& TheQuantizer() {
  static Quantizer quantizer;
  return quantizer;
}
