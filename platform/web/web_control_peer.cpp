#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/components/application.h"
#include "platform/components/control.h"
#include "platform/components/form.h"
#include "platform/components/image.h"
#include "platform/web/dom.h"
#include "platform/web/web_peers.h"
#include "platform/web/web_scale.h"

namespace {

constexpr const char* kEndedMessage =
    "プログラムを終了しました。もう一度使うときは、ページを再読み込みしてください。";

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

const char* TagOf(TPeerKind kind) {
  switch (kind) {
    case TPeerKind::Button:
      return "button";
    case TPeerKind::Edit:
      return "input";
    case TPeerKind::Image:
      return "canvas";
    case TPeerKind::Form:
    case TPeerKind::Panel:
    case TPeerKind::Label:
      break;
  }
  return "div";
}

// The peers by element handle, so the page's events find their control; a
// freed peer leaves nullptr behind.
std::vector<TWebControlPeer*>& ByElement() {
  static std::vector<TWebControlPeer*> peers;
  return peers;
}

TWebControlPeer* PeerOf(int element) {
  if (element <= 0 || element >= static_cast<int>(ByElement().size())) return nullptr;
  return ByElement()[static_cast<std::size_t>(element)];
}

// The images drawn on since they were last shown.
std::vector<TWebControlPeer*>& PendingPictures() {
  static std::vector<TWebControlPeer*> peers;
  return peers;
}

}  // namespace

TWebControlPeer::TWebControlPeer(TControl& control, TPeerKind kind, TWebControlPeer* parent)
    : control_(control),
      kind_(kind),
      parent_(parent),
      element_(zw_create(TagOf(kind), parent ? parent->element_ : 0)) {
  if (ByElement().size() <= static_cast<std::size_t>(element_))
    ByElement().resize(static_cast<std::size_t>(element_) + 1, nullptr);
  ByElement()[static_cast<std::size_t>(element_)] = this;
  Style("position", "absolute");
  Style("box-sizing", "border-box");
  Style("margin", "0");
  switch (kind) {
    case TPeerKind::Form:
      // Placed by the page, not at bounds of its own.
      Style("position", "relative");
      Style("overflow", "hidden");
      zw_set_class(element_, "zw-form");
      break;
    case TPeerKind::Panel:
      zw_set_class(element_, "zw-panel");
      // The caption lies under the children and lets the mouse through to
      // the panel itself.
      captionElement_ = zw_create("span", element_);
      zw_set_class(captionElement_, "zw-caption");
      zw_set_attribute(captionElement_, "aria-hidden", "true");
      zw_set_attribute(element_, "role", "group");
      zw_listen(element_);
      break;
    case TPeerKind::Button:
      zw_set_attribute(element_, "type", "button");
      zw_set_class(element_, "zw-button");
      zw_listen(element_);
      break;
    case TPeerKind::Edit:
      zw_set_attribute(element_, "type", "text");
      zw_set_class(element_, "zw-edit");
      // A number, not a word to correct or complete.
      zw_set_attribute(element_, "spellcheck", "false");
      zw_set_attribute(element_, "autocomplete", "off");
      zw_set_attribute(element_, "autocapitalize", "off");
      // Enter runs the form's default button; there is no form to submit.
      zw_set_attribute(element_, "enterkeyhint", "go");
      zw_listen(element_);
      zw_listen_keys(element_);
      break;
    case TPeerKind::Label:
      zw_set_class(element_, "zw-label");
      break;
    case TPeerKind::Image:
      zw_set_class(element_, "zw-image");
      // A picture to assistive technology, named and described by the form.
      zw_set_attribute(element_, "role", "img");
      // In the tab order it takes the menu key and Shift+F10.
      zw_listen_keys(element_);
      // Empty until there is a bitmap to show.
      zw_set_attribute(element_, "width", "0");
      zw_set_attribute(element_, "height", "0");
      // A picture's new description is read out once it is set (after a
      // repaint the user asked for), politely, after what is being read.
      liveElement_ = zw_create("div", parent ? parent->element_ : 0);
      zw_set_class(liveElement_, "zw-live");
      zw_set_attribute(liveElement_, "role", "status");
      zw_set_attribute(liveElement_, "aria-live", "polite");
      break;
  }
}

TWebControlPeer::~TWebControlPeer() {
  if (pending_) std::erase(PendingPictures(), this);
  ByElement()[static_cast<std::size_t>(element_)] = nullptr;
  if (captionElement_ != 0) zw_destroy(captionElement_);
  if (liveElement_ != 0) zw_destroy(liveElement_);
  if (kind_ == TPeerKind::Image) zw_remove_marker(element_);
  zw_destroy(element_);
}

