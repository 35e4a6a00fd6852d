// How many bytes a reader's stream still holds, so a header that promises more than the file
// could describe is refused before its picture is allocated.
#pragma once

#include <cstdint>
#include <cstdio>

// Bytes from the stream's position to the end of its file; -1 when that cannot be known (a
// pipe, or a stream whose position or size cannot be read).
int64_t BytesLeft(FILE* stream);
