/*
 * Describes the main window as a single value: the form's properties, then a flat list of
 * controls, each tied to a member and event methods of TFormZahyou through Field and Handler. The
 * compiler checks those pointers, but a control finds its container by the text in Parent, which
 * must match another entry's Name. Small helpers compose the longer Japanese texts, Layout puts
 * everything together, and FormZahyouLayout keeps the one result for its callers. The Tags of the
 * function panels carry behaviour as well: PanelFXClick serves all three and learns from the Tag
 * which curve to switch.
 */
#include "window/form_zahyou_layout.h"

#include "plane/graph.h"
#include "window/form_zahyou.h"

#include <string>

namespace {

// count ideographic spaces (U+3000).
std::string Spaces(int count) {
  // Starts empty, so a count of zero or less yields an empty string.
  std::string spaces;
  // Appended as a string, not as a char: in UTF-8 this one character takes three bytes, so
  // Spaces(2) is six bytes long.
  for (int i = 0; i < count; ++i) spaces += "\u3000";
  return spaces;
}

// The hint is one left-justified line that shares its panel with the buttons. Execute and Stop
// cover x 280 to 437, and the run of 23 spaces sets the second sentence apart from the first; a
// change to the wording, the count or the font moves that sentence relative to the buttons.
// PanelMain's AccessibleDescription repeats both sentences without the padding, so new wording
// belongs in both places.
std::string HintText() {
  // Spaces comes first because its std::string makes each + a concatenation; two bare literals
  // could not be added.
  return Spaces(2) + "係数欄をダブルクリックすると自動的に変化します" + Spaces(23) +
         "関数名パネルをクリックすると描画するかしないか切り替えます";
}

// For screen readers: what a click on a function panel or its access key
// does, and what a double-click on a coefficient edit does.
std::string ToggleDescription(const std::string& curve, char key) {
  // The key is only quoted here, and the entry's AccessKey is what names the real one, so both
  // must be given the same character: PanelFX passes '1' and has AccessKey '1', which reads as
  // "Alt+1". The last sentence tells the listener that the curve itself changes with the next
  // drawing, since ToggleCurve recolours the formula at once but does not repaint.
  return "クリックすると" + curve + "を描くか描かないかを切り替えます。Alt+" + std::string(1, key) +
         "キーでも切り替えられます。切り替えは次の描画から反映されます。";
}
// The term leads, so the three edits are told apart by the first words heard, for example "ｘの係数"
// against "定数項". The range from －５ to ＋５ is fixed wording that does not follow the animation's
// code, and the sentence about Enter holds because ButtonJikkou is the Default button.
std::string CoefficientDescription(const std::string& term) {
  // The adjacent literals join into one before + is applied, so a sentence can be split over lines
  // without another +.
  return term +
         "。ダブルクリックするか、Ctrl+Enterキーを押すと、－５から＋５の間で自動的に変化します。"
         "Enterキーで実行します。";
}

// The full-width letters are part of the font's name and must stay as they are. The f panel relies
// on this font's fixed pitch: at height 16 a full-width character is 16 pixels wide, so a gap of
// three ideographic spaces is 48, just wide enough for an edit of 45. A proportional font would
// let the formula drift away from its edits.
const std::string kGothic = "ＭＳ ゴシック";
// Works out as 255 + 238 × 256 + 255 × 65536. Red and blue are equal here, so their order in the
// number does not show; for a colour where they differ it matters, and Windows keeps red in the
// lowest byte.
constexpr TColor kFunctionPanelColor = 16772863;  // RGB(255, 238, 255)

// Bounds are relative to the parent and have to add up: inside PanelTitle the three function
// panels run from 1 to 365, 621 and 853, leaving one pixel at each side of the 854. The two bars
// take 41 rows each of the 602, and the 520 between them belong to no control in this list.
// TabOrder counts afresh within each parent and need not follow the position: Close comes before
// Stop although it stands to the right of it.
TFormDescription Layout() {
  using K = TControlKind;
  // Each panel's formula, f's edits and the parts that follow a panel are in
  // the colour of its curve.
  const TColor blue = CurveColor(1);
  // The number is the curve's, the same as its panel's Tag and its index in Plane->Hidden.
  // ToggleCurve takes CurveColor(t) again when a hidden curve is shown, so a panel given some
  // other colour here would lose it after two clicks.
  const TColor red = CurveColor(2);
  // Used in two ways: as the font colour of PanelHX and as the background of LabelHXLine, which is
  // why ToggleCurve greys that label with SetColor and not SetFontColor.
  const TColor lime = CurveColor(3);
  // One font for the three edits, smaller than the formula's 16 so that the text fits their height
  // of 21.
  const TFont coefficientFont{kGothic, -13, true, blue};
  // Designated initialisers must follow the order in which the struct declares its members, so a
  // new property goes in at its declared place, not at the end. Whatever an entry leaves out takes
  // the struct's default. Each parent is listed before its children. Timer and ButtonStop both
  // start disabled, which matches a window with no animation running.
  return {
      .Name = "FormZahyou",
      .Caption = "　２次関数およびその逆数と平方根のグラフ",
      .ClientWidth = 854,
      .ClientHeight = 602,
      .Color = clBtnFace,
      .Font = {"ＭＳ Ｐゴシック", -12, false, clBlack},
      .OnCreate = Handler(&TFormZahyou::FormCreate),
      .OnZoom = Handler(&TFormZahyou::FormZoom),
      .OnFullScreen = Handler(&TFormZahyou::FormFullScreen),
      .Controls =
          {
              {.Name = "PanelMain",
               .Kind = K::Panel,
               .Field = Field(&TFormZahyou::PanelMain),
               .Bounds = TBounds{0, 561, 854, 41},
               .Align = TAlign::alBottom,
               .Caption = HintText(),
               .Alignment = TAlignment::taLeftJustify,
               .Color = 16764159,  // RGB(255, 204, 255)
               .Font = TFont{"ＭＳ Ｐ明朝", -12, false, clNavy},
               .TabOrder = 0,
               .AccessibleName = "操作バー",
               // The hint is painted, not a text a screen reader could find.
               .AccessibleDescription =
                   "係数欄をダブルクリックすると自動的に変化します。"
                   "関数名パネルをクリックすると描画するかしないか切り替えます。"},
              {.Name = "ButtonJikkou",
               .Kind = K::Button,
               .Field = Field(&TFormZahyou::ButtonJikkou),
               .Parent = "PanelMain",
               .Bounds = TBounds{280, 8, 75, 25},
               .Caption = "実行 (&G)",
               .TabOrder = 0,
               // Enter in a coefficient edit runs it too.
               .Default = true,
               .OnClick = Handler(&TFormZahyou::ButtonJikkouClick),
               .AccessibleName = "実行",
               .AccessibleDescription = "係数欄の値で３つのグラフを描き直します。"},
              // Ends at 858, beyond the panel's 854: cut off at the design size.
              {.Name = "ButtonClose",
               .Kind = K::Button,
               .Field = Field(&TFormZahyou::ButtonClose),
               .Parent = "PanelMain",
               .Bounds = TBounds{783, 8, 75, 25},
               .Caption = "終了 (&X)",
               .TabOrder = 1,
               .OnClick = Handler(&TFormZahyou::ButtonCloseClick),
               .AccessibleName = "終了",
               .AccessibleDescription = "プログラムを終了します。"},
              {.Name = "ButtonStop",
               .Kind = K::Button,
               .Field = Field(&TFormZahyou::ButtonStop),
               .Parent = "PanelMain",
               .Bounds = TBounds{362, 8, 75, 25},
               .Caption = "停止 (&S)",
               .TabOrder = 2,
               .Enabled = false,
               .OnClick = Handler(&TFormZahyou::ButtonStopClick),
               .AccessibleName = "停止",
               .AccessibleDescription = "係数の自動変化を止めます。"},
              {.Name = "Timer",
               .Kind = K::Timer,
               .Field = Field(&TFormZahyou::Timer),
               .Enabled = false,
               .Interval = 1,
               .OnTimer = Handler(&TFormZahyou::TimerTimer)},
              {.Name = "PanelTitle",
               .Kind = K::Panel,
               .Field = Field(&TFormZahyou::PanelTitle),
               .Bounds = TBounds{0, 0, 854, 41},
               .Align = TAlign::alTop,
               .TabOrder = 1,
               .AccessibleName = "関数名パネル",
               .AccessibleDescription = "関数ｆ、ｇ、ｈのパネルと、ｆの係数欄が並んでいます。"},
              // The f panel reads as a formula: the edits fill the three gaps
              // of ideographic spaces in its caption.
              {.Name = "PanelFX",
               .Kind = K::Panel,
               .Field = Field(&TFormZahyou::PanelFX),
               .Parent = "PanelTitle",
               .Bounds = TBounds{1, 1, 364, 39},
               .Align = TAlign::alLeft,
               .Caption = "ｆ(ｘ)＝　　　ｘ ＋　　　ｘ＋　　　",
               .Color = kFunctionPanelColor,
               .Font = TFont{kGothic, -16, true, blue},
               .Tag = 1,
               .TabOrder = 0,
               .OnClick = Handler(&TFormZahyou::PanelFXClick),
               .AccessKey = '1',
               .AccessibleName = "関数ｆ(ｘ)＝ａｘの２乗＋ｂｘ＋ｃ、青の曲線",
               .AccessibleDescription = ToggleDescription("青の曲線ｆ", '1')},
              {.Name = "PanelGX",
               .Kind = K::Panel,
               .Field = Field(&TFormZahyou::PanelGX),
               .Parent = "PanelTitle",
               .Bounds = TBounds{365, 1, 256, 39},
               .Align = TAlign::alLeft,
               .Caption = "ｇ(ｘ)＝１／ｆ(ｘ)",
               .Color = kFunctionPanelColor,
               .Font = TFont{kGothic, -16, true, red},
               .Tag = 2,
               .TabOrder = 1,
               .OnClick = Handler(&TFormZahyou::PanelFXClick),
               .AccessKey = '2',
               .AccessibleName = "関数ｇ(ｘ)＝１／ｆ(ｘ)、赤の曲線",
               .AccessibleDescription = ToggleDescription("赤の曲線ｇ", '2')},
              {.Name = "EditAF",
               .Kind = K::Edit,
               .Field = Field(&TFormZahyou::EditAF),
               .Parent = "PanelFX",
               .Bounds = TBounds{104, 11, 45, 21},
               .Caption = "1.000",
               .Font = coefficientFont,
               .Tag = 1,
               .TabOrder = 0,
               .OnDblClick = Handler(&TFormZahyou::EditAFDblClick),
               .AccessibleName = "係数ａ",
               .AccessibleDescription = CoefficientDescription("ｘ²の係数")},
              {.Name = "EditBF",
               .Kind = K::Edit,
               .Field = Field(&TFormZahyou::EditBF),
               .Parent = "PanelFX",
               .Bounds = TBounds{196, 11, 45, 21},
               .Caption = "1.000",
               .Font = coefficientFont,
               .Tag = 2,
               .TabOrder = 1,
               .OnDblClick = Handler(&TFormZahyou::EditAFDblClick),
               .AccessibleName = "係数ｂ",
               .AccessibleDescription = CoefficientDescription("ｘの係数")},
              {.Name = "EditCF",
               .Kind = K::Edit,
               .Field = Field(&TFormZahyou::EditCF),
               .Parent = "PanelFX",
               .Bounds = TBounds{280, 11, 45, 21},
               .Caption = "1.000",
               .Font = coefficientFont,
               .Tag = 3,
               .TabOrder = 2,
               .OnDblClick = Handler(&TFormZahyou::EditAFDblClick),
               .AccessibleName = "係数ｃ",
               .AccessibleDescription = CoefficientDescription("定数項")},
              // The exponent of the first x.
              {.Name = "LabelFX2",
               .Kind = K::Label,
               .Field = Field(&TFormZahyou::LabelFX2),
               .Parent = "PanelFX",
               .Bounds = TBounds{167, 6, 8, 13},
               .Caption = "2",
               .Font = TFont{kGothic, -13, true, blue},
               .AccessibleName = "２乗",
               .AccessibleDescription = "ｘ²の指数です。",
               // The panel's name reads the whole formula.
               .HiddenFromAssistiveTechnology = true},
              {.Name = "PanelHX",
               .Kind = K::Panel,
               .Field = Field(&TFormZahyou::PanelHX),
               .Parent = "PanelTitle",
               .Bounds = TBounds{621, 1, 232, 39},
               .Align = TAlign::alClient,
               .Caption = "ｈ(ｘ)＝±√ｆ(ｘ)",
               .Color = kFunctionPanelColor,
               .Font = TFont{kGothic, -16, true, lime},
               .Tag = 3,
               .TabOrder = 2,
               .OnClick = Handler(&TFormZahyou::PanelFXClick),
               .AccessKey = '3',
               .AccessibleName = "関数ｈ(ｘ)＝±√ｆ(ｘ)、緑の曲線",
               .AccessibleDescription = ToggleDescription("緑の曲線ｈ", '3')},
              // The bar of the root sign over f(x): a strip one pixel high in
              // its own colour.
              {.Name = "LabelHXLine",
               .Kind = K::Label,
               .Field = Field(&TFormZahyou::LabelHXLine),
               .Parent = "PanelHX",
               .Bounds = TBounds{136, 11, 64, 1},
               .Caption = "■■",
               .Color = lime,
               // Not the squares of its caption, which only make the strip.
               .AccessibleName = "根号の横線",
               // The panel's name reads the root.
               .HiddenFromAssistiveTechnology = true},
              // The plane's context menu: the picture and the animation
              // taken out of the window.
              {.Name = "PopupMenuPlane",
               .Kind = K::PopupMenu,
               .Field = Field(&TFormZahyou::PopupMenuPlane),
               .AccessibleName = "座標平面のメニュー"},
              {.Name = "MenuCopyPicture",
               .Kind = K::MenuItem,
               .Field = Field(&TFormZahyou::MenuCopyPicture),
               .Parent = "PopupMenuPlane",
               .Caption = "画像をコピー(&C)",
               .OnClick = Handler(&TFormZahyou::MenuCopyPictureClick)},
              {.Name = "MenuSavePicture",
               .Kind = K::MenuItem,
               .Field = Field(&TFormZahyou::MenuSavePicture),
               .Parent = "PopupMenuPlane",
               .Caption = "画像を保存(&S)...",
               .OnClick = Handler(&TFormZahyou::MenuSavePictureClick)},
              {.Name = "MenuSaveAnimation",
               .Kind = K::MenuItem,
               .Field = Field(&TFormZahyou::MenuSaveAnimation),
               .Parent = "PopupMenuPlane",
               .Caption = "アニメーションを保存(&A)...",
               .OnClick = Handler(&TFormZahyou::MenuSaveAnimationClick)},
              // The presenter's view, for a projector at the front of the
              // room; F11 too.
              {.Name = "MenuFullScreen",
               .Kind = K::MenuItem,
               .Field = Field(&TFormZahyou::MenuFullScreen),
               .Parent = "PopupMenuPlane",
               .Caption = "全画面表示(&F)",
               .OnClick = Handler(&TFormZahyou::MenuFullScreenClick)},
              // The audio trace: the curves by ear; Alt+T too.
              {.Name = "MenuTrace",
               .Kind = K::MenuItem,
               .Field = Field(&TFormZahyou::MenuTrace),
               .Parent = "PopupMenuPlane",
               .Caption = "音で聞く(&T)",
               .OnClick = Handler(&TFormZahyou::MenuTraceClick)},
              // The algebra beside the graph, with its points on the plane;
              // Alt+V too.
              {.Name = "MenuValues",
               .Kind = K::MenuItem,
               .Field = Field(&TFormZahyou::MenuValues),
               .Parent = "PopupMenuPlane",
               .Caption = "式と値を表示(&V)",
               .OnClick = Handler(&TFormZahyou::MenuValuesClick)},
              // The graph handed on: its link, or its QR code for the room.
              // Shown only where the page's address is known.
              {.Name = "MenuCopyLink",
               .Kind = K::MenuItem,
               .Field = Field(&TFormZahyou::MenuCopyLink),
               .Parent = "PopupMenuPlane",
               .Caption = "リンクをコピー(&L)",
               .OnClick = Handler(&TFormZahyou::MenuCopyLinkClick)},
              {.Name = "MenuShowQrCode",
               .Kind = K::MenuItem,
               .Field = Field(&TFormZahyou::MenuShowQrCode),
               .Parent = "PopupMenuPlane",
               .Caption = "QRコードを表示(&Q)...",
               .OnClick = Handler(&TFormZahyou::MenuShowQrCodeClick)},
          },
  };
}

}  // namespace

// Every call returns the same object, so a reference may be kept while the program runs. The first
// call should come after start-up initialisation: Layout reads kGothic, a global string that
// another source file's global initialiser could find not yet constructed.
const TFormDescription& FormZahyouLayout() {
  // Built on the first call only; the language lets one thread build it while others wait. If
  // Layout throws, nothing is kept and the next call tries again.
  static const TFormDescription layout = Layout();
  return layout;
}
