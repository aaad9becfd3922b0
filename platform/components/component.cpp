#include "platform/components/component.h"

TComponent::~TComponent() { FreeOwned(); }

void TComponent::FreeOwned() {
  while (!owned_.empty()) owned_.pop_back();
}

TComponent* TComponent::FindComponent(const std::string& name) {
  if (name_ == name) return this;
  for (const auto& child : owned_)
    if (TComponent* found = child->FindComponent(name)) return found;
  return nullptr;
}
