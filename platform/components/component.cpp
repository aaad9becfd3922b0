/*
 * Keeps the ownership tree: each owner holds its children in owned_, and each child points back
 * through owner_ so that either may be freed first.
 */
#include "platform/components/component.h"

#include <algorithm>
#include <utility>

TComponent::~TComponent() {
  FreeOwned();
  if (owner_ == nullptr) return;
  // Freed before its owner: the owner no longer holds it.
  auto& siblings = owner_->owned_;
  const auto self = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& owned) { return owned.get() == this; });
  if (self == siblings.end()) return;
  // This object is already being destroyed; erasing the entry without the release would delete it
  // a second time.
  self->release();
  siblings.erase(self);
}

void TComponent::Adopt(TComponent* child) {
  child->owner_ = this;
  owned_.emplace_back(child);
}

void TComponent::FreeOwned() {
  while (!owned_.empty()) {
    std::unique_ptr<TComponent> child = std::move(owned_.back());
    owned_.pop_back();
    // With no owner, the child's destructor skips the search through this list.
    child->owner_ = nullptr;
  }
}

TComponent* TComponent::FindComponent(const std::string& name) {
  if (name_ == name) return this;
  for (const auto& child : owned_)
    if (TComponent* found = child->FindComponent(name)) return found;
  return nullptr;
}
