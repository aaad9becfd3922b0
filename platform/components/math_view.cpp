/*
 * Keeps the view's lines and hands them to its peer.
 */
#include "platform/components/math_view.h"

#include "platform/components/application.h"

TMathView::TMathView(TControl* parent)
    : TControl(parent), peer_(TakePeer(WidgetSet().Peers().CreateMathView(*this, ParentPeer()))) {}

void TMathView::SetLines(const std::vector<TMathLine>& lines) {
  // Equal lines stop here, sparing the peer a needless update.
  if (lines == lines_) return;
  lines_ = lines;
  peer_.SetLines(lines_);
}
