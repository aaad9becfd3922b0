/*
 * Keeps the accessible texts of the plane and its three panels in step with the drawing.
 * PlaneChanged stores each repaint's graph in shown_, and a complete one with its extents in
 * drawn_ as well. NamePanels compares the plane's present Hidden flags with shown_ to find the
 * toggles still waiting, while DescribePlane words drawn_. animating_ is updated before any text
 * is chosen, because it decides which of the two descriptions the plane gets.
 */
#include "window/plane_words.h"

#include <array>
#include <string>

#include "plane/zahyoukei2.h"
#include "platform/components/locale_numbers.h"
#include "platform/components/panel.h"
#include "window/form_zahyou_layout.h"
#include "window/graph_description.h"

namespace {

std::string LayoutName(const TControl& control) {
  for (const TControlDescription& row : FormZahyouLayout().Controls)
    if (row.Name == control.Name()) return row.AccessibleName;
  return {};
}

}  // namespace

// NamePanels runs here already, so each panel needs its name and its Tag, 1 to 3, beforehand.
TPlaneWords::TPlaneWords(TZahyoukei2& plane, const std::array<TPanel*, 3>& panels)
    : plane_(plane), panels_(panels) {
  DescribePlane();
  NamePanels();
}

void TPlaneWords::PlaneChanged(const TPlaneNews& news) {
  animating_ = news.Animating;
  switch (news.Change) {
    case TPlaneChange::Executed:
    case TPlaneChange::Ticked: {
      // Only a toggle that waited for this repaint changes a panel's state.
      const bool toggled = !shown_ || shown_->Hidden != news.Shown->Hidden;
      // Only after toggled is worked out, which needs the previous graph, and before NamePanels,
      // which reads the new one.
      shown_ = news.Shown;
      complete_ = news.Complete;
      // An incomplete repaint leaves drawn_ on the earlier picture, which DescribePlane then
      // describes with a warning added.
      if (complete_) drawn_ = TShownGraph{*shown_, plane_.Extents()};
      if (toggled) NamePanels();
      // While the animation runs, the plane keeps saying which coefficient
      // is changing: a description of this picture would be stale a tick
      // later.
      if (!animating_) DescribePlane();
      break;
    }
    case TPlaneChange::AnimationStarted:
      DescribeAnimation();
      break;
    case TPlaneChange::AnimationStopped:
      DescribePlane();
      break;
    case TPlaneChange::Zoomed:
      break;
  }
}

void TPlaneWords::NamePanels() {
  for (TPanel* panel : panels_) {
    const bool hidden = plane_.Hidden[panel->Tag];
    // Before the first repaint, a curve hidden waits for it to be left out.
    const bool waiting = hidden != (shown_ && shown_->Hidden[panel->Tag]);
    // Built from the layout's name each time, so the endings below do not pile up. Toggling a
    // curve twice before a repaint makes both flags equal again, and the waiting note goes.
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

void TPlaneWords::Speak() {
  if (animating_) {
    DescribeAnimation();
  } else {
    DescribePlane();
  }
}

std::string TPlaneWords::Toggled(int t, bool hidden, bool animating) {
  static const std::array<std::string, 3> kLetters = {"ｆ", "ｇ", "ｈ"};
  // at() throws for a t outside 1 to 3.
  std::string words = kLetters.at(t - 1) + (hidden ? "を隠します。" : "を表示します。");
  if (!animating) words += "次の実行から反映します。";
  return words;
}

void TPlaneWords::DescribePlane() {
  std::string text = drawn_ ? DescribeGraph(*drawn_, locale_numbers::DecimalSeparator())
                            : "１目盛り１の格子と座標軸だけが描かれています。";
  if (!complete_)
    text += "ただし、その後の描画はエラーで途中で止まったため、いまの画面の絵は不完全です。";
  plane_.SetAccessibleDescription(text);
}

void TPlaneWords::DescribeAnimation() {
  static const std::array<std::string, 3> kLetters = {"ａ", "ｂ", "ｃ"};
  // AnimIndex must be 1 to 3 here, or at() throws.
  const std::string& letter = kLetters.at(plane_.AnimIndex - 1);
  plane_.SetAccessibleDescription("係数" + letter +
                                  "が－５から＋５の間で自動的に変化しています。"
                                  "停止すると、そのときのグラフを説明します。");
}
