#pragma once

#include <string>
#include <vector>

#include "platform/components/math_view_peer.h"
#include "platform/web/web_peer_of.h"

class TMathView;

// Lines of mathematics on the page: each a block of the page's text, its
// fractions and roots stacked by the sheet (widgets.css), read out by its
// reading; a new description is read out politely.
class TWebMathViewPeer final : public TWebPeerOf<TMathViewPeer> {
 public:
  TWebMathViewPeer(TMathView& view, TWebElement* parent);
  ~TWebMathViewPeer() override;

  void SetLines(const std::vector<TMathLine>& lines) override;
  void SetAccessibleDescription(const std::string& description) override;

 private:
  int lines_;  // the lines' element
  int live_;   // announces a new description
};
