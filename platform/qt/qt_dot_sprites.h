#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <map>

// The dots over an image, each drawn once per colour and size into a small
// picture that every later paint only copies: while the animation runs
// the dots move on every tick, and drawing their antialiased discs anew
// cost more than the rest of the image's paint.
class QtDotSprites {
 public:
  // The disc of the dot shape in colour, centred on centre (logical
  // pixels), for a zoom z on a screen of the painter's pixel ratio.
  void Paint(QPainter& painter, QPointF centre, QColor colour, double z);

 private:
  const QImage& SpriteOf(QColor colour, double z, double ratio);

  double z_ = 0, ratio_ = 0;        // of the sprites kept
  std::map<QRgb, QImage> sprites_;  // by colour
};
