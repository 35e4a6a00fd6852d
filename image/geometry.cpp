// Flips, quarter turns and canvas changes of a picture. Every change that keeps an undo
// snapshot builds the new rows first, so a shortage of memory leaves the picture and its old
// snapshot as they were.
#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "base/ui_host.h"
#include "image/dib_image.h"

namespace {

// The rows of a picture block as stored: bottom-up, `stride` bytes apart.
struct Rows {
  uint8_t* bits;
  uint64_t stride;
  int width;
  int height;
  uint8_t* Row(int stored) const { return bits + uint64_t(stored) * stride; }
};

Rows RowsOf(const DIBImage& image) {
  BitmapInfoHeader h = BitmapInfoHeader::Read(image.GetHeader());
  return Rows{image.GetBits(), RowStride(uint64_t(h.biWidth), h.biBitCount), h.biWidth,
              h.biHeight};
}

int BytesPerPixel(const DIBImage& image) { return image.IsTrueColor() ? 3 : 1; }

// A block with the same header and colour-table area as the locked picture and rows of
// `rowBytes` total, or an empty block when memory is short.
Block BlockLike(const DIBImage& image, uint64_t rowBytes) {
  uint64_t prefix = uint64_t(image.GetBits() - image.GetBlock());
  Block block = Block::Allocate(prefix + rowBytes);
  if (block) std::memcpy(block.data(), image.GetBlock(), size_t(prefix));
  return block;
}

// The rows of a block made by BlockLike for a picture of width x height.
Rows RowsIn(Block& block, const DIBImage& image, int width, int height) {
  uint64_t prefix = uint64_t(image.GetBits() - image.GetBlock());
  uint32_t bits = uint32_t(BytesPerPixel(image) * 8);
  return Rows{block.data() + prefix, RowStride(uint64_t(width), bits), width, height};
}

// ---- Flips ----

uint32_t Load32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
void Store32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

// The word tricks below take the bytes of a word low byte first.
static_assert(std::endian::native == std::endian::little);

// Row `from` mirrored into `to` (another row). Four 3-byte pixels at a time from three words:
// source pixels A B C D become D C B A.
void MirrorRow24(const uint8_t* from, uint8_t* to, int width) {
  const uint8_t* end = from + size_t(width) * 3;
  int x = 0;
  for (; x + 4 <= width; x += 4, to += 12) {
    const uint8_t* abcd = end - size_t(x + 4) * 3;
    uint32_t w0 = Load32(abcd), w1 = Load32(abcd + 4), w2 = Load32(abcd + 8);
    Store32(to, (w2 >> 8) | (w1 << 8 & 0xFF000000u));
    Store32(to + 4, (w1 >> 24) | (w2 & 0xFFu) << 8 | (w0 >> 24) << 16 | w1 << 24);
    Store32(to + 8, ((w1 >> 8) & 0xFFu) | w0 << 8);
  }
  for (; x < width; ++x, to += 3) std::memcpy(to, end - size_t(x + 1) * 3, 3);
}

// Eight 1-byte pixels at a time, byte-swapped.
void MirrorRow8(const uint8_t* from, uint8_t* to, int width) {
  const uint8_t* end = from + width;
  int x = 0;
  for (; x + 8 <= width; x += 8, to += 8) {
    uint64_t v;
    std::memcpy(&v, end - x - 8, 8);
    v = __builtin_bswap64(v);
    std::memcpy(to, &v, 8);
  }
  for (; x < width; ++x, ++to) *to = end[-x - 1];
}

#if defined(__x86_64__)
// Five 3-byte pixels per byte shuffle. Each load starts one byte before its five pixels (still
// in the row: at least one more pixel precedes them) and each store spills one byte into the
// next pixel, which is written after it; the last pixels go the plain way.
__attribute__((target("ssse3"))) void MirrorRow24Shuffled(const uint8_t* from, uint8_t* to,
                                                           int width) {
  const __m128i reverse = _mm_setr_epi8(13, 14, 15, 10, 11, 12, 7, 8, 9, 4, 5, 6, 1, 2, 3, -128);
  const uint8_t* end = from + size_t(width) * 3;
  int x = 0;
  for (; x + 6 <= width; x += 5, to += 15) {
    const uint8_t* five = end - size_t(x + 5) * 3;
    __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(five - 1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_shuffle_epi8(pixels, reverse));
  }
  MirrorRow24(from, to, width - x);
}

const bool kHaveShuffle = __builtin_cpu_supports("ssse3");
#endif

void MirrorRow(const uint8_t* from, uint8_t* to, int width, int bytesPerPixel) {
  if (bytesPerPixel == 1) return MirrorRow8(from, to, width);
#if defined(__x86_64__)
  if (kHaveShuffle) return MirrorRow24Shuffled(from, to, width);
#endif
  MirrorRow24(from, to, width);
}

// A flip from rows into the rows of another block of the same size, and the same flip in
// place through a buffer of one row.
struct FlipKernel {
  void (*into)(const Rows& from, const Rows& to, int bytesPerPixel);
  void (*inPlace)(const Rows& rows, uint8_t* rowBuffer, int bytesPerPixel);
};

const FlipKernel kMirror = {
    [](const Rows& from, const Rows& to, int bytesPerPixel) {
      for (int r = 0; r < from.height; ++r)
        MirrorRow(from.Row(r), to.Row(r), from.width, bytesPerPixel);
    },
    [](const Rows& rows, uint8_t* rowBuffer, int bytesPerPixel) {
      for (int r = 0; r < rows.height; ++r) {
        MirrorRow(rows.Row(r), rowBuffer, rows.width, bytesPerPixel);
        std::memcpy(rows.Row(r), rowBuffer, size_t(rows.stride));
      }
    },
};

const FlipKernel kUpsideDown = {
    [](const Rows& from, const Rows& to, int) {
      for (int r = 0; r < from.height; ++r)
        std::memcpy(to.Row(r), from.Row(from.height - 1 - r), size_t(from.stride));
    },
    [](const Rows& rows, uint8_t* rowBuffer, int) {
      size_t bytes = size_t(rows.stride);
      for (int low = 0, high = rows.height - 1; low < high; ++low, --high) {
        std::memcpy(rowBuffer, rows.Row(low), bytes);
        std::memcpy(rows.Row(low), rows.Row(high), bytes);
        std::memcpy(rows.Row(high), rowBuffer, bytes);
      }
    },
};

// ---- Quarter turns ----

// A turn copies blocks of kTurnBand old columns by kTurnBlock old rows: each old row is read
// along 512 pixels (whole cache lines, in order), and each of the 512 new rows those columns
// become gets 8 pixels, continued by the next block while its cache lines are still held.
// Measured best among square and flat blocks on 6000 x 4000 pictures.
constexpr int kTurnBlock = 8;
constexpr int kTurnBand = 512;

// Where new stored row r', column c' comes from in the old rows: old pixel at
// first + c' * rowStep + r' * columnStep (bytes). Clockwise it is old row c', column
// width - 1 - r'; counter-clockwise old row height - 1 - c', column r'.
struct TurnWalk {
  const uint8_t* first;
  int64_t rowStep;
  int64_t columnStep;
};

TurnWalk WalkFor(const Rows& old, bool clockwise, int bytesPerPixel) {
  int64_t stride = int64_t(old.stride);
  if (clockwise)
    return TurnWalk{old.bits + int64_t(old.width - 1) * bytesPerPixel, stride, -bytesPerPixel};
  return TurnWalk{old.bits + int64_t(old.height - 1) * stride, -stride, bytesPerPixel};
}

// One 3-byte pixel as a word: read as the top of the word that ends with it (the byte before
// any pixel is in the block, whose colour-table area precedes the rows), written as a word
// whose fourth byte the next pixel of the row overwrites later.
void CopyPixelAsWord(uint8_t* target, const uint8_t* source) {
  Store32(target, Load32(source - 1) >> 8);
}

template <int N>
void TurnRows(const TurnWalk& walk, const Rows& to) {
  for (int r0 = 0; r0 < to.height; r0 += kTurnBand) {
    int r1 = std::min(to.height, r0 + kTurnBand);
    for (int c0 = 0; c0 < to.width; c0 += kTurnBlock) {
      int c1 = std::min(to.width, c0 + kTurnBlock);
      // The next block of the same rows comes later and overwrites what a word spills into
      // it; the last pixel of a row has nothing after it to do that.
      int wordsEnd = N == 3 && c1 == to.width ? c1 - 1 : c1;
      for (int r = r0; r < r1; ++r) {
        uint8_t* target = to.Row(r) + size_t(c0) * N;
        const uint8_t* source = walk.first + int64_t(c0) * walk.rowStep + int64_t(r) * walk.columnStep;
        int c = c0;
        for (; c < wordsEnd; ++c, target += N, source += walk.rowStep) {
          if constexpr (N == 3)
            CopyPixelAsWord(target, source);
          else
            *target = *source;
        }
        if (c < c1) std::memcpy(target, source, N);
      }
    }
  }
}

// The old block becomes the undo snapshot (freed when undo is off); `block` the picture.
void ReplaceKeepingSnapshot(DIBImage& image, Block block) {
  image.SetUndoPicture(image.Detach());
  image.Attach(std::move(block));
}

// In place when undo is off; otherwise into a new block, and the old one is the snapshot.
bool FlipPicture(DIBImage& image, const FlipKernel& kernel) {
  BusyScope busy;
  ImageLock lock(image);
  if (!lock) return false;
  Rows rows = RowsOf(image);
  int bytesPerPixel = BytesPerPixel(image);
  if (!image.IsUndoEnabled()) {
    Block rowBuffer = Block::Allocate(rows.stride);
    if (!rowBuffer) return false;
    kernel.inPlace(rows, rowBuffer.data(), bytesPerPixel);
    return true;
  }
  Block flipped = BlockLike(image, rows.stride * uint64_t(rows.height));
  if (!flipped) return false;
  kernel.into(rows, RowsIn(flipped, image, rows.width, rows.height), bytesPerPixel);
  ReplaceKeepingSnapshot(image, std::move(flipped));
  return true;
}

}  // namespace

