#include "platform/qt/qt_math_layout.h"

#include <QFontMetricsF>
#include <algorithm>

#include "platform/qt/qt_text.h"

namespace qt_math {

namespace {

// The sizes every construct is made of, from the font.
struct TMetrics {
  explicit TMetrics(QtGlyphText& glyphs) : text(glyphs), fm(glyphs.Metrics()) {
    bar = std::max(1.0, fm.lineWidth());
    gap = std::max(1.0, bar * 1.5);
    axis = fm.strikeOutPos();
    pad = fm.horizontalAdvance(QLatin1Char(' ')) * 0.25;
    sign = fm.height() * 0.55;
  }
  QtGlyphText& text;
  const QFontMetricsF& fm;
  double bar, gap, axis, pad, sign;
};

// Moves what part holds by (dx, dy) into line.
void Append(TLaidOut& line, const TLaidOut& part, double dx, double dy) {
  for (const TLaidOut::TText& text : part.Texts)
    line.Texts.push_back({text.At + QPointF(dx, dy), text.Glyphs});
  for (const QRectF& bar : part.Bars) line.Bars.push_back(bar.translated(dx, dy));
  for (const QPainterPath& sign : part.Signs) line.Signs.push_back(sign.translated(dx, dy));
}

TLaidOut LayRuns(const TMath& math, const TMetrics& m);

// One run with its baseline's start at (0, 0).
TLaidOut LayRun(const TMathRun& run, const TMetrics& m) {
  TLaidOut out;
  switch (run.Kind) {
    case TRunKind::Text: {
      QtGlyphText::TSet text = m.text.Set(ToQString(run.Text));
      out.Box = {text.Width, m.fm.ascent(), m.fm.descent()};
      out.Texts.push_back({QPointF(0, 0), std::move(text.Runs)});
      break;
    }
    case TRunKind::Fraction: {
      const TLaidOut upper = LayRuns(run.Upper, m);
      const TLaidOut lower = LayRuns(run.Lower, m);
      const double width = std::max(upper.Box.Width, lower.Box.Width) + 2 * m.pad;
      out.Box = {width, m.axis + m.bar / 2 + m.gap + upper.Box.Descent + upper.Box.Ascent,
                 std::max(m.fm.descent(),
                          -m.axis + m.bar / 2 + m.gap + lower.Box.Ascent + lower.Box.Descent)};
      out.Bars.push_back(QRectF(m.pad / 2, -m.axis - m.bar / 2, width - m.pad, m.bar));
      Append(out, upper, (width - upper.Box.Width) / 2,
             -m.axis - m.bar / 2 - m.gap - upper.Box.Descent);
      Append(out, lower, (width - lower.Box.Width) / 2,
             -m.axis + m.bar / 2 + m.gap + lower.Box.Ascent);
      break;
    }
    case TRunKind::Root: {
      const TLaidOut radicand = LayRuns(run.Upper, m);
      out.Box = {m.sign + radicand.Box.Width + m.pad, radicand.Box.Ascent + m.gap + m.bar,
                 radicand.Box.Descent};
      const double top = -radicand.Box.Ascent - m.gap - m.bar / 2;
      // The sign: a short tick, down to the foot, up to the bar.
      QPainterPath sign;
      sign.moveTo(m.sign * 0.05, -m.axis * 0.9);
      sign.lineTo(m.sign * 0.25, -m.axis * 1.1);
      sign.lineTo(m.sign * 0.5, radicand.Box.Descent * 0.6);
      sign.lineTo(m.sign * 0.95, top);
      out.Signs.push_back(sign);
      out.Bars.push_back(QRectF(m.sign * 0.95, top - m.bar / 2,
                                m.sign * 0.05 + radicand.Box.Width + m.pad / 2, m.bar));
      Append(out, radicand, m.sign, 0);
      break;
    }
  }
  return out;
}

TLaidOut LayRuns(const TMath& math, const TMetrics& m) {
  TLaidOut line;
  line.Box = {0, m.fm.ascent(), m.fm.descent()};
  for (const TMathRun& run : math) {
    const TLaidOut part = LayRun(run, m);
    Append(line, part, line.Box.Width, 0);
    line.Box.Width += part.Box.Width;
    line.Box.Ascent = std::max(line.Box.Ascent, part.Box.Ascent);
    line.Box.Descent = std::max(line.Box.Descent, part.Box.Descent);
  }
  return line;
}

}  // namespace

TLaidOut Lay(const TMath& math, QtGlyphText& glyphs) {
  const TMetrics m(glyphs);
  TLaidOut line = LayRuns(math, m);
  line.Stroke = m.bar;
  return line;
}

void Paint(QPainter& painter, QPointF origin, const TLaidOut& line) {
  for (const TLaidOut::TText& text : line.Texts) {
    for (const QGlyphRun& run : text.Glyphs) painter.drawGlyphRun(origin + text.At, run);
  }
  const QColor colour = painter.pen().color();
  for (const QRectF& bar : line.Bars) painter.fillRect(bar.translated(origin), colour);
  if (line.Signs.empty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colour, line.Stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  for (const QPainterPath& sign : line.Signs) painter.drawPath(sign.translated(origin));
  painter.restore();
}

}  // namespace qt_math
