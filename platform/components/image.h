#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/control.h"
#include "platform/components/image_peer.h"
#include "platform/core/bitmap.h"

// Makes an image that is only drawn, never shown: it needs no window in any
// widget set (a picture drawn to be saved).
struct TOffScreen {};

// An image control: it shows an off-screen TBitmap at its top-left corner.
// The bitmap is created by the first drawing operation with the control's
// size at that moment, in device pixels at the image's zoom, and is never
// resized; where the control is larger, its parent's background shows. At
// zoom z the control's bounds stay in design pixels and each of them covers
// z x z of the bitmap's.
class TImage : public TControl {
 public:
  explicit TImage(TControl* parent = nullptr);
  explicit TImage(TOffScreen);
  ~TImage() override;

  // Device pixels per design pixel: the zoom in force (zoom::InForce) for
  // the ratio given; 1 until set. A new zoom replaces any bitmap with a
  // white one of the control's size at that zoom. That one is made at once,
  // not by the next drawing, because the peer holds on to the bitmap it was
  // last given to show.
  void SetZoom(double ratio);
  double Zoom() const { return zoom_; }
  // The bitmap's size in device pixels at the zoom: the control's size when
  // the first bitmap was made (or now, before it), times the zoom.
  int DeviceWidth() const;
  int DeviceHeight() const;

  // The bitmap, created on first use. The first drawing since the picture
  // was last shown asks the peer to show it once the current event handler
  // has returned: a repaint in progress is never seen half done.
  TBitmap& Picture() {
    // Inline: every drawing call of a repaint passes here.
    if (bitmap_ && pending_) return *bitmap_;
    return PreparePicture();
  }
  // The canvas of Picture().
  TCanvas& Canvas() { return Picture().Canvas(); }
  bool HasPicture() const { return bitmap_ != nullptr; }

  // A marker over the picture, not in it: the pixels, their copy and the
  // files made of them stay as drawn. None: no marker.
  const std::optional<TMarker>& Marker() const { return marker_; }
  void SetMarker(const std::optional<TMarker>& marker);

  // Dots over the picture, not in it, as the marker is; empty: none.
  const std::vector<TDot>& Dots() const { return dots_; }
  void SetDots(const std::vector<TDot>& dots);

  // Alt with key (an upper-case letter or a digit; 0: none) runs
  // OnAccessKey while the image is enabled and shown, wherever the focus is.
  void SetAccessKey(char key);
  TNotifyEvent OnAccessKey;

  // What assistive technology takes the image for (a described picture
  // until set), and a slider's value in words: each value set reaches the
  // peer, the same again included, for a screen reader to say it again.
  TImageRole AccessibleRole() const { return role_; }
  const std::string& AccessibleRoleDescription() const { return roleDescription_; }
  void SetAccessibleRole(TImageRole role, const std::string& roleDescription = {});
  const TSliderValue& AccessibleValue() const { return value_; }
  void SetAccessibleValue(const TSliderValue& value);

  bool HandlePeerEvent(const TPeerEvent& event) override;

 protected:
  char AccessKey() const override { return accessKey_; }
  void AccessKeyPressed() override;

 private:
  TBitmap& PreparePicture();

  TImagePeer* peer_ = nullptr;  // none for an image never shown
  std::unique_ptr<TBitmap> bitmap_;
  bool pending_ = false;
  double zoom_ = 1;
  int designWidth_ = 0;  // the control's size when the bitmap was first made
  int designHeight_ = 0;
  std::optional<TMarker> marker_;
  std::vector<TDot> dots_;
  char accessKey_ = 0;
  TImageRole role_ = TImageRole::Picture;
  std::string roleDescription_;
  TSliderValue value_;
};
