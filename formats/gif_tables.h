// The GIF coder's table set: the decoder's string table and stack and the encoder's hash
// table, allocated together once at start-up and lent to one load or save at a time.
#pragma once

#include "formats/lzw_decoder.h"
#include "formats/lzw_encoder.h"

struct GifTables {
  LzwDecodeTables decode;
  LzwEncodeTables encode;
};

// Allocates the set (kept when it already exists). False when memory is short; nothing is
// left allocated then.
bool InitGifTables();
// Releases the set; a later codec call allocates it again.
void FreeGifTables();
// The set, allocated on first use when start-up has not done it (command-line tools, tests);
// null only when memory is short.
GifTables* TheGifTables();
