/*
 * Takes the program's requests for dialogs to the page and brings the answers back. The exported C
 * functions are the page's way in: they pass each answer to the widget set's dialogs object, which
 * runs the callbacks of error reports itself and leaves saves and progress to their own objects. A
 * save or progress answer carries the number of the one it belongs to.
 */
#include "platform/web/web_dialogs.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/components/application.h"
#include "platform/web/dom.h"
#include "platform/web/web_image_peer.h"
#include "platform/web/web_refusals.h"
#include "platform/web/web_widget_set.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE void zw_report_closed() { WebWidgetSet().WebDialogs().ReportClosed(); }

EMSCRIPTEN_KEEPALIVE void zw_save_chosen(int save, char* name) {
  // Frees the page's malloc'ed name on either path, also when there is no application to take it.
  const std::unique_ptr<char, decltype(&std::free)> owned(name, &std::free);
  if (TApplication::Exists()) WebWidgetSet().WebDialogs().SaveChosen(save, owned.get());
}

EMSCRIPTEN_KEEPALIVE void zw_save_closed(int save) { WebWidgetSet().WebDialogs().SaveClosed(save); }

EMSCRIPTEN_KEEPALIVE void zw_progress_step(int id) {
  if (TApplication::Exists()) WebWidgetSet().WebDialogs().ProgressStep(id);
}

EMSCRIPTEN_KEEPALIVE void zw_progress_cancelled(int id) {
  WebWidgetSet().WebDialogs().ProgressCancelled(id);
}

}  // extern "C"

void TWebDialogs::ShowError(TForm* /*owner*/, const std::string& title, const std::string& message,
                            std::function<void()> closed) {
  // What was drawn before the error stays, and is seen behind the report.
  ShowPendingPictures();
  // The page cannot wait for the box to close: the report stays open until
  // the user closes it (zw_report_closed).
  openReports_.push_back(std::move(closed));
  zw_show_error(title.c_str(), message.c_str());
}

// Two errors shown before the user closes the box leave two callbacks here; the one close runs
// both, oldest first.
void TWebDialogs::ReportClosed() {
  std::vector<std::function<void()>> closed;
  // Emptied before the callbacks run, so a report one of them opens waits for the next close and
  // does not change the list being walked.
  closed.swap(openReports_);
  for (const auto& report : closed)
    if (report) report();
}

void TWebDialogs::ExecuteSaveDialog(TForm& /*owner*/, const TSaveDialogOptions& options,
                                    std::function<void(const std::filesystem::path&)> chosen) {
  // Kept before the asking, so it is in place whenever a refusal comes.
  refusals_.Keep(TWebRefusals::TKind::Save, options.Refusal);
  saves_.Ask(options, std::move(chosen));
}

void TWebDialogs::StartProgress(TForm& /*owner*/, TProgress progress) {
  progress_.Start(std::move(progress));
}

void TWebDialogs::ShowPictureDialog(TForm& /*owner*/, const TBitmap& picture,
                                    const TPictureDialogTexts& texts) {
  zw_show_picture_dialog(picture.Bits(), picture.Width(), picture.Height(), texts.Title.c_str(),
                         texts.Text.c_str(), texts.Close.c_str());
}

void TWebDialogs::Settle() { saves_.Settle(progress_.Running()); }

void TWebDialogs::SaveChosen(int save, const std::string& name) { saves_.Chosen(save, name); }

void TWebDialogs::SaveClosed(int save) { saves_.Closed(save); }

void TWebDialogs::ProgressStep(int id) { progress_.Step(id); }

void TWebDialogs::ProgressCancelled(int id) { progress_.Cancel(id); }
