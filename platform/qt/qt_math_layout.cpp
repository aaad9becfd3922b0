/*
 * Turns runs of mathematics into placed glyphs, bars and stroked signs, finds where two such
 * layouts differ, and paints one. Lay hands the runs to LayRuns, which goes from left to right and
 * calls LayConstruct for a fraction or a root; that calls LayRuns again for the contents, so
 * constructs can nest. Each part is laid out from its own baseline start at (0, 0), then Append
 * moves it into its parent. As y grows downwards, what stands above the baseline has a negative y.
 * Paint measures nothing again: it only shifts the finished layout to its origin.
 */
#include "platform/qt/qt_math_layout.h"

#include <QFontMetricsF>
#include <algorithm>

#include "platform/qt/qt_text.h"

namespace qt_math {

namespace {

// The font's glyphs and sizes.
struct TMetrics {
  QtGlyphText& text;
  const TSizes& size;
};

// Moves what part holds by (dx, dy) into line.
void Append(TLaidOut& line, const TLaidOut& part, double dx, double dy) {
  // Box is left alone: LayConstruct sets it before this call, LayRuns grows it after.
  line.Glyphs.Append(part.Glyphs, QPointF(dx, dy));
  for (const QRectF& bar : part.Bars) line.Bars.push_back(bar.translated(dx, dy));
  for (const QPainterPath& sign : part.Signs) line.Signs.push_back(sign.translated(dx, dy));
}

TLaidOut LayRuns(const TMath& math, const TMetrics& m);

// A fraction or a square root with its baseline's start at (0, 0); text is
// laid straight into its line.
TLaidOut LayConstruct(const TMathRun& run, const TMetrics& m) {
  TLaidOut out;
  switch (run.Kind) {
    case TRunKind::Text:
      break;
    case TRunKind::Fraction: {
      const TLaidOut upper = LayRuns(run.Upper, m);
      const TLaidOut lower = LayRuns(run.Lower, m);
      // The narrower part is centred. With parts 20 and 30 wide and a pad of 2, width is 34, the
      // parts start at 7 and 2, and the bar runs from 1 to 33.
      const double width = std::max(upper.Box.Width, lower.Box.Width) + 2 * m.size.pad;
      // Both extents are counted from the axis, not the baseline, so the axis height is added
      // above and taken off below. With axis 5, bar 1, gap 1.5 and parts of ascent 10 and descent
      // 3, the ascent is 20 and the descent 10, if the font's own is no larger.
      out.Box = {width,
                 m.size.axis + m.size.bar / 2 + m.size.gap + upper.Box.Descent + upper.Box.Ascent,
                 std::max(m.size.descent, -m.size.axis + m.size.bar / 2 + m.size.gap +
                                              lower.Box.Ascent + lower.Box.Descent)};
      out.Bars.push_back(
          QRectF(m.size.pad / 2, -m.size.axis - m.size.bar / 2, width - m.size.pad, m.size.bar));
      Append(out, upper, (width - upper.Box.Width) / 2,
             -m.size.axis - m.size.bar / 2 - m.size.gap - upper.Box.Descent);
      Append(out, lower, (width - lower.Box.Width) / 2,
             -m.size.axis + m.size.bar / 2 + m.size.gap + lower.Box.Ascent);
      break;
    }
    case TRunKind::Root: {
      const TLaidOut radicand = LayRuns(run.Upper, m);
      out.Box = {m.size.sign + radicand.Box.Width + m.size.pad,
                 radicand.Box.Ascent + m.size.gap + m.size.bar, radicand.Box.Descent};
      // The middle of the bar's thickness, where the sign's last stroke has to end to join it.
      const double top = -radicand.Box.Ascent - m.size.gap - m.size.bar / 2;
      // The sign: a short tick, down to the foot, up to the bar.
      QPainterPath sign;
      sign.moveTo(m.size.sign * 0.05, -m.size.axis * 0.9);
      sign.lineTo(m.size.sign * 0.25, -m.size.axis * 1.1);
      sign.lineTo(m.size.sign * 0.5, radicand.Box.Descent * 0.6);
      sign.lineTo(m.size.sign * 0.95, top);
      out.Signs.push_back(sign);
      // Starts where the sign ends and stops half a pad short of the box, which keeps it apart
      // from a bar that follows.
      out.Bars.push_back(QRectF(m.size.sign * 0.95, top - m.size.bar / 2,
                                m.size.sign * 0.05 + radicand.Box.Width + m.size.pad / 2,
                                m.size.bar));
      Append(out, radicand, m.size.sign, 0);
      break;
    }
  }
  return out;
}

TLaidOut LayRuns(const TMath& math, const TMetrics& m) {
  TLaidOut line;
  // Starts from the font's own extents, so an empty line or numerator still has a height.
  line.Box = {0, m.size.ascent, m.size.descent};
  for (const TMathRun& run : math) {
    if (run.Kind == TRunKind::Text) {
      line.Box.Width += m.text.Set(ToQString(run.Text), line.Box.Width, line.Glyphs);
      continue;
    }
    const TLaidOut part = LayConstruct(run, m);
    // Box.Width is the pen position, so the part is placed before its width is added.
    Append(line, part, line.Box.Width, 0);
    line.Box.Width += part.Box.Width;
    line.Box.Ascent = std::max(line.Box.Ascent, part.Box.Ascent);
    line.Box.Descent = std::max(line.Box.Descent, part.Box.Descent);
  }
  return line;
}

// How far a word's ink may reach beyond its advance, to either side.
double InkReach(const TLaidOut& line) { return line.Box.Ascent / 2; }

QRectF Strokes(const TLaidOut& line) {
  QRectF strokes;
  for (const QRectF& bar : line.Bars) strokes |= bar;
  for (const QPainterPath& sign : line.Signs) strokes |= sign.boundingRect();
  // A path's bounds leave out the pen's width, hence the margin.
  return strokes.adjusted(-line.Stroke, -line.Stroke, line.Stroke, line.Stroke);
}

}  // namespace

QRectF Changed(const TLaidOut& before, const TLaidOut& after) {
  const TGlyphWords& old = before.Glyphs;
  const TGlyphWords& now = after.Glyphs;
  QRectF changed;  // its horizontal extent
  const auto add = [&changed](const TGlyphWords::TWord& word) {
    // The height of 1 only keeps the rectangle from counting as empty; the real height is put in
    // at the end.
    changed |= QRectF(word.Left, 0, word.Right - word.Left, 1);
  };
  // Words are compared by index, which needs equal counts; otherwise the whole width counts as
  // changed. A changed word adds its old place too, so that its old ink is painted over.
  if (old.Words.size() == now.Words.size()) {
    for (std::size_t w = 0; w < old.Words.size(); ++w) {
      if (old.SameWord(w, now, w)) continue;
      add(old.Words[w]);
      add(now.Words[w]);
    }
  } else {
    changed = QRectF(0, 0, std::max(before.Box.Width, after.Box.Width), 1);
  }
  if (before.Bars != after.Bars || before.Signs != after.Signs) {
    changed |= Strokes(before) | Strokes(after);
  }
  // Tested before the margins are added, as they would make an empty result look like a change.
  if (changed.isEmpty()) return changed;
  // The whole height of the line, and the ink beyond the words' advances.
  const double reach = InkReach(after);
  // A change from 40 to 52 in a line of ascent 16 and descent 4 has a reach of 8 and gives x from
  // 31 to 61, y from -17 to 5.
  return QRectF(changed.left() - reach, -after.Box.Ascent, changed.width() + 2 * reach,
                after.Box.Ascent + after.Box.Descent)
      .adjusted(-1, -1, 1, 1);
}

// gap is worked out from bar, so bar must stay declared before it in TSizes.
TSizes::TSizes(const QFontMetricsF& fm)
    : bar(std::max(1.0, fm.lineWidth())),
      gap(std::max(1.0, bar * 1.5)),
      axis(fm.strikeOutPos()),
      pad(fm.horizontalAdvance(QLatin1Char(' ')) * 0.25),
      sign(fm.height() * 0.55),
      ascent(fm.ascent()),
      descent(fm.descent()) {}

TLaidOut Lay(const TMath& math, QtGlyphText& glyphs, const TSizes& sizes) {
  const TMetrics m{glyphs, sizes};
  TLaidOut line = LayRuns(math, m);
  // Append does not carry Stroke over from nested parts, so the whole line gets it here.
  line.Stroke = m.size.bar;
  return line;
}

void Paint(QPainter& painter, QPointF origin, const TLaidOut& line, const QRectF& painted) {
  const TGlyphWords& glyphs = line.Glyphs;
  const double reach = InkReach(line);
  // Neighbouring words to be painted in one font are one run of glyphs.
  QGlyphRun run;
  std::size_t first = 0, count = 0, font = 0;
  const auto paint = [&] {
    if (count == 0) return;
    run.setRawFont(glyphs.Fonts[font]);
    // The run points into the layout's arrays without copying them, so line must stay unchanged
    // while it is drawn.
    run.setRawData(&glyphs.Indexes[first], &glyphs.Positions[first], static_cast<int>(count));
    painter.drawGlyphRun(origin, run);
    count = 0;
  };
  for (const TGlyphWords::TWord& word : glyphs.Words) {
    if (origin.x() + word.Right + reach < painted.left() ||
        origin.x() + word.Left - reach > painted.right()) {
      paint();
      continue;
    }
    // Words with First 0, Count 3 and First 3, Count 2 in one font are drawn as one run of 5
    // glyphs; another font or a break in the indexes starts a new run.
    if (count > 0 && (word.Font != font || word.First != first + count)) paint();
    if (count == 0) {
      first = word.First;
      font = word.Font;
    }
    count += word.Count;
  }
  // No later word is left to trigger the last run.
  paint();
  const QColor colour = painter.pen().color();
  for (const QRectF& bar : line.Bars) painter.fillRect(bar.translated(origin), colour);
  if (line.Signs.empty()) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // With a brush, drawPath would also fill the area the open sign encloses.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colour, line.Stroke, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  for (const QPainterPath& sign : line.Signs) painter.drawPath(sign.translated(origin));
  painter.restore();
}

}  // namespace qt_math
