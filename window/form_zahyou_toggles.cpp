// The function panels as switches: a click hides or shows the panel's curve
// from the next repaint on, and greys or recolours its formula at once.
#include <array>

#include "plane/zahyoukei2.h"
#include "platform/core/checked_math.h"
#include "window/form_zahyou.h"
#include "window/plane_words.h"

void TFormZahyou::PanelFXClick(TComponent* Sender) {
  const int t = checked::NarrowToUInt8(Sender->Tag);
  ToggleCurve(dynamic_cast<TControl*>(Sender), t);
  // The picture changes only later: the user hears now what will happen.
  Announce(TPlaneWords::Toggled(t, Plane->Hidden[t], Timer->Enabled()));
}

void TFormZahyou::ToggleCurve(int t) {
  const std::array<TPanel*, 3> panels{PanelFX, PanelGX, PanelHX};
  ToggleCurve(panels.at(t - 1), t);
}

void TFormZahyou::ToggleCurve(TControl* panel, int t) {
  Plane->Hidden[t] = !Plane->Hidden[t];  // a t outside 1..3 is a RangeError here
  words_->NamePanels();

  if (Plane->Hidden[t]) {
    if (panel) panel->SetFontColor(clSilver);
    if (t == 1) LabelFX2->SetFontColor(clSilver);
    if (t == 3) LabelHXLine->SetColor(clSilver);
    return;
  }
  // The edits inside PanelFX keep their own colour either way.
  const TColor shown = CurveColor(t);
  switch (t) {
    case 1:
      PanelFX->SetFontColor(shown);
      LabelFX2->SetFontColor(shown);
      break;
    case 2:
      PanelGX->SetFontColor(shown);
      break;
    case 3:
      PanelHX->SetFontColor(shown);
      LabelHXLine->SetColor(shown);
      break;
  }
}
