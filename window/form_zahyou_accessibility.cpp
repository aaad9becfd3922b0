// The accessible texts that change while the program runs; the fixed ones
// are in the layout table. The controls pass a text on to assistive
// technology only when it really changes.
#include <array>
#include <string>

#include "plane/zahyoukei2.h"
#include "platform/components/locale_numbers.h"
#include "window/form_zahyou.h"
#include "window/form_zahyou_layout.h"

namespace {

std::string LayoutName(const TControl& control) {
  for (const TControlDescription& row : FormZahyouLayout().Controls)
    if (row.Name == control.Name()) return row.AccessibleName;
  return {};
}

}  // namespace

void TFormZahyou::NamePanels() {
  for (TPanel* panel : {PanelFX, PanelGX, PanelHX}) {
    const bool hidden = Plane->Hidden[panel->Tag];
    // Before the first repaint, a curve hidden waits for it to be left out.
    const bool waiting = hidden != (lastRepaint_ && lastRepaint_->Hidden[panel->Tag]);
    std::string name = LayoutName(*panel);
    if (waiting) {
      name += hidden ? "（次の描画から非表示）" : "（次の描画から表示）";
    } else if (hidden) {
      name += "（非表示）";
    }
    panel->SetAccessibleName(name);
    panel->SetAccessibleChecked(!hidden);
  }
}

void TFormZahyou::DescribePlane() {
  std::string text = drawnGraph_ ? DescribeGraph(*drawnGraph_, locale_numbers::DecimalSeparator())
                                 : "１目盛り１の格子と座標軸だけが描かれています。";
  if (!pictureComplete_)
    text += "ただし、その後の描画はエラーで途中で止まったため、いまの画面の絵は不完全です。";
  Plane->SetAccessibleDescription(text);
}

void TFormZahyou::DescribeAnimation() {
  static const std::array<std::string, 3> kLetters = {"ａ", "ｂ", "ｃ"};
  const std::string& letter = kLetters.at(Plane->AnimIndex - 1);
  Plane->SetAccessibleDescription("係数" + letter +
                                  "が－５から＋５の間で自動的に変化しています。"
                                  "停止すると、そのときのグラフを説明します。");
}
