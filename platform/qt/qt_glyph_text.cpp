#include "platform/qt/qt_glyph_text.h"

#include <QFontDatabase>
#include <QTextLayout>

namespace {

// Moves every glyph of runs by (dx, dy) into set.
void Append(QtGlyphText::TSet& set, const QList<QGlyphRun>& runs, double dx, double dy) {
  for (QGlyphRun run : runs) {
    QList<QPointF> positions = run.positions();
    for (QPointF& at : positions) at += QPointF(dx, dy);
    run.setPositions(positions);
    set.Runs.push_back(run);
  }
}

}  // namespace

QtGlyphText::QtGlyphText(const QFont& font)
    : font_(font), metrics_(font), raw_(QRawFont::fromFont(font, QFontDatabase::Japanese)) {}

QtGlyphText::TSet QtGlyphText::Set(const QString& text) {
  TSet set;
  if (!raw_.isValid()) {
    AddFallback(set, text);
    return set;
  }
  if (!raw_.glyphIndexesForString(text).contains(0)) {
    AddOwnGlyphs(set, text);
    return set;
  }
  qsizetype start = 0;
  for (qsizetype i = 0; i < text.size();) {
    const char32_t code = text.at(i).isHighSurrogate() && i + 1 < text.size()
                              ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                              : text.at(i).unicode();
    const qsizetype length = code > 0xFFFF ? 2 : 1;
    if (raw_.supportsCharacter(code)) {
      i += length;
      continue;
    }
    AddOwnGlyphs(set, QStringView(text).mid(start, i - start));
    AddFallback(set, text.mid(i, length));
    i += length;
    start = i;
  }
  AddOwnGlyphs(set, QStringView(text).mid(start));
  return set;
}

void QtGlyphText::AddOwnGlyphs(TSet& set, QStringView text) {
  if (text.isEmpty()) return;
  const QList<quint32> glyphs = raw_.glyphIndexesForString(text.toString());
  const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
  QList<QPointF> positions;
  positions.reserve(glyphs.size());
  for (const QPointF& advance : advances) {
    positions.push_back(QPointF(set.Width, 0));
    set.Width += advance.x();
  }
  QGlyphRun run;
  run.setRawFont(raw_);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  set.Runs.push_back(run);
}

void QtGlyphText::AddFallback(TSet& set, const QString& text) {
  auto found = fallbacks_.find(text);
  if (found == fallbacks_.end()) {
    QTextLayout layout(text, font_);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    TSet laid;
    laid.Width = line.horizontalAdvance();
    // The layout's glyphs hang from its top; the set's stand on the baseline.
    Append(laid, layout.glyphRuns(), 0, -line.ascent());
    found = fallbacks_.emplace(text, laid).first;
  }
  Append(set, found->second.Runs, set.Width, 0);
  set.Width += found->second.Width;
}
