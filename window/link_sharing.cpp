#include "window/link_sharing.h"

#include "plane/zahyoukei2.h"
#include "platform/components/application.h"
#include "platform/components/clipboard.h"
#include "platform/components/form.h"
#include "platform/components/locale_numbers.h"
#include "platform/components/menu_item.h"
#include "platform/components/page_address.h"
#include "platform/components/picture_dialog.h"
#include "platform/core/errors.h"
#include "qr/qr_code_picture.h"
#include "window/coefficient_link_text.h"
#include "window/graph_opener.h"
#include "window/half_width_number.h"
#include "window/platform_texts.h"
#include "window/two_decimals.h"

namespace {

// A link carries numbers with a full stop, whatever the separator of the
// user who made it; the edits take the user's own.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  if (from.empty() || from == to) return text;
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

TLinkSharing::TLinkSharing(TForm& form, const TZahyoukei2& plane, TGraphOpener& opener,
                           TMenuItem& copyItem, TMenuItem& qrCodeItem)
    : form_(form), plane_(plane), opener_(opener), copyItem_(copyItem), qrCodeItem_(qrCodeItem) {}

void TLinkSharing::Prepare() {
  const bool site = SiteAddress().has_value();
  copyItem_.SetVisible(site);
  qrCodeItem_.SetVisible(site);

  const std::string link = StartLink();
  if (link.empty()) return;
  startLink_ = graph_link::Parse(link);
  if (!startLink_)
    PostEvent([](TComponent*) { throw AppError("リンクを読み取れませんでした。"); }, &form_);
  else if (*startLink_ != TGraphLink{})
    PostEvent([this](TComponent*) { Open(); }, &form_);
}

void TLinkSharing::Open() {
  const TGraphLink link = *startLink_;
  const std::string separator = locale_numbers::DecimalSeparator();
  for (int i = 1; i <= 3; ++i)
    if (link.Texts[i - 1])
      opener_.SetCoefficientText(i,
                                 ReplaceAll(HalfWidthNumber(*link.Texts[i - 1]), ".", separator));
  for (int t = 1; t <= 3; ++t)
    if (plane_.Hidden[t] != link.Hidden[t - 1]) opener_.ToggleCurve(t);
  // An error here (a number beyond the range of a double) is reported once,
  // and the animation does not start.
  opener_.Execute();
  if (link.Anim) {
    opener_.Animate(*link.Anim);
    ShowInAddress(plane_.Graph(), plane_.AnimIndex);
  }
}

void TLinkSharing::PlaneChanged(const TPlaneNews& news) {
  animating_ = news.Animating;
  switch (news.Change) {
    case TPlaneChange::Executed:
      if (news.Complete)
        ShowInAddress(*news.Shown,
                      news.Animating ? std::optional<int>(plane_.AnimIndex) : std::nullopt);
      break;
    case TPlaneChange::AnimationStopped:
      // What the animation last drew, or the edits it started from.
      ShowInAddress(plane_.Graph(), std::nullopt);
      break;
    case TPlaneChange::Ticked:
    case TPlaneChange::Zoomed:
    case TPlaneChange::AnimationStarted:
      break;
  }
}

std::string TLinkSharing::FragmentOf(const TGraph& graph, std::optional<int> animated) {
  // The coefficients drawn, exactly: the edits' two places would draw
  // another graph from the link.
  TGraphLink link;
  for (int i = 1; i <= 3; ++i) link.Texts[i - 1] = graph_link::CoefficientText(graph.Coef[i]);
  for (int t = 1; t <= 3; ++t) link.Hidden[t - 1] = graph.Hidden[t];
  link.Anim = animated;
  return graph_link::Write(link);
}

void TLinkSharing::ShowInAddress(const TGraph& graph, std::optional<int> animated) {
  fragment_ = FragmentOf(graph, animated);
  ReplaceAddressFragment(fragment_);
}

std::string TLinkSharing::LinkText() const {
  const std::string site = SiteAddress().value_or("");
  // While the animation runs, the graph being drawn now, a toggle that
  // waits for the next tick included; the address keeps the one it started
  // from, rather than being rewritten on every tick.
  const std::string fragment =
      animating_ ? FragmentOf(plane_.Graph(), plane_.AnimIndex) : fragment_;
  // Before the first Execute the page as it starts: no fragment.
  return fragment.empty() ? site : site + "#" + fragment;
}

void TLinkSharing::Copy() { CopyTextToClipboard(LinkText(), platform_texts::kLinkCopyRefused); }

void TLinkSharing::ShowQrCode() {
  const std::string link = LinkText();
  const auto picture = QrCodePicture(link, ShorterScreenSide(form_));
  TPictureDialogTexts texts = platform_texts::kQrCodeDialog;
  texts.Text = link;
  ShowPictureDialog(form_, *picture, texts);
}
