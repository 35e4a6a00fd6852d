// DIBImage: block ownership, nested locking, the queries on the header, the colour table and
// logical palette, rectangle fills and the one-step undo that alternates with redo.
#include "image/dib_image.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "base/ui_host.h"
#include "image/background.h"

namespace {

// The colour count a header describes: biClrUsed, or the full table of the bit depth; 0 above 8.
// Never more than the 256 slots the table area holds, whatever a handed-in header claims; an
// empty object's blank header counts 0.
int ColorCountOf(const BitmapInfoHeader& h) {
  // A blank header has depth 0 and a true-colour one 24; both give 0, which IsTrueColor reads as
  // true colour. An empty object therefore answers as true colour too.
  if (h.biBitCount == 0 || h.biBitCount > 8) return 0;
  // A 4-bit header with biClrUsed 0 falls through to 1 << 4 = 16 colours, while a claim of 300 is
  // cut to 256.
  if (h.biClrUsed != 0) return int(std::min<uint32_t>(h.biClrUsed, kMaxColors));
  return 1 << h.biBitCount;
}

// Depth at which the writers store `count` colours: the smallest of 1, 4, 8 that holds them.
int SaveBitCountOf(int count) {
  if (count == 0) return 24;
  if (count <= 2) return 1;
  if (count <= 16) return 4;
  return 8;
}

}  // namespace

// ---- Lifecycle and block ownership ----

DIBImage::DIBImage() : backgroundColor_(ProgramBackgroundColor()) {}

DIBImage::~DIBImage() = default;

void DIBImage::Clear() {
  UnlockAll();
  DiscardUndo();
  Detach();
}

// The block is moved out before RebuildPalette, so the rebuild sees an empty object and leaves a
// null palette. Every pointer and lock taken earlier ends here.
Block DIBImage::Detach() {
  UnlockAll();
  Block block = std::move(dib_);
  DiscardUndo();
  RebuildPalette();
  return block;
}

// Old pointers are dropped first because the assignment replaces the block they point into.
void DIBImage::Attach(Block block) {
  UnlockAll();
  dib_ = std::move(block);
  RebuildPalette();
}

Block DIBImage::Duplicate() const {
  BusyScope busy;
  return DuplicateBlock(dib_);
}

// Builds the picture in a local block and moves it into dib_ only once header and table are
// written. `table` is read after Clear, so it must not point into this object's own block.
bool DIBImage::Create(int width, int height, bool trueColor, const uint8_t* table, int count,
                      int backgroundIndex) {
  Clear();
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
  if (count < 0 || count > int(kMaxColors)) return false;

  BitmapInfoHeader header;
  header.biWidth = width;
  header.biHeight = height;
  header.biBitCount = trueColor ? 24 : 8;
  // The count is stored explicitly: 256 when the caller passes 0, and 0 for true colour, which is
  // how the two kinds are told apart later.
  uint32_t colors = trueColor ? 0 : (count == 0 ? kMaxColors : uint32_t(count));
  header.biClrUsed = header.biClrImportant = colors;

  uint8_t tableImage[kColorTableBytes] = {};
  if (trueColor) {
    backgroundColor_ = ProgramBackgroundColor();
  } else {
    if (table)
      std::memcpy(tableImage, table, colors * 4);
    else
      FillColorCube(int(colors), tableImage);
    backgroundIndex_ = int16_t(backgroundIndex);
  }

  // The product needs 64 bits: at the largest size a 24-bit row takes 196608 bytes, and 65535 such
  // rows come to about 12.9 GB.
  uint64_t imageBytes = RowStride(uint64_t(width), header.biBitCount) * uint64_t(height);
  // biSizeImage may be 0 for uncompressed rows; it is the honest value for rows past 4 GB.
  header.biSizeImage = imageBytes <= UINT32_MAX ? uint32_t(imageBytes) : 0;

  Block block;
  uint8_t* p = AllocZeroedBlock(kHeaderBytes + kColorTableBytes + imageBytes, block);
  if (!p) return false;
  header.Write(p);
  std::memcpy(p + kHeaderBytes, tableImage, kColorTableBytes);
  dib_ = std::move(block);
  RebuildPalette();
  return true;
}

bool DIBImage::CreateFilled(int width, int height, bool trueColor, const uint8_t* table,
                            int count, int backgroundIndex) {
  if (!Create(width, height, trueColor, table, count, backgroundIndex)) return false;
  FillRect(GetRect());
  return true;
}

