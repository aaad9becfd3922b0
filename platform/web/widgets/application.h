#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"

class TForm;

// The application object of the page: its title, its forms (the first one
// created is the main window), the event loop (the browser's own) and the
// standard error report, a modal dialog.
//
// One exists per program, and every control reaches it through Instance() to
// run its handlers, as every event handler goes through the one guard here.
class TApplication {
 public:
  TApplication(int& argc, char** argv);
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;
  ~TApplication();

  static TApplication& Instance();

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }
  // The desktop's name for the program; the page's manifest says it on the
  // web, so it is not used here.
  void SetAppId(const std::string& /*id*/) {}

  // Creates a form owned by the application; the first is the main form.
  template <class Form>
  Form& CreateForm() {
    auto form = std::make_unique<Form>();
    Form& created = *form;
    AdoptForm(std::move(form));
    return created;
  }
  TForm* MainForm() const;

  // Shows the main form, marks the page ready and hands over to the
  // browser's event loop; the program lives on in its events, so this never
  // returns.
  [[noreturn]] int Run();

  // Runs handler(sender), then shows what it drew. An error leaving it is
  // reported and goes no further: what the handler did before it stays
  // done, and the program goes on with the next event.
  void HandleEvent(const TNotifyEvent& handler, TComponent* sender);

  // Reports an error that the page's own work found after the handler that
  // started it had returned (a clipboard write the browser refused), as a
  // handler's error is reported.
  void ReportError(const std::string& message);

  // True while an error report is shown.
  bool ReportOpen() const { return openReports_ > 0; }
  void ReportClosed();

  // Closing the main form ends the program: no further events are taken.
  bool Ended() const { return ended_; }
  void End();

  // Replaces the modal error box, for tests: the hook gets the message, and
  // the report counts as open while it runs.
  using TErrorHook = std::function<void(const std::string& message)>;
  void SetErrorHook(TErrorHook hook) { errorHook_ = std::move(hook); }

  // Alt with key (an upper-case letter or a digit): presses the enabled
  // control of the main form with that access key. True if one took it.
  bool AccessKey(char key);

 private:
  // Run() moves the application into one that lives as long as the page:
  // leaving main() for the browser's event loop unwinds main's stack.
  TApplication(TApplication&& other) noexcept;
  void AdoptForm(std::unique_ptr<TForm> form);
  void ShowError(const std::string& message);

  std::vector<std::unique_ptr<TForm>> forms_;
  std::string title_;
  TErrorHook errorHook_;
  int openReports_ = 0;
  bool ended_ = false;
};

// Runs an event handler of sender through the application's guard; an empty
// handler does nothing.
void DispatchEvent(const TNotifyEvent& handler, TComponent* sender);
