#pragma once

#include <QFont>

#include "platform/core/font.h"

// The Qt font for f: the stand-in face, the pixel size, the weight. The
// colour is not part of a QFont; controls keep it in their palette.
QFont ToQFont(const TFont& f);
