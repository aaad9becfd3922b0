#pragma once

#include <optional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/font.h"

// The native side of one visual control: what every kind has. Each kind's
// peer adds its own operations (form_peer.h, panel_peer.h, ...). Made by the
// widget set's TPeerFactory inside its parent's peer; the component owns it
// and frees it after its children's. Down: the component tells it what to
// show. Up: it passes the raw input it gets to its component
// (TControl::HandlePeerEvent), context menu requests and every key included.
class TControlPeer {
 public:
  virtual ~TControlPeer() = default;

  // The component's name: the native object's name, the element's id.
  virtual void SetName(const std::string& name) = 0;
  // In the parent's coordinates, in design pixels; for a form, its client
  // size.
  virtual void SetBounds(int left, int top, int width, int height) = 0;
  // The background colour; none: the parent's shows through.
  virtual void SetColor(std::optional<TColor> color) = 0;
  virtual void SetFont(const TFont& font) = 0;
  virtual void SetFontColor(TColor color) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetFocus() = 0;
  // Whether the keyboard focus is on the control now.
  virtual bool Focused() const = 0;
  // What a screen reader says for the control, and its longer description.
  virtual void SetAccessibleName(const std::string& name) = 0;
  virtual void SetAccessibleDescription(const std::string& description) = 0;
};
