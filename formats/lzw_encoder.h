// The GIF LZW encoder: a hashed string table, variable-width codes packed from the low end, the
// table cleared once all 4096 codes are used, output in packets of 255 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

// The hashed string table: each slot holds a string's (prefix code, byte) key above its code,
// in one word; 0 marks an empty slot (code 0 is never a string's). At most 4096 - 6 strings
// share the slots, so probes stay short.
struct LzwEncodeTables {
  static constexpr int kSlotBits = 15;
  static constexpr uint32_t kSlots = 1u << kSlotBits;
  uint32_t slot[kSlots];
};

// Receives each finished data sub-block. It may throw to abandon the encode.
class LzwOutput {
 public:
  virtual ~LzwOutput() = default;
  // `length` is 1..255; the sink writes the length byte and then the bytes.
  virtual void WriteSubBlock(const uint8_t* data, int length) = 0;
};

class LzwEncoder {
 public:
  // `codeSize` is the minimum code size written after the image descriptor (2..8). Starts
  // the stream with a clear code.
  LzwEncoder(LzwEncodeTables& tables, LzwOutput& output, int codeSize);

  void Encode(const uint8_t* bytes, int count);
  // Emits the pending code and the end code and flushes the last packet. The image data's
  // terminating zero-length block is the caller's.
  void Finish();

 private:
  static constexpr int kPacket = 255;
  static constexpr size_t kPacketsHeld = 16;
  // Whole packed bytes wait here until they fill packets; the slack takes the 8-byte stores of
  // the bit packing past the last whole byte.
  static constexpr size_t kHeldBytes = kPacket * kPacketsHeld;
  static constexpr size_t kSlack = 16;

  int EncodeRun(const uint8_t* bytes, int count);
  void StartAfresh();
  void OutputCode(int code);
  void PutWholeBytes();
  void WritePackets(bool all);

  LzwEncodeTables& tables_;
  LzwOutput& output_;
  int initBits_;
  int width_;
  int maxCode_;
  int clearCode_;
  int endCode_;
  int freeCode_;
  int waitingCode_ = 0;
  bool firstByte_ = true;
  uint64_t bits_ = 0;  // codes not yet in whole bytes, from the low end
  int bitCount_ = 0;
  size_t held_ = 0;    // whole bytes in bytes_
  uint8_t bytes_[kHeldBytes + kSlack] = {};
};
