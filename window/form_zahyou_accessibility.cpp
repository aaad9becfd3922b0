// The accessible texts that change while the program runs; the fixed ones
// are in the layout table.
#include <QStringList>
#include <QWidget>

#include "plane/zahyoukei2.h"
#include "window/form_zahyou.h"
#include "window/form_zahyou_layout.h"

namespace {

// Only on a real change, so that a screen reader hears nothing new from an
// animation tick that shows the same curves.
void Rename(QWidget& widget, const QString& name) {
  if (widget.accessibleName() != name) widget.setAccessibleName(name);
}
void Redescribe(QWidget& widget, const QString& description) {
  if (widget.accessibleDescription() != description) widget.setAccessibleDescription(description);
}

QString LayoutName(const QWidget& control) {
  for (const TControlDescription& row : FormZahyouLayout().Controls)
    if (row.Name == control.objectName()) return row.AccessibleName;
  return {};
}

// In Tag order: f, g, h.
const QString kCurveNames[] = {
    QStringLiteral("青の曲線ｆ(ｘ)"),
    QStringLiteral("赤の曲線ｇ(ｘ)＝１／ｆ(ｘ)"),
    QStringLiteral("緑の曲線ｈ(ｘ)＝±√ｆ(ｘ)"),
};

}  // namespace

void TFormZahyou::NamePanels() {
  for (TPanel* panel : {PanelFX, PanelGX, PanelHX}) {
    const QString name = LayoutName(*panel);
    Rename(*panel, Plane->Hidden[panel->Tag] ? name + QStringLiteral("（非表示）") : name);
  }
}

void TFormZahyou::DescribePlane(bool curvesDrawn) {
  QStringList shown;
  if (curvesDrawn)
    for (int t = 1; t <= 3; ++t)
      if (!Plane->Hidden[t]) shown << kCurveNames[t - 1];
  const QString grid = QStringLiteral("１目盛り１の格子と座標軸");
  Rename(*Plane, QStringLiteral("座標平面"));
  Redescribe(*Plane, shown.isEmpty()
                         ? grid + QStringLiteral("だけが描かれています。")
                         : grid + QStringLiteral("、") + shown.join(QStringLiteral("、")) +
                               QStringLiteral("が描かれています。"));
}
