#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/component.h"
#include "platform/components/control_peer.h"
#include "platform/components/key.h"
#include "platform/components/peer_event.h"
#include "platform/components/widget_set.h"
#include "platform/core/align.h"
#include "platform/core/color.h"
#include "platform/core/font.h"

class TPopupMenu;

// A key handler; true when it took the key, which then gets no handling of
// the platform's.
using TKeyEvent = std::function<bool(TComponent* Sender, const TKeyPress& key)>;

// A visual control: a component with a native peer, bounds in its parent's
// client area, an alignment, colours, a font, enabled and visible states and
// accessible texts. It owns what is made inside it. The rules live here;
// the peer only shows them. A control that is only drawn, never shown (an
// image drawn to be saved), has no peer at all.
class TControl : public TComponent {
 public:
  ~TControl() override;

  TControl* Parent() const { return parent_; }
  // The visual controls made inside this one, in the order made.
  const std::vector<TControl*>& Controls() const { return controls_; }
  // Whether Tab stops at the control.
  virtual bool TakesFocus() const { return false; }
  // Whether it has the keyboard focus now, and giving it the focus.
  bool Focused() const { return peer_ != nullptr && peer_->Focused(); }
  void SetFocus() {
    if (peer_) peer_->SetFocus();
  }

  void SetName(const std::string& name) override;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBounds(int left, int top, int width, int height);
  // The size alone.
  void resize(int width, int height) { SetBounds(left_, top_, width, height); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // A hidden control takes no space in its parent's alignment.
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  // What a screen reader says for the control, and its longer description.
  // Only a real change reaches the peer: screen readers announce each one.
  const std::string& AccessibleName() const { return accessibleName_; }
  void SetAccessibleName(const std::string& name);
  const std::string& AccessibleDescription() const { return accessibleDescription_; }
  void SetAccessibleDescription(const std::string& description);

  TAlign Align() const { return align_; }
  // Realigns the parent, so the control takes its edge at once.
  void SetAlign(TAlign align);

  // The background colour: the control's own, else its parent's.
  TColor Color() const;
  void SetColor(TColor color);
  // The colour of the control's text: its own, else its parent's.
  TColor FontColor() const;
  void SetFontColor(TColor color);
  // Face, size, weight and colour; children without a font of their own
  // inherit it.
  void SetFont(const TFont& font);

  // The menu a right-click on the control (a long press, the menu key)
  // opens where the pointer is, in place of the platform's; nullptr: none.
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);

  // Alt with key (a digit or an upper-case letter): presses the first
  // enabled, visible control here or below with that access key; true if
  // one took it.
  virtual bool PressAccessKey(char key);

  // Input from the peer. True when the control took it (a context menu
  // request it answered); the peer then does nothing of its own with it.
  // The menu key and Shift+F10 (IsMenuKey) open the control's menu at its
  // top-left corner, as a right-click there would.
  virtual bool HandlePeerEvent(const TPeerEvent& event);

  // Runs for a key the peer passes up that the control's own rules leave
  // (not its menu's), while it is enabled; through the application's guard.
  TKeyEvent OnKeyDown;

  // The native peer; only a control that is never shown has none.
  bool HasPeer() const { return peer_ != nullptr; }
  TControlPeer& Peer() const { return *peer_; }

 protected:
  // Gives the control to parent to own (controls are made with new).
  // Without a parent the control stands alone and its maker owns it. The
  // derived kind then makes its peer (TakePeer).
  explicit TControl(TControl* parent);

  // Where the peer of a control made inside this one goes: the parent's
  // peer, if any.
  TControlPeer* ParentPeer() const { return parent_ != nullptr ? parent_->peer_.get() : nullptr; }
  // Keeps the peer of the control's kind made for it, and returns it as
  // that kind.
  template <class KindPeer>
  KindPeer& TakePeer(std::unique_ptr<KindPeer> peer) {
    KindPeer& kindPeer = *peer;
    peer_ = std::move(peer);
    return kindPeer;
  }

  // Lays out the aligned children within the client area: top items first,
  // then bottom, left and right, each taking its edge of what is left, in
  // the order made within each kind; client items get the rest. Hidden
  // children take no space.
  void AlignControls();
  // How far a bevel insets the client area.
  virtual int ClientInset() const { return 0; }
  // The control's access key, 0 if none.
  virtual char AccessKey() const { return 0; }
  // What the access key does; called only while the control is enabled.
  virtual void AccessKeyPressed() {}

 private:
  void RealignParent();
  bool RunKeyDown(const TKeyPress& key);
  // A colour a control inherits: the nearest one set, from this control
  // up through its parents, else fallback.
  TColor Inherited(std::optional<TColor> TControl::*own, TColor fallback) const;

  TControl* parent_;
  std::unique_ptr<TControlPeer> peer_;
  std::vector<TControl*> controls_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool enabled_ = true;
  bool visible_ = true;
  TAlign align_ = TAlign::alNone;
  std::optional<TColor> color_;
  std::optional<TColor> fontColor_;
  std::string accessibleName_;
  std::string accessibleDescription_;
  TPopupMenu* popupMenu_ = nullptr;
};

// What a control is created inside, and owned by.
using TWinControl = TControl;
