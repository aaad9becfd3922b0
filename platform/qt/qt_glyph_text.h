#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <map>
#include <unordered_map>
#include <vector>

// Glyphs word by word, each at its place from a line's start on its
// baseline, in plain arrays: a paint hands a word's part of them to one
// QGlyphRun without copying, and passes over the words it need not paint.
struct TGlyphWords {
  struct TWord {
    std::size_t First = 0, Count = 0;  // in Indexes and Positions
    double Left = 0, Right = 0;        // its advance, horizontally
    std::size_t Font = 0;              // in Fonts
  };
  std::vector<quint32> Indexes;
  std::vector<QPointF> Positions;
  std::vector<TWord> Words;
  std::vector<QRawFont> Fonts;

  // Appends other's words moved by offset.
  void Append(const TGlyphWords& other, QPointF offset);
  // Whether word w here and word v of other are the same glyphs in the same
  // places.
  bool SameWord(std::size_t w, const TGlyphWords& other, std::size_t v) const;
};

// Text set glyph by glyph from the font's own tables, without shaping. The
// values panel's lines change their numbers on every animation tick, and
// shaping them again took more time than the rest of the tick; the
// Japanese, digits and signs of those lines need no shaping. Each
// character's glyph and advance are looked up once. A character the font
// has no glyph for goes the long way, through QTextLayout and its fallback
// fonts, and is kept too: such characters are a few symbols (≤, ≈).
class QtGlyphText {
 public:
  explicit QtGlyphText(const QFont& font);

  const QFontMetricsF& Metrics() const { return metrics_; }
  // Appends the text's words from (x, 0), a word between spaces; its
  // advance.
  double Set(const QString& text, double x, TGlyphWords& words);

 private:
  struct TGlyph {
    quint32 Index = 0;  // 0: not in the font
    double Advance = 0;
  };
  struct TFallback {
    TGlyphWords Words;
    double Advance = 0;
  };

  const TGlyph& GlyphOf(char16_t ch);
  const TFallback& FallbackOf(const QString& text);

  QFont font_;
  QFontMetricsF metrics_;
  QRawFont raw_;
  std::unordered_map<char16_t, TGlyph> glyphs_;
  std::map<QString, TFallback> fallbacks_;
};
