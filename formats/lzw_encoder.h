// The GIF LZW encoder: a hashed string table, variable-width codes packed from the low end, the
// table cleared once all 4096 codes are used, output in packets of 255 bytes.
#pragma once

#include <cstdint>

// The hashed string table: each slot holds a string's (prefix code, byte) key above its code,
// in one word; 0 marks an empty slot (code 0 is never a string's). At most 4096 - 6 strings
// share the slots, so probes stay short.
struct LzwEncodeTables {
  static constexpr int kSlotBits = 13;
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
  void AddString(int waiting, uint32_t slot, uint32_t key);
  void OutputCode(int code);
  void AppendByte(uint8_t byte);
  void FlushPacket();
  void ClearTable();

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
  uint32_t accumulator_ = 0;
  int accumulatedBits_ = 0;
  uint8_t packet_[255] = {};
  int packetLength_ = 0;
};
