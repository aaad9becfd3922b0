#pragma once

#include <memory>

#include "platform/core/bitmap.h"
#include "widgets/control.h"

// An image control: a <canvas> that shows an off-screen TBitmap at its
// top-left corner, one CSS pixel per bitmap pixel. The bitmap is created by
// the first drawing operation with the control's size at that moment and is
// never resized; the canvas's backing store is exactly its size.
class TImage : public TControl {
 public:
  explicit TImage(TControl* parent = nullptr);
  ~TImage() override;

  // The bitmap, created on first use. Drawing through it marks the image to
  // be handed to the canvas once, when the current event handler returns.
  TBitmap& Picture() {
    // Inline: every drawing call of a repaint passes here.
    if (bitmap_ && pending_) return *bitmap_;
    return PreparePicture();
  }
  // The canvas of Picture().
  TCanvas& Canvas() { return Picture().Canvas(); }
  bool HasPicture() const { return bitmap_ != nullptr; }

  // Hands every image drawn on since the last call to its canvas.
  static void ShowPending();

 protected:
  void BoundsChanged() override;

 private:
  TBitmap& PreparePicture();
  void Show();

  std::unique_ptr<TBitmap> bitmap_;
  bool pending_ = false;
};
