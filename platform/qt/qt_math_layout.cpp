#include "platform/qt/qt_math_layout.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>

#include "platform/qt/qt_text.h"

namespace qt_math {

namespace {

// The sizes every construct is made of, from the font.
struct TMetrics {
  explicit TMetrics(const QFont& font) : fm(font) {
    bar = std::max(1.0, fm.lineWidth());
    gap = std::max(1.0, bar * 1.5);
    axis = fm.strikeOutPos();
    pad = fm.horizontalAdvance(QLatin1Char(' ')) * 0.25;
    sign = fm.height() * 0.55;
  }
  QFontMetricsF fm;
  double bar, gap, axis, pad, sign;
};

TBox MeasureRuns(const TMath& math, const TMetrics& m);

TBox MeasureRun(const TMathRun& run, const TMetrics& m) {
  switch (run.Kind) {
    case TRunKind::Text:
      return {m.fm.horizontalAdvance(ToQString(run.Text)), m.fm.ascent(), m.fm.descent()};
    case TRunKind::Fraction: {
      const TBox upper = MeasureRuns(run.Upper, m);
      const TBox lower = MeasureRuns(run.Lower, m);
      return {std::max(upper.Width, lower.Width) + 2 * m.pad,
              m.axis + m.bar / 2 + m.gap + upper.Descent + upper.Ascent,
              std::max(m.fm.descent(), -m.axis + m.bar / 2 + m.gap + lower.Ascent + lower.Descent)};
    }
    case TRunKind::Root: {
      const TBox radicand = MeasureRuns(run.Upper, m);
      return {m.sign + radicand.Width + m.pad, radicand.Ascent + m.gap + m.bar, radicand.Descent};
    }
  }
  return {};
}

TBox MeasureRuns(const TMath& math, const TMetrics& m) {
  TBox box{0, m.fm.ascent(), m.fm.descent()};
  for (const TMathRun& run : math) {
    const TBox part = MeasureRun(run, m);
    box.Width += part.Width;
    box.Ascent = std::max(box.Ascent, part.Ascent);
    box.Descent = std::max(box.Descent, part.Descent);
  }
  return box;
}

void PaintRuns(QPainter& painter, QPointF origin, const TMath& math, const TMetrics& m);

void PaintBar(QPainter& painter, double left, double right, double y, const TMetrics& m) {
  painter.fillRect(QRectF(left, y - m.bar / 2, right - left, m.bar), painter.pen().color());
}

void PaintRun(QPainter& painter, QPointF at, const TMathRun& run, const TMetrics& m) {
  switch (run.Kind) {
    case TRunKind::Text:
      painter.drawText(at, ToQString(run.Text));
      return;
    case TRunKind::Fraction: {
      const TBox upper = MeasureRuns(run.Upper, m);
      const TBox lower = MeasureRuns(run.Lower, m);
      const double width = std::max(upper.Width, lower.Width) + 2 * m.pad;
      const double barY = at.y() - m.axis;
      PaintBar(painter, at.x() + m.pad / 2, at.x() + width - m.pad / 2, barY, m);
      PaintRuns(painter,
                {at.x() + (width - upper.Width) / 2, barY - m.bar / 2 - m.gap - upper.Descent},
                run.Upper, m);
      PaintRuns(painter,
                {at.x() + (width - lower.Width) / 2, barY + m.bar / 2 + m.gap + lower.Ascent},
                run.Lower, m);
      return;
    }
    case TRunKind::Root: {
      const TBox radicand = MeasureRuns(run.Upper, m);
      const double top = at.y() - radicand.Ascent - m.gap - m.bar / 2;
      const double bottom = at.y() + radicand.Descent * 0.6;
      const double x = at.x();
      // The sign: a short tick, down to the foot, up to the bar.
      QPainterPath sign;
      sign.moveTo(x + m.sign * 0.05, at.y() - m.axis * 0.9);
      sign.lineTo(x + m.sign * 0.25, at.y() - m.axis * 1.1);
      sign.lineTo(x + m.sign * 0.5, bottom);
      sign.lineTo(x + m.sign * 0.95, top);
      painter.save();
      painter.setRenderHint(QPainter::Antialiasing);
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(painter.pen().color(), m.bar, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
      painter.drawPath(sign);
      painter.restore();
      PaintBar(painter, x + m.sign * 0.95, x + m.sign + radicand.Width + m.pad / 2, top, m);
      PaintRuns(painter, {x + m.sign, at.y()}, run.Upper, m);
      return;
    }
  }
}

void PaintRuns(QPainter& painter, QPointF origin, const TMath& math, const TMetrics& m) {
  QPointF at = origin;
  for (const TMathRun& run : math) {
    PaintRun(painter, at, run, m);
    at.rx() += MeasureRun(run, m).Width;
  }
}

}  // namespace

TBox Measure(const TMath& math, const QFont& font) { return MeasureRuns(math, TMetrics(font)); }

void Paint(QPainter& painter, QPointF origin, const TMath& math, const QFont& font) {
  painter.setFont(font);
  PaintRuns(painter, origin, math, TMetrics(font));
}

}  // namespace qt_math
