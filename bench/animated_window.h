#pragma once

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include "plane/zahyoukei2.h"
#include "platform/components/application.h"
#include "window/form_zahyou.h"

// The window shown at its design size on the offscreen platform, a being
// animated from the edits' start values (a = b = c = 1). The timer stays on,
// as the running animation has it, but at an hour: the benchmarks drive its
// ticks themselves. Shared by the tick benchmarks.
struct AnimatedWindow {
  TFormZahyou* form = nullptr;
  TZahyoukei2* plane = nullptr;

  static AnimatedWindow Start(TApplication& application) {
    AnimatedWindow w;
    w.form = &application.CreateForm<TFormZahyou>();
    w.plane = dynamic_cast<TZahyoukei2*>(w.form->FindComponent("Plane"));
    w.form->Show();
    QCoreApplication::processEvents();
    w.form->EditAFDblClick(w.form->EditAF);
    w.form->Timer->SetInterval(3600 * 1000);
    return w;
  }

  // One tick as the timer gives it: through the application's guard.
  void Tick() const { TApplication::Instance().HandleEvent(form->Timer->OnTimer, form->Timer); }
};

// Runs the benchmarks the command line names, once the window is set up.
inline int RunBenchmarks(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
