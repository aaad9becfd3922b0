// The window at the screen's own pixels: when the device pixels per design
// pixel change (another screen, the window's zoom), the plane is drawn anew
// at the new zoom; and the presenter's view, the form filling the screen.
#include "plane/zahyoukei2.h"
#include "platform/core/errors.h"
#include "window/form_zahyou.h"

void TFormZahyou::FormZoom(TComponent* /*Sender*/) {
  Plane->SetZoom(Zoom());
  ShowTraceMarker();  // at the new pixels
  if (!lastRepaint_) {
    Plane->DrawGrid();  // before the first Execute: the grid alone
    return;
  }
  // The same picture as the last repaint's, finer: its coefficients and
  // hidden curves, not a toggle made since. Its error, if it had one, was
  // reported then; drawn again, it stops the picture at the same place.
  const auto coef = Plane->Coef;
  const auto hidden = Plane->Hidden;
  Plane->Coef = lastRepaint_->Coef;
  Plane->Hidden = lastRepaint_->Hidden;
  try {
    Plane->Redraw();
  } catch (const AppError&) {
  }
  Plane->Coef = coef;
  Plane->Hidden = hidden;
}

void TFormZahyou::FormFullScreen(TComponent* /*Sender*/) {
  MenuFullScreen->SetChecked(FullScreen());
}

void TFormZahyou::MenuFullScreenClick(TComponent* /*Sender*/) { SetFullScreen(!FullScreen()); }
