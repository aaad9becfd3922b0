#include "platform/web/web_element.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/web/by_element.h"
#include "platform/web/dom.h"
#include "platform/web/web_scale.h"

namespace {

// The page ships the IPA fonts cut down to what it shows; the licence wants
// a changed font to carry a name of its own, so the page's faces are named
// after the program (the @font-face rules of style.css).
std::string WebFamilyFor(const std::string& face) {
  static const std::pair<std::string_view, std::string_view> kFaces[] = {
      {"IPAPGothic", "Zahyou P Gothic"},
      {"IPAPMincho", "Zahyou P Mincho"},
      {"IPAGothic", "Zahyou Gothic"},
  };
  for (const auto& [desktop, web] : kFaces)
    if (face == desktop) return std::string(web);
  return face;
}

// The elements by handle, so the page's events find their control; a freed
// element leaves nullptr behind.
TByElement<TWebElement>& ByElement() {
  static TByElement<TWebElement> elements;
  return elements;
}

}  // namespace

std::string Css(TColor color) {
  return "rgb(" + std::to_string(RedOf(color)) + "," + std::to_string(GreenOf(color)) + "," +
         std::to_string(BlueOf(color)) + ")";
}

TWebElement::TWebElement(TControl& control, const char* tag, const char* cssClass,
                         TWebElement* parent)
    : control_(control), parent_(parent), element_(zw_create(tag, parent ? parent->element_ : 0)) {
  ByElement().Add(element_, this);
  Style("position", "absolute");
  Style("box-sizing", "border-box");
  Style("margin", "0");
  zw_set_class(element_, cssClass);
  // Every request goes up; the control says whether a menu of its own took
  // it, else the browser's opens.
  zw_listen_context_menu(element_);
}

TWebElement::~TWebElement() {
  ByElement().Remove(element_);
  zw_destroy(element_);
}

TWebElement& TWebElement::Window() {
  TWebElement* window = this;
  while (window->parent_ != nullptr) window = window->parent_;
  return *window;
}

void TWebElement::SetName(const std::string& name) {
  zw_set_attribute(element_, "id", name.c_str());
}

void TWebElement::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ApplyBounds();
}

int TWebElement::WindowLeft() const {
  int left = 0;
  for (const TWebElement* element = this; element->parent_ != nullptr; element = element->parent_)
    left += element->left_;
  return left;
}

int TWebElement::WindowTop() const {
  int top = 0;
  for (const TWebElement* element = this; element->parent_ != nullptr; element = element->parent_)
    top += element->top_;
  return top;
}

void TWebElement::PlaceCorner() const {
  if (parent_ == nullptr) return;  // the page places the window
  Style("left", CssSpan(parent_->WindowLeft(), WindowLeft()));
  Style("top", CssSpan(parent_->WindowTop(), WindowTop()));
}

void TWebElement::SizeToBounds() const {
  const int left = WindowLeft();
  const int top = WindowTop();
  Style("width", CssSpan(left, left + width_));
  Style("height", CssSpan(top, top + height_));
}

void TWebElement::ApplyBounds() {
  PlaceCorner();
  SizeToBounds();
}

void TWebElement::ApplyFont() {
  if (fontHeight_ != 0) Style("font-size", CssScaled(fontHeight_));
}

void TWebElement::Rescale() {
  ApplyBounds();
  ApplyFont();
}

void TWebElement::SetColor(std::optional<TColor> color) {
  // An empty value removes the element's own: the parent's shows through.
  Style("background-color", color ? Css(*color) : std::string());
}

void TWebElement::SetFont(const TFont& font) {
  Style("font-family", "'" + WebFamilyFor(FontFamilyFor(font.Name)) + "'");
  // A positive height would include the internal leading; no layout uses
  // one, so both signs are read as the character height.
  fontHeight_ = std::abs(font.Height);
  ApplyFont();
  Style("font-weight", font.Bold ? "bold" : "normal");
}

void TWebElement::SetFontColor(TColor color) { Style("color", Css(color)); }

void TWebElement::SetEnabled(bool enabled) { zw_set_disabled(element_, enabled ? 0 : 1); }

void TWebElement::SetVisible(bool visible) {
  // A style of the element's own: the hidden attribute loses to the
  // classes that give a control its display.
  Style("display", visible ? std::string() : std::string("none"));
}

void TWebElement::SetFocus() { zw_focus(element_); }

bool TWebElement::Focused() const { return zw_has_focus(element_) != 0; }

void TWebElement::SetAccessibleName(const std::string& name) {
  zw_set_attribute(element_, "aria-label", name.c_str());
}

void TWebElement::SetAccessibleDescription(const std::string& description) {
  zw_set_attribute(element_, "aria-description", description.c_str());
}

void TWebElement::Style(const char* property, const std::string& value) const {
  zw_set_style(element_, property, value.c_str());
}

TWebElement* WebElementOf(int element) { return ByElement().Find(element); }

void RescaleWebElements() {
  for (TWebElement* element : ByElement().All())
    if (element != nullptr) element->Rescale();
}