TWebControlPeer& TWebControlPeer::Window() {
  TWebControlPeer* window = this;
  while (window->parent_ != nullptr) window = window->parent_;
  return *window;
}

void TWebControlPeer::SetName(const std::string& name) {
  zw_set_attribute(element_, "id", name.c_str());
}

void TWebControlPeer::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  ApplyBounds();
}

int TWebControlPeer::WindowLeft() const {
  int left = 0;
  for (const TWebControlPeer* peer = this; peer->parent_ != nullptr; peer = peer->parent_)
    left += peer->left_;
  return left;
}

int TWebControlPeer::WindowTop() const {
  int top = 0;
  for (const TWebControlPeer* peer = this; peer->parent_ != nullptr; peer = peer->parent_)
    top += peer->top_;
  return top;
}

void TWebControlPeer::ApplyBounds() {
  const int left = WindowLeft();
  const int top = WindowTop();
  if (parent_ == nullptr) {
    // The page places the window; the sheet scales what it draws of each
    // control (borders, bevels, paddings) by these.
    const TWebScale& scale = WebScale();
    Style("--zw-fit", std::to_string(scale.Fit));
    Style("--zw-line", CssDevicePixels(std::max(1, static_cast<int>(scale.Zoom()))));
  } else {
    Style("left", CssSpan(parent_->WindowLeft(), left));
    Style("top", CssSpan(parent_->WindowTop(), top));
  }
  if (picture_ != nullptr) {
    // The canvas shows its bitmap one to one, whatever the control's bounds
    // since; the parent's background shows around it.
    Style("width", CssDevicePixels(picture_->Width()));
    Style("height", CssDevicePixels(picture_->Height()));
  } else {
    Style("width", CssSpan(left, left + width_));
    Style("height", CssSpan(top, top + height_));
  }
}

void TWebControlPeer::ApplyFont() {
  if (fontHeight_ != 0) Style("font-size", CssScaled(fontHeight_));
}

void TWebControlPeer::Rescale() {
  ApplyBounds();
  ApplyFont();
  if (marker_) PlaceMarker();
}

void TWebControlPeer::SetText(const std::string& text) {
  switch (kind_) {
    case TPeerKind::Form:
      zw_set_title(text.c_str());
      break;
    case TPeerKind::Panel:
      zw_set_text(captionElement_, text.c_str());
      break;
    case TPeerKind::Edit:
      zw_set_value(element_, text.c_str());
      break;
    case TPeerKind::Button:
    case TPeerKind::Label:
      zw_set_text(element_, text.c_str());
      break;
    case TPeerKind::Image:
      break;
  }
}

std::string TWebControlPeer::Text() const {
  if (kind_ != TPeerKind::Edit) return {};  // the component keeps its caption
  // What the user has typed since is only in the element.
  const std::unique_ptr<char, decltype(&std::free)> value(zw_value(element_), &std::free);
  return value ? std::string(value.get()) : std::string();
}

void TWebControlPeer::SetCaption(const TCaptionParts& caption) {
  if (kind_ != TPeerKind::Button) return SetText(caption.Before + caption.Key + caption.After);
  zw_set_button_caption(element_, caption.Before.c_str(), caption.Key.c_str(),
                        caption.After.c_str());
}

void TWebControlPeer::SetAlignment(TAlignment alignment) {
  if (captionElement_ == 0) return;
  zw_set_style(captionElement_, "justify-content",
               alignment == TAlignment::taLeftJustify ? "flex-start" : "center");
}

void TWebControlPeer::SetColor(std::optional<TColor> color) {
  // An empty value removes the element's own: the parent's shows through.
  Style("background-color", color ? Css(*color) : std::string());
}

void TWebControlPeer::SetFont(const TFont& font) {
  Style("font-family", "'" + WebFamilyFor(FontFamilyFor(font.Name)) + "'");
  // A positive height would include the internal leading; no layout uses
  // one, so both signs are read as the character height.
  fontHeight_ = std::abs(font.Height);
  ApplyFont();
  Style("font-weight", font.Bold ? "bold" : "normal");
}

void TWebControlPeer::SetFontColor(TColor color) { Style("color", Css(color)); }

void TWebControlPeer::SetEnabled(bool enabled) { zw_set_disabled(element_, enabled ? 0 : 1); }

void TWebControlPeer::SetVisible(bool visible) {
  // A style of the element's own: the hidden attribute loses to the
  // classes that give a control its display.
  Style("display", visible ? std::string() : std::string("none"));
}

void TWebControlPeer::SetFocus() { zw_focus(element_); }

bool TWebControlPeer::Focused() const { return zw_has_focus(element_) != 0; }

