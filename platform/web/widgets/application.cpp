#include "widgets/application.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/common/event_guard.h"
#include "widgets/dom.h"
#include "widgets/form.h"
#include "widgets/image.h"

namespace {

TApplication* instance = nullptr;

// The program's name, for the error report's title.
constexpr const char* kTitle = "座標";
constexpr const char* kEndedMessage =
    "プログラムを終了しました。もう一度使うときは、ページを再読み込みしてください。";

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void zw_report_closed() { TApplication::Instance().ReportClosed(); }

EMSCRIPTEN_KEEPALIVE int zw_access_key(int key) {
  return TApplication::Instance().AccessKey(static_cast<char>(key)) ? 1 : 0;
}

}  // extern "C"

TApplication::TApplication(int& /*argc*/, char** /*argv*/) : title_(kTitle) { instance = this; }

TApplication::TApplication(TApplication&& other) noexcept
    : forms_(std::move(other.forms_)),
      title_(std::move(other.title_)),
      errorHook_(std::move(other.errorHook_)),
      openReports_(other.openReports_),
      ended_(other.ended_) {
  instance = this;
}

TApplication::~TApplication() {
  forms_.clear();
  if (instance == this) instance = nullptr;
}

TApplication& TApplication::Instance() {
  if (instance == nullptr) std::abort();  // a control used without an application
  return *instance;
}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) { forms_.push_back(std::move(form)); }

TForm* TApplication::MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

int TApplication::Run() {
  if (TForm* form = MainForm()) form->Show();
  TImage::ShowPending();
  zw_listen_access_keys();
  zw_set_ready();
  // The forms live on for the page's events, in an application that is
  // never freed: the page ends the program by going away.
  new TApplication(std::move(*this));
  emscripten_exit_with_live_runtime();
  std::abort();  // not reached
}

void TApplication::HandleEvent(const TNotifyEvent& handler, TComponent* sender) {
  if (!handler || ended_) return;
  RunGuarded(
      [&] {
        handler(sender);
        TImage::ShowPending();
      },
      [this](const std::string& message) { ShowError(message); });
}

void TApplication::ReportError(const std::string& message) {
  if (!ended_) ShowError(message);
}

void TApplication::ShowError(const std::string& message) {
  // What was drawn before the error stays, and is seen behind the report.
  TImage::ShowPending();
  if (errorHook_) {
    ++openReports_;
    errorHook_(message);
    --openReports_;
    return;
  }
  // The page cannot wait for the box to close: it stays open, and the report
  // counts as open, until the user closes it (ReportClosed).
  if (openReports_ == 0) ++openReports_;
  zw_show_error(title_.c_str(), message.c_str());
}

void TApplication::ReportClosed() {
  if (openReports_ > 0) --openReports_;
}

void TApplication::End() {
  if (ended_) return;
  ended_ = true;
  if (TForm* form = MainForm()) zw_end_program(form->Element(), kEndedMessage);
}

bool TApplication::AccessKey(char key) {
  if (ended_ || ReportOpen()) return false;
  TForm* form = MainForm();
  return form != nullptr && form->PressAccessKey(key);
}

void DispatchEvent(const TNotifyEvent& handler, TComponent* sender) {
  TApplication::Instance().HandleEvent(handler, sender);
}
