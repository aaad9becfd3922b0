// What showing the plane costs on a real screen before the window does
// anything else: a window of the main window's size whose only child is the
// plane at its place, shown again every 16 ms as the animation's ticks show
// it. scripts/measure.sh reads its CPU time beside the program's.
//
//   show_floor            the same picture shown again on every tick: Qt's
//                         copy to the backing store, the flush, the loop
//   show_floor --redraw   a animated from a = b = c = 1 and repainted first,
//                         as a tick repaints it, with no edits to update
#include <QApplication>
#include <QTimer>
#include <cstring>

#include "plane/zahyoukei2.h"
#include "platform/components/form.h"
#include "platform/qt/qt_widget_set.h"
#include "window/animation_step.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool redraw = argc > 1 && std::strcmp(argv[1], "--redraw") == 0;

  TForm window;
  window.SetCaption("show floor");
  window.SetClientSize(854, 602);
  auto* plane = new TZahyoukei2(&window);  // owned by the window
  plane->SetBounds(0, 41, 854, 520);
  plane->SetOrigin(427, 260, 50);
  plane->Coef[1] = plane->Coef[2] = plane->Coef[3] = 1;
  plane->AnimIndex = 1;
  plane->AnimStep = +kAnimationStep;
  plane->Redraw();

  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    if (redraw) {
      const TAnimationStep next = NextAnimationStep(plane->Coef[1], plane->AnimStep);
      plane->Coef[1] = next.Coefficient;
      plane->AnimStep = next.Step;
      plane->Redraw();
    } else {
      QtWidgetOf(*plane).update();
    }
  });
  tick.start(16);
  window.Show();
  return app.exec();
}
