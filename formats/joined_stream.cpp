// The joined stream as a glibc cookie stream: reads copy straight from the two runs into the
// reader's buffer.
#include "formats/joined_stream.h"

#include <sys/types.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// One heap record per open stream: it borrows the two runs and holds the position that ReadJoined
// and SeekJoined share.
struct JoinedBytes {
  const uint8_t* head;
  size_t headSize;
  const uint8_t* tail;
  size_t tailSize;
  size_t position = 0;

  size_t Size() const { return headSize + tailSize; }
};

// Copies from the run holding `position` and on into the next.
ssize_t ReadJoined(void* cookie, char* buffer, size_t count) {
  auto& joined = *static_cast<JoinedBytes*>(cookie);
  size_t done = 0;
  // At the end the loop never runs, and the 0 returned tells stdio end of file.
  while (done < count && joined.position < joined.Size()) {
    bool inHead = joined.position < joined.headSize;
    const uint8_t* from = inHead ? joined.head + joined.position : joined.tail + (joined.position - joined.headSize);
    // With a 54-byte head, position 50 and count 20, the first pass copies 4 bytes and the second
    // takes 16 from the tail's start.
    size_t left = inHead ? joined.headSize - joined.position : joined.Size() - joined.position;
    size_t n = std::min(count - done, left);
    std::memcpy(buffer + done, from, n);
    done += n;
    joined.position += n;
  }
  return ssize_t(done);
}

int SeekJoined(void* cookie, off64_t* offset, int whence) {
  auto& joined = *static_cast<JoinedBytes*>(cookie);
  off64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? off64_t(joined.position) : off64_t(joined.Size());
  off64_t target = base + *offset;
  // A target equal to Size() is allowed, so seeking to the end works; a refused seek leaves the
  // position unchanged.
  if (target < 0 || uint64_t(target) > joined.Size()) return -1;
  joined.position = size_t(target);
  *offset = target;
  return 0;
}

int CloseJoined(void* cookie) {
  // Frees only the record; the runs stay with the caller.
  delete static_cast<JoinedBytes*>(cookie);
  return 0;
}

}  // namespace

FILE* OpenJoinedBytes(const uint8_t* head, size_t headSize, const uint8_t* tail, size_t tailSize) {
  auto* joined = new (std::nothrow) JoinedBytes{head, headSize, tail, tailSize};
  if (!joined) return nullptr;
  cookie_io_functions_t functions{ReadJoined, nullptr, SeekJoined, CloseJoined};
  FILE* stream = fopencookie(joined, "rb", functions);
  // Without a stream, no fclose will ever reach CloseJoined, so the record is freed here.
  if (!stream) delete joined;
  return stream;
}
