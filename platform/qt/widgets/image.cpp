#include "widgets/image.h"

#include <QPainter>
#include <algorithm>

TImage::TImage(QWidget* parent) : QWidget(parent), TControl(this) { UpdateOpaque(); }

TImage::~TImage() = default;

TBitmap& TImage::PreparePicture() {
  if (!bitmap_) CreatePicture();
  // One update() per shown frame is enough: many drawing calls come between
  // two paints, and each of them passes here.
  if (!updatePending_) {
    updatePending_ = true;
    update();
  }
  return *bitmap_;
}

void TImage::CreatePicture() {
  bitmap_ = std::make_unique<TBitmap>(std::max(0, width()), std::max(0, height()));
  view_ = QImage(reinterpret_cast<const uchar*>(bitmap_->Bits()), bitmap_->Width(),
                 bitmap_->Height(), bitmap_->BytesPerLine(), QImage::Format_RGB32);
  UpdateOpaque();
}

void TImage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UpdateOpaque();
}

void TImage::UpdateOpaque() {
  // While the bitmap covers the whole control, Qt need not paint the parent
  // beneath it first: a full-plane fill on every frame. Otherwise the parent's
  // background shows around it.
  const bool covered = bitmap_ && bitmap_->Width() >= width() && bitmap_->Height() >= height();
  setAttribute(Qt::WA_OpaquePaintEvent, covered);
}

void TImage::paintEvent(QPaintEvent* /*event*/) {
  updatePending_ = false;
  if (!bitmap_ || view_.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, view_);
}
