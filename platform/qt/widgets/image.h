#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "platform/core/bitmap.h"
#include "widgets/control.h"

// An image control: a widget that shows an off-screen TBitmap at its top-left
// corner, one to one. The bitmap is created by the first drawing operation
// with the control's size at that moment and is never resized. Where the
// control is larger, its parent's background shows.
class TImage : public QWidget, public TControl {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent = nullptr);
  ~TImage() override;

  // The bitmap, created on first use. Drawing through it schedules one
  // repaint of the widget, shown once the current event handler returns.
  TBitmap& Picture() {
    // Inline: every drawing call of a repaint passes here.
    if (bitmap_ && updatePending_) return *bitmap_;
    return PreparePicture();
  }
  // The canvas of Picture().
  TCanvas& Canvas() { return Picture().Canvas(); }
  bool HasPicture() const { return bitmap_ != nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TBitmap& PreparePicture();
  void CreatePicture();
  void UpdateOpaque();

  std::unique_ptr<TBitmap> bitmap_;
  QImage view_;  // wraps bitmap_'s pixels without a copy
  bool updatePending_ = false;
};
