#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QString>
#include <map>
#include <unordered_map>

// Text set glyph by glyph from the font's own tables, without shaping. The
// values panel's lines change their numbers on every animation tick, and
// shaping them again took more time than the rest of the tick; the
// Japanese, digits and signs of those lines need no shaping. Each
// character's glyph and advance are looked up once. A character the font
// has no glyph for goes the long way, through QTextLayout and its fallback
// fonts, and is kept too: such characters are a few symbols (≤, ≈).
class QtGlyphText {
 public:
  // Glyphs positioned from the text's start on its baseline.
  struct TSet {
    double Width = 0;
    QList<QGlyphRun> Runs;
  };

  explicit QtGlyphText(const QFont& font);

  const QFontMetricsF& Metrics() const { return metrics_; }
  TSet Set(const QString& text);

 private:
  struct TGlyph {
    quint32 Index = 0;  // 0: not in the font
    double Advance = 0;
  };

  const TGlyph& GlyphOf(char16_t ch);
  void AddFallback(TSet& set, const QString& text);

  QFont font_;
  QFontMetricsF metrics_;
  QRawFont raw_;
  std::unordered_map<char16_t, TGlyph> glyphs_;
  std::map<QString, TSet> fallbacks_;
};
