#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/widget_set.h"
#include "platform/web/web_file_saves.h"
#include "platform/web/web_progress_dialogs.h"

// The widget set of the page: controls as elements of the document, the
// browser's event loop, its timers, clipboard and downloads, through the
// functions of dom_library.js (dom.h). Files are saved through the
// browser's save dialog where it has one, or else downloaded; a file the
// program writes itself lives in the module's memory until it is complete
// (TWebFileSaves). Long work runs beside a progress dialog in the page
// (TWebProgressDialogs).
class TWebWidgetSet final : public TWidgetSet {
 public:
  // Full screen where the browser has the Fullscreen API.
  TCapabilities Capabilities() const override;
  std::unique_ptr<TControlPeer> CreatePeer(TControl& control, TPeerKind kind,
                                           TControlPeer* parent) override;
  std::unique_ptr<TTimerPeer> CreateTimer(TTimer& timer) override;
  std::unique_ptr<TMenuPeer> CreateMenu(TControlPeer* owner) override;
  void StartApplication(int& /*argc*/, char** /*argv*/) override {}
  void EndApplication() override {}
  // The error report's title comes with each report; the document's is the
  // main form's caption.
  void SetTitle(const std::string& title) override { title_ = title; }
  const std::string& Title() const { return title_; }
  // The page's manifest names the program.
  void SetAppId(const std::string& /*id*/) override {}
  // Marks the page ready and hands over to the browser's event loop; the
  // program lives on in its events, so this never returns.
  [[noreturn]] int Run(TForm& mainForm) override;
  void HandlerReturned() override;
  void ShowError(TForm* owner, const std::string& title, const std::string& message,
                 std::function<void()> closed) override;
  std::string DecimalSeparator() override;
  void CopyToClipboard(const TBitmap& picture) override;
  void SavePicture(TForm& owner, const TBitmap& picture, const std::string& defaultName) override;
  void ExecuteSaveDialog(TForm& owner, const TSaveDialogOptions& options,
                         std::function<void(const std::filesystem::path&)> chosen) override;
  void StartProgress(TForm& owner, TProgress progress) override;
  // Web Audio, where the browser has it (sound_library.js).
  bool PlaySound(const TSoundBuffer& sound) override;
  void StopSound() override;

  // ---- The graph's link (web_link.cpp, link_library.js): the page's own
  // address and history.replaceState, the clipboard's text, a <dialog> with
  // the picture at device pixels, and work run after the next paint.
  std::string StartLink() override;
  std::optional<std::string> SiteAddress() override;
  void ReplaceFragment(const std::string& fragment) override;
  void CopyTextToClipboard(const std::string& text) override;
  int ShorterScreenSide(TForm& owner) override;
  void ShowPictureDialog(TForm& owner, const std::string& title, const TBitmap& picture,
                         const std::string& text) override;
  void Post(std::function<void()> work) override;
  // The page has been painted: runs the work posted before.
  void RunPosted();

  // The page's answers: the browser's save dialog chose a file or closed;
  // a progress dialog's turn for a slice, or its キャンセル.
  void SaveChosen(int save, const std::string& name);
  void SaveClosed(int save);
  void ProgressStep(int id);
  void ProgressCancelled(int id);

  // The page's error report has closed: every report it carried is done.
  void ReportClosed();

 private:
  std::string title_;
  std::vector<std::function<void()>> posted_;
  // The reports the open dialog carries: a second one while it is open
  // only changes its message.
  std::vector<std::function<void()>> openReports_;
  std::optional<std::string> separator_;
  TWebFileSaves saves_;
  TWebProgressDialogs progress_{[this] { saves_.Settle(progress_.Running()); }};
};

// The widget set this library gives WidgetSet(), as its own type.
TWebWidgetSet& WebWidgetSet();
