#pragma once

#include <QFont>
#include <QSize>

#include "platform/core/font.h"

class TQtWidgetPeer;

// The window's own zoom, on top of what Qt does for the screen's pixel
// ratio: Ctrl++, Ctrl+- and Ctrl+0 step it, the presenter's view sets it to
// fill the screen. The components' bounds and fonts are in design pixels;
// times this factor they are Qt's logical pixels.
namespace qt_zoom {

inline constexpr double kStep = 0.25;
// The keys step down to half the design size; the presenter's view may go
// further on a small screen, as far as the zoom's limits (zoom::kMin,
// zoom::kMax).
inline constexpr double kMinStep = 0.5;

double Factor();
// A design length in logical pixels at the factor, rounded.
int Scaled(int designLength);
// A design size in logical pixels at the factor, each side rounded.
QSize Scaled(QSize designSize);
// A logical length back in design pixels.
int Unscaled(int logicalLength);
// A widget's design size once it has been resized to logicalSize: the same
// where that is the design size at the factor, since rounding back and forth
// would drift it by a pixel at each zoom step; otherwise the new size in
// design pixels.
QSize DesignAfterResize(QSize designSize, QSize logicalSize);
// The font at the factor: its pixel height scaled.
QFont ScaledFont(const TFont& font);

// Sets the factor and lays every peer out again at it.
void SetFactor(double factor);

// The peers laid out again when the factor changes.
void Register(TQtWidgetPeer& peer);
void Unregister(TQtWidgetPeer& peer);

}  // namespace qt_zoom
