// Reading a long stretch of a file into memory on several threads at once: most of such a read
// is the kernel filling fresh pages, which runs in parallel.
#pragma once

#include <cstdint>
#include <cstdio>

// Reads `bytes` from `stream`'s current position into `destination` and leaves the position
// after them, as fread would. Streams without a file behind them are read with fread. False
// when the file ends first or a read fails (the position is then unspecified).
bool ReadStreamBytes(FILE* stream, void* destination, uint64_t bytes);

// Reads `bytes` at `offset` of descriptor `fd`, in up to `pieces` parts on their own threads
// (fewer when a thread cannot be had). False when the file ends first or a read fails.
bool ReadAtInPieces(int fd, uint8_t* destination, uint64_t bytes, uint64_t offset, int pieces);
