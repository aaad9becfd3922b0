#pragma once

#include <cstddef>
#include <memory>

namespace curves {

// Room for the values a bulk loop over a curve's samples fills. Unlike
// std::vector it leaves them uninitialised, as zeroing some hundreds of
// kilobytes would cost a good part of a repaint; and it keeps its memory
// when it shrinks, so that a plane reuses the same memory on every repaint.
template <typename T>
class SampleArray {
 public:
  // Makes room for size values, whose contents are then undefined.
  void Resize(std::size_t size) {
    if (size > capacity_) {
      // new T[] without () leaves trivial values uninitialised.
      values_.reset(new T[size]);
      capacity_ = size;
    }
    size_ = size;
  }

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
  std::size_t capacity_ = 0;
};

}  // namespace curves
