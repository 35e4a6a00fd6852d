// The GIF LZW encoder: open-addressed hashing of (prefix code, byte) pairs with linear probing
// (the prefix code mixed with a multiplicative hash of the byte), and a table reset (clear code)
// once the last 12-bit code has been handed out.
#include "formats/lzw_encoder.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr int kLastCode = 4095;
constexpr int kMaxWidth = 12;
constexpr int kCodeBits = 12;  // a slot's low bits: the code
constexpr uint32_t kCodeMask = (1u << kCodeBits) - 1;

int MaxCodeFor(int width) { return width >= kMaxWidth ? kLastCode + 1 : (1 << width) - 1; }

// A string's first slot: its prefix code mixed with a hash of its last byte, so that only an
// exclusive or waits for the prefix code (the byte is known early).
static_assert(LzwEncodeTables::kSlotBits >= kCodeBits, "a prefix code is a slot number");
uint32_t FirstSlot(uint32_t prefix, uint32_t byte) {
  return prefix ^ ((byte * 0x9E3779B1u) >> (32 - LzwEncodeTables::kSlotBits));
}

// The slot holding the string (prefix, byte), or the empty slot where it would go. One test
// decides whether to go on (a slot of another string): an empty slot and a match are each about
// as likely as not, so telling them apart by a branch would be a guess.
uint32_t Probe(const uint32_t* slots, uint32_t prefix, uint32_t byte, uint32_t& entry) {
  uint32_t key = prefix << 8 | byte;
  uint32_t slot = FirstSlot(prefix, byte);
  for (;; slot = (slot + 1) & (LzwEncodeTables::kSlots - 1)) {
    entry = slots[slot];
    if (std::min(entry, (entry >> kCodeBits) ^ key) == 0) return slot;
  }
}

// All ones for a new string (its probe ended on an empty slot), else zero; hidden from the
// compiler so that it keeps the masks rather than branching on them.
uint32_t NewStringMask(uint32_t entry) {
  uint32_t mask = 0u - uint32_t(entry == 0);
  asm("" : "+r"(mask));
  return mask;
}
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

void LzwEncoder::Encode(const uint8_t* bytes, int count) {
  if (count <= 0) return;
  int i = 0;
  if (firstByte_) {
    waitingCode_ = bytes[i++];
    firstByte_ = false;
  }
  while (i < count) i += EncodeRun(bytes + i, count - i);
}

// Takes bytes until they run out, the held bytes' room does, the code width must grow or every
// code is used; returns how many it took. Whether the waiting string plus the next byte is new
// is close to a coin toss on a photograph's bytes, so the table's answer picks values rather than
// branches: a new string sends the waiting code out (its bits are added, zero bits otherwise) and
// takes the empty slot its probe ended on (a known string writes its own entry back).
int LzwEncoder::EncodeRun(const uint8_t* bytes, int count) {
  if (freeCode_ > kLastCode) {
    // Every code is used: strings are only looked up until one is new, which clears the table.
    for (int i = 0; i < count; ++i) {
      uint32_t entry;
      Probe(tables_.slot, uint32_t(waitingCode_), bytes[i], entry);
      if (entry != 0) {
        waitingCode_ = int(entry & kCodeMask);
        continue;
      }
      OutputCode(waitingCode_);
      StartAfresh();
      waitingCode_ = bytes[i];
      return i + 1;
    }
    return count;
  }
  if (held_ + 2 > kHeldBytes) WritePackets(false);
  // Each byte adds at most two whole bytes.
  int n = std::min(count, int((kHeldBytes - held_) / 2));
  // Past this free code the width must grow (or, at 12 bits, every code is used).
  const uint32_t last = uint32_t(std::min(maxCode_ + 1, kLastCode));
  uint32_t* slots = tables_.slot;
  uint32_t waiting = uint32_t(waitingCode_);
  uint32_t freeCode = uint32_t(freeCode_);
  const uint32_t width = uint32_t(width_);
  uint64_t bits = bits_;
  uint64_t bitCount = uint64_t(bitCount_);
  uint8_t* out = bytes_ + held_;
  int i = 0;
  while (i < n) {
    uint32_t k = bytes[i++];
    uint32_t key = waiting << 8 | k;
    uint32_t entry;
    uint32_t slot = Probe(slots, waiting, k, entry);
    uint32_t isNew = NewStringMask(entry);
    // A new string's entry is 0, so or-ing selects.
    bits |= uint64_t(waiting & isNew) << bitCount;
    bitCount += width & isNew;
    slots[slot] = entry | ((key << kCodeBits | freeCode) & isNew);
    freeCode -= isNew;
    waiting = (k & isNew) | (entry & kCodeMask);
    std::memcpy(out, &bits, sizeof bits);
    uint64_t whole = bitCount >> 3;
    out += whole;
    bits >>= whole * 8;
    bitCount &= 7;
    if (freeCode > last) break;
  }
  waitingCode_ = int(waiting);
  bits_ = bits;
  bitCount_ = int(bitCount);
  held_ = size_t(out - bytes_);
  // The code that went out with freeCode_ past maxCode_ was the last of its width.
  if (int(freeCode) > maxCode_ + 1) {
    ++width_;
    maxCode_ = MaxCodeFor(width_);
  }
  freeCode_ = int(freeCode);
  return i;
}

// Every code was taken: a fresh table, and the decoder is told so.
void LzwEncoder::StartAfresh() {
  std::memset(tables_.slot, 0, sizeof tables_.slot);
  freeCode_ = clearCode_ + 2;
  OutputCode(clearCode_);
  width_ = initBits_;
  maxCode_ = MaxCodeFor(width_);
}

void LzwEncoder::OutputCode(int code) {
  bits_ |= uint64_t(code) << bitCount_;
  bitCount_ += width_;
  PutWholeBytes();
  if (freeCode_ > maxCode_) {
    ++width_;
    maxCode_ = MaxCodeFor(width_);
  }
}

void LzwEncoder::PutWholeBytes() {
  if (held_ + 2 > kHeldBytes) WritePackets(false);
  std::memcpy(bytes_ + held_, &bits_, sizeof bits_);
  int whole = bitCount_ >> 3;
  held_ += size_t(whole);
  bits_ >>= whole * 8;
  bitCount_ &= 7;
}

// Full packets go to the output; the rest moves to the front, or goes too when `all`.
void LzwEncoder::WritePackets(bool all) {
  size_t at = 0;
  for (; held_ - at >= size_t(kPacket); at += kPacket) output_.WriteSubBlock(bytes_ + at, kPacket);
  size_t rest = held_ - at;
  if (all && rest > 0) {
    output_.WriteSubBlock(bytes_ + at, int(rest));
    rest = 0;
  }
  std::memmove(bytes_, bytes_ + at, rest);
  held_ = rest;
}

void LzwEncoder::Finish() {
  if (!firstByte_) OutputCode(waitingCode_);
  OutputCode(endCode_);
  if (bitCount_ > 0) {
    bitCount_ = 8;
    PutWholeBytes();
  }
  bits_ = 0;
  bitCount_ = 0;
  WritePackets(true);
}
