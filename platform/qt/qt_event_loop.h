#pragma once

#include <memory>

#include "platform/components/event_loop_service.h"

class QApplication;
class QTranslator;
class TQtWidgetSet;

// The QApplication and its event loop, QTimers and posted work.
class TQtEventLoop final : public TEventLoopService {
 public:
  explicit TQtEventLoop(TQtWidgetSet& set);
  ~TQtEventLoop() override;

  // Makes the QApplication unless one exists already (as in tests), and
  // gives Qt's own texts (context menus, standard dialogs) in Japanese, in
  // the forms' Japanese face.
  void Start(int& argc, char** argv) override;
  void End() override;
  int Run(TForm& mainForm) override;
  // The images' paint events show what the handler drew: nothing to do.
  void HandlerReturned() override {}
  std::unique_ptr<TTimerPeer> CreateTimer(TTimer& timer) override;
  void Post(std::function<void()> work) override;

 private:
  TQtWidgetSet& set_;
  std::unique_ptr<QApplication> ownQt_;   // declared first: destroyed last
  std::unique_ptr<QTranslator> qtTexts_;  // Qt's texts in Japanese, while installed
};
