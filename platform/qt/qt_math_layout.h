#pragma once

#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <vector>

#include "platform/core/math_runs.h"
#include "platform/qt/qt_glyph_text.h"

// Typesetting a line of mathematics as a textbook does: text on the
// baseline, a fraction's numerator and denominator centred over and under
// a bar on the maths axis (the height of a minus sign), a square root's
// sign reaching over its radicand with a bar. Laid out once, painted as
// often as the screen asks.
namespace qt_math {

// Extents from the baseline, in logical pixels.
struct TBox {
  double Width = 0;
  double Ascent = 0;
  double Descent = 0;
};

// What is painted, from the line's start on its baseline.
struct TLaidOut {
  TBox Box;
  TGlyphWords Glyphs;
  std::vector<QRectF> Bars;
  std::vector<QPainterPath> Signs;  // the roots' signs, stroked
  double Stroke = 1;                // their pen's width
};

// The sizes every construct is made of, from the font: worked out once, as
// a tick lays out every line again.
struct TSizes {
  explicit TSizes(const QFontMetricsF& fm);
  double bar, gap, axis, pad, sign, ascent, descent;
};

// In the glyphs' font, of those sizes.
TLaidOut Lay(const TMath& math, QtGlyphText& glyphs, const TSizes& sizes);
// Where two layouts of the same extents differ, from the line's start on its
// baseline: an animation tick changes a few digits of a line, and only those
// are painted again. Empty where they are the same.
QRectF Changed(const TLaidOut& before, const TLaidOut& after);
// Paints with the painter's pen colour, the baseline starting at origin;
// the words wholly beside what is to be painted are passed over.
void Paint(QPainter& painter, QPointF origin, const TLaidOut& line, const QRectF& painted);

}  // namespace qt_math
