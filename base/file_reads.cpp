/*
 * Long reads go around stdio: several threads fetch their parts with pread, which takes an
 * explicit offset, so they share one descriptor without disturbing each other's position. pread
 * does not move the stream either, so its position is set past the bytes afterwards. Shorter
 * reads, and streams that cannot report a position, go through fread.
 */
#include "base/file_reads.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Below this a second thread costs more than it saves.
constexpr uint64_t kBytesForThreads = uint64_t(8) << 20;
constexpr int kPieces = 4;

bool ReadAt(int fd, uint8_t* destination, uint64_t bytes, uint64_t offset) {
  while (bytes > 0) {
    ssize_t got = pread(fd, destination, size_t(std::min<uint64_t>(bytes, uint64_t(1) << 30)), off_t(offset));
    if (got <= 0) return false;
    destination += got;
    offset += uint64_t(got);
    bytes -= uint64_t(got);
  }
  return true;
}

}  // namespace

bool ReadAtInPieces(int fd, uint8_t* destination, uint64_t bytes, uint64_t offset, int pieces) {
  pieces = int(std::min<uint64_t>(uint64_t(std::max(pieces, 1)), std::max<uint64_t>(bytes, 1)));
  // Rounded up so the pieces cover every byte; later ones may be short or empty. 5 bytes in 4
  // pieces gives 2, 2, 1 and 0.
  const uint64_t piece = (bytes + uint64_t(pieces) - 1) / uint64_t(pieces);
  std::atomic<bool> whole{true};
  auto readPiece = [&](int i) {
    uint64_t start = piece * uint64_t(i);
    // The inner min stops the unsigned subtraction from wrapping when a piece starts past the end.
    uint64_t length = std::min(piece, bytes - std::min(bytes, start));
    if (!ReadAt(fd, destination + start, length, offset + start)) whole = false;
  };
  std::vector<std::thread> helpers;
  int i = 1;
  for (; i < pieces; ++i) {
    try {
      helpers.emplace_back(readPiece, i);
    } catch (const std::system_error&) {
      break;
    }
  }
  for (int rest = i; rest < pieces; ++rest) readPiece(rest);  // threads the system refused
  readPiece(0);
  for (std::thread& helper : helpers) helper.join();
  return whole;
}

bool ReadStreamBytes(FILE* stream, void* destination, uint64_t bytes) {
  int fd = fileno(stream);
  off_t at = fd >= 0 && bytes >= kBytesForThreads ? ftello(stream) : -1;
  if (at < 0) return std::fread(destination, 1, size_t(bytes), stream) == bytes;
  if (!ReadAtInPieces(fd, static_cast<uint8_t*>(destination), bytes, uint64_t(at), kPieces)) return false;
  return fseeko(stream, at + off_t(bytes), SEEK_SET) == 0;
}
