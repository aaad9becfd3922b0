#pragma once

#include <optional>

#include "window/plane_news.h"

class TZahyoukei2;

// The plane at the screen's own pixels: when the device pixels per design
// pixel change (another screen, the window's zoom), the plane gets a bitmap
// of the new size and draws the last repaint's picture on it again.
class TPlaneZoom final : public TPlaneListener {
 public:
  explicit TPlaneZoom(TZahyoukei2& plane) : plane_(plane) {}

  // Draws the plane anew at zoom z.
  void Apply(double z);

  void PlaneChanged(const TPlaneNews& news) override;

 private:
  TZahyoukei2& plane_;
  std::optional<TGraph> shown_;  // the last repaint's graph; none before the first
};
