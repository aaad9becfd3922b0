/*
 * Draws a dot by copying a cached picture of its disc, rendered when a colour is first needed. The
 * cache serves one zoom and pixel ratio at a time; a change of either empties it.
 */
#include "platform/qt/qt_dot_sprites.h"

#include <QPaintDevice>
#include <QPen>
#include <cmath>

#include "platform/components/dot.h"

void QtDotSprites::Paint(QPainter& painter, QPointF centre, QColor colour, double z) {
  const double ratio = painter.device()->devicePixelRatioF();
  const QImage& sprite = SpriteOf(colour, z, ratio);
  // The width counts device pixels, the painter logical ones: 13 pixels at ratio 2 give a half of
  // 3.25.
  const double half = sprite.width() / ratio / 2;
  painter.drawImage(centre - QPointF(half, half), sprite);
}

const QImage& QtDotSprites::SpriteOf(QColor colour, double z, double ratio) {
  if (z != z_ || ratio != ratio_) {
    sprites_.clear();
    z_ = z;
    ratio_ = ratio;
  }
  auto found = sprites_.find(colour.rgba());
  if (found != sprites_.end()) return found->second;
  // An odd number of pixels, so that a centre in the middle of a pixel is
  // the sprite's middle; one spare pixel around for the antialiasing.
  const int size = 2 * static_cast<int>(std::ceil(dot_shape::kRadius * z * ratio)) + 3;
  QImage sprite(size, size, QImage::Format_ARGB32_Premultiplied);
  sprite.fill(Qt::transparent);
  sprite.setDevicePixelRatio(ratio);
  {
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0), dot_shape::kOutline * z));
    painter.setBrush(colour);
    const double middle = size / ratio / 2;
    // The pen straddles the ellipse's path, so half the outline is taken off to end the disc at
    // kRadius * z.
    const double radius = (dot_shape::kRadius - dot_shape::kOutline / 2) * z;
    painter.drawEllipse(QPointF(middle, middle), radius, radius);
  }
  // Map entries stay put on insertion, so the reference holds until the next clear.
  return sprites_.emplace(colour.rgba(), sprite).first->second;
}
