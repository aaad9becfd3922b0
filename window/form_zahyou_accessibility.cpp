// The accessible texts that change while the program runs; the fixed ones
// are in the layout table. The controls pass a text on to assistive
// technology only when it really changes, so an animation tick that shows the
// same curves says nothing new.
#include <string>

#include "plane/zahyoukei2.h"
#include "window/form_zahyou.h"
#include "window/form_zahyou_layout.h"

namespace {

std::string LayoutName(const TControl& control) {
  for (const TControlDescription& row : FormZahyouLayout().Controls)
    if (row.Name == control.Name()) return row.AccessibleName;
  return {};
}

// In Tag order: f, g, h.
const std::string kCurveNames[] = {
    "青の曲線ｆ(ｘ)",
    "赤の曲線ｇ(ｘ)＝１／ｆ(ｘ)",
    "緑の曲線ｈ(ｘ)＝±√ｆ(ｘ)",
};

}  // namespace

void TFormZahyou::NamePanels() {
  for (TPanel* panel : {PanelFX, PanelGX, PanelHX}) {
    const std::string name = LayoutName(*panel);
    panel->SetAccessibleName(Plane->Hidden[panel->Tag] ? name + "（非表示）" : name);
  }
}

void TFormZahyou::DescribePlane(bool curvesDrawn) {
  std::string shown;
  if (curvesDrawn)
    for (int t = 1; t <= 3; ++t)
      if (!Plane->Hidden[t]) shown += "、" + kCurveNames[t - 1];
  const std::string grid = "１目盛り１の格子と座標軸";
  Plane->SetAccessibleName("座標平面");
  Plane->SetAccessibleDescription(shown.empty() ? grid + "だけが描かれています。"
                                                : grid + shown + "が描かれています。");
}
