#include "window/form_zahyou_layout.h"

namespace {

QString Spaces(int count) { return QString(count, QChar(0x3000)); }

QString HintText() {
  return Spaces(2) + QStringLiteral("係数欄をダブルクリックすると自動的に変化します") + Spaces(23) +
         QStringLiteral("関数名パネルをクリックすると描画するかしないか切り替えます");
}

// For screen readers: what a click on a function panel does, and what a
// double-click on a coefficient edit does.
QString ToggleDescription(const QString& curve) {
  return QStringLiteral(
             "クリックすると%1を描くか描かないかを切り替えます。"
             "切り替えは次の描画から反映されます。")
      .arg(curve);
}
QString CoefficientDescription(const QString& term) {
  return QStringLiteral("%1。ダブルクリックすると－５から＋５の間で自動的に変化します。").arg(term);
}

const QString kGothic = QStringLiteral("ＭＳ ゴシック");
constexpr TColor kFunctionPanelColor = 16772863;  // RGB(255, 238, 255)

TFormDescription Layout() {
  using K = TControlKind;
  const TFont coefficientFont{kGothic, -13, true, clBlue};
  return {
      .Caption = QStringLiteral("　２次関数およびその逆数と平方根のグラフ"),
      .ClientWidth = 854,
      .ClientHeight = 602,
      .Color = clBtnFace,
      .Font = {QStringLiteral("ＭＳ Ｐゴシック"), -12, false, clBlack},
      .OnCreate = QStringLiteral("FormCreate"),
      .Controls =
          {
              {.Name = "PanelMain",
               .Kind = K::Panel,
               .Bounds = {0, 561, 854, 41},
               .Align = TAlign::alBottom,
               .Caption = HintText(),
               .Alignment = TAlignment::taLeftJustify,
               .Color = 16764159,  // RGB(255, 204, 255)
               .Font = TFont{QStringLiteral("ＭＳ Ｐ明朝"), -12, false, clNavy},
               .TabOrder = 0,
               .AccessibleName = QStringLiteral("操作バー"),
               // The hint is painted, not a text a screen reader could find.
               .AccessibleDescription =
                   QStringLiteral("係数欄をダブルクリックすると自動的に変化します。"
                                  "関数名パネルをクリックすると描画するかしないか切り替えます。")},
              {.Name = "ButtonJikkou",
               .Kind = K::Button,
               .Parent = "PanelMain",
               .Bounds = {280, 8, 75, 25},
               .Caption = QStringLiteral("実行 (&G)"),
               .TabOrder = 0,
               .OnClick = "ButtonJikkouClick",
               .AccessibleName = QStringLiteral("実行"),
               .AccessibleDescription = QStringLiteral("係数欄の値で３つのグラフを描き直します。")},
              // Ends at 858, beyond the panel's 854: cut off at the design size.
              {.Name = "ButtonClose",
               .Kind = K::Button,
               .Parent = "PanelMain",
               .Bounds = {783, 8, 75, 25},
               .Caption = QStringLiteral("終了 (&X)"),
               .TabOrder = 1,
               .OnClick = "ButtonCloseClick",
               .AccessibleName = QStringLiteral("終了"),
               .AccessibleDescription = QStringLiteral("プログラムを終了します。")},
              {.Name = "ButtonStop",
               .Kind = K::Button,
               .Parent = "PanelMain",
               .Bounds = {362, 8, 75, 25},
               .Caption = QStringLiteral("停止 (&S)"),
               .TabOrder = 2,
               .Enabled = false,
               .OnClick = "ButtonStopClick",
               .AccessibleName = QStringLiteral("停止"),
               .AccessibleDescription = QStringLiteral("係数の自動変化を止めます。")},
              {.Name = "Timer",
               .Kind = K::Timer,
               .Enabled = false,
               .Interval = 1,
               .OnTimer = "TimerTimer"},
              {.Name = "PanelTitle",
               .Kind = K::Panel,
               .Bounds = {0, 0, 854, 41},
               .Align = TAlign::alTop,
               .TabOrder = 1,
               .AccessibleName = QStringLiteral("関数名パネル"),
               .AccessibleDescription =
                   QStringLiteral("関数ｆ、ｇ、ｈのパネルと、ｆの係数欄が並んでいます。")},
              // The f panel reads as a formula: the edits fill the three gaps
              // of ideographic spaces in its caption.
              {.Name = "PanelFX",
               .Kind = K::Panel,
               .Parent = "PanelTitle",
               .Bounds = {1, 1, 364, 39},
               .Align = TAlign::alLeft,
               .Caption = QStringLiteral("ｆ(ｘ)＝　　　ｘ ＋　　　ｘ＋　　　"),
               .Color = kFunctionPanelColor,
               .Font = TFont{kGothic, -16, true, clBlue},
               .Tag = 1,
               .TabOrder = 0,
               .OnClick = "PanelFXClick",
               .AccessibleName = QStringLiteral("関数ｆ(ｘ)＝ａｘ²＋ｂｘ＋ｃ、青の曲線"),
               .AccessibleDescription = ToggleDescription(QStringLiteral("青の曲線ｆ"))},
              {.Name = "PanelGX",
               .Kind = K::Panel,
               .Parent = "PanelTitle",
               .Bounds = {365, 1, 256, 39},
               .Align = TAlign::alLeft,
               .Caption = QStringLiteral("ｇ(ｘ)＝１／ｆ(ｘ)"),
               .Color = kFunctionPanelColor,
               .Font = TFont{kGothic, -16, true, clRed},
               .Tag = 2,
               .TabOrder = 1,
               .OnClick = "PanelFXClick",
               .AccessibleName = QStringLiteral("関数ｇ(ｘ)＝１／ｆ(ｘ)、赤の曲線"),
               .AccessibleDescription = ToggleDescription(QStringLiteral("赤の曲線ｇ"))},
              {.Name = "EditAF",
               .Kind = K::Edit,
               .Parent = "PanelFX",
               .Bounds = {104, 11, 45, 21},
               .Caption = "1.000",
               .Font = coefficientFont,
               .Tag = 1,
               .TabOrder = 0,
               .OnDblClick = "EditAFDblClick",
               .AccessibleName = QStringLiteral("係数ａ"),
               .AccessibleDescription = CoefficientDescription(QStringLiteral("ｘ²の係数"))},
              {.Name = "EditBF",
               .Kind = K::Edit,
               .Parent = "PanelFX",
               .Bounds = {196, 11, 45, 21},
               .Caption = "1.000",
               .Font = coefficientFont,
               .Tag = 2,
               .TabOrder = 1,
               .OnDblClick = "EditAFDblClick",
               .AccessibleName = QStringLiteral("係数ｂ"),
               .AccessibleDescription = CoefficientDescription(QStringLiteral("ｘの係数"))},
              {.Name = "EditCF",
               .Kind = K::Edit,
               .Parent = "PanelFX",
               .Bounds = {280, 11, 45, 21},
               .Caption = "1.000",
               .Font = coefficientFont,
               .Tag = 3,
               .TabOrder = 2,
               .OnDblClick = "EditAFDblClick",
               .AccessibleName = QStringLiteral("係数ｃ"),
               .AccessibleDescription = CoefficientDescription(QStringLiteral("定数項"))},
              // The exponent of the first x.
              {.Name = "LabelFX2",
               .Kind = K::Label,
               .Parent = "PanelFX",
               .Bounds = {167, 6, 8, 13},
               .Caption = "2",
               .Font = TFont{kGothic, -13, true, clBlue},
               .AccessibleName = QStringLiteral("２乗"),
               .AccessibleDescription = QStringLiteral("ｘ²の指数です。")},
              {.Name = "PanelHX",
               .Kind = K::Panel,
               .Parent = "PanelTitle",
               .Bounds = {621, 1, 232, 39},
               .Align = TAlign::alClient,
               .Caption = QStringLiteral("ｈ(ｘ)＝±√ｆ(ｘ)"),
               .Color = kFunctionPanelColor,
               .Font = TFont{kGothic, -16, true, clLime},
               .Tag = 3,
               .TabOrder = 2,
               .OnClick = "PanelFXClick",
               .AccessibleName = QStringLiteral("関数ｈ(ｘ)＝±√ｆ(ｘ)、緑の曲線"),
               .AccessibleDescription = ToggleDescription(QStringLiteral("緑の曲線ｈ"))},
              // The bar of the root sign over f(x): a strip one pixel high in
              // its own colour.
              {.Name = "LabelHXLine",
               .Kind = K::Label,
               .Parent = "PanelHX",
               .Bounds = {136, 11, 64, 1},
               .Caption = QStringLiteral("■■"),
               .Color = clLime,
               // Not the squares of its caption, which only make the strip.
               .AccessibleName = QStringLiteral("根号の横線")},
          },
  };
}

}  // namespace

const TFormDescription& FormZahyouLayout() {
  static const TFormDescription layout = Layout();
  return layout;
}