void TWebControlPeer::SetAccessibleName(const std::string& name) {
  zw_set_attribute(element_, "aria-label", name.c_str());
  if (isSwitch_) zw_set_attribute(captionElement_, "aria-label", name.c_str());
}

void TWebControlPeer::SetAccessibleChecked(std::optional<bool> checked) {
  // Only a panel's caption can stand for it as a switch: the panel itself
  // holds edits, which a switch's children could not be.
  if (captionElement_ == 0 || !checked) return;
  if (!isSwitch_) {
    isSwitch_ = true;
    zw_make_switch(element_, captionElement_);
    const std::string name = Control().AccessibleName();
    zw_set_attribute(captionElement_, "aria-label", name.c_str());
  }
  zw_set_attribute(captionElement_, "aria-checked", *checked ? "true" : "false");
}

void TWebControlPeer::SetAccessibleDescription(const std::string& description) {
  zw_set_attribute(element_, "aria-description", description.c_str());
  if (liveElement_ != 0) zw_set_text(liveElement_, description.c_str());
}

void TWebControlPeer::SetAccessKey(char key) {
  // The page's keydown listener finds the control by its key; screen
  // readers announce the key with it.
  if (key == 0) {
    zw_remove_attribute(element_, "aria-keyshortcuts");
  } else {
    const std::string shortcut = std::string("Alt+") + key;
    zw_set_attribute(element_, "aria-keyshortcuts", shortcut.c_str());
  }
}

void TWebControlPeer::SetHasPopupMenu(bool has) {
  // The page's listener asks zw_context_menu each time, so one for the
  // element's life serves every menu set since.
  if (has && !listensForContextMenu_) {
    zw_listen_context_menu(element_);
    listensForContextMenu_ = true;
  }
}

void TWebControlPeer::SetTabOrder(const std::vector<TControlPeer*>& chain) {
  // Positive indexes in chain order put these controls first, in this
  // order; nothing else on the page takes the focus by Tab.
  for (std::size_t i = 0; i < chain.size(); ++i)
    if (auto* peer = dynamic_cast<TWebControlPeer*>(chain[i]))
      zw_set_tab_index(peer->element_, static_cast<int>(i) + 1);
}

void TWebControlPeer::ShowPicture(const TBitmap& bitmap) {
  picture_ = &bitmap;
  if (pending_) return;
  pending_ = true;
  PendingPictures().push_back(this);
}

void TWebControlPeer::ShowMarker(const std::optional<TMarker>& marker) {
  marker_ = marker;
  PlaceMarker();
}

void TWebControlPeer::PlaceMarker() {
  // Placed over the canvas's box as it is now: again whenever the box or
  // the bitmap changes. Seven design pixels at the image's zoom, in its
  // bitmap's pixels.
  if (kind_ != TPeerKind::Image) return;
  const double radius = 7 * static_cast<const TImage&>(Control()).Zoom();
  const std::string color = marker_ ? Css(marker_->Color) : std::string();
  zw_show_marker(element_, marker_ ? 1 : 0, marker_ ? marker_->X : 0, marker_ ? marker_->Y : 0,
                 radius, color.c_str());
}

void TWebControlPeer::PutPicture() {
  pending_ = false;
  if (picture_ == nullptr) return;
  Style("width", CssDevicePixels(picture_->Width()));
  Style("height", CssDevicePixels(picture_->Height()));
  zw_put_image(element_, picture_->Bits(), picture_->Width(), picture_->Height());
  if (marker_) PlaceMarker();
}

// The page places and shows the form; the component gives the focus.
void TWebControlPeer::Show() {
  if (!ended_) Style("display", std::string());
}

void TWebControlPeer::Close() {
  if (ended_) return;
  if (TApplication::Exists() && TApplication::Instance().Ended()) {
    // The program ends with its main form; the page stays, saying so.
    ended_ = true;
    zw_end_program(element_, kEndedMessage);
  } else {
    Style("display", "none");
  }
}

void TWebControlPeer::Style(const char* property, const std::string& value) const {
  zw_set_style(element_, property, value.c_str());
}

TWebControlPeer* WebPeerOf(int element) { return PeerOf(element); }

void RescaleWebPeers() {
  for (TWebControlPeer* peer : ByElement())
    if (peer != nullptr) peer->Rescale();
}

void ShowPendingPictures() {
  // Taken first: showing one never adds to the list, but what it tells its
  // image might.
  std::vector<TWebControlPeer*> peers;
  peers.swap(PendingPictures());
  for (TWebControlPeer* peer : peers) {
    peer->PutPicture();
    peer->Control().HandlePeerEvent({.Kind = TPeerEventKind::PictureShown});
  }
}
