// DIBImage: the one picture type. A block holding a 40-byte BITMAPINFOHEADER, a colour-table
// area of always 256 slots and bottom-up rows padded to 4 bytes; its logical palette; one undo
// snapshot; and, while a codec reads or writes it, the codec session it refers to.
//
// Pictures are palette pictures (8 bits, 1..256 colours) or true-colour pictures (24 bits,
// blue-green-red, colour count 0). Picture coordinates run from the top-left; rectangles
// passed to picture operations are inclusive. Boolean results: true is success.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/rect.h"
#include "image/block.h"
#include "image/dib_types.h"

class AtomicFile;
class CodecSession;
struct TextMaskView;
struct TextStyle;

class DIBImage {
 public:
  // Largest width or height a picture may have (sizes are 16-bit in the picture files).
  static constexpr int kMaxSide = 65535;

  DIBImage();
  ~DIBImage();
  DIBImage(const DIBImage&) = delete;
  DIBImage& operator=(const DIBImage&) = delete;

  // ---- Lifecycle and block ownership ----
  void Clear();
  // The picture block, unlocked; the object is left empty (undo discarded, palette rebuilt).
  Block Detach();
  // Takes the block (an empty block just empties the object); the undo snapshot is kept.
  void Attach(Block block);
  // A byte copy of the picture block (busy cursor while copying); empty when there is none.
  Block Duplicate() const;
  // `table` holds `count` RGBQUADs or is null (then the ColorCube for `count`). A palette
  // picture with count 0 has 256 colours. Sizes must be 1..kMaxSide and counts 0..256;
  // anything else, or a failed allocation, returns false and leaves the object empty.
  bool Create(int width, int height, bool trueColor, const uint8_t* table, int count,
              int backgroundIndex);
  bool CreateFilled(int width, int height, bool trueColor, const uint8_t* table, int count,
                    int backgroundIndex);
  // A copy of the source rectangle (inclusive) with the source's kind and colour table; the
  // source may be this object. False (and the object empty) when nothing could be made.
  bool CreateFromRegion(const DIBImage& source, int left, int top, int right, int bottom);

  // ---- Locking and access (pointers valid only while locked) ----
  bool Lock() const;
  void Unlock() const;
  void UnlockAll() const;
  bool IsLocked() const { return lockCount_ > 0; }
  uint8_t* GetBlock() const { return lockCount_ > 0 ? blockPtr_ : nullptr; }
  uint8_t* GetHeader() const { return lockCount_ > 0 ? headerPtr_ : nullptr; }
  uint8_t* GetColorTable() const { return lockCount_ > 0 ? colorTablePtr_ : nullptr; }
  uint8_t* GetBits() const { return lockCount_ > 0 ? bitsPtr_ : nullptr; }
  // Row y in picture coordinates (0 = top), while locked.
  uint8_t* RowPtr(int y) const;

  // ---- Queries (work on an unlocked object) ----
  bool GetSize(int& width, int& height) const;
  int Width() const;
  int Height() const;
  Rect GetRect() const;
  bool ClipToPicture(Rect& rect) const;
  int GetColorCount() const;
  bool IsTrueColor() const { return GetColorCount() == 0; }
  uint32_t ColorTableBytes(bool quads) const;
  uint32_t GetRowStride() const;
  uint64_t GetImageBytes() const;
  // The entries a written colour table holds: the colour count, raised to cover every index
  // the pixels use (0 for true colour); and those entries, black past the colour count.
  int GetSaveColorCount() const;
  std::vector<RgbQuad> GetSaveColorTable() const;
  // The depth a writer stores: 1, 4 or 8 bits as GetSaveColorCount needs, 24 for true colour.
  int GetSaveBitCount() const;
  uint32_t GetSaveRowStride() const;
  uint64_t GetSaveImageBytes() const;
  uint64_t GetSaveDibBytes(bool quads) const;
  bool HasPicture() const;
  bool CanUndo() const { return undoKind_ != UndoKind::None; }
  UndoKind GetUndoKind() const { return undoKind_; }
  // The header as stored, by value (a default header when empty).
  BitmapInfoHeader Header() const;
  // The RGBQUAD in colour-table slot i (0..255); black when empty.
  RgbQuad ColorAt(int index) const;

  // ---- Colour table and palette ----
  const LogPalette* GetPalette() const { return palette_.get(); }
  std::unique_ptr<LogPalette> CreateLogicalPalette() const;
  bool FillLogPalette(LogPalette& out) const;
  void RebuildPalette();
  bool CopyColorTableTo(uint8_t* destination) const;
  bool SetColorTable(const uint8_t* source);

  // ---- Filling and background ----
  void FillRect(const Rect& rect);
  void FillRectIndex(const Rect& rect, int index);
  void FillRectColor(const Rect& rect, uint32_t color);
  void SetBackgroundColor(uint32_t color);
  uint32_t GetBackgroundColor() const { return backgroundColor_; }
  void SetBackgroundIndex(int index) { backgroundIndex_ = int16_t(index); }
  int GetBackgroundIndex() const { return backgroundIndex_; }

