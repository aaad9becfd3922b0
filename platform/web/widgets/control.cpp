#include "widgets/control.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "widgets/dom.h"
#include "widgets/menu_item.h"
#include "widgets/popup_menu.h"
#include "widgets/timer.h"

namespace {

std::string Pixels(int value) { return std::to_string(value) + "px"; }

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

std::string Css(TColor color) {
  return "rgb(" + std::to_string(RedOf(color)) + "," + std::to_string(GreenOf(color)) + "," +
         std::to_string(BlueOf(color)) + ")";
}

// The controls by element handle, so the page's events find their control;
// a freed control leaves nullptr behind.
std::vector<TControl*>& ByElement() {
  static std::vector<TControl*> controls;
  return controls;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zw_event(int element, int kind, int detail, int onSelf) {
  if (element <= 0 || element >= static_cast<int>(ByElement().size())) return;
  if (TControl* control = ByElement()[element]) control->MouseEvent(kind, detail, onSelf != 0);
}

extern "C" EMSCRIPTEN_KEEPALIVE int zw_context_menu(int element, int x, int y) {
  if (element <= 0 || element >= static_cast<int>(ByElement().size())) return 0;
  TControl* control = ByElement()[element];
  return control != nullptr && control->ContextMenu(x, y) ? 1 : 0;
}

TControl::TControl(TControl* parent, const char* tag)
    : parent_(parent), element_(zw_create(tag, parent ? parent->element_ : 0)) {
  if (ByElement().size() <= static_cast<std::size_t>(element_))
    ByElement().resize(static_cast<std::size_t>(element_) + 1, nullptr);
  ByElement()[element_] = this;
  Style("position", "absolute");
  Style("box-sizing", "border-box");
  Style("margin", "0");
  if (parent_) {
    parent_->Adopt(this);
    parent_->controls_.push_back(this);
  }
}

TControl::~TControl() {
  // The children first, newest first, as they were made inside this one.
  while (!owned_.empty()) owned_.pop_back();
  ByElement()[element_] = nullptr;
  zw_destroy(element_);
}

void TControl::Adopt(TComponent* child) { owned_.emplace_back(child); }

TComponent* TControl::FindComponent(const std::string& name) const {
  for (const auto& owned : owned_) {
    if (auto* control = dynamic_cast<const TControl*>(owned.get())) {
      if (control->name_ == name) return owned.get();
      if (TComponent* found = control->FindComponent(name)) return found;
    } else if (auto* timer = dynamic_cast<const TTimer*>(owned.get())) {
      if (timer->Name() == name) return owned.get();
    } else if (auto* menu = dynamic_cast<const TPopupMenu*>(owned.get())) {
      if (menu->Name() == name) return owned.get();
      for (TMenuItem* item : menu->Items())
        if (item->Name() == name) return item;
    }
  }
  return nullptr;
}

void TControl::SetName(const std::string& name) {
  name_ = name;
  zw_set_attribute(element_, "id", name.c_str());
}

void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  Style("left", Pixels(left_));
  Style("top", Pixels(top_));
  Style("width", Pixels(width_));
  Style("height", Pixels(height_));
  BoundsChanged();
  if (align_ != TAlign::alNone) RealignParent();
  AlignControls();
}

void TControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  zw_set_disabled(element_, enabled ? 0 : 1);
  EnabledChanged();
}

void TControl::SetAccessibleName(const std::string& name) {
  // Only on a real change: a screen reader may announce every one.
  if (name == accessibleName_) return;
  accessibleName_ = name;
  zw_set_attribute(element_, "aria-label", name.c_str());
}

void TControl::SetAccessibleDescription(const std::string& description) {
  if (description == accessibleDescription_) return;
  accessibleDescription_ = description;
  zw_set_attribute(element_, "aria-description", description.c_str());
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  RealignParent();
}

TColor TControl::Color() const {
  if (color_) return *color_;
  return parent_ ? parent_->Color() : clBtnFace;
}

void TControl::SetColor(TColor color) {
  color_ = color;
  Style("background-color", Css(color));
}

TColor TControl::FontColor() const {
  if (fontColor_) return *fontColor_;
  return parent_ ? parent_->FontColor() : clBlack;
}

void TControl::SetFontColor(TColor color) {
  fontColor_ = color;
  Style("color", Css(color));
}

void TControl::SetFont(const TFont& font) {
  Style("font-family", "'" + WebFamilyFor(FontFamilyFor(font.Name)) + "'");
  // A positive height would include the internal leading; no layout uses
  // one, so both signs are read as the character height.
  if (font.Height != 0) Style("font-size", Pixels(std::abs(font.Height)));
  Style("font-weight", font.Bold ? "bold" : "normal");
  SetFontColor(font.Color);
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  popupMenu_ = menu;
  // The page's listener asks ContextMenu each time, so one for the
  // element's life serves every menu set since.
  if (menu != nullptr && !listensForContextMenu_) {
    zw_listen_context_menu(element_);
    listensForContextMenu_ = true;
  }
}

bool TControl::ContextMenu(int x, int y) {
  if (popupMenu_ == nullptr) return false;
  // A disabled control opens nothing, and no browser menu either, as a
  // disabled desktop control.
  if (enabled_) popupMenu_->Popup(*this, x, y);
  return true;
}

bool TControl::PressAccessKey(char key) {
  if (AccessKeyPressed(key)) return true;
  for (TControl* child : controls_)
    if (child->PressAccessKey(key)) return true;
  return false;
}

void TControl::MouseEvent(int /*kind*/, int /*detail*/, bool /*onSelf*/) {}

void TControl::RealignParent() {
  if (parent_) parent_->AlignControls();
}

void TControl::AlignControls() {
  // The same rules as the desktop widget set: top items first, then bottom,
  // left and right, each taking its edge of what is left, in the order the
  // children were made; client items get the rest.
  const int inset = ClientInset();
  int left = inset;
  int top = inset;
  int right = width_ - inset;    // exclusive
  int bottom = height_ - inset;  // exclusive
  constexpr std::array kOrder = {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight,
                                 TAlign::alClient};
  for (const TAlign kind : kOrder) {
    for (TControl* child : controls_) {
      if (child->align_ != kind) continue;
      int l = left, t = top, w = right - left, h = bottom - top;
      switch (kind) {
        case TAlign::alTop:
          h = child->height_;
          top += h;
          break;
        case TAlign::alBottom:
          h = child->height_;
          t = bottom - h;
          bottom -= h;
          break;
        case TAlign::alLeft:
          w = child->width_;
          left += w;
          break;
        case TAlign::alRight:
          w = child->width_;
          l = right - w;
          right -= w;
          break;
        case TAlign::alClient:
        case TAlign::alNone:
          break;
      }
      // Placed without realigning this control again.
      const TAlign align = child->align_;
      child->align_ = TAlign::alNone;
      child->SetBounds(l, t, w, h);
      child->align_ = align;
    }
  }
}

void TControl::Style(const char* property, const std::string& value) const {
  zw_set_style(element_, property, value.c_str());
}
