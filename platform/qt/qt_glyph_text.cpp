/*
 * Turns a line of text into positioned glyphs grouped in words, ready to be painted or compared
 * with another line's. Set walks the text once, taking glyphs from the font through GlyphOf and,
 * where the font has none, already placed words from FallbackOf, which Append merges in. Both
 * lookups fill caches that last as long as the object, so repeated characters cost one map search.
 */
#include "platform/qt/qt_glyph_text.h"

#include <QFontDatabase>
#include <QList>
#include <QTextLayout>
#include <algorithm>

// Font indexes mean something only within one TGlyphWords, so other's are translated to this
// one's, adding only fonts not yet here. Existing entries keep their indexes. other must be a
// different object, as its arrays are read while these grow.
void TGlyphWords::Append(const TGlyphWords& other, QPointF offset) {
  std::vector<std::size_t> fonts;  // other's font indexes here
  for (const QRawFont& font : other.Fonts) {
    const auto found = std::find(Fonts.begin(), Fonts.end(), font);
    fonts.push_back(static_cast<std::size_t>(found - Fonts.begin()));
    if (found == Fonts.end()) Fonts.push_back(font);
  }
  // Taken before the insert: with 5 glyphs here, other's word at 2 starts at 7.
  const std::size_t first = Indexes.size();
  Indexes.insert(Indexes.end(), other.Indexes.begin(), other.Indexes.end());
  for (const QPointF& at : other.Positions) Positions.push_back(at + offset);
  for (TWord word : other.Words) {
    word.First += first;
    word.Left += offset.x();
    word.Right += offset.x();
    word.Font = fonts[word.Font];
    Words.push_back(word);
  }
}

// Fonts are compared by value, since the two sides may number them differently. The equal counts
// checked first keep the glyph comparison inside both words. Positions must match exactly, so a
// word that moved is not the same.
bool TGlyphWords::SameWord(std::size_t w, const TGlyphWords& other, std::size_t v) const {
  const TWord& one = Words[w];
  const TWord& two = other.Words[v];
  if (one.Count != two.Count || one.Left != two.Left || one.Right != two.Right ||
      !(Fonts[one.Font] == other.Fonts[two.Font]))
    return false;
  const auto indexes = Indexes.begin() + static_cast<std::ptrdiff_t>(one.First);
  const auto positions = Positions.begin() + static_cast<std::ptrdiff_t>(one.First);
  return std::equal(indexes, indexes + static_cast<std::ptrdiff_t>(one.Count),
                    other.Indexes.begin() + static_cast<std::ptrdiff_t>(two.First)) &&
         std::equal(positions, positions + static_cast<std::ptrdiff_t>(one.Count),
                    other.Positions.begin() + static_cast<std::ptrdiff_t>(two.First));
}

namespace {

bool Space(QChar ch) { return ch == u' ' || ch == u'\u3000'; }

}  // namespace

QtGlyphText::QtGlyphText(const QFont& font)
    : font_(font), metrics_(font), raw_(QRawFont::fromFont(font, QFontDatabase::Japanese)) {}

// A miss is cached too, with Index 0, which sends the character to FallbackOf. An invalid raw font
// makes every character a miss.
const QtGlyphText::TGlyph& QtGlyphText::GlyphOf(char16_t ch) {
  auto found = glyphs_.find(ch);
  if (found != glyphs_.end()) return found->second;
  TGlyph glyph;
  const QList<quint32> indexes =
      raw_.isValid() ? raw_.glyphIndexesForString(QString(QChar(ch))) : QList<quint32>();
  if (indexes.size() == 1 && indexes.front() != 0) {
    glyph.Index = indexes.front();
    glyph.Advance = raw_.advancesForGlyphIndexes(indexes).front().x();
  }
  return glyphs_.emplace(ch, glyph).first->second;
}

const QtGlyphText::TFallback& QtGlyphText::FallbackOf(const QString& text) {
  auto found = fallbacks_.find(text);
  if (found != fallbacks_.end()) return found->second;
  QTextLayout layout(text, font_);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  layout.endLayout();
  TFallback fallback;
  fallback.Advance = line.horizontalAdvance();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    TGlyphWords words;
    words.Fonts = {run.rawFont()};
    const QList<quint32> indexes = run.glyphIndexes();
    words.Indexes.assign(indexes.begin(), indexes.end());
    const QList<QPointF> positions = run.positions();
    words.Positions.assign(positions.begin(), positions.end());
    // One word for each run, given the whole text's advance as its extent, even where several
    // fonts share it.
    words.Words = {{0, words.Indexes.size(), 0, fallback.Advance, 0}};
    // The layout's glyphs hang from its top; the words stand on the baseline.
    fallback.Words.Append(words, QPointF(0, -line.ascent()));
  }
  return fallbacks_.emplace(text, std::move(fallback)).first->second;
}

// With start 10, two glyphs of advance 6, a space of 3 and another 6 give words at 10–22 and
// 25–31, and 21 is returned.
double QtGlyphText::Set(const QString& text, double start, TGlyphWords& words) {
  const auto own = static_cast<std::size_t>(
      std::find(words.Fonts.begin(), words.Fonts.end(), raw_) - words.Fonts.begin());
  if (own == words.Fonts.size()) words.Fonts.push_back(raw_);
  double x = start;
  bool inWord = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text.at(i);
    const TGlyph glyph = ch.isSurrogate() ? TGlyph{} : GlyphOf(ch.unicode());
    if (glyph.Index != 0 && Space(ch)) {
      inWord = false;
      x += glyph.Advance;
      continue;
    }
    if (glyph.Index == 0) {
      // A surrogate pair is looked up as one text of two units; a lone surrogate goes by itself.
      const qsizetype length = ch.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
      const TFallback& fallback = FallbackOf(text.mid(i, length));
      words.Append(fallback.Words, QPointF(x, 0));
      x += fallback.Advance;
      i += length - 1;
      // The last word is now the fallback's, so the next glyph must open its own.
      inWord = false;
      continue;
    }
    if (!inWord) {
      words.Words.push_back({words.Indexes.size(), 0, x, x, own});
      inWord = true;
    }
    words.Indexes.push_back(glyph.Index);
    words.Positions.push_back(QPointF(x, 0));
    x += glyph.Advance;
    words.Words.back().Count += 1;
    words.Words.back().Right = x;
  }
  return x - start;
}
