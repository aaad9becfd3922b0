#pragma once

#include <QRect>
#include <QString>
#include <optional>
#include <vector>

#include "platform/color.h"
#include "platform/control.h"
#include "platform/font.h"
#include "platform/panel.h"

// A window described as data, the way a form description file describes it:
// the form's own properties and its controls in declaration order. Handlers
// are named, and the form supplies the method for each name.

enum class TControlKind { Panel, Button, Edit, Label, Timer };

struct TControlDescription {
  QString Name{};  // also the control's objectName
  TControlKind Kind = TControlKind::Panel;
  QString Parent{};  // a control declared earlier; empty for the form
  QRect Bounds{};    // left, top, width, height in the parent's coordinates
  TAlign Align = TAlign::alNone;
  QString Caption{};                            // or an edit's text
  TAlignment Alignment = TAlignment::taCenter;  // of a panel's caption
  std::optional<TColor> Color{};                // none: the parent's
  std::optional<TFont> Font{};                  // none: the parent's
  int Tag = 0;
  std::optional<int> TabOrder{};  // position among the parent's children
  bool Enabled = true;
  int Interval = 0;      // a timer's, in milliseconds
  QString OnClick{};     // panels and buttons
  QString OnDblClick{};  // edits
  QString OnTimer{};     // timers
  // What a screen reader says for the control; none: Qt's default (a
  // button's or label's text). Texts that follow the state are the form's.
  QString AccessibleName{};
  QString AccessibleDescription{};
};

struct TFormDescription {
  QString Caption{};
  int ClientWidth = 0;
  int ClientHeight = 0;
  TColor Color = clBtnFace;
  TFont Font{};
  QString OnCreate{};
  std::vector<TControlDescription> Controls{};
};
