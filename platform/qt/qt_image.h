#pragma once

#include <QImage>

#include "platform/core/bitmap.h"

// The bitmap's pixels as a QImage, without a copy: the bitmap stores its
// words in Qt's RGB32 order. Valid while the bitmap lives and keeps its size.
inline QImage ImageOf(const TBitmap& bitmap) {
  return QImage(reinterpret_cast<const uchar*>(bitmap.Bits()), bitmap.Width(), bitmap.Height(),
                bitmap.BytesPerLine(), QImage::Format_RGB32);
}
