#pragma once

#include "platform/components/form_description.h"

// The main window as data: its properties, and every control in declaration
// order with its bounds at 96 dpi, captions, colours, fonts, tags, tab
// orders and handlers.
const TFormDescription& FormZahyouLayout();

// The values panel's tool window, beside the form: its controls' names
// (on the page, their elements' ids), captions, sizes and fonts.
namespace values_layout {

inline constexpr const char* kWindowName = "ValuesPanel";
inline constexpr const char* kWindowCaption = "式と値";
inline constexpr int kWidth = 600;
inline constexpr int kHeight = 360;
// The typeset lines, each with its reading.
inline constexpr const char* kLinesName = "ValuesLines";
inline constexpr const char* kLinesAccessibleName = "式と値";
inline const TFont kLinesFont{"ＭＳ Ｐゴシック", -16, false, clBlack};
// The plain text, one line per item, not shown: what the copy copies.
inline constexpr const char* kTextName = "ValuesText";
inline constexpr const char* kTextAccessibleName = "式と値のテキスト";
inline constexpr const char* kCopyName = "ValuesCopy";
inline constexpr const char* kCopyCaption = "テキストをコピー";
inline constexpr int kCopyHeight = 30;
// The one line shown before any graph is drawn, naming Execute as its
// button does.
inline constexpr const char* kNotDrawn = "［実行］を押すと、描いたグラフの式と値を表示します。";
// Alt with it shows or hides the panel wherever the focus is.
inline constexpr char kAccessKey = 'V';

}  // namespace values_layout
