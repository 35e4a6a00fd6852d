// The GIF LZW encoder: open-addressed hashing of (prefix code, byte) pairs with linear probing
// (a multiplicative hash spreads the keys), and a table reset (clear code) once the last 12-bit
// code has been handed out.
#include "formats/lzw_encoder.h"

#include <cstring>

namespace {
constexpr int kLastCode = 4095;
constexpr int kMaxWidth = 12;
constexpr int kCodeBits = 12;  // a slot's low bits: the code
constexpr uint32_t kCodeMask = (1u << kCodeBits) - 1;

int MaxCodeFor(int width) { return width >= kMaxWidth ? kLastCode + 1 : (1 << width) - 1; }
}  // namespace

LzwEncoder::LzwEncoder(LzwEncodeTables& tables, LzwOutput& output, int codeSize)
    : tables_(tables), output_(output), initBits_(codeSize + 1) {
  width_ = initBits_;
  maxCode_ = MaxCodeFor(width_);
  clearCode_ = 1 << (initBits_ - 1);
  endCode_ = clearCode_ + 1;
  freeCode_ = clearCode_ + 2;
  std::memset(tables_.slot, 0, sizeof tables_.slot);
  OutputCode(clearCode_);
}

// The common case, a string already in the table, stays in this loop; a new string goes out of
// line to AddString.
void LzwEncoder::Encode(const uint8_t* bytes, int count) {
  if (count <= 0) return;
  int i = 0;
  if (firstByte_) {
    waitingCode_ = bytes[i++];
    firstByte_ = false;
  }
  constexpr uint32_t kMask = LzwEncodeTables::kSlots - 1;
  const uint32_t* slots = tables_.slot;
  uint32_t waiting = uint32_t(waitingCode_);
  for (; i < count; ++i) {
    uint32_t k = bytes[i];
    uint32_t key = waiting << 8 | k;
    uint32_t slot = (key * 0x9E3779B1u) >> (32 - LzwEncodeTables::kSlotBits);
    uint32_t entry;
    while ((entry = slots[slot]) != 0 && entry >> kCodeBits != key) slot = (slot + 1) & kMask;
    if (entry != 0) {
      waiting = entry & kCodeMask;
      continue;
    }
    AddString(int(waiting), slot, key);
    waiting = k;
  }
  waitingCode_ = int(waiting);
}

// The waiting string plus the next byte is new: the waiting code goes out and the new string
// takes the empty slot its probe ended on, or the table starts afresh when every code is used.
void LzwEncoder::AddString(int waiting, uint32_t slot, uint32_t key) {
  OutputCode(waiting);
  if (freeCode_ <= kLastCode)
    tables_.slot[slot] = key << kCodeBits | uint32_t(freeCode_++);
  else
    ClearTable();
}

// Every code is taken: start a fresh table and tell the decoder so.
void LzwEncoder::ClearTable() {
  std::memset(tables_.slot, 0, sizeof tables_.slot);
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
