#include "platform/web/web_image_peer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "platform/components/image.h"
#include "platform/components/marker.h"
#include "platform/web/dom.h"
#include "platform/web/web_access_key.h"
#include "platform/web/web_scale.h"

namespace {

// The images drawn on since they were last shown.
std::vector<TWebImagePeer*>& PendingPictures() {
  static std::vector<TWebImagePeer*> peers;
  return peers;
}

}  // namespace

TWebImagePeer::TWebImagePeer(TImage& image, TWebElement* parent)
    : TWebPeerOf(image, "canvas", "zw-image", parent),
      image_(image),
      live_(zw_create("div", parent ? parent->Element() : 0)) {
  // A picture to assistive technology, named and described by the form.
  zw_set_attribute(Element(), "role", "img");
  // In the tab order it takes the menu key, Shift+F10 and the audio
  // trace's keys.
  zw_listen_keys(Element());
  // Empty until there is a bitmap to show.
  zw_set_attribute(Element(), "width", "0");
  zw_set_attribute(Element(), "height", "0");
  // A picture's new description is read out once it is set (after a
  // repaint the user asked for), politely, after what is being read.
  zw_set_class(live_, "zw-live");
  zw_set_attribute(live_, "role", "status");
  zw_set_attribute(live_, "aria-live", "polite");
}

TWebImagePeer::~TWebImagePeer() {
  if (pending_) std::erase(PendingPictures(), this);
  zw_destroy(live_);
  zw_remove_marker(Element());
  zw_remove_dots(Element());
}

void TWebImagePeer::ApplyBounds() {
  if (picture_ == nullptr) return TWebPeerOf::ApplyBounds();
  // The canvas shows its bitmap one to one, whatever the control's bounds
  // since; the parent's background shows around it.
  PlaceCorner();
  Style("width", CssDevicePixels(picture_->Width()));
  Style("height", CssDevicePixels(picture_->Height()));
  // Each of the bitmap's pixels one of the screen's, whatever the engine's
  // layout step.
  zw_keep_on_device_pixels(Element());
}

void TWebImagePeer::Rescale() {
  TWebPeerOf::Rescale();
  if (marker_) PlaceMarker();
  if (!dots_.empty()) PlaceDots();
}

void TWebImagePeer::ShowPicture(const TBitmap& bitmap) {
  picture_ = &bitmap;
  if (pending_) return;
  pending_ = true;
  PendingPictures().push_back(this);
}

void TWebImagePeer::ShowMarker(const std::optional<TMarker>& marker) {
  marker_ = marker;
  PlaceMarker();
}

void TWebImagePeer::ShowDots(const std::vector<TDot>& dots) {
  dots_ = dots;
  PlaceDots();
}

void TWebImagePeer::PlaceDots() {
  std::string lines;
  for (const TDot& dot : dots_)
    lines += std::to_string(dot.X) + "\t" + std::to_string(dot.Y) + "\t" + Css(dot.Color) + "\t" +
             dot.Label + "\n";
  const int outline = std::max(1, static_cast<int>(dot_shape::kOutline * WebScale().Zoom()));
  const std::string edge = CssDevicePixels(outline);
  zw_show_dots(Element(), lines.c_str(), dot_shape::kRadius * image_.Zoom(), edge.c_str());
}

void TWebImagePeer::SetAccessKey(char key) { ShowAccessKey(Element(), key); }

void TWebImagePeer::SetAccessibleDescription(const std::string& description) {
  TWebPeerOf::SetAccessibleDescription(description);
  // A slider's words are its value; read twice, they would be heard twice.
  if (!slider_) zw_set_text(live_, description.c_str());
}

void TWebImagePeer::SetAccessibleRole(TImageRole role, const std::string& roleDescription) {
  slider_ = role == TImageRole::Slider;
  valueText_.clear();
  if (slider_) {
    zw_set_attribute(Element(), "role", "slider");
    zw_set_attribute(Element(), "aria-roledescription", roleDescription.c_str());
    return;
  }
  zw_set_attribute(Element(), "role", "img");
  // An image takes none of a slider's attributes.
  for (const char* name : {"aria-roledescription", "aria-valuetext", "aria-valuenow",
                           "aria-valuemin", "aria-valuemax"})
    zw_remove_attribute(Element(), name);
}

void TWebImagePeer::SetAccessibleValue(const TSliderValue& value) {
  if (!slider_) return;
  const auto number = [](double v) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.6g", v);
    return std::string(text.data());
  };
  zw_set_attribute(Element(), "aria-valuemin", number(value.Min).c_str());
  zw_set_attribute(Element(), "aria-valuemax", number(value.Max).c_str());
  zw_set_attribute(Element(), "aria-valuenow", number(value.Now).c_str());
  // The same words again change no attribute: the live region says them.
  if (value.Text == valueText_) {
    zw_set_text(live_, value.Text.c_str());
    return;
  }
  valueText_ = value.Text;
  zw_set_attribute(Element(), "aria-valuetext", value.Text.c_str());
}

void TWebImagePeer::PlaceMarker() {
  // Placed over the canvas's box as it is now: again whenever the box or
  // the bitmap changes; its size in the bitmap's pixels at the image's zoom.
  // The ring's width scales with the window; its outline stays a whole
  // number of device pixels, at least one.
  const double radius = marker_shape::kRadius * image_.Zoom();
  const std::string ring = CssScaled(marker_shape::kWidth);
  const int outline = std::max(1, static_cast<int>(marker_shape::kOutline * WebScale().Zoom()));
  const std::string edge = CssDevicePixels(outline);
  const std::string color = marker_ ? Css(marker_->Color) : std::string();
  zw_show_marker(Element(), marker_ ? 1 : 0, marker_ ? marker_->X : 0, marker_ ? marker_->Y : 0,
                 radius, ring.c_str(), edge.c_str(), color.c_str());
}

void TWebImagePeer::PutPicture() {
  pending_ = false;
  if (picture_ == nullptr) return;
  Style("width", CssDevicePixels(picture_->Width()));
  Style("height", CssDevicePixels(picture_->Height()));
  zw_put_image(Element(), picture_->Bits(), picture_->Width(), picture_->Height());
  if (marker_) PlaceMarker();
  if (!dots_.empty()) PlaceDots();
}

void ShowPendingPictures() {
  // Taken first: showing one never adds to the list, but what it tells its
  // image might.
  std::vector<TWebImagePeer*> peers;
  peers.swap(PendingPictures());
  for (TWebImagePeer* peer : peers) {
    peer->PutPicture();
    peer->Control().HandlePeerEvent({.Kind = TPeerEventKind::PictureShown});
  }
}
