#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Reads a fuzz input front to back, big-endian; zeros once it is used up,
// so every input, however short, is a whole case.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::uint64_t Bits(int bytes) {
    std::uint64_t bits = 0;
    for (int i = 0; i < bytes; ++i) bits = (bits << 8) | Byte();
    return bits;
  }
  // Any double, bit for bit: denormals, infinities and NaNs included.
  double Double() {
    const std::uint64_t bits = Bits(8);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};
