#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/components/event_loop_service.h"

class TWebDialogs;

// The browser's event loop: the program lives on in the page's events once
// Run has built the window, its timers run on the page's clock, and work
// posted runs after the page's next paint.
class TWebEventLoop final : public TEventLoopService {
 public:
  explicit TWebEventLoop(TWebDialogs& dialogs) : dialogs_(dialogs) {}

  // The page's Alt keys go to the application from its start.
  void Start(int& argc, char** argv) override;
  // Marks the page ready and hands over to the browser's event loop; the
  // program lives on in its events, so this never returns.
  [[noreturn]] int Run(TForm& mainForm) override;
  // Puts every changed picture on its canvas, and hands the browser the
  // files that are complete.
  void HandlerReturned() override;
  std::unique_ptr<TTimerPeer> CreateTimer(TTimer& timer) override;
  void Post(std::function<void()> work) override;
  // The page has been painted: runs the work posted before.
  void RunPosted();

 private:
  TWebDialogs& dialogs_;
  std::vector<std::function<void()>> posted_;
};
