// Flips, quarter turns and canvas changes of a picture. Every change that keeps an undo
// snapshot builds the new rows first, so a shortage of memory leaves the picture and its old
// snapshot as they were.
#include <algorithm>
#include <cstring>
#include <utility>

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

template <int N>
void MirrorRowInto(const uint8_t* from, uint8_t* to, int width) {
  const uint8_t* pixel = from + size_t(width - 1) * N;
  for (int x = 0; x < width; ++x, pixel -= N, to += N) std::memcpy(to, pixel, N);
}

template <int N>
void MirrorRowInPlace(uint8_t* row, int width) {
  uint8_t* left = row;
  uint8_t* right = row + size_t(width - 1) * N;
  for (; left < right; left += N, right -= N) {
    uint8_t keep[N];
    std::memcpy(keep, left, N);
    std::memcpy(left, right, N);
    std::memcpy(right, keep, N);
  }
}

// `to` may be `from` itself (the flip in place).
void MirrorRows(const Rows& from, const Rows& to, int bytesPerPixel) {
  for (int r = 0; r < from.height; ++r) {
    uint8_t* source = from.Row(r);
    uint8_t* target = to.Row(r);
    if (bytesPerPixel == 3)
      source == target ? MirrorRowInPlace<3>(target, from.width)
                       : MirrorRowInto<3>(source, target, from.width);
    else
      source == target ? MirrorRowInPlace<1>(target, from.width)
                       : MirrorRowInto<1>(source, target, from.width);
  }
}

void ExchangeRows(const Rows& from, const Rows& to, int) {
  if (from.bits == to.bits) {
    for (int low = 0, high = from.height - 1; low < high; ++low, --high)
      std::swap_ranges(from.Row(low), from.Row(low) + from.stride, from.Row(high));
    return;
  }
  for (int r = 0; r < from.height; ++r)
    std::memcpy(to.Row(r), from.Row(from.height - 1 - r), size_t(from.stride));
}

// ---- Quarter turns ----

// Pixels per side of the square blocks a turn copies: a block's source rows and target rows
// stay in the first-level cache together.
constexpr int kTurnBlock = 64;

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

template <int N>
void TurnRows(const TurnWalk& walk, const Rows& to) {
  for (int r0 = 0; r0 < to.height; r0 += kTurnBlock) {
    int r1 = std::min(to.height, r0 + kTurnBlock);
    for (int c0 = 0; c0 < to.width; c0 += kTurnBlock) {
      int c1 = std::min(to.width, c0 + kTurnBlock);
      for (int r = r0; r < r1; ++r) {
        uint8_t* target = to.Row(r) + size_t(c0) * N;
        const uint8_t* source = walk.first + int64_t(c0) * walk.rowStep + int64_t(r) * walk.columnStep;
        for (int c = c0; c < c1; ++c, target += N, source += walk.rowStep)
          std::memcpy(target, source, N);
      }
    }
  }
}

// The old block becomes the undo snapshot (freed when undo is off); `block` the picture.
void ReplaceKeepingSnapshot(DIBImage& image, Block block) {
  image.SetUndoPicture(image.Detach());
  image.Attach(std::move(block));
}

using FlipRowsFn = void (*)(const Rows& from, const Rows& to, int bytesPerPixel);

// In place when undo is off; otherwise into a new block, and the old one is the snapshot.
bool FlipPicture(DIBImage& image, FlipRowsFn flip) {
  BusyScope busy;
  ImageLock lock(image);
  if (!lock) return false;
  Rows rows = RowsOf(image);
  if (!image.IsUndoEnabled()) {
    flip(rows, rows, BytesPerPixel(image));
    return true;
  }
  Block flipped = BlockLike(image, rows.stride * uint64_t(rows.height));
  if (!flipped) return false;
  flip(rows, RowsIn(flipped, image, rows.width, rows.height), BytesPerPixel(image));
  ReplaceKeepingSnapshot(image, std::move(flipped));
  return true;
}

}  // namespace

bool DIBImage::FlipHorizontal() { return FlipPicture(*this, MirrorRows); }

bool DIBImage::FlipVertical() { return FlipPicture(*this, ExchangeRows); }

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
