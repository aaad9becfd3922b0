#include "platform/font.h"

#include <cstdlib>
#include <utility>

QString FontFamilyFor(const QString& name) {
  // The IPA fonts have the same metrics as the classic Japanese desktop
  // fonts the layout was measured with, proportional and fixed alike.
  static const std::pair<QString, QString> kStandIns[] = {
      {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")},
      {QStringLiteral("ＭＳ Ｐ明朝"), QStringLiteral("IPAPMincho")},
      {QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic")},
  };
  for (const auto& [classic, installed] : kStandIns)
    if (name == classic) return installed;
  return name;
}

QFont ToQFont(const TFont& f) {
  QFont font(FontFamilyFor(f.Name));
  // A positive height would include the internal leading; no layout uses
  // one, so both signs are read as the character height.
  if (f.Height != 0) font.setPixelSize(std::abs(f.Height));
  font.setBold(f.Bold);
  return font;
}
