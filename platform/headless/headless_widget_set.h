#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/widget_set.h"
#include "platform/headless/headless_peers.h"

class TControl;
class TTimer;

// The widget set without any window system: for tests, fuzzing and
// benchmarks. Each peer keeps what it was told (headless_peers.h); the
// widget set records what a real one would show (error reports, clipboard,
// saved pictures) and takes the answers a user would give (save dialogs)
// from a queue. Nothing runs by itself: a test fires the timers and steps
// the progress dialogs. It is one recorder for every service, so a test
// reads all it did in one place.
class THeadlessWidgetSet final : public TWidgetSet,
                                 public TEventLoopService,
                                 public TDialogService,
                                 public TFileService,
                                 public TSoundService,
                                 public TShellService {
 public:
  TCapabilities Capabilities() const override { return {.SaveFiles = true, .FullScreen = true}; }
  TPeerFactory& Peers() override { return peerFactory_; }
  TEventLoopService& EventLoop() override { return *this; }
  TDialogService& Dialogs() override { return *this; }
  TFileService& Files() override { return *this; }
  TSoundService& Sound() override { return *this; }
  TShellService& Shell() override { return *this; }

  // ---- The event loop: timers fired and posted work run by the test.
  void Start(int& /*argc*/, char** /*argv*/) override { ++Starts; }
  // Forgets what the application's life recorded.
  void End() override;
  int Run(TForm& mainForm) override;
  void HandlerReturned() override;
  std::unique_ptr<TTimerPeer> CreateTimer(TTimer& timer) override;
  void Post(std::function<void()> work) override { Posted.push_back(std::move(work)); }
  // Runs the work posted so far, oldest first; false when there was none.
  bool RunPosted();

  // ---- Dialogs: reports recorded, save dialogs answered from SaveAnswers
  // at once, as a blocking dialog, progress stepped by the test.
  void ShowError(TForm* owner, const std::string& title, const std::string& message,
                 std::function<void()> closed) override;
  void ExecuteSaveDialog(TForm& owner, const TSaveDialogOptions& options,
                         std::function<void(const std::filesystem::path&)> chosen) override;
  void StartProgress(TForm& owner, TProgress progress) override;
  void ShowPictureDialog(TForm& owner, const TBitmap& picture,
                         const TPictureDialogTexts& texts) override;

  // ---- Files and the clipboard: recorded.
  void SavePicture(TForm& owner, const TBitmap& picture,
                   const TSaveDialogOptions& options) override;
  void CopyPicture(const TBitmap& picture, const TRefusalTexts& refused) override;
  void CopyText(const std::string& text, const TRefusalTexts& /*refused*/) override {
    CopiedTexts.push_back(text);
  }

  // ---- Sound: recorded, and played only with SoundDevice.
  bool Play(const TSoundBuffer& sound) override;
  void Stop() override { ++SoundStops; }

  // ---- The shell: what a test sets, and the fragments handed on.
  std::string StartLink() override { return StartLinkText; }
  std::optional<std::string> SiteAddress() override { return Site; }
  void ReplaceFragment(const std::string& fragment) override { Fragments.push_back(fragment); }
  int ShorterScreenSide(TForm& /*owner*/) override { return ScreenSide; }
  std::string DecimalSeparator() override { return Separator; }
  void SetAppId(const std::string& id) override { AppId = id; }

  int Starts = 0;  // applications started
  std::string AppId;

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
    std::string Close;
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
  std::vector<TSaved> Saved;                     // pictures saved, by the name suggested
  std::vector<TSaveDialogOptions> PictureSaves;  // how each picture's save dialog was asked
  std::deque<std::optional<std::filesystem::path>> SaveAnswers;  // none left: cancel
  std::vector<TSaveDialogOptions> SaveDialogs;                   // dialogs asked
  std::vector<TProgress> Progress;                               // running, oldest first
  std::vector<TTimer*> StartedTimers;
  std::vector<THeadlessImagePeer*> PendingPictures;
  std::vector<THeadlessPeer*> LivePeers;  // alive, in the order made
  THeadlessPeer* FocusedPeer = nullptr;
  std::vector<TRefusalTexts> CopyRefusals;  // what each picture copy would say if refused

  // The sound output.
  bool SoundDevice = true;           // a PC with a sound device
  std::vector<TSoundBuffer> Sounds;  // given to play, in order
  int SoundStops = 0;                // Stop calls

 private:
  THeadlessPeerFactory peerFactory_;
};

// The widget set the program is linked with, as its own type.
THeadlessWidgetSet& Headless();
