#pragma once

#include <QColor>

#include "platform/core/color.h"

// TColor as a QColor; TColor has no alpha, so the colour is always opaque.
inline QColor ToQColor(TColor color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }
