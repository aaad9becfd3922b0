#pragma once

#include <vector>

#include "platform/components/math_view_peer.h"
#include "platform/web/web_peer_of.h"

class TMathView;

// Lines of mathematics on the page: each a block of the page's text, its
// fractions and roots stacked by the sheet (widgets.css), read out by its
// reading.
class TWebMathViewPeer final : public TWebPeerOf<TMathViewPeer> {
 public:
  TWebMathViewPeer(TMathView& view, TWebElement* parent);
  ~TWebMathViewPeer() override;

  void SetLines(const std::vector<TMathLine>& lines) override;

 private:
  int lines_;  // the lines' element
};