  // ---- Undo ----
  void EnableUndo(bool enable);
  bool IsUndoEnabled() const { return undoEnabled_; }
  void DiscardUndo();
  void SetUndoPicture(Block block);
  void SetUndoColorTable(const uint8_t* table1024);
  bool Undo();

  // ---- Pixel transfer ----
  // Copies the source rectangle (inclusive) to (x, y), cut at this picture's edges (a negative
  // x or y drops the source's left or top part) and at the source's own edges. Converts 8-bit
  // to 24-bit; the palette-combining and quantizing cases go through image/combine.h.
  bool CopyRegion(int x, int y, const DIBImage& source, int left, int top, int right,
                  int bottom);

  // ---- Resampling ----
  // Nearest-neighbour scaling of sourceRect into the destination rectangle of this picture
  // (both inclusive, both inside their pictures), anchored at the bottom-left corner; converts
  // between the kinds (24 -> 8 through the quantizer's lookup, no dithering). False when a lock
  // fails or a rectangle is empty or outside its picture.
  bool Resample(const Rect& destination, const DIBImage& source, const Rect& sourceRect);
  // The picture becomes a resampled copy of width x height with the same colour table; the
  // old block is kept as the undo snapshot. False (picture unchanged) when memory is short.
  bool Resize(int width, int height);

  // ---- Geometry (geometry.cpp, stamp_text.cpp) ----
  // Mirror the rows left to right, or the rows top to bottom. With undo enabled the picture
  // before the flip becomes the undo snapshot; when memory for that is short the picture and
  // its old snapshot are unchanged and the result is false.
  bool FlipHorizontal();
  bool FlipVertical();
  // A quarter turn, clockwise or not; width and height exchange. The picture before the turn
  // becomes the undo snapshot. False, picture and snapshot unchanged, when memory is short.
  bool Rotate(bool clockwise);
  // A new canvas of width x height (same kind and colour table) holding the old picture's
  // top-left part, the rest index 0 or black; the old block becomes the undo snapshot. False,
  // picture and snapshot unchanged, when a size is out of range or memory is short.
  bool Redimension(int width, int height);
  // Stamps a text mask into `rect` (inclusive; null for the whole picture) with the style's
  // colours, direction and opaque flag; pixels outside the picture are skipped. 0 on
  // success, 1 when the picture cannot be locked or the mask does not fit the box the
  // target asks for (TextBoxSize). Nothing is kept for undo.
  int StampText(const TextStyle& style, const TextMaskView& mask, const Rect* rect);

  // ---- Clipboard data (formats/packed_dib.cpp) ----
  // A packed DIB of the picture: its 40-byte header, exactly colour-count RGBQUADs (none for
  // true colour), then the rows. Empty when there is no picture or memory is short.
  Block CreatePackedDib() const;
  // The same for `area` (inclusive) cut at the picture's edges; empty when nothing is left.
  Block CreatePackedDib(const Rect& area) const;
  // The picture becomes the one in `bytes`: a packed DIB, or a BMP file image, as other
  // programs hand them over (any header, bit depth and coding the BMP reader takes; 16 and
  // 32 bits become true colour). Read by the file reader's checks, never in place. False,
  // this picture unchanged, when the data is truncated, bad or memory is short.
  bool PastePackedDib(const uint8_t* bytes, size_t size);
  // As PastePackedDib; when this object held a picture the pasted one is resampled to its
  // size first (KeptPasteSize). False, this picture unchanged, on any failure.
  bool PastePackedDibKeepingSize(const uint8_t* bytes, size_t size);

  // ---- Colour depth (colour_depth.cpp, through the quantizer of colour/) ----
  // Converts the picture in place to `colorCount` colours (0 = true colour), dithered or not;
  // with `windows16` to the 16 Windows colours. The undo snapshot is dropped (callers keep
  // their own). False, picture unchanged, when memory is short or nothing can be converted.
  bool ConvertDepth(int colorCount, bool dither, bool windows16);
  // Re-expresses the picture in exactly `table` (`colorCount` RGBQUADs); 0 converts to true
  // colour. False when a lock or allocation fails.
  bool MapToPalette(int colorCount, bool dither, const uint8_t* table);
  // Makes this object a palette picture of `colorCount` colours (the 16 Windows colours with
  // `windows16`) from a true-colour source, which is unchanged. False otherwise.
  bool QuantizeFrom(const DIBImage& source, int colorCount, bool dither, bool windows16);
  // QuantizeFrom without the mapping, for a caller that maps the rows itself: this object
  // becomes the palette picture with the chosen colour table (the dither reset), its pixels not
  // yet set. The caller then maps every source row once with the quantizer, in one sequence,
  // and calls RebuildPalette. False (and this object empty) as for QuantizeFrom, or when the
  // source is this object.
  bool ChooseColorsFrom(const DIBImage& source, int colorCount, bool dither, bool windows16);

