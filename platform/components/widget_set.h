#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/align.h"
#include "platform/core/bitmap.h"
#include "platform/core/color.h"
#include "platform/core/font.h"
#include "platform/core/sound_buffer.h"

// The one interface beneath the components: everything they need of a
// platform, and nothing else. Each widget set (Qt, the browser, headless)
// implements it once; the components hold every rule that is not about a
// platform. Down: a component tells its peer what to show. Up: a peer passes
// the raw input it gets to its component (TControl::HandlePeerEvent), and
// the timer and menu peers call their component back.

class TControl;
class TTimer;
class TMenuItem;
class TForm;

// What kind of native control a peer is.
enum class TPeerKind { Form, Panel, Button, Edit, Label, Image };

// Raw input and native happenings a peer passes up to its component.
enum class TPeerEventKind {
  MouseDown,         // a mouse button went down; Count 2: the second press of a double-click
  MouseUp,           // it came up; OnSelf: over the control itself
  DoubleClick,       // the native double-click, after the control's own handling of it
  Activate,          // the native control's own activation (a button's click by mouse or key)
  Press,             // a panel's access key, or assistive technology's press action
  ContextMenu,       // a request for a context menu at X, Y
  Resized,           // the platform gave the control a new size, X x Y (a window the user resized)
  PictureShown,      // the image's bitmap is on the screen as it is now
  KeyDown,           // a key the components answer went down while the control had the focus
  TextChanged,       // an edit's: the user changed its text (typed, pasted, an input method's)
  ZoomChanged,       // a form's: Ratio device pixels now show one design pixel
  FullScreenChanged  // a form's: it fills the screen now (X 1) or no longer (X 0)
};

// The keys a control may answer; the peer passes no others up.
enum class TKey {
  Enter,  // Return or the keypad's Enter
  Menu,   // the context menu key, or Shift+F10
  F11,    // full screen on or off
  Escape,
  // The plane's audio trace: moving along a curve, changing curves, and
  // playing the whole curve (H, without Ctrl or Alt).
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  H
};

enum class TMouseButton { Left, Right, Middle };

struct TPeerEvent {
  TPeerEventKind Kind;
  TMouseButton Button = TMouseButton::Left;
  int X = 0;
  int Y = 0;
  int Count = 1;
  bool OnSelf = true;      // on the control's own surface, not on a child of it
  TKey Key = TKey::Enter;  // KeyDown's key
  bool Ctrl = false;       // KeyDown: Ctrl was held
  bool Shift = false;      // KeyDown: Shift was held
  double Ratio = 1;        // ZoomChanged's, as the platform reports it
};

// A caption whose access key is marked with '&' (see SplitAccessKey).
struct TCaptionParts {
  std::string Before;
  std::string Key;  // as written; empty: no access key
  std::string After;
};

// A small ring over an image's picture, never part of its pixels: the audio
// trace's point. (X, Y) is its centre in the bitmap's pixels.
struct TMarker {
  int X = 0;
  int Y = 0;
  TColor Color = clBlack;
  friend bool operator==(const TMarker&, const TMarker&) = default;
};

// The native side of one visual control. Made by TWidgetSet::CreatePeer
// inside its parent's peer; the component owns it and frees it after its
// children's.
class TControlPeer {
 public:
  virtual ~TControlPeer() = default;

