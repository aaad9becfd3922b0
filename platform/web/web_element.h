#pragma once

#include <optional>
#include <string>

#include "platform/core/color.h"
#include "platform/core/font.h"

class TControl;

// What every control's peer on the page is: one element, placed absolutely
// in its parent's element. Bounds and fonts come in design pixels and are
// shown at the page's scale (WebScale): every edge on a whole device pixel.
// The page's events find the element by its handle (WebElementOf) and pass
// their input to its control. Each kind's peer (TWebPeerOf) adds its own.
class TWebElement {
 public:
  TWebElement(const TWebElement&) = delete;
  TWebElement& operator=(const TWebElement&) = delete;
  virtual ~TWebElement();

  TControl& Control() const { return control_; }
  int Element() const { return element_; }
  TWebElement* Parent() const { return parent_; }
  int Left() const { return left_; }
  int Top() const { return top_; }
  // The outermost element around this one (itself at the top): its window.
  TWebElement& Window();

  // Places and sizes the element again at the page's scale now.
  virtual void Rescale();

 protected:
  // An element of that tag and class inside parent's; without a parent, at
  // the page's top level (#Screen). Every element may open a context menu.
  TWebElement(TControl& control, const char* tag, const char* cssClass, TWebElement* parent);

  void SetName(const std::string& name);
  void SetBounds(int left, int top, int width, int height);
  void SetColor(std::optional<TColor> color);
  void SetFont(const TFont& font);
  void SetFontColor(TColor color);
  void SetEnabled(bool enabled);
  void SetVisible(bool visible);
  void SetFocus();
  bool Focused() const;
  void SetAccessibleName(const std::string& name);
  void SetAccessibleDescription(const std::string& description);

  void Style(const char* property, const std::string& value) const;
  // The left and top edges in the window's design pixels.
  int WindowLeft() const;
  int WindowTop() const;
  // Where the element's bounds put it, at the page's scale: its corner in
  // its parent's element, and its size.
  void PlaceCorner() const;
  void SizeToBounds() const;
  virtual void ApplyBounds();

 private:
  void ApplyFont();

  TControl& control_;
  TWebElement* parent_;
  int element_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  int fontHeight_ = 0;  // the layout's, in design pixels; 0: the sheet's
};

// The element's peer by its handle; nullptr for none or a freed one.
TWebElement* WebElementOf(int element);
// Places every control's element again at the page's scale now.
void RescaleWebElements();
// The element's colour as CSS.
std::string Css(TColor color);
