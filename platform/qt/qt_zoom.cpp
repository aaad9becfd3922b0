/*
 * Holds one zoom factor for the whole program and a list of peers, which are asked to lay
 * themselves out again when it changes.
 */
#include "platform/qt/qt_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_peer.h"

namespace {

double factor = 1;

std::vector<TQtControlPeer*>& Peers() {
  static std::vector<TQtControlPeer*> peers;
  return peers;
}

}  // namespace

namespace qt_zoom {

double Factor() { return factor; }

int Scaled(int designLength) { return static_cast<int>(std::lround(designLength * factor)); }

int Unscaled(int logicalLength) { return static_cast<int>(std::lround(logicalLength / factor)); }

QFont ScaledFont(const TFont& font) {
  QFont scaled = ToQFont(font);
  // The sign of Height is dropped, and at least 1 pixel is kept, as Qt refuses 0: -12 at 1.5 gives
  // 18.
  if (font.Height != 0) scaled.setPixelSize(std::max(1, Scaled(std::abs(font.Height))));
  return scaled;
}

void SetFactor(double newFactor) {
  newFactor = std::clamp(newFactor, kMin, kMax);
  // Compared after clamping, so 5 asked for at 4 changes nothing.
  if (newFactor == factor) return;
  factor = newFactor;
  // Parents first, as they were made: a child's place is in its parent.
  for (TQtControlPeer* peer : Peers()) peer->Rescale();
}

void Register(TQtControlPeer& peer) { Peers().push_back(&peer); }

void Unregister(TQtControlPeer& peer) { std::erase(Peers(), &peer); }

}  // namespace qt_zoom
