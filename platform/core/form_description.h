#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/align.h"
#include "platform/core/color.h"
#include "platform/core/font.h"

// A window described as data, the way a form description file describes it:
// the form's own properties and its controls in declaration order. Handlers
// are named, and the form supplies the method for each name. Every widget
// set builds its controls from the same description (BuildForm).

// A popup menu is not seen until a control opens it (TControl::SetPopupMenu);
// its items follow it with the menu as their parent, in the order shown.
enum class TControlKind { Panel, Button, Edit, Label, Timer, PopupMenu, MenuItem };

// Left, top, width, height in the parent's coordinates, at 96 dpi.
struct TBounds {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

struct TControlDescription {
  std::string Name{};  // the control's name, its element id on the web
  TControlKind Kind = TControlKind::Panel;
  std::string Parent{};  // a control declared earlier; empty for the form
  TBounds Bounds{};
  TAlign Align = TAlign::alNone;
  std::string Caption{};                        // or an edit's text, a menu item's
  TAlignment Alignment = TAlignment::taCenter;  // of a panel's caption
  std::optional<TColor> Color{};                // none: the parent's
  std::optional<TFont> Font{};                  // none: the parent's
  int Tag = 0;
  std::optional<int> TabOrder{};  // position among the parent's children
  bool Enabled = true;
  int Interval = 0;          // a timer's, in milliseconds
  std::string OnClick{};     // panels, buttons and menu items
  std::string OnDblClick{};  // edits
  std::string OnTimer{};     // timers
  // Alt with this key (a digit or an upper-case letter) presses the
  // control; a button's comes from the '&' in its caption instead.
  char AccessKey = 0;
  // What a screen reader says for the control; none: the widget set's
  // default (a button's or label's text). Texts that follow the state are
  // the form's.
  std::string AccessibleName{};
  std::string AccessibleDescription{};
};

struct TFormDescription {
  std::string Name{};  // the form's name, its element id on the web
  std::string Caption{};
  int ClientWidth = 0;
  int ClientHeight = 0;
  TColor Color = clBtnFace;
  TFont Font{};
  std::string OnCreate{};
  std::vector<TControlDescription> Controls{};
};
