/*
 * Keeps a picture as an off-screen bitmap and has the peer show it, with the marker, dots and
 * accessible texts held beside it. The first drawing asks the peer through PreparePicture;
 * pending_ then lets further drawing pass straight to the bitmap until the peer's PictureShown
 * clears it. An image made with TOffScreen has no peer, so its setters only store.
 */
#include "platform/components/image.h"

#include "platform/components/application.h"
#include "platform/core/zoom.h"

TImage::TImage(TControl* parent)
    : TControl(parent), peer_(&TakePeer(WidgetSet().Peers().CreateImage(*this, ParentPeer()))) {}

TImage::TImage(TOffScreen) : TControl(nullptr) {}

TImage::~TImage() = default;

void TImage::SetZoom(double ratio) {
  const double z = zoom::InForce(ratio);
  if (z == zoom_) return;
  zoom_ = z;
  // With no bitmap yet, the first drawing makes one at the new zoom.
  if (!bitmap_) return;
  // The new bitmap replaces the old before the peer is told of it.
  bitmap_ = std::make_unique<TBitmap>(DeviceWidth(), DeviceHeight());
  // The peer holds the old bitmap, already freed, until this call, so nothing may come between.
  // References taken earlier from Picture() or Canvas() are stale too, and the drawing must be
  // done again.
  PreparePicture();
}

int TImage::DeviceWidth() const {
  // A bitmap made at width 200 stays 200 design pixels wide though the control grows to 260: at
  // zoom 1.5 it has 300 device pixels, not 390.
  return zoom::DevicePixels(bitmap_ ? designWidth_ : Width(), zoom_);
}

int TImage::DeviceHeight() const {
  return zoom::DevicePixels(bitmap_ ? designHeight_ : Height(), zoom_);
}

TBitmap& TImage::PreparePicture() {
  if (!bitmap_) {
    // The size the bitmap keeps, at every zoom, however the control is
    // resized later.
    designWidth_ = Width();
    designHeight_ = Height();
    bitmap_ = std::make_unique<TBitmap>(DeviceWidth(), DeviceHeight());
  }
  pending_ = true;
  if (peer_) peer_->ShowPicture(*bitmap_);
  return *bitmap_;
}

void TImage::SetMarker(const std::optional<TMarker>& marker) {
  if (marker == marker_) return;
  marker_ = marker;
  if (peer_) peer_->ShowMarker(marker);
}

void TImage::SetDots(const std::vector<TDot>& dots) {
  if (dots == dots_) return;
  dots_ = dots;
  if (peer_) peer_->ShowDots(dots_);
}

void TImage::SetAccessKey(char key) {
  accessKey_ = key;
  if (peer_) peer_->SetAccessKey(key);
}

void TImage::SetAccessibleRole(TImageRole role, const std::string& roleDescription) {
  if (role == role_ && roleDescription == roleDescription_) return;
  role_ = role;
  roleDescription_ = roleDescription;
  if (peer_) peer_->SetAccessibleRole(role, roleDescription);
}

void TImage::SetAccessibleValue(const TSliderValue& value) {
  value_ = value;
  if (peer_) peer_->SetAccessibleValue(value);
}

void TImage::AccessKeyPressed() { DispatchEvent(OnAccessKey, this); }

bool TImage::HandlePeerEvent(const TPeerEvent& event) {
  if (event.Kind == TPeerEventKind::PictureShown) {
    pending_ = false;
    return true;
  }
  if (event.Kind == TPeerEventKind::Press) {
    // A disabled image takes the press but runs nothing.
    if (Enabled()) AccessKeyPressed();
    return true;
  }
  return TControl::HandlePeerEvent(event);
}
