#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/widget_set.h"

class TControl;
class TTimer;

// The widget set without any window system: for tests, fuzzing and
// benchmarks. Each peer keeps what it was told; the widget set records
// what a real one would show (error reports, clipboard, saved pictures) and
// takes the answers a user would give (save dialogs) from a queue. Nothing
// runs by itself: a test fires the timers and steps the progress dialogs.
class THeadlessPeer final : public TControlPeer {
 public:
  THeadlessPeer(TControl& control, TPeerKind kind) : Control(control), Kind(kind) {}
  ~THeadlessPeer() override;

  void SetName(const std::string& /*name*/) override {}
  void SetBounds(int left, int top, int width, int height) override;
  void SetText(const std::string& text) override { Text_ = text; }
  std::string Text() const override { return Text_; }
  void SetCaption(const TCaptionParts& caption) override;
  void SetAlignment(TAlignment alignment) override { Alignment = alignment; }
  void SetColor(std::optional<TColor> color) override { Color = color; }
  void SetFont(const TFont& font) override { Font = font; }
  void SetFontColor(TColor color) override { FontColor = color; }
  // A control that is disabled or hidden loses the focus to nothing, as an
  // element of the page does.
  void SetEnabled(bool enabled) override;
  void SetVisible(bool visible) override;
  void SetFocus() override;
  bool Focused() const override;
  void SetAccessibleName(const std::string& name) override { AccessibleName = name; }
  void SetAccessibleDescription(const std::string& description) override;
  void SetAccessibleChecked(std::optional<bool> checked) override { AccessibleChecked = checked; }
  void SetAccessKey(char key) override { AccessKey = key; }
  void SetHasPopupMenu(bool has) override { HasPopupMenu = has; }
  void SetTabOrder(const std::vector<TControlPeer*>& chain) override { TabOrder = chain; }
  void ShowPicture(const TBitmap& bitmap) override;
  void ShowMarker(const std::optional<TMarker>& marker) override { Marker = marker; }
  void Show() override { Visible = Shown = true; }
  void Close() override { Visible = false; }
  void SetFullScreen(bool on) override;

  TControl& Control;
  const TPeerKind Kind;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::string Text_;
  std::optional<TColor> Color;
  TFont Font;
  TColor FontColor = clBlack;
  TAlignment Alignment = TAlignment::taCenter;
  bool Enabled = true;
  bool Visible = true;
  bool Shown = false;
  bool FullScreen = false;
  std::string AccessibleName;
  std::string AccessibleDescription;
  int DescriptionChanges = 0;  // what a screen reader would have been told
  std::optional<bool> AccessibleChecked;
  char AccessKey = 0;
  bool HasPopupMenu = false;
  std::vector<TControlPeer*> TabOrder;
  const TBitmap* Picture = nullptr;  // to be shown when the handler returns
  int PicturesShown = 0;
  std::optional<TMarker> Marker;  // over the picture
};

class THeadlessWidgetSet final : public TWidgetSet {
 public:
  TCapabilities Capabilities() const override { return {.SaveFiles = true, .FullScreen = true}; }
  std::unique_ptr<TControlPeer> CreatePeer(TControl& control, TPeerKind kind,
                                           TControlPeer* parent) override;
  std::unique_ptr<TTimerPeer> CreateTimer(TTimer& timer) override;
  std::unique_ptr<TMenuPeer> CreateMenu(TControlPeer* owner) override;
  void StartApplication(int& /*argc*/, char** /*argv*/) override {}
  void EndApplication() override;
  void SetTitle(const std::string& /*title*/) override {}
  void SetAppId(const std::string& /*id*/) override {}
  int Run(TForm& mainForm) override;
  void HandlerReturned() override;
  void ShowError(TForm* owner, const std::string& title, const std::string& message,
                 std::function<void()> closed) override;
  std::string DecimalSeparator() override { return Separator; }
  void CopyToClipboard(const TBitmap& picture) override;
  void SavePicture(TForm& owner, const TBitmap& picture, const std::string& defaultName) override;
  // Answers with the first of SaveAnswers, at once, as a blocking dialog.
  void ExecuteSaveDialog(TForm& owner, const TSaveDialogOptions& options,
                         std::function<void(const std::filesystem::path&)> chosen) override;
  void StartProgress(TForm& owner, TProgress progress) override;
  // The audio trace's sounds: recorded, and played only in SoundDevice.
  bool PlaySound(const TSoundBuffer& sound) override;
  void StopSound() override { ++SoundStops; }

  // ---- The graph's link: the start link and site address a test sets,
  // the fragments and texts the program handed on, the dialogs it showed,
  // and the work it posted, run by RunPosted.
  std::string StartLink() override { return StartLinkText; }
  std::optional<std::string> SiteAddress() override { return Site; }
  void ReplaceFragment(const std::string& fragment) override { Fragments.push_back(fragment); }
  void CopyTextToClipboard(const std::string& text) override { CopiedTexts.push_back(text); }
  int ShorterScreenSide(TForm& /*owner*/) override { return ScreenSide; }
  void ShowPictureDialog(TForm& owner, const std::string& title, const TBitmap& picture,
                         const std::string& text) override;
  void Post(std::function<void()> work) override { Posted.push_back(std::move(work)); }
  // Runs the work posted so far, oldest first; false when there was none.
  bool RunPosted();

  std::string StartLinkText;
  std::optional<std::string> Site;
  int ScreenSide = 600;
  std::vector<std::string> Fragments;    // the address's fragments, in order
  std::vector<std::string> CopiedTexts;  // texts put on the clipboard
  struct TPictureDialog {
    std::string Title;
    int Width = 0, Height = 0;
    std::vector<std::uint32_t> Pixels;
    std::string Text;
  };
  std::vector<TPictureDialog> PictureDialogs;  // shown, and closed at once
  std::vector<std::function<void()>> Posted;

  // Shows every picture drawn since the last time, as a handler's return
  // does.
  void ShowPictures();
  // Ticks every started timer once.
  void FireTimers();
  // Steps the oldest running progress once, or to its end; false when none
  // runs. Cancel frees it as the dialog's Cancel does.
  bool StepProgress();
  void FinishProgress();
  void CancelProgress();

  std::string Separator = ".";
  std::vector<std::string> Errors;                 // reports shown, in order
  std::vector<std::vector<std::uint32_t>> Copied;  // pictures put on the clipboard
  struct TSaved {
    std::string Name;
    std::vector<std::uint32_t> Pixels;
  };
  std::vector<TSaved> Saved;  // pictures saved, by the name suggested
  std::deque<std::optional<std::filesystem::path>> SaveAnswers;  // none left: cancel
  std::vector<TSaveDialogOptions> SaveDialogs;                   // dialogs asked
  std::vector<TProgress> Progress;                               // running, oldest first
  std::vector<TTimer*> StartedTimers;
  std::vector<THeadlessPeer*> PendingPictures;
  std::vector<THeadlessPeer*> Peers;  // alive, in the order made
  THeadlessPeer* FocusedPeer = nullptr;

  // The audio trace's sound output.
  bool SoundDevice = true;           // a PC with a sound device
  std::vector<TSoundBuffer> Sounds;  // given to play, in order
  int SoundStops = 0;                // StopSound calls
};

// The widget set the program is linked with, as its own type.
THeadlessWidgetSet& Headless();
// The peer of a control, as the headless widget set keeps it.
THeadlessPeer& HeadlessPeer(const TControl& control);
