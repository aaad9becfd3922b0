#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/components/component.h"
#include "platform/components/widget_set.h"

class TForm;

// The application object: its title, its forms (the first one created is the
// main window), the event loop and the standard error report.
//
// One exists per program, and every component reaches it through Instance()
// to run its handlers, as every event handler goes through the one guard
// here.
class TApplication {
 public:
  TApplication(int& argc, char** argv);
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;
  ~TApplication();

  static bool Exists();
  // What the edition's widget set can do beyond the common ground.
  static TCapabilities Capabilities();
  static TApplication& Instance();

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);
  // The desktop's name for the program: its menu entry and icon.
  void SetAppId(const std::string& id);

  // Creates a form owned by the application; the first is the main form.
  template <class Form>
  Form& CreateForm() {
    auto form = std::make_unique<Form>();
    Form& created = *form;
    forms_.push_back(std::move(form));
    return created;
  }
  TForm* MainForm() const;

  // Shows the main form and runs the event loop until it is closed. On the
  // page the program lives on in the browser's events and this never
  // returns (see KeepForever).
  int Run();

  // Runs handler(sender), then lets the widget set show what it drew. An
  // error leaving it is reported and goes no further: what the handler did
  // before it stays done, and the program goes on with the next event.
  void HandleEvent(const TNotifyEvent& handler, TComponent* sender);

  // Reports an error that the platform found after the handler that started
  // the work had returned (a clipboard write the browser refused), as a
  // handler's error is reported.
  void ReportError(const std::string& message);

  // True while an error report is shown.
  bool ReportOpen() const { return openReports_ > 0; }

  // Closing the main form ends the program: no further events are taken.
  bool Ended() const { return ended_; }
  void End() { ended_ = true; }

  // Alt with key (an upper-case letter or a digit) where the platform does
  // not find access keys itself: presses the enabled control of the main
  // form with that key. True if one took it.
  bool AccessKey(char key);

  // Replaces the modal error box, for tests: the hook gets the message, and
  // the report counts as open while it runs.
  using TErrorHook = std::function<void(const std::string& message)>;
  void SetErrorHook(TErrorHook hook) { errorHook_ = std::move(hook); }

  // For a widget set whose event loop outlives main() (the page's): moves
  // the application into one that is never freed, as leaving main() unwinds
  // its stack.
  void KeepForever();

 private:
  TApplication(TApplication&& other) noexcept;
  void ShowError(const std::string& message);

  std::vector<std::unique_ptr<TForm>> forms_;
  std::string title_;
  TErrorHook errorHook_;
  int openReports_ = 0;
  bool ended_ = false;
  bool started_ = false;  // this one started the widget set's application
};

// Runs an event handler of sender through the application's guard; an empty
// handler does nothing.
void DispatchEvent(const TNotifyEvent& handler, TComponent* sender);

// Runs an event handler of sender through the application's guard later, as
// an event of its own once the event loop runs and the main form is shown.
void PostEvent(const TNotifyEvent& handler, TComponent* sender);
