/*
 * Holds the program's single application object in a file-level pointer and sends event handlers
 * through one guard. DispatchEvent looks the object up and calls HandleEvent, which runs the
 * handler under RunGuarded with ShowError as the way to report a failure; PostEvent takes the same
 * path later, from the event loop. ShowError counts open reports, and access keys are refused
 * while that count is above zero.
 */
#include "platform/components/application.h"

#include <cstdlib>
#include <utility>

#include "platform/components/event_guard.h"
#include "platform/components/form.h"
#include "platform/components/widget_set.h"

namespace {

TApplication* instance = nullptr;

// The program's name: the error report's title.
constexpr const char* kTitle = "座標";

}  // namespace

TApplication::TApplication(int& argc, char** argv) : title_(kTitle), started_(true) {
  WidgetSet().EventLoop().Start(argc, argv);
  instance = this;
}

// Takes over from other: instance now points here and other's started_ becomes false, so
// destroying other neither clears the pointer nor ends the event loop.
TApplication::TApplication(TApplication&& other) noexcept
    : forms_(std::move(other.forms_)),
      title_(std::move(other.title_)),
      errorHook_(std::move(other.errorHook_)),
      openReports_(other.openReports_),
      ended_(other.ended_),
      started_(std::exchange(other.started_, false)) {
  instance = this;
}

TApplication::~TApplication() {
  // The forms go while instance is still set, as a handler dispatched during their destruction
  // would otherwise reach the abort in Instance.
  forms_.clear();
  if (instance == this) instance = nullptr;
  if (started_) WidgetSet().EventLoop().End();
}

bool TApplication::Exists() { return instance != nullptr; }

TCapabilities TApplication::Capabilities() { return WidgetSet().Capabilities(); }

TApplication& TApplication::Instance() {
  if (instance == nullptr) std::abort();  // a component used without an application
  return *instance;
}

void TApplication::SetTitle(const std::string& title) { title_ = title; }

void TApplication::SetAppId(const std::string& id) { WidgetSet().Shell().SetAppId(id); }

TForm* TApplication::MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

int TApplication::Run() {
  TForm* form = MainForm();
  if (form == nullptr) return 0;
  form->Show();
  return WidgetSet().EventLoop().Run(*form);
}

void TApplication::KeepForever() { new TApplication(std::move(*this)); }

void TApplication::HandleEvent(const TNotifyEvent& handler, TComponent* sender) {
  if (!handler || ended_) return;
  RunGuarded(
      [&] {
        handler(sender);
        WidgetSet().EventLoop().HandlerReturned();
      },
      [this](const std::string& message) { ShowError(message); });
}

void TApplication::ReportError(const std::string& message) {
  if (!ended_) ShowError(message);
}

void TApplication::ShowError(const std::string& message) {
  ++openReports_;
  if (errorHook_) {
    // The count must drop however the hook ends.
    struct Closed {
      int& count;
      ~Closed() { --count; }
    } closed{openReports_};
    errorHook_(message);
    return;
  }
  // A blocking report has closed when this returns; the page's closes later.
  WidgetSet().Dialogs().ShowError(MainForm(), title_, message, [] {
    // Looks the application up again instead of capturing this: before a report closes,
    // KeepForever may have moved the application, or it may be gone.
    if (Exists() && Instance().openReports_ > 0) --Instance().openReports_;
  });
}

bool TApplication::AccessKey(char key) {
  if (ended_ || ReportOpen()) return false;
  TForm* form = MainForm();
  return form != nullptr && form->PressAccessKey(key);
}

void DispatchEvent(const TNotifyEvent& handler, TComponent* sender) {
  TApplication::Instance().HandleEvent(handler, sender);
}

void PostEvent(const TNotifyEvent& handler, TComponent* sender) {
  // The handler is copied into the posted call, but sender stays a bare pointer and must still
  // exist when the call runs.
  WidgetSet().EventLoop().Post([handler, sender] {
    if (TApplication::Exists()) DispatchEvent(handler, sender);
  });
}
