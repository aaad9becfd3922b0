#include "window/plane_zoom.h"

#include "plane/zahyoukei2.h"
#include "platform/core/errors.h"

void TPlaneZoom::Apply(double z) {
  plane_.SetZoom(z);
  if (!shown_) {
    plane_.DrawGrid();  // before the first Execute: the grid alone
    return;
  }
  // The same picture as the last repaint's, finer: its coefficients and
  // hidden curves, not a toggle made since. Its error, if it had one, was
  // reported then; drawn again, it stops the picture at the same place.
  try {
    plane_.Redraw(*shown_);
  } catch (const AppError&) {
  }
}

void TPlaneZoom::PlaneChanged(const TPlaneNews& news) {
  if (news.Change == TPlaneChange::Executed || news.Change == TPlaneChange::Ticked)
    shown_ = news.Shown;
}
