#pragma once

#include <QColor>

#include "platform/core/color.h"

// TColor <-> QColor; TColor has no alpha, so the colour is always opaque.
inline QColor ToQColor(TColor color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

inline TColor FromQColor(const QColor& color) {
  return RGBColor(static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                  static_cast<std::uint8_t>(color.blue()));
}