  // The component's name: the native object's name, the element's id.
  virtual void SetName(const std::string& name) = 0;
  // In the parent's coordinates; for a form, its client size.
  virtual void SetBounds(int left, int top, int width, int height) = 0;
  // A form's title, a label's or panel's caption, an edit's text. While its
  // TextChanged is handled, an edit keeps its cursor where it was.
  virtual void SetText(const std::string& text) = 0;
  // What the user sees in an edit now.
  virtual std::string Text() const = 0;
  // A button's or menu item's caption with its access key underlined.
  virtual void SetCaption(const TCaptionParts& caption) = 0;
  // Where a panel's caption starts.
  virtual void SetAlignment(TAlignment alignment) = 0;
  // The background colour; none: the parent's shows through.
  virtual void SetColor(std::optional<TColor> color) = 0;
  virtual void SetFont(const TFont& font) = 0;
  virtual void SetFontColor(TColor color) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetFocus() = 0;
  // Whether the keyboard focus is on the control now.
  virtual bool Focused() const = 0;
  // What a screen reader says for the control, and its longer description.
  virtual void SetAccessibleName(const std::string& name) = 0;
  virtual void SetAccessibleDescription(const std::string& description) = 0;
  // A switch's state for assistive technology: on or off; none: the control
  // is no switch.
  virtual void SetAccessibleChecked(std::optional<bool> checked) = 0;
  // Alt with key (a digit or an upper-case letter; 0: none) presses the
  // control: the peer passes a Press up.
  virtual void SetAccessKey(char key) = 0;
  // Whether the control has a popup menu of its own, which replaces the
  // platform's (context menu requests come up as ContextMenu events).
  virtual void SetHasPopupMenu(bool has) = 0;
  // A form's: the keyboard focus goes through these controls in this order
  // (each of them can take it, even one that would not by its kind).
  virtual void SetTabOrder(const std::vector<TControlPeer*>& chain) = 0;
  // An image's: the bitmap changed and is to be shown once the current
  // event handler has returned; the peer then passes PictureShown up.
  virtual void ShowPicture(const TBitmap& bitmap) = 0;
  // An image's: shows the marker over the picture (in the curve's colour
  // with a dark outline), or none.
  virtual void ShowMarker(const std::optional<TMarker>& marker) = 0;
  // A form's: shows it (centred the first time), or closes it.
  virtual void Show() = 0;
  virtual void Close() = 0;
  // A form's: fills the screen with it, its controls zoomed as far as they
  // fit and centred, or puts it back where and as large as it was. The
  // peer passes FullScreenChanged up once the platform has done it.
  virtual void SetFullScreen(bool on) = 0;
};

// The native side of a timer: it calls TTimer::Fire every period ms while
// started, and never queues a tick while the last one runs.
class TTimerPeer {
 public:
  virtual ~TTimerPeer() = default;
  virtual void Start(double period) = 0;
  virtual void Stop() = 0;
};

// The native side of a popup menu and its items. Choosing an enabled item
// closes the menu, then calls TMenuItem::Click.
class TMenuItemPeer {
 public:
  virtual ~TMenuItemPeer() = default;
  virtual void SetName(const std::string& name) = 0;
  virtual void SetCaption(const TCaptionParts& caption, char accessKey) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetVisible(bool visible) = 0;
  // A check mark beside the caption; none: the item is no switch.
  virtual void SetChecked(std::optional<bool> checked) = 0;
};

class TMenuPeer {
 public:
  virtual ~TMenuPeer() = default;
  virtual void SetName(const std::string& name) = 0;
  virtual void SetAccessibleName(const std::string& name) = 0;
  virtual std::unique_ptr<TMenuItemPeer> CreateItem(TMenuItem& item) = 0;
  // Opens the menu with its corner at (x, y) in over's coordinates.
  virtual void Popup(TControlPeer& over, int x, int y) = 0;
};

struct TSaveDialogOptions {
  std::string Title;      // "画像を保存"
  std::string FileName;   // the suggested name
  std::string Filter;     // "PNG 画像 (*.png)"
  std::string Extension;  // added to a name typed without one: "png"
};

// Work done a slice at a time beside a progress dialog (TSlicedWork holds
// the rules). Step runs one slice and says how far the work has come and
// whether more is to do; the peer frees the progress (and so the work) when
// Step says it is done, on Cancel, or when its owner goes away.
struct TProgress {
  std::string Title;
  std::string Label;
  int Total = 0;
  struct TStepResult {
    int Done = 0;
    bool More = false;
  };
  std::function<TStepResult()> Step;
};

// What an edition can do beyond the common ground.
struct TCapabilities {
  // Save dialogs that name a file the program writes itself, and progress
  // dialogs for long work: saving the animation.
  bool SaveFiles = false;
  // A form can fill the screen (the page: where the browser lets it).
  bool FullScreen = false;
};

class TWidgetSet {
 public:
  virtual ~TWidgetSet() = default;

  virtual TCapabilities Capabilities() const = 0;

