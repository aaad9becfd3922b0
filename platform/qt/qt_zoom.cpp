/*
 * Keeps one zoom factor and a list of registered peers; SetFactor stores the new factor before it
 * calls their Rescale, so that the Scaled functions already answer with it.
 */
#include "platform/qt/qt_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/core/zoom.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_peer.h"

namespace {

double factor = 1;

std::vector<TQtWidgetPeer*>& Peers() {
  static std::vector<TQtWidgetPeer*> peers;
  return peers;
}

}  // namespace

namespace qt_zoom {

double Factor() { return factor; }

int Scaled(int designLength) { return static_cast<int>(std::lround(designLength * factor)); }

QSize Scaled(QSize designSize) { return {Scaled(designSize.width()), Scaled(designSize.height())}; }

int Unscaled(int logicalLength) { return static_cast<int>(std::lround(logicalLength / factor)); }

QSize DesignAfterResize(QSize designSize, QSize logicalSize) {
  // At factor 0.5 a side of 5 becomes 3, which Unscaled would turn into 6.
  if (logicalSize == Scaled(designSize)) return designSize;
  return {Unscaled(logicalSize.width()), Unscaled(logicalSize.height())};
}

QFont ScaledFont(const TFont& font) {
  QFont scaled = ToQFont(font);
  // The height's sign is dropped, and the size stays at least 1 since Qt refuses smaller ones;
  // height 0 keeps ToQFont's size.
  if (font.Height != 0) scaled.setPixelSize(std::max(1, Scaled(std::abs(font.Height))));
  return scaled;
}

void SetFactor(double newFactor) {
  newFactor = std::clamp(newFactor, zoom::kMin, zoom::kMax);
  // Compared after clamping, so asking beyond a limit already reached lays nothing out.
  if (newFactor == factor) return;
  factor = newFactor;
  // Parents first, as they were made: a child's place is in its parent.
  for (TQtWidgetPeer* peer : Peers()) peer->Rescale();
}

void Register(TQtWidgetPeer& peer) { Peers().push_back(&peer); }

void Unregister(TQtWidgetPeer& peer) { std::erase(Peers(), &peer); }

}  // namespace qt_zoom
