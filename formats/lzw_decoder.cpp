// The GIF LZW decoder: codes are read from a buffer that carries the last two bytes of the
// previous sub-block, strings are unwound onto a stack and handed out last byte first.
#include "formats/lzw_decoder.h"

LzwDecoder::LzwDecoder(LzwDecodeTables& tables, LzwInput& input, int minCodeSize)
    : tables_(tables),
      input_(input),
      minCodeSize_(minCodeSize),
      clearCode_(1 << minCodeSize),
      endCode_((1 << minCodeSize) + 1) {
  ResetTable();
}

void LzwDecoder::ResetTable() {
  codeSize_ = minCodeSize_ + 1;
  limitCode_ = 2 * clearCode_;
  maxCode_ = clearCode_ + 2;
  stackTop_ = 0;
}

bool LzwDecoder::ReadBytes(uint8_t* out, int count) {
  for (int i = 0; i < count; ++i) {
    if (stackTop_ > 0) {
      out[i] = tables_.stack[--stackTop_];
      continue;
    }
    int byte = NextByte();
    if (byte < 0) return false;
    out[i] = uint8_t(byte);
  }
  return true;
}

// Moves the two carried bytes to the front and reads the next sub-block behind them. False
// when the data has ended (the terminating block, or the end of the file).
bool LzwDecoder::RefillCodeBuffer() {
  buffer_[0] = buffer_[lastByte_ - 2];
  buffer_[1] = buffer_[lastByte_ - 1];
  int length = input_.ReadSubBlock(buffer_ + 2);
  if (length <= 0) {
    outOfBlocks_ = true;
    return false;
  }
  curBit_ = curBit_ - lastBit_ + 16;
  lastByte_ = 2 + length;
  lastBit_ = 8 * lastByte_;
  return true;
}

int LzwDecoder::NextCode() {
  // A loop rather than one refill, so that sub-blocks shorter than a code still give
  // whole codes; the two carried bytes always hold the bits left over.
  while (curBit_ + codeSize_ > lastBit_) {
    if (outOfBlocks_ || !RefillCodeBuffer()) return endCode_;
  }
  int at = curBit_ >> 3;
  uint32_t window =
      uint32_t(buffer_[at]) | uint32_t(buffer_[at + 1]) << 8 | uint32_t(buffer_[at + 2]) << 16;
  int code = int(window >> (curBit_ & 7)) & ((1 << codeSize_) - 1);
  curBit_ += codeSize_;
  return code;
}

void LzwDecoder::SkipRemainingBlocks() {
  uint8_t scratch[255];
  while (input_.ReadSubBlock(scratch) > 0) {
  }
  outOfBlocks_ = true;
}

// After a clear code: the first code that is not a clear code starts the new table.
int LzwDecoder::StartAfterClear() {
  ResetTable();
  int code;
  do {
    code = NextCode();
  } while (code == clearCode_);
  if (code > clearCode_) code = 0;
  firstCode_ = oldCode_ = code;
  return code;
}

int LzwDecoder::NextByte() {
  if (firstTime_) {
    firstTime_ = false;
    return StartAfterClear();
  }
  int code = NextCode();
  if (code == clearCode_) return StartAfterClear();
  if (code == endCode_) {
    if (!outOfBlocks_) SkipRemainingBlocks();
    return kEnd;
  }
  return ExpandCode(code);
}

// Unwinds the string of `code` onto the stack and adds the next table entry. Codes are at
// most 12 bits, so every table read is inside the 4096 entries; the stack is checked on
// every push.
int LzwDecoder::ExpandCode(int code) {
  int incoming = code;
  if (code >= maxCode_) {
    if (code > maxCode_) {
      if (!input_.AcceptCorruptCode()) {
        stoppedOnCorrupt_ = true;
        return kStop;
      }
      incoming = 0;
    }
    tables_.stack[stackTop_++] = uint8_t(firstCode_);
    code = oldCode_;
  }
  while (code >= clearCode_) {
    if (stackTop_ == LzwDecodeTables::kCodes) {
      stoppedOnCorrupt_ = true;
      return kStop;
    }
    tables_.stack[stackTop_++] = tables_.suffix[code];
    code = tables_.prefix[code];
  }
  firstCode_ = code;
  if (maxCode_ < LzwDecodeTables::kCodes) {
    tables_.prefix[maxCode_] = uint16_t(oldCode_);
    tables_.suffix[maxCode_] = uint8_t(firstCode_);
    ++maxCode_;
    if (maxCode_ >= limitCode_ && codeSize_ < 12) {
      ++codeSize_;
      limitCode_ <<= 1;
    }
  }
  oldCode_ = incoming;
  return firstCode_;
}