bool DIBImage::CreateFromRegion(const DIBImage& source, int left, int top, int right,
                                int bottom) {
  if (&source == this) {
    // Clear would free the pixels we are about to copy: work from a copy of them.
    DIBImage copy;
    // The compact flag must follow the bytes, since it decides where SetPointers finds the first
    // pixel. The copy is another object, so the call recurses just once.
    copy.Attach(Duplicate());
    copy.SetCompactColorTable(compactColorTable_);
    copy.SetBackgroundIndex(backgroundIndex_);
    return CreateFromRegion(copy, left, top, right, bottom);
  }
  Clear();
  uint8_t table[kColorTableBytes] = {};
  source.CopyColorTableTo(table);
  // Inclusive edges give the + 1: columns 10..19 make a width of 10. A palette picture gets the
  // source's table and count, so CopyRegion finds equal tables and copies bytes without combining
  // palettes.
  bool made = Create(right - left + 1, bottom - top + 1, source.IsTrueColor(), table,
                     source.GetColorCount(), source.GetBackgroundIndex()) &&
              CopyRegion(0, 0, source, left, top, right, bottom);
  if (!made) Clear();
  return made;
}

// ---- Locking ----

bool DIBImage::Lock() const {
  // SetPointers reads the header at once, so a shorter block is refused. A failed lock leaves the
  // count alone and must not be paired with Unlock.
  if (!dib_ || dib_.size() < kHeaderBytes) return false;
  // Locks nest: just the first computes the pointers, and they stay valid until the last Unlock.
  if (lockCount_++ > 0) return true;
  SetPointers();
  return true;
}

void DIBImage::SetPointers() const {
  // A const picture may be locked for writing, as a global memory block can be.
  uint8_t* block = const_cast<uint8_t*>(dib_.data());
  blockPtr_ = headerPtr_ = block;
  colorTablePtr_ = block + kHeaderBytes;
  int count = ColorCountOf(BitmapInfoHeader::Read(block));
  // With 16 colours the rows start at byte 40 + 64 = 104 in a compact block, but at 40 + 1024 =
  // 1064 in a full one.
  bitsPtr_ = colorTablePtr_ + (compactColorTable_ ? uint32_t(count) * 4 : kColorTableBytes);
}

void DIBImage::Unlock() const {
  // UnlockAll may have run while an ImageLock was still alive; its later Unlock lands here and
  // must not push the count below 0.
  if (lockCount_ <= 0) {
    lockCount_ = 0;
    return;
  }
  if (--lockCount_ == 0) blockPtr_ = headerPtr_ = colorTablePtr_ = bitsPtr_ = nullptr;
}

void DIBImage::UnlockAll() const {
  lockCount_ = 0;
  blockPtr_ = headerPtr_ = colorTablePtr_ = bitsPtr_ = nullptr;
}

uint8_t* DIBImage::RowPtr(int y) const {
  if (lockCount_ <= 0) return nullptr;
  BitmapInfoHeader h = BitmapInfoHeader::Read(headerPtr_);
  // Rows are stored bottom-up: in a picture 100 high, y = 99 is at bitsPtr_ and y = 0 lies 99
  // strides further on. y must be within 0..height-1, as it is not checked here.
  return bitsPtr_ + uint64_t(h.biHeight - 1 - y) * RowStride(uint64_t(h.biWidth), h.biBitCount);
}

// ---- Queries ----

BitmapInfoHeader DIBImage::Header() const {
  // The lock nests, so the queries built on this work whether or not the caller holds one. The
  // header is returned by value and outlives the lock.
  ImageLock lock(*this);
  if (!lock) return BitmapInfoHeader{};
  return BitmapInfoHeader::Read(headerPtr_);
}

bool DIBImage::GetSize(int& width, int& height) const {
  BitmapInfoHeader h = Header();
  width = h.biWidth;
  height = h.biHeight;
  return bool(dib_);
}

int DIBImage::Width() const { return Header().biWidth; }
int DIBImage::Height() const { return Header().biHeight; }

Rect DIBImage::GetRect() const {
  int width, height;
  if (!GetSize(width, height)) return Rect{};
  return Rect{0, 0, width - 1, height - 1};
}

// Picture rectangles are inclusive, so a one-pixel-wide column is not empty: the overlap is
// empty only when left > right or top > bottom.
bool DIBImage::ClipToPicture(Rect& rect) const {
  Rect picture = GetRect();
  Rect r{std::max(rect.left, picture.left), std::max(rect.top, picture.top),
         std::min(rect.right, picture.right), std::min(rect.bottom, picture.bottom)};
  // dib_ is tested by itself so that an empty object fails whatever rectangle GetRect gave for it.
  if (!dib_ || r.left > r.right || r.top > r.bottom) {
    rect = Rect{};
    return false;
  }
  rect = r;
  return true;
}

int DIBImage::GetColorCount() const { return ColorCountOf(Header()); }

