// The GIF LZW encoder: open-addressed hashing of (prefix code, byte) pairs with a secondary
// probe, and a table reset (clear code) once the last 12-bit code has been handed out.
#include "formats/lzw_encoder.h"

#include <cstring>

namespace {
constexpr int kLastCode = 4095;
constexpr int kMaxWidth = 12;

int MaxCodeFor(int width) { return width >= kMaxWidth ? kLastCode + 1 : (1 << width) - 1; }
}  // namespace

LzwEncoder::LzwEncoder(LzwEncodeTables& tables, LzwOutput& output, int codeSize)
    : tables_(tables), output_(output), initBits_(codeSize + 1) {
  width_ = initBits_;
  maxCode_ = MaxCodeFor(width_);
  clearCode_ = 1 << (initBits_ - 1);
  endCode_ = clearCode_ + 1;
  freeCode_ = clearCode_ + 2;
  std::memset(tables_.code, 0, sizeof tables_.code);
  OutputCode(clearCode_);
}

void LzwEncoder::Encode(const uint8_t* bytes, int count) {
  for (int i = 0; i < count; ++i) EncodeByte(bytes[i]);
}

void LzwEncoder::EncodeByte(uint8_t k) {
  if (firstByte_) {
    waitingCode_ = k;
    firstByte_ = false;
    return;
  }
  constexpr int kSlots = LzwEncodeTables::kSlots;
  int slot = (int(k) << 4) + waitingCode_;
  if (slot >= kSlots) slot -= kSlots;
  auto matches = [&](int s) { return tables_.prefix[s] == waitingCode_ && tables_.suffix[s] == k; };
  if (tables_.code[slot] != 0) {
    if (matches(slot)) {
      waitingCode_ = tables_.code[slot];
      return;
    }
    int displacement = slot == 0 ? 1 : kSlots - slot;
    for (;;) {
      slot -= displacement;
      if (slot < 0) slot += kSlots;
      if (tables_.code[slot] == 0) break;
      if (matches(slot)) {
        waitingCode_ = tables_.code[slot];
        return;
      }
    }
  }
  OutputCode(waitingCode_);
  if (freeCode_ <= kLastCode) {
    tables_.code[slot] = uint16_t(freeCode_++);
    tables_.prefix[slot] = uint16_t(waitingCode_);
    tables_.suffix[slot] = k;
  } else {
    ClearTable();
  }
  waitingCode_ = k;
}

// Every code is taken: start a fresh table and tell the decoder so.
void LzwEncoder::ClearTable() {
  std::memset(tables_.code, 0, sizeof tables_.code);
  freeCode_ = clearCode_ + 2;
  OutputCode(clearCode_);
  width_ = initBits_;
  maxCode_ = MaxCodeFor(width_);
}

void LzwEncoder::OutputCode(int code) {
  accumulator_ |= uint32_t(code) << accumulatedBits_;
  accumulatedBits_ += width_;
  while (accumulatedBits_ >= 8) {
    AppendByte(uint8_t(accumulator_ & 0xFF));
    accumulator_ >>= 8;
    accumulatedBits_ -= 8;
  }
  if (freeCode_ > maxCode_) {
    ++width_;
    maxCode_ = MaxCodeFor(width_);
  }
}

void LzwEncoder::AppendByte(uint8_t byte) {
  packet_[packetLength_++] = byte;
  if (packetLength_ == 255) FlushPacket();
}

void LzwEncoder::FlushPacket() {
  if (packetLength_ == 0) return;
  int length = packetLength_;
  packetLength_ = 0;
  output_.WriteSubBlock(packet_, length);
}

void LzwEncoder::Finish() {
  if (!firstByte_) OutputCode(waitingCode_);
  OutputCode(endCode_);
  if (accumulatedBits_ > 0) AppendByte(uint8_t(accumulator_ & 0xFF));
  accumulator_ = 0;
  accumulatedBits_ = 0;
  FlushPacket();
}
