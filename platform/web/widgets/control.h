#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/align.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/font.h"

class TPopupMenu;

// A visual control on the web: one element of the page, placed absolutely
// in its parent's element at its bounds in CSS pixels. Like the desktop's
// controls it owns what is created inside it and frees it with itself.
class TControl : public TComponent {
 public:
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;
  ~TControl() override;

  // The name the form's description gives the control: its element's id.
  const std::string& Name() const { return name_; }
  void SetName(const std::string& name);
  // Whether Tab stops at the control.
  virtual bool TakesFocus() const { return false; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetBounds(int left, int top, int width, int height);
  // The same as the desktop widget's resize().
  void resize(int width, int height) { SetBounds(left_, top_, width, height); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // What a screen reader says for the control (aria-label), and its longer
  // description (aria-description).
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
  // Face, size, weight and colour; children inherit it.
  void SetFont(const TFont& font);

  // The menu a right-click on the control (a long press, or the menu key
  // while it has the focus) opens where the pointer is, instead of the
  // browser's; nullptr: none, and the browser's own menu stays.
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);
  // The page asks for a context menu at (x, y) in the control's coordinates:
  // true if the control has one, which then opens unless the control is
  // disabled.
  bool ContextMenu(int x, int y);

  TControl* Parent() const { return parent_; }
  // Takes over a component made inside this control (see the constructor).
  void Adopt(TComponent* child);
  // The control, or the component owned by it (a timer, a popup menu or
  // one of its items), of that name; nullptr if none.
  TComponent* FindComponent(const std::string& name) const;

  int Element() const { return element_; }
  // Alt with key (an upper-case letter or a digit): presses the first
  // enabled control here or below with that access key; true if one did.
  bool PressAccessKey(char key);
  // A press, release, click or double-click on the element, when the
  // control listens for them (dom.h's zw_listen).
  virtual void MouseEvent(int kind, int detail, bool onSelf);

 protected:
  // Makes the control's element, of that tag, inside parent's, and gives
  // the control to parent to own; without a parent the element stands
  // alone at the page's top level. Controls are made with new, as parents
  // own them.
  TControl(TControl* parent, const char* tag);

  // Lays out the aligned children within the client area, which a panel's
  // bevel insets.
  void AlignControls();
  virtual int ClientInset() const { return 0; }
  // Reacts to being enabled or disabled, beyond the element's state.
  virtual void EnabledChanged() {}
  // Reacts to new bounds, once the element has them.
  virtual void BoundsChanged() {}
  // Presses the control if key is its access key and it is enabled.
  virtual bool AccessKeyPressed(char /*key*/) { return false; }
  void Style(const char* property, const std::string& value) const;

 private:
  void RealignParent();

  TControl* parent_;
  int element_;
  std::string name_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool enabled_ = true;
  TAlign align_ = TAlign::alNone;
  TPopupMenu* popupMenu_ = nullptr;
  bool listensForContextMenu_ = false;
  std::optional<TColor> color_;
  std::optional<TColor> fontColor_;
  std::string accessibleName_;
  std::string accessibleDescription_;
  std::vector<TControl*> controls_;                 // children, in order made
  std::vector<std::unique_ptr<TComponent>> owned_;  // everything made inside
};

// What a control is created inside, and owned by.
using TWinControl = TControl;