uint32_t DIBImage::ColorTableBytes(bool quads) const {
  return uint32_t(GetColorCount()) * (quads ? 4 : 3);
}

uint32_t DIBImage::GetRowStride() const {
  BitmapInfoHeader h = Header();
  return uint32_t(RowStride(uint64_t(h.biWidth), h.biBitCount));
}

uint64_t DIBImage::GetImageBytes() const {
  return uint64_t(GetRowStride()) * uint64_t(Header().biHeight);
}

// Files from other programs may hold indexes past their colour table; a written table covers
// them, or peer readers refuse the file.
int DIBImage::GetSaveColorCount() const {
  int count = GetColorCount();
  if (count == 0 || count == int(kMaxColors)) return count;
  ImageLock lock(*this);
  if (!lock) return count;
  int width = Width(), height = Height();
  int highest = count - 1;
  // Ten colours with a pixel of index 20 give 21, which also raises the stored depth from 4 to 8
  // bits. The scan stops early once index 255 turns up.
  for (int y = 0; y < height && highest < int(kMaxColors) - 1; ++y) {
    const uint8_t* row = RowPtr(y);
    highest = std::max<int>(highest, *std::max_element(row, row + width));
  }
  return highest + 1;
}

std::vector<RgbQuad> DIBImage::GetSaveColorTable() const {
  // Sized by the save count but filled only up to the colour count; the entries between them keep
  // RgbQuad's default.
  std::vector<RgbQuad> table(static_cast<size_t>(GetSaveColorCount()));
  int count = GetColorCount();
  for (int i = 0; i < count; ++i) table[size_t(i)] = ColorAt(i);
  return table;
}

int DIBImage::GetSaveBitCount() const { return dib_ ? SaveBitCountOf(GetSaveColorCount()) : 0; }

uint32_t DIBImage::GetSaveRowStride() const {
  if (!dib_) return 0;
  return uint32_t(RowStride(uint64_t(Width()), uint32_t(GetSaveBitCount())));
}

uint64_t DIBImage::GetSaveImageBytes() const {
  return uint64_t(GetSaveRowStride()) * uint64_t(Header().biHeight);
}

uint64_t DIBImage::GetSaveDibBytes(bool quads) const {
  if (!dib_) return 0;
  // A 100 x 50 picture saved with 16 colours as quads: 40 + 64 + 50 rows of 52 bytes = 2704.
  return kHeaderBytes + uint64_t(GetSaveColorCount()) * (quads ? 4 : 3) + GetSaveImageBytes();
}

bool DIBImage::HasPicture() const {
  // A block alone is not enough: while a load runs or the picture is under construction, its
  // pixels may be incomplete.
  return dib_ && GetIoMode() != IoMode::Loading && !underConstruction_;
}

RgbQuad DIBImage::ColorAt(int index) const {
  ImageLock lock(*this);
  RgbQuad quad;
  if (lock && index >= 0 && index < int(kMaxColors))
    std::memcpy(&quad, colorTablePtr_ + index * 4, sizeof quad);
  return quad;
}

// ---- Colour table and palette ----

bool DIBImage::FillLogPalette(LogPalette& out) const {
  ImageLock lock(*this);
  if (!lock) return false;
  int count = GetColorCount();
  out.palVersion = 0x300;
  out.palNumEntries = uint16_t(count);
  for (int i = 0; i < count; ++i) {
    const uint8_t* quad = colorTablePtr_ + i * 4;
    // The table stores blue, green, red; a palette entry takes red first.
    out.entries[i] = PaletteEntry{quad[2], quad[1], quad[0], 0};
  }
  return true;
}

std::unique_ptr<LogPalette> DIBImage::CreateLogicalPalette() const {
  if (IsTrueColor()) return nullptr;
  auto palette = std::make_unique<LogPalette>();
  if (!FillLogPalette(*palette)) return nullptr;
  return palette;
}

void DIBImage::RebuildPalette() {
  palette_ = CreateLogicalPalette();
  Host().PaletteChanged(*this);
}

bool DIBImage::CopyColorTableTo(uint8_t* destination) const {
  ImageLock lock(*this);
  if (!lock) return false;
  // Copies just the colours in use, and none for true colour. Callers that index all 256 slots
  // must zero the buffer beforehand.
  std::memcpy(destination, colorTablePtr_, ColorTableBytes(true));
  return true;
}

bool DIBImage::SetColorTable(const uint8_t* source) {
  {
    ImageLock lock(*this);
    if (!lock) return false;
    // The length comes from the header's current count, so a caller changing the count writes the
    // header first, as AdoptColorMap does.
    std::memcpy(colorTablePtr_, source, ColorTableBytes(true));
  }
  // palette_ is a separate copy of the colours, and FillRectColor searches it; without the rebuild
  // it would match against the old table.
  RebuildPalette();
  return true;
}