  // A native peer for control, inside parent's (none: a top-level window).
  virtual std::unique_ptr<TControlPeer> CreatePeer(TControl& control, TPeerKind kind,
                                                   TControlPeer* parent) = 0;
  virtual std::unique_ptr<TTimerPeer> CreateTimer(TTimer& timer) = 0;
  // A menu shown over the window that owner is in.
  virtual std::unique_ptr<TMenuPeer> CreateMenu(TControlPeer* owner) = 0;

  // The application: starting and ending the platform's (an argc that
  // lives as long as the program), its title and desktop id, and its event
  // loop until the main form closes (the page's never returns).
  virtual void StartApplication(int& argc, char** argv) = 0;
  virtual void EndApplication() = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void SetAppId(const std::string& id) = 0;
  virtual int Run(TForm& mainForm) = 0;
  // Called when an event handler has returned: shows what it drew.
  virtual void HandlerReturned() = 0;
  // The standard error report over owner (may be null), modal; closed runs
  // once it has been closed (at once for a blocking one).
  virtual void ShowError(TForm* owner, const std::string& title, const std::string& message,
                         std::function<void()> closed) = 0;
  // The user's decimal separator, UTF-8.
  virtual std::string DecimalSeparator() = 0;

  // The picture, exactly its pixels at its size: on the clipboard, or saved
  // as PNG where the user says (on the page through the browser's save
  // dialog, or as a download where it has none).
  virtual void CopyToClipboard(const TBitmap& picture) = 0;
  virtual void SavePicture(TForm& owner, const TBitmap& picture,
                           const std::string& defaultName) = 0;
  // Asks where to save a file and calls chosen with it, unless the user
  // cancels: at once where the dialog blocks, or later, as an event of its
  // own, where it does not (the page's). On the page the file lives in the
  // module's memory until it is complete: once the caller has put it at the
  // path, it is handed to the place the user chose when the event handler
  // that finished it returns; a file that never appears (cancelled work, an
  // error) leaves nothing. Only with Capabilities().SaveFiles.
  virtual void ExecuteSaveDialog(TForm& owner, const TSaveDialogOptions& options,
                                 std::function<void(const std::filesystem::path&)> chosen) = 0;
  // Starts work beside owner behind a progress dialog and returns at once.
  // Only with Capabilities().SaveFiles.
  virtual void StartProgress(TForm& owner, TProgress progress) = 0;

  // ---- The graph's link: where the program was opened, and handing it on.
  // The link the program was opened with: the page's own address, or the
  // desktop's one argument (a link or a bare fragment); empty: none.
  virtual std::string StartLink() = 0;
  // Where the page is hosted: the address a link to it begins with, without
  // a fragment; none where it is not known (then no link is handed out).
  virtual std::optional<std::string> SiteAddress() = 0;
  // The address the page shows now has fragment (without '#') as its
  // fragment, with no new history entry; the desktop shows no address.
  virtual void ReplaceFragment(const std::string& fragment) = 0;
  // Text on the clipboard. A platform that cannot raises an AppError at
  // once, or reports it once afterwards.
  virtual void CopyTextToClipboard(const std::string& text) = 0;
  // The shorter side of the screen (the page: the viewport) that owner is
  // on, in device pixels.
  virtual int ShorterScreenSide(TForm& owner) = 0;
  // A modal dialog over owner titled title: picture exactly at device
  // pixels, text below it, selectable, and 閉じる; Escape closes it too.
  virtual void ShowPictureDialog(TForm& owner, const std::string& title, const TBitmap& picture,
                                 const std::string& text) = 0;
  // Runs work once, as an event of its own, when the event loop runs and the
  // main form has been shown.
  virtual void Post(std::function<void()> work) = 0;
  // The audio trace: plays the sound at the system's volume, stopping any
  // the program still plays; false where there is no sound device (then
  // nothing plays, and nothing is reported). StopSound stops it.
  virtual bool PlaySound(const TSoundBuffer& sound) = 0;
  virtual void StopSound() = 0;
};

// The widget set this program is linked with: each widget set's library
// defines it.
TWidgetSet& WidgetSet();
