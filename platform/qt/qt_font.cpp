#include "platform/qt/qt_font.h"

#include <cstdlib>

#include "platform/qt/qt_text.h"

QFont ToQFont(const TFont& f) {
  QFont font(ToQString(FontFamilyFor(f.Name)));
  // A positive height would include the internal leading; no layout uses
  // one, so both signs are read as the character height.
  if (f.Height != 0) font.setPixelSize(std::abs(f.Height));
  font.setBold(f.Bold);
  return font;
}
