#include "platform/web/web_event_loop.h"

#include <emscripten.h>

#include <cstdlib>
#include <utility>

#include "platform/components/application.h"
#include "platform/components/form.h"
#include "platform/web/dom.h"
#include "platform/web/web_dialogs.h"
#include "platform/web/web_form_peer.h"
#include "platform/web/web_image_peer.h"
#include "platform/web/web_timer_peer.h"
#include "platform/web/web_widget_set.h"

extern "C" EMSCRIPTEN_KEEPALIVE void zw_run_posted() { WebWidgetSet().WebEventLoop().RunPosted(); }

void TWebEventLoop::Start(int& /*argc*/, char** /*argv*/) { zw_listen_access_keys(); }

int TWebEventLoop::Run(TForm& mainForm) {
  zw_mark("zahyou: window built");
  // At the page's scale before anything is shown: the plane's first picture
  // on the screen is drawn at the zoom it is shown at.
  if (auto* form = dynamic_cast<TWebFormPeer*>(&mainForm.FormPeer()))
    form->ListenForScale(mainForm.Width(), mainForm.Height());
  ShowPendingPictures();
  zw_mark("zahyou: picture shown");
  zw_set_ready();
  // The forms live on for the page's events, in an application that is
  // never freed: the page ends the program by going away.
  TApplication::Instance().KeepForever();
  emscripten_exit_with_live_runtime();
  std::abort();  // not reached
}

void TWebEventLoop::HandlerReturned() {
  ShowPendingPictures();
  dialogs_.Settle();
}

std::unique_ptr<TTimerPeer> TWebEventLoop::CreateTimer(TTimer& timer) {
  return MakeWebTimer(timer);
}

void TWebEventLoop::Post(std::function<void()> work) {
  if (posted_.empty()) zw_post();
  posted_.push_back(std::move(work));
}

void TWebEventLoop::RunPosted() {
  std::vector<std::function<void()>> work;
  work.swap(posted_);
  for (const auto& each : work) each();
}
