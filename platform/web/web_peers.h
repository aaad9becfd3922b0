#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/widget_set.h"

class TControl;
class TTimer;

// The page's side of one visual control: one element, placed absolutely in
// its parent's element. Bounds and fonts come in design pixels and are shown
// at the page's scale (WebScale): every edge on a whole device pixel. The
// page's events find the peer by its element's handle and pass their input
// to its control.
class TWebControlPeer final : public TControlPeer {
 public:
  // The element of the kind, inside parent's; without a parent, at the
  // page's top level (#Screen).
  TWebControlPeer(TControl& control, TPeerKind kind, TWebControlPeer* parent);
  TWebControlPeer(const TWebControlPeer&) = delete;
  TWebControlPeer& operator=(const TWebControlPeer&) = delete;
  ~TWebControlPeer() override;

  void SetName(const std::string& name) override;
  void SetBounds(int left, int top, int width, int height) override;
  void SetText(const std::string& text) override;
  std::string Text() const override;
  void SetCaption(const TCaptionParts& caption) override;
  void SetAlignment(TAlignment alignment) override;
  void SetColor(std::optional<TColor> color) override;
  void SetFont(const TFont& font) override;
  void SetFontColor(TColor color) override;
  void SetEnabled(bool enabled) override;
  void SetVisible(bool visible) override;
  void SetFocus() override;
  bool Focused() const override;
  void SetAccessibleName(const std::string& name) override;
  void SetAccessibleDescription(const std::string& description) override;
  void SetAccessibleChecked(std::optional<bool> checked) override;
  void SetAccessKey(char key) override;
  void SetHasPopupMenu(bool has) override;
  void SetTabOrder(const std::vector<TControlPeer*>& chain) override;
  void ShowPicture(const TBitmap& bitmap) override;
  void ShowMarker(const std::optional<TMarker>& marker) override;
  void Show() override;
  void Close() override;
  void SetFullScreen(bool on) override;

  TControl& Control() const { return control_; }
  int Element() const { return element_; }
  TWebControlPeer* Parent() const { return parent_; }
  int Left() const { return left_; }
  int Top() const { return top_; }
  // The outermost peer around this one (itself at the top): its window.
  TWebControlPeer& Window();

  // Hands the bitmap to the canvas, one device pixel per pixel.
  void PutPicture();
  // Places and sizes the element again at the page's scale now.
  void Rescale();

 private:
  void Style(const char* property, const std::string& value) const;
  // The left and top edges in the window's design pixels.
  int WindowLeft() const;
  int WindowTop() const;
  void ApplyBounds();
  void ApplyFont();
  // Puts the marker over the image's canvas as it is now, or hides it.
  void PlaceMarker();

  TControl& control_;
  const TPeerKind kind_;
  TWebControlPeer* parent_;
  int element_;
  int captionElement_ = 0;  // a panel's caption
  int liveElement_ = 0;     // an image's: announces a new description
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  int fontHeight_ = 0;                // the layout's, in design pixels; 0: the sheet's
  const TBitmap* picture_ = nullptr;  // an image's, once it has one
  bool pending_ = false;              // the picture waits to be shown
  std::optional<TMarker> marker_;     // an image's, over its canvas
  bool listensForContextMenu_ = false;
  bool isSwitch_ = false;  // a panel whose caption is its switch
  bool ended_ = false;     // the main form closed: the program has ended
};

// Shows every picture drawn since the last call, and tells each image that
// it is on the screen.
void ShowPendingPictures();

// The peer of an element handle; nullptr for none or a freed one.
TWebControlPeer* WebPeerOf(int element);
// Places every control's element again at the page's scale now.
void RescaleWebPeers();
// Fits the window of that design size to the page from now on, at once
// and on every change of the viewport or the screen's density, and passes
// the browser's full screen up to it.
void ListenForScale(TWebControlPeer& form, int width, int height);

std::unique_ptr<TTimerPeer> MakeWebTimer(TTimer& timer);
// A menu inside the element of owner's window.
std::unique_ptr<TMenuPeer> MakeWebMenu(TControlPeer* owner);
