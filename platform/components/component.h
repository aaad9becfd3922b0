#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Everything that can send an event: every control, the timer, menus and
// their items. A component owns the components made inside it and frees
// them, newest first, with itself; one freed before its owner leaves it. A handler shared by
// several senders tells them apart by Tag, and may dynamic_cast the sender to its kind.
class TComponent {
 public:
  TComponent() = default;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;
  virtual ~TComponent();

  // The name the form's description gives it (its element id on the web).
  const std::string& Name() const { return name_; }
  virtual void SetName(const std::string& name) { name_ = name; }

  // The component of that name here or below (this one included); nullptr
  // if none.
  virtual TComponent* FindComponent(const std::string& name);

  // Takes over a component made with new inside this one.
  void Adopt(TComponent* child);

  int Tag = 0;

 protected:
  // Frees what this component owns, newest first; derived classes whose
  // parts the children use call it in their own destructor.
  void FreeOwned();

 private:
  std::string name_;
  TComponent* owner_ = nullptr;
  std::vector<std::unique_ptr<TComponent>> owned_;
};

// An event handler; Sender is the component the event happened to.
using TNotifyEvent = std::function<void(TComponent* Sender)>;
