#pragma once

#include <QFont>
#include <QString>

#include "platform/color.h"

// A font as the layout names it. Height is negative: the character height in
// pixels, without internal leading.
struct TFont {
  QString Name{};
  int Height = 0;
  bool Bold = false;
  TColor Color = clBlack;
};

// The installed face that stands in for a named font; names without a
// stand-in are passed on unchanged.
QString FontFamilyFor(const QString& name);

// The Qt font for f: the stand-in face, the pixel size, the weight. The
// colour is not part of a QFont; controls keep it in their palette.
QFont ToQFont(const TFont& f);
