// The table of codec rows and its lookup by FormatCode. A new format adds its row here.
#include "formats/codec.h"
#include "formats/codec_rows.h"

namespace {

const CodecEntry* const kCodecRows[] = {
    &kBmpCodec,
    &kGifCodec,
    &kJpegCodec,
    &kTargaCodec,
};

// Windows and OS/2 bitmaps share one codec; the writer tells them apart by the code.
FormatCode RowCode(FormatCode code) {
  return code == FormatCode::Os2Bmp ? FormatCode::WindowsBmp : code;
}

}  // namespace

const CodecEntry* FindCodec(FormatCode code) {
  for (const CodecEntry* row : kCodecRows)
    if (row->code == RowCode(code)) return row;
  return nullptr;
}
