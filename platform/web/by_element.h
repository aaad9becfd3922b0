#pragma once

#include <cstddef>
#include <vector>

// Objects of one kind by the handle of their element on the page, so that
// what the page names by handle finds its object; a freed one leaves nullptr
// behind, as handles are never given twice.
template <typename T>
class TByElement {
 public:
  void Add(int element, T* object) {
    const auto at = static_cast<std::size_t>(element);
    if (objects_.size() <= at) objects_.resize(at + 1, nullptr);
    objects_[at] = object;
  }
  void Remove(int element) { objects_[static_cast<std::size_t>(element)] = nullptr; }
  // None for a handle no object of this kind was given (0: no element).
  T* Find(int element) const {
    if (element <= 0 || element >= static_cast<int>(objects_.size())) return nullptr;
    return objects_[static_cast<std::size_t>(element)];
  }
  // Every place, nullptr where an object has gone.
  const std::vector<T*>& All() const { return objects_; }

 private:
  std::vector<T*> objects_;
};
