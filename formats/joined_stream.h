// A read-only stream over two runs of bytes held in memory, one after the other: a file
// header made up on the spot followed by bytes that stay where they are, so a large picture
// in memory is read as a file without first being copied behind its header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

// The stream reads `head` then `tail` (neither copied; both must outlive it) and seeks
// within them; close it with fclose. Null when it cannot be opened.
FILE* OpenJoinedBytes(const uint8_t* head, size_t headSize, const uint8_t* tail, size_t tailSize);
