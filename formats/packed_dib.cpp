// Packed DIBs made from a picture, and pictures read from a packed DIB or a BMP file image
// held in memory, through the BMP file reader: a picture from another program gets every
// check a file gets.
#include "formats/packed_dib.h"

#include <cstdio>
#include <cstring>

#include "formats/bmp_codec.h"
#include "formats/bmp_header.h"
#include "formats/byte_order.h"
#include "formats/joined_stream.h"
#include "image/codec_session.h"
#include "image/dib_image.h"

namespace {

bool IsBmpFileImage(const uint8_t* bytes, size_t size) {
  return size >= kBmpFileHeaderBytes && bytes[0] == 'B' && bytes[1] == 'M';
}

// Reads a BMP file image into `image` from memory, as the files are read.
bool ReadBmpFileImage(DIBImage& image, const uint8_t* bytes, size_t size) {
  CodecSession session(image, IoMode::Loading);
  // Opened for reading only, so the bytes are never written through the stream.
  session.readStream = fmemopen(const_cast<uint8_t*>(bytes), size, "rb");
  if (!session.readStream) return false;
  return BmpReadAsStored(image);
}

// The file header that makes a packed DIB of `size` bytes a BMP file image.
std::optional<BmpFileHeader> FileHeaderFor(const uint8_t* dib, size_t size) {
  std::optional<uint64_t> pixels = PackedDibPixelOffset(dib, size);
  uint64_t fileSize = kBmpFileHeaderBytes + uint64_t(size);
  if (!pixels || fileSize > UINT32_MAX) return std::nullopt;
  BmpFileHeader header;
  header.fileSize = uint32_t(fileSize);
  header.pixelOffset = uint32_t(kBmpFileHeaderBytes + *pixels);
  return header;
}

// Reads a packed DIB as the file its header makes of it, the DIB read where it lies.
bool ReadPackedDib(DIBImage& image, const uint8_t* dib, size_t size) {
  std::optional<BmpFileHeader> header = FileHeaderFor(dib, size);
  if (!header) return false;
  uint8_t head[kBmpFileHeaderBytes];
  StoreBmpFileHeader(*header, head);
  CodecSession session(image, IoMode::Loading);
  session.readStream = OpenJoinedBytes(head, sizeof head, dib, size);
  if (!session.readStream) return false;
  return BmpReadAsStored(image);
}

// The picture held in `bytes` (a BMP file image or a packed DIB) into `image`.
bool ReadClipboardPicture(DIBImage& image, const uint8_t* bytes, size_t size) {
  if (!bytes) return false;
  if (IsBmpFileImage(bytes, size)) return ReadBmpFileImage(image, bytes, size);
  return ReadPackedDib(image, bytes, size);
}

}  // namespace

std::optional<uint64_t> PackedDibPixelOffset(const uint8_t* dib, size_t size) {
  if (!dib || size < 4) return std::nullopt;
  uint32_t headerSize = ReadLe32(dib);
  bool os2 = headerSize == kBmpCoreHeaderBytes;
  if ((!os2 && !KnownWindowsHeaderSize(headerSize)) || size < headerSize) return std::nullopt;
  BitmapInfoHeader h = os2 ? Os2CoreToInfoHeader(dib) : ParseBmpInfoHeader(dib);
  uint64_t offset = headerSize;
  if (headerSize == kBmpInfoHeaderBytes && h.biCompression == kBmpBitFields)
    offset += kBmpMaskBytes;
  uint64_t entries = h.biClrUsed;
  if (entries == 0 && h.biBitCount <= 8) entries = uint64_t(1) << h.biBitCount;
  offset += entries * (os2 ? 3 : 4);
  if (offset > size) return std::nullopt;
  return offset;
}

Block BmpFileFromPackedDib(const uint8_t* dib, size_t size) {
  std::optional<BmpFileHeader> header = FileHeaderFor(dib, size);
  if (!header) return {};
  Block file = Block::Allocate(header->fileSize);
  if (!file) return {};
  StoreBmpFileHeader(*header, file.data());
  std::memcpy(file.data() + kBmpFileHeaderBytes, dib, size);
  return file;
}

std::optional<PictureSize> KeptPasteSize(const DIBImage& target) {
  if (!target.HasPicture()) return std::nullopt;
  return PictureSize{target.Width(), target.Height()};
}

Block DIBImage::CreatePackedDib() const {
  ImageLock lock(*this);
  if (!lock) return {};
  uint32_t tableBytes = ColorTableBytes(true);
  uint64_t rowBytes = GetImageBytes();
  Block dib = Block::Allocate(kHeaderBytes + tableBytes + rowBytes);
  if (!dib) return {};
  std::memcpy(dib.data(), GetHeader(), kHeaderBytes);
  std::memcpy(dib.data() + kHeaderBytes, GetColorTable(), tableBytes);
  std::memcpy(dib.data() + kHeaderBytes + tableBytes, GetBits(), size_t(rowBytes));
  return dib;
}

Block DIBImage::CreatePackedDib(const Rect& area) const {
  Rect clip = area;
  if (!ClipToPicture(clip)) return {};
  DIBImage part;
  if (!part.CreateFromRegion(*this, clip.left, clip.top, clip.right, clip.bottom)) return {};
  return part.CreatePackedDib();
}

bool DIBImage::PastePackedDib(const uint8_t* bytes, size_t size) {
  DIBImage pasted;
  if (!ReadClipboardPicture(pasted, bytes, size)) return false;
  Clear();
  Attach(pasted.Detach());
  return true;
}

bool DIBImage::PastePackedDibKeepingSize(const uint8_t* bytes, size_t size) {
  std::optional<PictureSize> kept = KeptPasteSize(*this);
  DIBImage pasted;
  if (!ReadClipboardPicture(pasted, bytes, size)) return false;
  if (kept && !pasted.Resize(kept->width, kept->height)) return false;
  Clear();
  Attach(pasted.Detach());
  return true;
}
