/*
 * Each kind of control gets a peer class that joins the kind's interface to a THeadlessPeer record
 * through THeadlessPeerOf, which handles the operations common to all kinds. The classes here add
 * what is special to a kind, nearly always by storing the argument in a field that a test reads
 * later. Pictures and full screen do more: a picture waits in the widget set's pending list until
 * it is shown, and full screen answers with an event. The factory hands each new peer to its
 * caller, who owns it.
 */
#pragma once

#include <memory>

#include "platform/components/peer_factory.h"
#include "platform/headless/headless_peer.h"

// The headless peers of each kind: what they are told goes into their
// THeadlessPeer record; nothing is shown.
class THeadlessFormPeer final : public THeadlessPeerOf<TFormPeer> {
 public:
  using THeadlessPeerOf::THeadlessPeerOf;
  void SetTitle(const std::string& title) override { Text_ = title; }
  // Close clears Visible but not Shown, so a form that was closed can be told from one that was
  // never shown.
  void Show() override { Visible = Shown = true; }
  void Close(const std::string& notice) override;
  // At once, as a platform that has done it tells.
  void SetFullScreen(bool on) override;
  // The new chain replaces the old one whole. Its pointers are not owned, and nothing here drops a
  // peer from it when that peer is freed.
  void SetTabOrder(const std::vector<TControlPeer*>& chain) override { TabOrder = chain; }
  // Appended without comparing, so the same text announced twice is kept twice.
  void Announce(const std::string& text) override { Announcements.push_back(text); }
};

class THeadlessPanelPeer final : public THeadlessPeerOf<TPanelPeer> {
 public:
  using THeadlessPeerOf::THeadlessPeerOf;
  void SetCaption(const std::string& caption) override { Text_ = caption; }
  void SetAlignment(TAlignment alignment) override { Alignment = alignment; }
  void SetAccessKey(char key) override { AccessKey = key; }
  // Three states stay apart in the record: on, off and none.
  void SetSwitchState(std::optional<bool> on) override { AccessibleChecked = on; }
};

class THeadlessButtonPeer final : public THeadlessPeerOf<TButtonPeer> {
 public:
  using THeadlessPeerOf::THeadlessPeerOf;
  // One call brings both the text and the key, where a panel gets them by two. Before "Sa", Key
  // "v" and After "e" make Text_ "Save"; AccessKey comes from the caption's own field, not from
  // the text.
  void SetCaption(const TAccessKeyCaption& caption) override {
    Text_ = PlainCaption(caption);
    AccessKey = caption.AccessKey;
  }
};

class THeadlessEditPeer final : public THeadlessPeerOf<TEditPeer> {
 public:
  using THeadlessPeerOf::THeadlessPeerOf;
  void SetText(const std::string& text) override { Text_ = text; }
  // Reads the record back, so a test that writes Text_ changes what the caller gets, as typing
  // would. No event goes with such a write.
  std::string Text() const override { return Text_; }
};

class THeadlessLabelPeer final : public THeadlessPeerOf<TLabelPeer> {
 public:
  using THeadlessPeerOf::THeadlessPeerOf;
  void SetCaption(const std::string& caption) override { Text_ = caption; }
  void SetHiddenFromAssistiveTechnology(bool hidden) override {
    HiddenFromAssistiveTechnology = hidden;
  }
};

class THeadlessImagePeer final : public THeadlessPeerOf<TImagePeer> {
 public:
  using THeadlessPeerOf::THeadlessPeerOf;
  ~THeadlessImagePeer() override;
  // Shown when the handler returns (THeadlessWidgetSet::ShowPictures).
  void ShowPicture(const TBitmap& bitmap) override;
  // Takes effect at once, unlike a picture; none removes the marker.
  void ShowMarker(const std::optional<TMarker>& marker) override { Marker = marker; }
  // The list replaces the earlier dots, so an empty one clears them.
  void ShowDots(const std::vector<TDot>& dots) override { Dots = dots; }
  void SetAccessKey(char key) override { AccessKey = key; }
  void SetAccessibleRole(TImageRole role, const std::string& roleDescription) override {
    ImageRole = role;
    RoleDescription = roleDescription;
  }
  void SetAccessibleValue(const TSliderValue& value) override {
    AccessibleValue = value;
    // Counted without comparing, so telling the value 5 twice adds 2.
    ++ValueChanges;
  }
};

// Shown while Visible; the test passes Closed up for the user's closing it.
class THeadlessToolWindowPeer final : public THeadlessPeerOf<TToolWindowPeer> {
 public:
  using THeadlessPeerOf::THeadlessPeerOf;
  void SetTitle(const std::string& title) override { Text_ = title; }
  void SetAccessKey(char key) override { AccessKey = key; }
};

class THeadlessMathViewPeer final : public THeadlessPeerOf<TMathViewPeer> {
 public:
  using THeadlessPeerOf::THeadlessPeerOf;
  // The whole list is replaced, never added to.
  void SetLines(const std::vector<TMathLine>& lines) override { Lines = lines; }
};

// Makes the peers above, each kept in THeadlessWidgetSet::Peers while it
// lives, and menus that record their items.
class THeadlessPeerFactory final : public TPeerFactory {
 public:
  std::unique_ptr<TFormPeer> CreateForm(TForm& form) override;
  std::unique_ptr<TPanelPeer> CreatePanel(TPanel& panel, TControlPeer* parent) override;
  std::unique_ptr<TButtonPeer> CreateButton(TButton& button, TControlPeer* parent) override;
  std::unique_ptr<TEditPeer> CreateEdit(TEdit& edit, TControlPeer* parent) override;
  std::unique_ptr<TLabelPeer> CreateLabel(TLabel& label, TControlPeer* parent) override;
  std::unique_ptr<TImagePeer> CreateImage(TImage& image, TControlPeer* parent) override;
  // The owner is a reference, so a tool window needs one, while the parents and a menu's owner are
  // pointers.
  std::unique_ptr<TToolWindowPeer> CreateToolWindow(TToolWindow& window,
                                                    TControlPeer& owner) override;
  std::unique_ptr<TMathViewPeer> CreateMathView(TMathView& view, TControlPeer* parent) override;
  std::unique_ptr<TMenuPeer> CreateMenu(TPopupMenu& menu, TControlPeer* owner) override;
};

// The peer of a control, as the headless widget set keeps it.
THeadlessPeer& HeadlessPeer(const TControl& control);
