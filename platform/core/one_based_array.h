#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/errors.h"

// A fixed array indexed 1..N, as the program's data is. Any other index is a
// RangeError rather than a stray access.
template <typename T, std::size_t N>
class OneBasedArray {
 public:
  T& operator[](std::int64_t index) { return items_[Checked(index)]; }
  const T& operator[](std::int64_t index) const { return items_[Checked(index)]; }

  friend bool operator==(const OneBasedArray&, const OneBasedArray&) = default;

 private:
  static std::size_t Checked(std::int64_t index) {
    if (index < 1 || index > static_cast<std::int64_t>(N)) throw RangeError();
    return static_cast<std::size_t>(index - 1);
  }

  std::array<T, N> items_{};
};
