// The graph's link: the window opens the graph its link carries, keeps the
// page's address on the graph just drawn, and hands the link on, copied or
// as a QR code to scan from the back of the room.
#include <array>

#include "plane/zahyoukei2.h"
#include "platform/components/application.h"
#include "platform/components/clipboard.h"
#include "platform/components/locale_numbers.h"
#include "platform/components/page_address.h"
#include "platform/components/picture_dialog.h"
#include "platform/core/errors.h"
#include "platform/core/number_text.h"
#include "qr/qr_code_picture.h"
#include "window/form_zahyou.h"
#include "window/platform_texts.h"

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

void TFormZahyou::PrepareStartLink() {
  const bool site = SiteAddress().has_value();
  MenuCopyLink->SetVisible(site);
  MenuShowQrCode->SetVisible(site);

  const std::string link = StartLink();
  if (link.empty()) return;
  startLink_ = graph_link::Parse(link);
  // Opened once the window is on the screen, as the user's own Execute: the
  // first paint is the window as it starts, either way.
  if (!startLink_)
    PostEvent([this](TComponent* sender) { StartLinkUnreadable(sender); }, this);
  else if (*startLink_ != TGraphLink{})
    PostEvent([this](TComponent* sender) { OpenStartLink(sender); }, this);
}

void TFormZahyou::StartLinkUnreadable(TComponent* /*Sender*/) {
  throw AppError("リンクを読み取れませんでした。");
}

void TFormZahyou::OpenStartLink(TComponent* /*Sender*/) {
  const TGraphLink link = *startLink_;
  const std::string separator = locale_numbers::DecimalSeparator();
  const std::array<TEdit*, 3> edits{EditAF, EditBF, EditCF};
  for (int i = 0; i < 3; ++i)
    if (link.Texts[i]) edits[i]->SetText(ReplaceAll(*link.Texts[i], ".", separator));
  const std::array<TPanel*, 3> panels{PanelFX, PanelGX, PanelHX};
  for (int t = 1; t <= 3; ++t)
    if (Plane->Hidden[t] != link.Hidden[t - 1]) PanelFXClick(panels[t - 1]);
  // An error here (a number beyond the range of a double) is reported once,
  // and the animation does not start.
  ButtonJikkouClick(ButtonJikkou);
  if (link.Anim) {
    EditAFDblClick(edits[*link.Anim - 1]);
    ShowGraphLink();
  }
}

void TFormZahyou::ShowGraphLink() {
  // The coefficients just drawn, as the edits show them but with a full stop
  // and without the field's padding.
  TGraphLink link;
  for (int i = 0; i < 3; ++i) {
    std::string text = number_text::FormatFixed2(Plane->Coef[i + 1], ".");
    text.erase(0, text.find_first_not_of(' '));
    link.Texts[i] = text;
  }
  for (int t = 1; t <= 3; ++t) link.Hidden[t - 1] = Plane->Hidden[t];
  if (Timer->Enabled()) link.Anim = Plane->AnimIndex;
  graphFragment_ = graph_link::Write(link);
  ReplaceAddressFragment(graphFragment_);
}

std::string TFormZahyou::GraphLinkText() const {
  const std::string site = SiteAddress().value_or("");
  // Before the first Execute the page as it starts: no fragment.
  return graphFragment_.empty() ? site : site + "#" + graphFragment_;
}

void TFormZahyou::MenuCopyLinkClick(TComponent* /*Sender*/) {
  CopyTextToClipboard(GraphLinkText(), platform_texts::kLinkCopyRefused);
}

void TFormZahyou::MenuShowQrCodeClick(TComponent* /*Sender*/) {
  const std::string link = GraphLinkText();
  const auto picture = QrCodePicture(link, ShorterScreenSide(*this));
  TPictureDialogTexts texts = platform_texts::kQrCodeDialog;
  texts.Text = link;
  ShowPictureDialog(*this, *picture, texts);
}