bool DIBImage::FlipHorizontal() { return FlipPicture(*this, kMirror); }

bool DIBImage::FlipVertical() { return FlipPicture(*this, kUpsideDown); }

bool DIBImage::Rotate(bool clockwise) {
  BusyScope busy;
  ImageLock lock(*this);
  if (!lock) return false;
  Rows old = RowsOf(*this);
  int bytesPerPixel = BytesPerPixel(*this);
  // The new picture is old height wide and old width high.
  uint64_t stride = RowStride(uint64_t(old.height), uint32_t(bytesPerPixel * 8));
  uint64_t imageBytes = stride * uint64_t(old.width);
  Block turned = BlockLike(*this, imageBytes);
  if (!turned) return false;
  Rows to = RowsIn(turned, *this, old.height, old.width);
  TurnWalk walk = WalkFor(old, clockwise, bytesPerPixel);
  if (bytesPerPixel == 3)
    TurnRows<3>(walk, to);
  else
    TurnRows<1>(walk, to);

  BitmapInfoHeader h = BitmapInfoHeader::Read(turned.data());
  h.biWidth = old.height;
  h.biHeight = old.width;
  h.biSizeImage = imageBytes <= UINT32_MAX ? uint32_t(imageBytes) : 0;
  h.Write(turned.data());
  ReplaceKeepingSnapshot(*this, std::move(turned));
  return true;
}

bool DIBImage::Redimension(int width, int height) {
  uint8_t table[kColorTableBytes] = {};
  CopyColorTableTo(table);
  DIBImage canvas;
  if (!canvas.Create(width, height, IsTrueColor(), table, GetColorCount(), 0)) return false;
  // The canvas has this picture's colour table, so the copy is a plain byte copy, cut at the
  // canvas's right and bottom edges.
  if (!canvas.CopyRegion(0, 0, *this, 0, 0, Width() - 1, Height() - 1)) return false;
  ReplaceKeepingSnapshot(*this, canvas.Detach());
  return true;
}
