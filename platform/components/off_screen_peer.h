#pragma once

#include "platform/components/widget_set.h"

// The peer of a control that is never shown (an image drawn only to be
// saved): it has nothing native and ignores everything, in every widget set.
class TOffScreenPeer final : public TControlPeer {
 public:
  void SetName(const std::string& /*name*/) override {}
  void SetBounds(int /*left*/, int /*top*/, int /*width*/, int /*height*/) override {}
  void SetText(const std::string& /*text*/) override {}
  std::string Text() const override { return {}; }
  void SetCaption(const TCaptionParts& /*caption*/) override {}
  void SetAlignment(TAlignment /*alignment*/) override {}
  void SetColor(std::optional<TColor> /*color*/) override {}
  void SetFont(const TFont& /*font*/) override {}
  void SetFontColor(TColor /*color*/) override {}
  void SetEnabled(bool /*enabled*/) override {}
  void SetVisible(bool /*visible*/) override {}
  void SetFocus() override {}
  bool Focused() const override { return false; }
  void SetAccessibleName(const std::string& /*name*/) override {}
  void SetAccessibleDescription(const std::string& /*description*/) override {}
  void SetAccessibleChecked(std::optional<bool> /*checked*/) override {}
  void SetAccessKey(char /*key*/) override {}
  void SetHasPopupMenu(bool /*has*/) override {}
  void SetTabOrder(const std::vector<TControlPeer*>& /*chain*/) override {}
  void ShowPicture(const TBitmap& /*bitmap*/) override {}
  void ShowMarker(const std::optional<TMarker>& /*marker*/) override {}
  void Show() override {}
  void Close() override {}
  void SetFullScreen(bool /*on*/) override {}
};
