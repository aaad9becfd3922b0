#pragma once

#include <QFont>
#include <QPainter>
#include <QPointF>

#include "platform/core/math_runs.h"

// Typesetting a line of mathematics as a textbook does: text on the
// baseline, a fraction's numerator and denominator centred over and under
// a bar on the maths axis (the height of a minus sign), a square root's
// sign reaching over its radicand with a bar.
namespace qt_math {

// Extents from the baseline, in logical pixels.
struct TBox {
  double Width = 0;
  double Ascent = 0;
  double Descent = 0;
};

TBox Measure(const TMath& math, const QFont& font);
// Paints with the painter's pen colour, the baseline starting at origin.
void Paint(QPainter& painter, QPointF origin, const TMath& math, const QFont& font);

}  // namespace qt_math
