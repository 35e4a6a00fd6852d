// The 18-byte Targa header check shared by the format detection and the Targa reader: which
// header combinations of map type, image type and pixel depth this program can read.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t kTgaHeaderBytes = 18;

// True when the 18 header bytes describe a file the Targa reader accepts: map type 0 or 1
// (1 with a non-empty map), pixel depth a whole 1 to 4 bytes (15 counts as 16), no
// interleave, and image type 1 (8-bit, mapped), 2 (16/24/32-bit) or 3 (8-bit), or their
// run-length forms 9, 10 and 11.
bool TgaHeaderAcceptable(const uint8_t* header);
