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

// A glyph of a laid-out line, where it stands.
struct TPlaced {
  quint32 Index;
  QPointF At;
  const QGlyphRun* Run;
  bool operator==(const TPlaced& other) const { return Index == other.Index && At == other.At; }
};

std::vector<TPlaced> Placed(const TLaidOut& line) {
  std::vector<TPlaced> placed;
  for (const TLaidOut::TText& text : line.Texts) {
    for (const QGlyphRun& run : text.Glyphs) {
      const QList<quint32> indexes = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype i = 0; i < indexes.size(); ++i) {
        placed.push_back({indexes[i], text.At + positions[i], &run});
      }
    }
  }
  return placed;
}

// The glyphs of one that are not where the other has them: all but the
// run the two begin with and the run they end with.
QRectF ChangedGlyphs(const std::vector<TPlaced>& one, const std::vector<TPlaced>& other) {
  std::size_t first = 0;
  while (first < one.size() && first < other.size() && one[first] == other[first]) ++first;
  std::size_t last = 0;
  while (last < one.size() - first && last < other.size() - first &&
         one[one.size() - 1 - last] == other[other.size() - 1 - last])
    ++last;
  QRectF changed;
  for (std::size_t i = first; i < one.size() - last; ++i) {
    changed |= one[i].Run->rawFont().boundingRect(one[i].Index).translated(one[i].At);
  }
  return changed;
}

QRectF Strokes(const TLaidOut& line) {
  QRectF strokes;
  for (const QRectF& bar : line.Bars) strokes |= bar;
  for (const QPainterPath& sign : line.Signs) strokes |= sign.boundingRect();
  return strokes.adjusted(-line.Stroke, -line.Stroke, line.Stroke, line.Stroke);
}

}  // namespace

QRectF Changed(const TLaidOut& before, const TLaidOut& after) {
  const std::vector<TPlaced> old = Placed(before);
  const std::vector<TPlaced> now = Placed(after);
  QRectF changed = ChangedGlyphs(old, now) | ChangedGlyphs(now, old);
  if (before.Bars != after.Bars || before.Signs != after.Signs) {
    changed |= Strokes(before) | Strokes(after);
  }
  // Antialiasing reaches a pixel beyond a glyph's box.
  return changed.isEmpty() ? changed : changed.adjusted(-1, -1, 1, 1);
}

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
