/*
 * Keeps the state of a visual control and mirrors it to the native peer, if there is one. Setters
 * store the value first and then tell the peer; changes of size, visibility or alignment also lead
 * to AlignControls, which places children through SetBounds and so lays out the tree below them in
 * turn. Input comes back through HandlePeerEvent, which opens the popup menu, runs OnKeyDown or
 * takes over a new size.
 */
#include "platform/components/control.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/components/application.h"
#include "platform/components/popup_menu.h"

TControl::TControl(TControl* parent) : parent_(parent) {
  if (parent_) {
    parent_->Adopt(this);
    parent_->controls_.push_back(this);
  }
}

TControl::~TControl() {
  // The children go first, while this control's peer still holds theirs.
  FreeOwned();
  // Also valid while the parent is being destroyed: it frees its children from its own destructor
  // body, when its controls_ still exists.
  if (parent_) std::erase(parent_->controls_, this);
}

void TControl::SetName(const std::string& name) {
  TComponent::SetName(name);
  if (peer_) peer_->SetName(name);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  if (peer_) peer_->SetBounds(left_, top_, width_, height_);
  if (align_ != TAlign::alNone) RealignParent();
  AlignControls();
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (peer_) peer_->SetEnabled(enabled);
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  if (peer_) peer_->SetVisible(visible);
  if (align_ != TAlign::alNone) RealignParent();
}

void TControl::SetAccessibleName(const std::string& name) {
  if (name == accessibleName_) return;
  accessibleName_ = name;
  if (peer_) peer_->SetAccessibleName(name);
}

void TControl::SetAccessibleDescription(const std::string& description) {
  if (description == accessibleDescription_) return;
  accessibleDescription_ = description;
  if (peer_) peer_->SetAccessibleDescription(description);
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  RealignParent();
}

// The member pointer picks which colour to look for, so one walk serves both background and text.
// An own colour, even one equal to the fallback, ends the search.
TColor TControl::Inherited(std::optional<TColor> TControl::*own, TColor fallback) const {
  for (const TControl* control = this; control; control = control->parent_)
    if (control->*own) return *(control->*own);
  return fallback;
}

TColor TControl::Color() const { return Inherited(&TControl::color_, clBtnFace); }

void TControl::SetColor(TColor color) {
  color_ = color;
  if (peer_) peer_->SetColor(color);
}

TColor TControl::FontColor() const { return Inherited(&TControl::fontColor_, clBlack); }

void TControl::SetFontColor(TColor color) {
  fontColor_ = color;
  if (peer_) peer_->SetFontColor(color);
}

// The colour goes through SetFontColor so that it is stored as this control's own and children
// without one inherit it.
void TControl::SetFont(const TFont& font) {
  if (peer_) peer_->SetFont(font);
  SetFontColor(font.Color);
}

// The peers pass every context menu request up; one this control answers
// keeps the platform's menu shut.
void TControl::SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }

// A disabled or hidden control also shuts off everything below it. The control itself is tried
// before its children, and they in the order made, so the first match wins when a key is used
// twice.
bool TControl::PressAccessKey(char key) {
  if (!enabled_ || !visible_) return false;
  if (AccessKey() != 0 && AccessKey() == key) {
    AccessKeyPressed();
    return true;
  }
  for (TControl* child : controls_)
    if (child->PressAccessKey(key)) return true;
  return false;
}

bool TControl::HandlePeerEvent(const TPeerEvent& event) {
  switch (event.Kind) {
    case TPeerEventKind::ContextMenu:
      // A control with a menu of its own keeps the platform's shut, and
      // opens none while disabled.
      if (popupMenu_ == nullptr) return false;
      if (enabled_) popupMenu_->Popup(*this, event.X, event.Y);
      return true;
    case TPeerEventKind::KeyDown: {
      const TKeyPress key{
          .Key = event.Key, .Shift = event.Shift, .Ctrl = event.Ctrl, .Alt = event.Alt};
      if (IsMenuKey(key) && popupMenu_ != nullptr) {
        if (enabled_) popupMenu_->Popup(*this, 0, 0);
        return true;
      }
      return enabled_ && RunKeyDown(key);
    }
    case TPeerEventKind::Resized:
      // Stored directly, not through SetBounds, which would send the size back to the peer that
      // just reported it.
      width_ = std::max(0, event.X);
      height_ = std::max(0, event.Y);
      AlignControls();
      return true;
    default:
      return false;
  }
}

// A TNotifyEvent returns nothing, so the answer comes out through the captured variable. It stays
// false, leaving the key untaken, if the handler throws or the application has ended.
bool TControl::RunKeyDown(const TKeyPress& key) {
  if (!OnKeyDown) return false;
  bool taken = false;
  DispatchEvent([&](TComponent* sender) { taken = OnKeyDown(sender, key); }, this);
  return taken;
}

void TControl::RealignParent() {
  if (parent_) parent_->AlignControls();
}

// For example, a 200 by 100 control with no inset, a top child 20 high and a left child 50 wide:
// the top child gets (0, 0, 200, 20), the left one (0, 20, 50, 80), and a client child (50, 20,
// 150, 80). Client children don't reduce the room, so several of them share the same rectangle.
void TControl::AlignControls() {
  const int inset = ClientInset();
  int left = inset;
  int top = inset;
  int right = width_ - inset;    // exclusive
  int bottom = height_ - inset;  // exclusive
  constexpr std::array kOrder = {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight,
                                 TAlign::alClient};
  for (const TAlign kind : kOrder) {
    for (TControl* child : controls_) {
      if (child->align_ != kind || !child->visible_) continue;
      int l = left, t = top, w = right - left, h = bottom - top;
      // An edge control keeps its own height or width and takes that much
      // off the room left, from its edge; the client takes what is left.
      if (kind == TAlign::alTop || kind == TAlign::alBottom) {
        h = child->height_;
        if (kind == TAlign::alTop)
          top += h;
        else
          t = bottom -= h;
      } else if (kind == TAlign::alLeft || kind == TAlign::alRight) {
        w = child->width_;
        if (kind == TAlign::alLeft)
          left += w;
        else
          l = right -= w;
      }
      // Placed without realigning this control again.
      const TAlign align = child->align_;
      // With alNone set, SetBounds skips RealignParent, which would start this layout again from
      // inside the loop. The child still aligns its own children, and a negative size, when the
      // edges have used up the room, becomes 0 there.
      child->align_ = TAlign::alNone;
      child->SetBounds(l, t, w, h);
      child->align_ = align;
    }
  }
}
