#include "platform/web/web_widget_set.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/components/application.h"
#include "platform/components/form.h"
#include "platform/core/errors.h"
#include "platform/core/file_write_error.h"
#include "platform/web/dom.h"
#include "platform/web/web_peers.h"

namespace {

std::string CopyFailedMessage(int cause) {
  std::string message = "画像をクリップボードにコピーできませんでした。\n";
  switch (cause) {
    case kZwNotAllowed:
      return message + "ブラウザーがクリップボードへの書き込みを許可していません。";
    case kZwUnsupported:
      return message + "このブラウザーでは、画像をクリップボードに書き込めません。";
    default:
      return message + "ブラウザーが書き込みを受け付けませんでした。";
  }
}

std::string SaveFailedMessage(const std::string& name, int cause) {
  switch (cause) {
    case kZwNoMemory:
      return FileWriteError(name, ENOMEM).Message();
    case kZwNoSpace:
      return FileWriteError(name, ENOSPC).Message();
    case kZwNotAllowed:
      return FileWriteError(name, "ブラウザーが保存を許可していません").Message();
    default:
      return FileWriteError(name, "ブラウザーが保存を受け付けませんでした").Message();
  }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void zw_report_closed() { WebWidgetSet().ReportClosed(); }

EMSCRIPTEN_KEEPALIVE int zw_access_key(int key) {
  // Taken: a control pressed, and the browser's own meaning of the key is
  // cancelled.
  const bool taken =
      TApplication::Exists() && TApplication::Instance().AccessKey(static_cast<char>(key));
  return taken ? 1 : 0;
}

// The browser refused the write after the handler that started it had
// returned.
EMSCRIPTEN_KEEPALIVE void zw_copy_failed(int cause) {
  if (TApplication::Exists()) TApplication::Instance().ReportError(CopyFailedMessage(cause));
}

// A file the browser could not make or would not take, after the handler
// that saved it had returned.
EMSCRIPTEN_KEEPALIVE void zw_save_failed(char* name, int cause) {
  const std::unique_ptr<char, decltype(&std::free)> owned(name, &std::free);
  if (TApplication::Exists())
    TApplication::Instance().ReportError(SaveFailedMessage(owned.get(), cause));
}

EMSCRIPTEN_KEEPALIVE void zw_save_chosen(int save, char* name) {
  const std::unique_ptr<char, decltype(&std::free)> owned(name, &std::free);
  if (TApplication::Exists()) WebWidgetSet().SaveChosen(save, owned.get());
}

EMSCRIPTEN_KEEPALIVE void zw_save_closed(int save) { WebWidgetSet().SaveClosed(save); }

EMSCRIPTEN_KEEPALIVE void zw_progress_step(int id) {
  if (TApplication::Exists()) WebWidgetSet().ProgressStep(id);
}

EMSCRIPTEN_KEEPALIVE void zw_progress_cancelled(int id) { WebWidgetSet().ProgressCancelled(id); }

}  // extern "C"

std::unique_ptr<TControlPeer> TWebWidgetSet::CreatePeer(TControl& control, TPeerKind kind,
                                                        TControlPeer* parent) {
  // A parent of another kind (one never shown) has no element to hold this.
  return std::make_unique<TWebControlPeer>(control, kind, dynamic_cast<TWebControlPeer*>(parent));
}

std::unique_ptr<TTimerPeer> TWebWidgetSet::CreateTimer(TTimer& timer) {
  return MakeWebTimer(timer);
}

std::unique_ptr<TMenuPeer> TWebWidgetSet::CreateMenu(TControlPeer* owner) {
  return MakeWebMenu(owner);
}

TCapabilities TWebWidgetSet::Capabilities() const {
  return {.SaveFiles = true, .FullScreen = zw_full_screen_enabled() != 0};
}

int TWebWidgetSet::Run(TForm& mainForm) {
  zw_mark("zahyou: window built");
  // At the page's scale before anything is shown: the plane's first picture
  // on the screen is drawn at the zoom it is shown at.
  if (auto* form = dynamic_cast<TWebControlPeer*>(&mainForm.Peer()))
    ListenForScale(*form, mainForm.Width(), mainForm.Height());
  ShowPendingPictures();
  zw_listen_access_keys();
  zw_mark("zahyou: picture shown");
  zw_set_ready();
  // The forms live on for the page's events, in an application that is
  // never freed: the page ends the program by going away.
  TApplication::Instance().KeepForever();
  emscripten_exit_with_live_runtime();
  std::abort();  // not reached
}

void TWebWidgetSet::HandlerReturned() {
  ShowPendingPictures();
  saves_.Settle(progress_.Running());
}

void TWebWidgetSet::ShowError(TForm* /*owner*/, const std::string& title,
                              const std::string& message, std::function<void()> closed) {
  // What was drawn before the error stays, and is seen behind the report.
  ShowPendingPictures();
  // The page cannot wait for the box to close: the report stays open until
  // the user closes it (zw_report_closed).
  openReports_.push_back(std::move(closed));
  zw_show_error(title.c_str(), message.c_str());
}

void TWebWidgetSet::ReportClosed() {
  std::vector<std::function<void()>> closed;
  closed.swap(openReports_);
  for (const auto& report : closed)
    if (report) report();
}

std::string TWebWidgetSet::DecimalSeparator() {
  // Asked once: the language does not change while the page runs.
  if (!separator_) {
    const std::unique_ptr<char, decltype(&std::free)> text(zw_decimal_separator(), &std::free);
    separator_ = text ? std::string(text.get()) : std::string(".");
  }
  return *separator_;
}

void TWebWidgetSet::CopyToClipboard(const TBitmap& picture) {
  // Called from the handler of the user's click or key, which is what lets
  // the page write there. The page copies the pixels before this returns:
  // the plane goes on drawing.
  const int cause = zw_copy_image(picture.Bits(), picture.Width(), picture.Height());
  if (cause != kZwCopyStarted) throw AppError(CopyFailedMessage(cause));
}

void TWebWidgetSet::SavePicture(TForm& /*owner*/, const TBitmap& picture,
                                const std::string& defaultName) {
  // The browser's save dialog opens inside the user's click or key, which
  // is what lets a page open it. The page copies the pixels before this
  // returns.
  zw_save_image(picture.Bits(), picture.Width(), picture.Height(), defaultName.c_str(), "PNG 画像");
}

void TWebWidgetSet::ExecuteSaveDialog(TForm& /*owner*/, const TSaveDialogOptions& options,
                                      std::function<void(const std::filesystem::path&)> chosen) {
  saves_.Ask(options, std::move(chosen));
}

void TWebWidgetSet::StartProgress(TForm& /*owner*/, TProgress progress) {
  progress_.Start(std::move(progress));
}

void TWebWidgetSet::SaveChosen(int save, const std::string& name) { saves_.Chosen(save, name); }

void TWebWidgetSet::SaveClosed(int save) { saves_.Closed(save); }

void TWebWidgetSet::ProgressStep(int id) { progress_.Step(id); }

void TWebWidgetSet::ProgressCancelled(int id) { progress_.Cancel(id); }

TWebWidgetSet& WebWidgetSet() {
  static TWebWidgetSet set;
  return set;
}

TWidgetSet& WidgetSet() { return WebWidgetSet(); }

bool TWebWidgetSet::PlaySound(const TSoundBuffer& sound) {
  return zw_play_sound(sound.Samples.data(), sound.Frames(), sound.SampleRate) != 0;
}

void TWebWidgetSet::StopSound() { zw_stop_sound(); }
