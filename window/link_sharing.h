#pragma once

#include <optional>
#include <string>

#include "window/graph_link.h"
#include "window/plane_news.h"

class TForm;
class TGraphOpener;
class TMenuItem;
class TZahyoukei2;

// The graph's link: the window opens the graph its link carries, keeps the
// page's address on the graph just drawn (after each Execute and Stop), and
// hands the link on, copied or as a QR code to scan from the back of the
// room: always the graph being drawn, the running animation's too. The two menu items show only
// where the page's address is known.
class TLinkSharing final : public TPlaneListener {
 public:
  TLinkSharing(TForm& form, const TZahyoukei2& plane, TGraphOpener& opener, TMenuItem& copyItem,
               TMenuItem& qrCodeItem);

  // Reads the link the window was opened with; its graph is opened once the
  // window is on the screen, as the user's own Execute: the first paint is
  // the window as it starts, either way.
  void Prepare();
  void Copy();
  void ShowQrCode();

  void PlaneChanged(const TPlaneNews& news) override;

 private:
  void Open();
  // The page's address carries graph, and the coefficient animated (1..3).
  void ShowInAddress(const TGraph& graph, std::optional<int> animated);
  static std::string FragmentOf(const TGraph& graph, std::optional<int> animated);
  // The graph being drawn: the one last drawn, or the animation's now.
  std::string LinkText() const;

  TForm& form_;
  const TZahyoukei2& plane_;
  TGraphOpener& opener_;
  TMenuItem& copyItem_;
  TMenuItem& qrCodeItem_;
  std::optional<TGraphLink> startLink_;
  std::string fragment_;  // the graph just drawn, as a link's fragment
  bool animating_ = false;
};
