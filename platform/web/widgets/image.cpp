#include "widgets/image.h"

#include <algorithm>
#include <string>
#include <vector>

#include "widgets/dom.h"

namespace {

// The images drawn on since they were last shown.
std::vector<TImage*>& Pending() {
  static std::vector<TImage*> images;
  return images;
}

}  // namespace

TImage::TImage(TControl* parent) : TControl(parent, "canvas") {
  zw_set_class(Element(), "zw-image");
  // A picture to assistive technology, named and described by the form.
  zw_set_attribute(Element(), "role", "img");
  // Empty until the bitmap exists.
  zw_set_attribute(Element(), "width", "0");
  zw_set_attribute(Element(), "height", "0");
}

TImage::~TImage() { std::erase(Pending(), this); }

TBitmap& TImage::PreparePicture() {
  if (!bitmap_) {
    bitmap_ = std::make_unique<TBitmap>(Width(), Height());
    BoundsChanged();
  }
  if (!pending_) {
    pending_ = true;
    Pending().push_back(this);
  }
  return *bitmap_;
}

void TImage::ShowPending() {
  // Taken first: showing one never adds to the list, but a handler might.
  std::vector<TImage*> images;
  images.swap(Pending());
  for (TImage* image : images) image->Show();
}

void TImage::Show() {
  pending_ = false;
  zw_put_image(Element(), bitmap_->Bits(), bitmap_->Width(), bitmap_->Height());
}

void TImage::BoundsChanged() {
  // The canvas shows the bitmap one to one, whatever the control's bounds
  // since; the parent's background shows around it.
  if (!bitmap_) return;
  Style("width", std::to_string(bitmap_->Width()) + "px");
  Style("height", std::to_string(bitmap_->Height()) + "px");
}
