// The GIF row of the codec table.
#include "formats/gif_codec.h"

#include "formats/codec_rows.h"

const CodecEntry kGifCodec = {
    FormatCode::Gif, GifRead, GifWrite, GifReadQuiet, nullptr, GifAbortLoad, GifAbortSave,
};