  // ---- Codec support ----
  // The session of the load or save that runs on this picture (image/codec_session.h), or
  // null. The accessors below forward to it; without one the mode is Idle, there is no
  // stream, output or work buffer, and what would be stored in it is dropped.
  CodecSession* Session() const { return session_; }
  void AttachSession(CodecSession* session) { session_ = session; }
  void SetIoMode(IoMode mode);
  IoMode GetIoMode() const;
  void SetFormatCode(FormatCode code) { formatCode_ = code; }
  FormatCode GetFormatCode() const { return formatCode_; }
  bool AllocWorkBuffer(int width, bool trueColor);
  void FreeWorkBuffer();
  uint8_t* GetWorkBuffer() const;
  void SetNaturalSize(int width, int height) {
    naturalWidth_ = width;
    naturalHeight_ = height;
  }
  int GetNaturalWidth() const { return naturalWidth_; }
  int GetNaturalHeight() const { return naturalHeight_; }
  void SetSniffedSize(int width, int height);
  int GetSniffedWidth() const;
  int GetSniffedHeight() const;
  void SetFileName(const std::string& path) { fileName_ = path; }
  const std::string& GetFileName() const { return fileName_; }

  // ---- Load and save dispatch (formats/) ----
  bool LoadFile(const std::string& path);
  // LoadFile's "ResizeOnLoad" step: the picture fitted into a screen box of boxWidth x
  // boxHeight when `rule` asks for it. False, the picture unchanged, when memory is short.
  bool FitToScreenBox(int rule, int boxWidth, int boxHeight);
  bool SaveFile(const std::string& path);
  FormatCode DetectFormat();
  FormatCode ReadFileInfo(const std::string& path, int& width, int& height);
  void LoadThumbnail(const std::string& path, int boxWidth, int boxHeight);
  void FitInside(int boxWidth, int boxHeight);
  // Asks the running load or save to stop: the codec ends at its next progress step and
  // returns failure. Safe from any handler; nothing else happens here.
  void AbortIo();
  // True once AbortIo asked the running codec to stop.
  bool IsIoCancelled() const;
  // Opens the file name for reading into the session; the stream stays there unless
  // closeAfter. False without a session.
  bool OpenForRead(bool closeAfter);
  // Creates the session's output for the file name: a temporary beside it, renamed over it
  // when the writer finishes (CommitOutput), so a failed save never destroys the existing
  // file. False without a session.
  bool CreateForWrite(bool closeAfter);
  FILE* ReadStream() const;
  void CloseReadStream();
  // The session's output; only while a session is attached (a closed output otherwise).
  AtomicFile& Output();

  // ---- Flags set by other subsystems ----
  void SetCompactColorTable(bool compact) { compactColorTable_ = compact; }
  bool IsCompactColorTable() const { return compactColorTable_; }
  void SetUnderConstruction(bool flag) { underConstruction_ = flag; }
  bool IsUnderConstruction() const { return underConstruction_; }

 private:
  void SetPointers() const;

  Block dib_;
  Block undo_;
  uint8_t undoColorTable_[kColorTableBytes] = {};
  uint8_t swapColorTable_[kColorTableBytes] = {};
  std::unique_ptr<LogPalette> palette_;
  mutable int16_t lockCount_ = 0;
  UndoKind undoKind_ = UndoKind::None;
  mutable uint8_t* blockPtr_ = nullptr;
  mutable uint8_t* headerPtr_ = nullptr;
  mutable uint8_t* colorTablePtr_ = nullptr;
  mutable uint8_t* bitsPtr_ = nullptr;
  uint32_t backgroundColor_ = 0;
  int16_t backgroundIndex_ = 0;
  FormatCode formatCode_ = FormatCode::NotSupported;
  CodecSession* session_ = nullptr;
  std::string fileName_;
  bool compactColorTable_ = false;
  bool undoEnabled_ = true;
  bool underConstruction_ = false;
  int naturalWidth_ = 0;
  int naturalHeight_ = 0;
};

// Lock ... Unlock for one scope; converts to false when the lock failed.
class ImageLock {
 public:
  explicit ImageLock(const DIBImage& image) : image_(image), locked_(image.Lock()) {}
  ~ImageLock() {
    if (locked_) image_.Unlock();
  }
  ImageLock(const ImageLock&) = delete;
  ImageLock& operator=(const ImageLock&) = delete;
  explicit operator bool() const { return locked_; }

 private:
  const DIBImage& image_;
  bool locked_;
};

// The ColorCube levels (red, green, blue) for a requested colour count.
struct CubeLevels {
  int red, green, blue;
};
CubeLevels ColorCubeLevels(int count);
// Fills `table` (256 RGBQUADs, 1024 bytes) with the cube for `count` (at most 256); returns
// its entries, which may be more or fewer than `count`.
int FillColorCube(int count, uint8_t* table);
