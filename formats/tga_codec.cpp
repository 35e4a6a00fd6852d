// The Targa row of the codec table.
#include "formats/tga_codec.h"

#include "formats/codec_rows.h"

const CodecEntry kTargaCodec = {
    FormatCode::Targa, TgaRead, TgaWrite, TgaReadQuiet, nullptr, TgaAbortLoad, TgaAbortSave,
};