// ---- Filling and background ----

void DIBImage::FillRect(const Rect& rect) {
  if (IsTrueColor())
    FillRectColor(rect, backgroundColor_);
  else
    FillRectIndex(rect, backgroundIndex_);
}

void DIBImage::FillRectIndex(const Rect& rect, int index) {
  // This method and FillRectColor forward to each other, each for the opposite kind only, so the
  // calls cannot loop.
  if (IsTrueColor()) {
    FillRectColor(rect, backgroundColor_);
    return;
  }
  Rect clip = rect;
  if (!ClipToPicture(clip)) return;
  ImageLock lock(*this);
  if (!lock) return;
  // An index without a colour falls back to 0: with 16 colours, 16 is already out of range.
  if (index < 0 || index >= GetColorCount()) index = 0;
  for (int y = clip.top; y <= clip.bottom; ++y)
    std::memset(RowPtr(y) + clip.left, index, size_t(clip.right - clip.left + 1));
}

void DIBImage::FillRectColor(const Rect& rect, uint32_t color) {
  // Blue is the low byte here, the reverse of a COLORREF: 0xFF8000 is red 255, green 128, blue 0.
  // MakeColorRef reorders it for the palette search.
  uint8_t blue = color & 0xFF, green = (color >> 8) & 0xFF, red = (color >> 16) & 0xFF;
  if (!IsTrueColor()) {
    int index = palette_ ? int(GetNearestPaletteIndex(*palette_, MakeColorRef(red, green, blue)))
                         : 0;
    FillRectIndex(rect, index);
    return;
  }
  Rect clip = rect;
  if (!ClipToPicture(clip)) return;
  ImageLock lock(*this);
  if (!lock) return;
  for (int y = clip.top; y <= clip.bottom; ++y) {
    uint8_t* pixel = RowPtr(y) + uint64_t(clip.left) * 3;
    for (int x = clip.left; x <= clip.right; ++x, pixel += 3) {
      pixel[0] = blue;
      pixel[1] = green;
      pixel[2] = red;
    }
  }
}

void DIBImage::SetBackgroundColor(uint32_t color) {
  // The program-wide colour changes too, and later pictures start from it.
  backgroundColor_ = color;
  SetProgramBackgroundColor(color);
}

// ---- Undo ----

void DIBImage::EnableUndo(bool enable) {
  undoEnabled_ = enable;
  if (!enable) DiscardUndo();
}

void DIBImage::DiscardUndo() {
  // Only a picture snapshot owns a block; a colour-table snapshot sits in a member array and needs
  // no freeing.
  if (undoKind_ == UndoKind::Picture) FreeBlock(undo_);
  undoKind_ = UndoKind::None;
}

void DIBImage::SetUndoPicture(Block block) {
  // The previous snapshot goes even when undo is disabled or the block is empty, so a stale one
  // can never be restored after a newer change.
  DiscardUndo();
  // An empty block is no snapshot: undoing to it would lose the picture.
  if (!undoEnabled_ || !block) return;
  undo_ = std::move(block);
  undoKind_ = UndoKind::Picture;
}

void DIBImage::SetUndoColorTable(const uint8_t* table1024) {
  DiscardUndo();
  if (!undoEnabled_) return;
  std::memcpy(undoColorTable_, table1024, kColorTableBytes);
  undoKind_ = UndoKind::ColorTable;
}

bool DIBImage::Undo() {
  if (undoKind_ == UndoKind::None) return false;
  // The exchange below replaces the block, so pointers from any outstanding lock would refer to
  // the wrong picture.
  UnlockAll();
  if (undoKind_ == UndoKind::Picture) {
    // The snapshot kind stays Picture and undo_ now holds the replaced picture, so calling Undo
    // again is the redo.
    std::swap(dib_, undo_);
    RebuildPalette();
    Host().PictureExchanged(*this);
    return true;
  }
  {
    ImageLock lock(*this);
    // A compact table (a wrapped clipboard picture) has no 1024-byte area to exchange.
    if (!lock || compactColorTable_ || dib_.size() < kHeaderBytes + kColorTableBytes)
      return false;
    // A three-way exchange, so the replaced table becomes the next snapshot. All 256 slots move,
    // whatever the colour count.
    std::memcpy(swapColorTable_, colorTablePtr_, kColorTableBytes);
    std::memcpy(colorTablePtr_, undoColorTable_, kColorTableBytes);
    std::memcpy(undoColorTable_, swapColorTable_, kColorTableBytes);
  }
  RebuildPalette();
  return true;
}
