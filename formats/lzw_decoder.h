// The variable-length LZW decoder of GIF image data: it pulls data sub-blocks from its input
// and hands out one pixel byte at a time through a 4096-entry string table and a string stack.
#pragma once

#include <cstdint>

// The string table and stack; large enough to be allocated once and lent to each decode.
struct LzwDecodeTables {
  static constexpr int kCodes = 4096;
  uint16_t prefix[kCodes];
  uint8_t suffix[kCodes];
  uint8_t stack[kCodes];
};

// What the decoder needs from the file around it.
class LzwInput {
 public:
  virtual ~LzwInput() = default;
  // Reads one data sub-block (a length byte, then that many bytes) into `data` (room for 255).
  // Returns the length (0 for the terminating block), or -1 when the file ends first.
  virtual int ReadSubBlock(uint8_t* data) = 0;
  // A code names a string not yet in the table. True to go on (the code then counts as 0).
  virtual bool AcceptCorruptCode() = 0;
};

class LzwDecoder {
 public:
  // `minCodeSize` must be 2..11 (the caller refuses other sizes before decoding).
  LzwDecoder(LzwDecodeTables& tables, LzwInput& input, int minCodeSize);

  // Fills `out` with `count` pixel bytes. False when the data ends first (the end code, the
  // last sub-block or the end of the file), or when AcceptCorruptCode said stop; the bytes
  // before that point are written.
  bool ReadBytes(uint8_t* out, int count);
  // True when the decode stopped on a corrupt code rather than on the end of the data.
  bool StoppedOnCorruptCode() const { return stoppedOnCorrupt_; }

 private:
  static constexpr int kEnd = -1;
  static constexpr int kStop = -2;

  int NextByte();
  int NextCode();
  bool RefillCodeBuffer();
  void ResetTable();
  int StartAfterClear();
  int ExpandCode(int code);
  void SkipRemainingBlocks();

  LzwDecodeTables& tables_;
  LzwInput& input_;
  // The last two bytes of the previous sub-block, the current one, and slack so that the
  // three-byte window of NextCode never leaves the buffer.
  uint8_t buffer_[2 + 255 + 3] = {};
  int curBit_ = 0;
  int lastBit_ = 0;
  int lastByte_ = 2;
  bool outOfBlocks_ = false;
  int minCodeSize_;
  int codeSize_ = 0;
  int limitCode_ = 0;
  int maxCode_ = 0;
  int clearCode_;
  int endCode_;
  int firstCode_ = 0;
  int oldCode_ = 0;
  int stackTop_ = 0;
  bool firstTime_ = true;
  bool stoppedOnCorrupt_ = false;
};
