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

const QtGlyphText::TGlyph& QtGlyphText::GlyphOf(char16_t ch) {
  auto found = glyphs_.find(ch);
  if (found != glyphs_.end()) return found->second;
  TGlyph glyph;
  const QList<quint32> indexes = raw_.glyphIndexesForString(QString(QChar(ch)));
  if (indexes.size() == 1 && indexes.front() != 0) {
    glyph.Index = indexes.front();
    glyph.Advance = raw_.advancesForGlyphIndexes(indexes).front().x();
  }
  return glyphs_.emplace(ch, glyph).first->second;
}

QtGlyphText::TSet QtGlyphText::Set(const QString& text) {
  TSet set;
  if (!raw_.isValid()) {
    AddFallback(set, text);
    return set;
  }
  QList<quint32> indexes;
  QList<QPointF> positions;
  const auto endRun = [&] {
    if (indexes.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(raw_);
    run.setGlyphIndexes(indexes);
    run.setPositions(positions);
    set.Runs.push_back(run);
    indexes.clear();
    positions.clear();
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text.at(i);
    const TGlyph& glyph = ch.isSurrogate() ? TGlyph{} : GlyphOf(ch.unicode());
    if (glyph.Index == 0) {
      endRun();
      const qsizetype length = ch.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
      AddFallback(set, text.mid(i, length));
      i += length - 1;
      continue;
    }
    indexes.push_back(glyph.Index);
    positions.push_back(QPointF(set.Width, 0));
    set.Width += glyph.Advance;
  }
  endRun();
  return set;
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
