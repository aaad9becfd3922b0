// The function panels as switches: a click hides or shows the panel's curve
// from the next repaint on, and greys or recolours its formula at once.
#include "plane/zahyoukei2.h"
#include "platform/core/checked_math.h"
#include "window/form_zahyou.h"

void TFormZahyou::PanelFXClick(TComponent* Sender) {
  const int t = checked::NarrowToUInt8(Sender->Tag);
  auto* panel = dynamic_cast<TControl*>(Sender);
  Plane->Hidden[t] = !Plane->Hidden[t];  // a t outside 1..3 is a RangeError here
  NamePanels();

  if (Plane->Hidden[t]) {
    if (panel) panel->SetFontColor(clSilver);
    if (t == 1) LabelFX2->SetFontColor(clSilver);
    if (t == 3) LabelHXLine->SetColor(clSilver);
    return;
  }
  // The edits inside PanelFX keep their own colour either way.
  switch (t) {
    case 1:
      PanelFX->SetFontColor(clBlue);
      LabelFX2->SetFontColor(clBlue);
      break;
    case 2:
      PanelGX->SetFontColor(clRed);
      break;
    case 3:
      PanelHX->SetFontColor(clLime);
      LabelHXLine->SetColor(clLime);
      break;
  }
}
