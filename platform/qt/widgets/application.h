#pragma once

#include <QApplication>
#include <QTranslator>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"

class TForm;

// The application object: its title, its forms (the first one created is the
// main window), the message loop and the standard error report.
//
// One exists per program, and every control reaches it through Instance() to
// run its handlers, as every event handler goes through the one guard here.
class TApplication {
 public:
  // Makes the QApplication unless one exists already (as in tests), and
  // gives Qt's own texts (context menus, standard dialogs) in Japanese, in
  // the forms' Japanese face.
  TApplication(int& argc, char** argv);
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;
  ~TApplication();

  static TApplication& Instance();

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }
  // The desktop's name for the program: its menu entry and icon (Wayland's
  // app id); X11 desktops go by the executable's name in StartupWMClass.
  void SetAppId(const std::string& id);

  // Creates a form owned by the application; the first is the main form.
  template <class Form>
  Form& CreateForm() {
    auto form = std::make_unique<Form>();
    Form& created = *form;
    AdoptForm(std::move(form));
    return created;
  }
  TForm* MainForm() const;

  // Shows the main form and runs the message loop until it is closed.
  int Run();

  // Runs handler(sender). An error leaving it is reported and goes no
  // further: what the handler did before it stays done, and the program goes
  // on with the next event.
  void HandleEvent(const TNotifyEvent& handler, TComponent* sender);

  // True while an error report is shown.
  bool ReportOpen() const { return openReports_ > 0; }

  // Replaces the modal error box, for tests: the hook gets the message, and
  // the report counts as open while it runs.
  using TErrorHook = std::function<void(const std::string& message)>;
  void SetErrorHook(TErrorHook hook) { errorHook_ = std::move(hook); }

 private:
  void AdoptForm(std::unique_ptr<TForm> form);
  void ShowError(const std::string& message);

  std::unique_ptr<QApplication> ownQt_;   // declared first: destroyed after the forms
  std::unique_ptr<QTranslator> qtTexts_;  // uninstalls itself when destroyed
  std::vector<std::unique_ptr<TForm>> forms_;
  std::string title_;
  TErrorHook errorHook_;
  int openReports_ = 0;
};

// Runs an event handler of sender through the application's guard; an empty
// handler does nothing.
void DispatchEvent(const TNotifyEvent& handler, TComponent* sender);
