#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QRawFont>
#include <QString>
#include <map>

// Text set glyph by glyph from the font's own tables, without shaping. The
// values panel's lines change their numbers on every animation tick, and
// shaping them again took more time than the rest of the tick; the
// Japanese, digits and signs of those lines need no shaping. A character
// the font has no glyph for goes the long way, through QTextLayout and its
// fallback fonts, and is kept: such characters are a few symbols (≤, ≈).
class QtGlyphText {
 public:
  // Glyphs positioned from the text's start on its baseline.
  struct TSet {
    double Width = 0;
    QList<QGlyphRun> Runs;
  };

  explicit QtGlyphText(const QFont& font);

  const QFont& Font() const { return font_; }
  const QFontMetricsF& Metrics() const { return metrics_; }
  TSet Set(const QString& text);

 private:
  void AddOwnGlyphs(TSet& set, QStringView text);
  void AddFallback(TSet& set, const QString& text);

  QFont font_;
  QFontMetricsF metrics_;
  QRawFont raw_;
  std::map<QString, TSet> fallbacks_;
};
