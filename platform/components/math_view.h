#pragma once

#include <vector>

#include "platform/components/control.h"
#include "platform/components/math_view_peer.h"
#include "platform/core/math_runs.h"

// Lines of mathematics, one under another from its top-left corner: runs of
// text, stacked fractions and square roots with their bar, drawn as a
// textbook does in the control's font at the zoom. Each line has its
// reading for screen readers. What does not fit is cut at its bounds.
class TMathView : public TControl {
 public:
  explicit TMathView(TControl* parent);

  const std::vector<TMathLine>& Lines() const { return lines_; }
  // Only a real change reaches the peer.
  void SetLines(const std::vector<TMathLine>& lines);

 private:
  TMathViewPeer& peer_;
  std::vector<TMathLine> lines_;
};
