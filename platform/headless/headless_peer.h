#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/components/access_key_caption.h"
#include "platform/components/control_peer.h"
#include "platform/components/dot.h"
#include "platform/components/image_peer.h"
#include "platform/components/marker.h"
#include "platform/core/align.h"
#include "platform/core/bitmap.h"
#include "platform/core/color.h"
#include "platform/core/font.h"
#include "platform/core/math_runs.h"

class TControl;

// What a headless peer of any kind was told, for tests to read. Each kind's
// peer (headless_peers.h) keeps its own operations' values here too.
class THeadlessPeer {
 public:
  explicit THeadlessPeer(TControl& control);
  virtual ~THeadlessPeer();
  THeadlessPeer(const THeadlessPeer&) = delete;
  THeadlessPeer& operator=(const THeadlessPeer&) = delete;

  bool Focused() const;

  TControl& Control;
  std::string Name;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Text_;  // a form's title, an edit's text, a caption (access key unmarked)
  std::optional<TColor> Color;
  TFont Font;
  TColor FontColor = clBlack;
  TAlignment Alignment = TAlignment::taCenter;
  bool Enabled = true;
  bool Visible = true;
  bool Shown = false;
  bool FullScreen = false;
  std::string ClosedNotice;
  std::string AccessibleName;
  std::string AccessibleDescription;
  int DescriptionChanges = 0;  // what a screen reader would have been told
  std::optional<bool> AccessibleChecked;
  bool HiddenFromAssistiveTechnology = false;
  char AccessKey = 0;
  std::vector<TControlPeer*> TabOrder;
  std::vector<std::string> Announcements;  // a form's, in order
  const TBitmap* Picture = nullptr;        // to be shown when the handler returns
  int PicturesShown = 0;
  std::optional<TMarker> Marker;  // over the picture
  std::vector<TDot> Dots;         // over the picture
  std::vector<TMathLine> Lines;   // a math view's
  TImageRole ImageRole = TImageRole::Picture;
  std::string RoleDescription;
  TSliderValue AccessibleValue;
  int ValueChanges = 0;  // values told, the same again included

 protected:
  void TakeFocus();
  void LoseFocus();
};

// The operations every kind has, kept in the record. A control that is
// disabled or hidden loses the focus to nothing, as an element of the page
// does.
template <class Interface>
class THeadlessPeerOf : public Interface, public THeadlessPeer {
 public:
  explicit THeadlessPeerOf(TControl& control) : THeadlessPeer(control) {}

  void SetName(const std::string& name) override { Name = name; }
  void SetBounds(int left, int top, int width, int height) override {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
  }
  void SetColor(std::optional<TColor> color) override { Color = color; }
  void SetFont(const TFont& font) override { Font = font; }
  void SetFontColor(TColor color) override { FontColor = color; }
  void SetEnabled(bool enabled) override {
    Enabled = enabled;
    if (!enabled) LoseFocus();
  }
  void SetVisible(bool visible) override {
    Visible = visible;
    if (!visible) LoseFocus();
  }
  void SetFocus() override {
    if (Enabled && Visible) TakeFocus();
  }
  bool Focused() const override { return THeadlessPeer::Focused(); }
  void SetAccessibleName(const std::string& name) override { AccessibleName = name; }
  void SetAccessibleDescription(const std::string& description) override {
    AccessibleDescription = description;
    ++DescriptionChanges;
  }
};

// The caption as the user reads it, the access key unmarked.
inline std::string PlainCaption(const TAccessKeyCaption& caption) {
  return caption.Before + caption.Key + caption.After;
}
