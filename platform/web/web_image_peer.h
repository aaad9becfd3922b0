#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/components/image_peer.h"
#include "platform/web/web_peer_of.h"

class TImage;

// An image on the page: a canvas whose backing store is the bitmap, one
// device pixel per pixel, with the marker in an element over it and a live
// region that reads a new description out. As a slider, its value is read
// out instead: a screen reader says a focused slider's new aria-valuetext. A picture drawn is put
// on the canvas once the handler that drew it has returned (ShowPendingPictures).
class TWebImagePeer final : public TWebPeerOf<TImagePeer> {
 public:
  TWebImagePeer(TImage& image, TWebElement* parent);
  ~TWebImagePeer() override;

  void ShowPicture(const TBitmap& bitmap) override;
  void ShowMarker(const std::optional<TMarker>& marker) override;
  void ShowDots(const std::vector<TDot>& dots) override;
  void SetAccessKey(char key) override;
  void SetAccessibleDescription(const std::string& description) override;
  void SetAccessibleRole(TImageRole role, const std::string& roleDescription) override;
  void SetAccessibleValue(const TSliderValue& value) override;

  // Hands the bitmap to the canvas, one device pixel per pixel.
  void PutPicture();
  void Rescale() override;

 protected:
  void ApplyBounds() override;

 private:
  // Puts the marker over the canvas as it is now, or hides it.
  void PlaceMarker();
  // Puts the dots over the canvas as it is now.
  void PlaceDots();

  TImage& image_;
  int live_;                          // announces a new description
  const TBitmap* picture_ = nullptr;  // once it has one
  bool pending_ = false;              // the picture waits to be shown
  std::optional<TMarker> marker_;
  std::vector<TDot> dots_;
  bool slider_ = false;
  std::string valueText_;  // the slider's value as last told
};

// Shows every picture drawn since the last call, and tells each image that
// it is on the screen.
void ShowPendingPictures();
