#pragma once

#include <cstddef>
#include <memory>

namespace curves {

// A fixed number of values that a bulk loop over a curve's samples fills.
// Unlike std::vector it leaves them uninitialised: zeroing the buffers of a
// repaint first, some hundreds of kilobytes, would cost a good part of it.
template <typename T>
class SampleArray {
 public:
  SampleArray() = default;
  explicit SampleArray(std::size_t size)
      : values_(std::make_unique_for_overwrite<T[]>(size)), size_(size) {}

  std::size_t size() const { return size_; }
  T* data() { return values_.get(); }
  const T* data() const { return values_.get(); }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }
  T& operator[](std::size_t i) { return values_[i]; }
  const T& operator[](std::size_t i) const { return values_[i]; }

 private:
  std::unique_ptr<T[]> values_;
  std::size_t size_ = 0;
};

}  // namespace curves
