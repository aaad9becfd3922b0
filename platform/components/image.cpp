#include "platform/components/image.h"

#include "platform/components/off_screen_peer.h"

TImage::TImage(TControl* parent) : TControl(parent, TPeerKind::Image) {}

TImage::TImage(TOffScreen) : TControl(nullptr, std::make_unique<TOffScreenPeer>()) {}

TImage::~TImage() = default;

TBitmap& TImage::PreparePicture() {
  if (!bitmap_) bitmap_ = std::make_unique<TBitmap>(Width(), Height());
  pending_ = true;
  Peer().ShowPicture(*bitmap_);
  return *bitmap_;
}

bool TImage::HandlePeerEvent(const TPeerEvent& event) {
  if (event.Kind == TPeerEventKind::PictureShown) {
    pending_ = false;
    return true;
  }
  return TControl::HandlePeerEvent(event);
}
