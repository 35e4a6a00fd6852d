// The BMP row of the codec table: Windows and OS/2 bitmaps share every routine; sizes for
// ReadFileInfo come from the detection sniffer.
#include "formats/bmp_codec.h"

#include "formats/codec_rows.h"

const CodecEntry kBmpCodec = {
    FormatCode::WindowsBmp, BmpRead, BmpWrite, BmpReadQuiet, nullptr, BmpAbortLoad, BmpAbortSave,
};
