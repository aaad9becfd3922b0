// The graph's link in the page: its address (the fragment carries the
// graph), the clipboard's text, the QR code's dialog and work run once the
// page is painted (page_library.js, file_library.js, dialog_library.js,
// timer_library.js).
#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "platform/components/application.h"
#include "platform/core/errors.h"
#include "platform/web/dom.h"
#include "platform/web/web_widget_set.h"

namespace {

std::string Owned(char* text) {
  const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return owned ? std::string(owned.get()) : std::string();
}

std::string CopyTextFailedMessage(int cause) {
  std::string message = "リンクをクリップボードにコピーできませんでした。\n";
  switch (cause) {
    case kZwNotAllowed:
      return message + "ブラウザーがクリップボードへの書き込みを許可していません。";
    case kZwUnsupported:
      return message + "このブラウザーでは、クリップボードに書き込めません。";
    default:
      return message + "ブラウザーが書き込みを受け付けませんでした。";
  }
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void zw_run_posted() { WebWidgetSet().RunPosted(); }

// The browser refused the write after the handler that started it had
// returned.
EMSCRIPTEN_KEEPALIVE void zw_copy_text_failed(int cause) {
  if (TApplication::Exists()) TApplication::Instance().ReportError(CopyTextFailedMessage(cause));
}

}  // extern "C"

std::string TWebWidgetSet::StartLink() { return Owned(zw_start_link()); }

std::optional<std::string> TWebWidgetSet::SiteAddress() { return Owned(zw_site_address()); }

void TWebWidgetSet::ReplaceFragment(const std::string& fragment) {
  zw_replace_fragment(fragment.c_str());
}

void TWebWidgetSet::CopyTextToClipboard(const std::string& text) {
  // Inside the user's click or key, which is what lets the page write there.
  const int cause = zw_copy_text(text.c_str());
  if (cause != kZwCopyStarted) throw AppError(CopyTextFailedMessage(cause));
}

int TWebWidgetSet::ShorterScreenSide(TForm& /*owner*/) { return zw_shorter_side(); }

void TWebWidgetSet::ShowPictureDialog(TForm& /*owner*/, const std::string& title,
                                      const TBitmap& picture, const std::string& text) {
  zw_show_picture_dialog(picture.Bits(), picture.Width(), picture.Height(), title.c_str(),
                         text.c_str(), "閉じる");
}

void TWebWidgetSet::Post(std::function<void()> work) {
  if (posted_.empty()) zw_post();
  posted_.push_back(std::move(work));
}

void TWebWidgetSet::RunPosted() {
  std::vector<std::function<void()>> work;
  work.swap(posted_);
  for (const auto& each : work) each();
}
