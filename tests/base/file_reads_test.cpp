// Long reads split over threads: every piece lands where it belongs, a short file is a failure,
// and the stream is left just after what was read, as fread leaves it.
#include "base/file_reads.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "support/scratch_files.h"

namespace {

using test_support::ScratchDir;

// Byte i of the file is a pattern that differs between neighbouring pieces.
std::vector<uint8_t> Pattern(size_t size) {
  // The product alone repeats after 256 bytes, since 7 x 256 is a whole number of 256s; the
  // quotient adds one for every 251 bytes and breaks that period. Byte 0 is 0, while byte 256 is
  // 1792 + 1, which wraps to 1, so a piece displaced by 256 bytes still shows.
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = uint8_t(i * 7 + i / 251);
  return bytes;
}

std::string WritePattern(const ScratchDir& dir, size_t size) {
  std::vector<uint8_t> bytes = Pattern(size);
  std::string path = dir.File("pattern.bin");
  test_support::WriteBytes(path, bytes);
  return path;
}

// The range from offset to offset + bytes must stay within the test's 10007-byte file, because the
// same range of the pattern is compared. SevenUnevenPieces ends exactly there: 54 + 9953 = 10007.
struct PieceCase {
  const char* name;
  uint64_t offset, bytes;
  int pieces;
};

class ReadInPieces : public ::testing::TestWithParam<PieceCase> {};

TEST_P(ReadInPieces, EveryPieceLandsInPlace) {
  const PieceCase& c = GetParam();
  ScratchDir dir;
  std::vector<uint8_t> file = Pattern(10007);
  int fd = open(WritePattern(dir, file.size()).c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  // One byte more than is asked for, all preset to 0xEE, so that a piece running over the end
  // changes the last element.
  std::vector<uint8_t> read(c.bytes + 1, 0xEE);
  EXPECT_TRUE(ReadAtInPieces(fd, read.data(), c.bytes, c.offset, c.pieces));
  close(fd);
  EXPECT_TRUE(std::equal(read.begin(), read.begin() + long(c.bytes), file.begin() + long(c.offset)));
  EXPECT_EQ(read.back(), 0xEE) << "nothing written past the end";
}

// The lengths are chosen not to divide evenly: 9999 over 4 leaves 3, 9953 over 7 leaves 6, and 5
// bytes over 8 leave some pieces with nothing to read.
INSTANTIATE_TEST_SUITE_P(Cases, ReadInPieces,
                         ::testing::Values(PieceCase{"WholeFileOnePiece", 0, 10007, 1},
                                           PieceCase{"OddLengthFourPieces", 3, 9999, 4},
                                           PieceCase{"MorePiecesThanBytes", 10000, 5, 8},
                                           PieceCase{"SevenUnevenPieces", 54, 9953, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadInPiecesFailure, FileEndingFirstIsAFailure) {
  ScratchDir dir;
  int fd = open(WritePattern(dir, 1000).c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  std::vector<uint8_t> read(2000);
  // The file holds half of the 2000 bytes asked for, so data runs out before the later pieces; the
  // missing bytes must turn the whole answer false.
  EXPECT_FALSE(ReadAtInPieces(fd, read.data(), read.size(), 0, 4));
  close(fd);
}

// Long enough to be read on threads.
constexpr size_t kLong = (size_t(8) << 20) + 12345;

TEST(ReadStream, LongReadLeavesTheStreamAfterItAndMatchesTheFile) {
  ScratchDir dir;
  std::vector<uint8_t> file = Pattern(kLong + 10);
  FILE* stream = std::fopen(WritePattern(dir, file.size()).c_str(), "rb");
  ASSERT_TRUE(stream);
  ASSERT_EQ(std::fgetc(stream), file[0]);  // a buffered stream, moved on by one
  std::vector<uint8_t> read(kLong);
  EXPECT_TRUE(ReadStreamBytes(stream, read.data(), read.size()));
  EXPECT_TRUE(std::equal(read.begin(), read.end(), file.begin() + 1));
  // One byte by fgetc and kLong by the read are gone, so the next is byte kLong + 1. Of the ten
  // extra bytes 8 are then left, too few for the second long read.
  EXPECT_EQ(std::fgetc(stream), file[kLong + 1]);
  EXPECT_FALSE(ReadStreamBytes(stream, read.data(), read.size())) << "past the end";
  std::fclose(stream);
}

TEST(ReadStream, StreamWithoutAFileIsReadAsItIs) {
  std::vector<uint8_t> bytes = Pattern(kLong + 1);
  // A memory stream has no file descriptor behind it, so its bytes can only come through the
  // stream itself, even at a length that would otherwise be read on threads.
  FILE* stream = fmemopen(bytes.data(), bytes.size(), "rb");
  ASSERT_TRUE(stream);
  std::vector<uint8_t> read(kLong);
  EXPECT_TRUE(ReadStreamBytes(stream, read.data(), read.size()));
  EXPECT_TRUE(std::equal(read.begin(), read.end(), bytes.begin()));
  EXPECT_EQ(std::fgetc(stream), bytes[kLong]);
  std::fclose(stream);
}

}  // namespace
