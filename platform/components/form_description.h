#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/component.h"
#include "platform/core/align.h"
#include "platform/core/color.h"
#include "platform/core/font.h"

class TForm;

// A window described as data, the way a form description file describes it:
// the form's own properties and its controls in declaration order. Handlers
// and the form's fields for its controls are member pointers, so a
// misspelt one does not compile. BuildForm makes the controls.

// A method of the form that handles an event: Handler(&TFormX::ButtonClick).
using THandler = void (TForm::*)(TComponent* Sender);
template <class Form>
constexpr THandler Handler(void (Form::*method)(TComponent*)) {
  return static_cast<THandler>(method);
}

// Stores a made control in its field of the form: Field(&TFormX::Button1).
// A field of another kind than the row's control is a std::bad_cast.
using TFieldBinding = std::function<void(TForm& form, TComponent& control)>;
template <class Form, class Control>
TFieldBinding Field(Control* Form::*field) {
  return [field](TForm& form, TComponent& control) {
    static_cast<Form&>(form).*field = &dynamic_cast<Control&>(control);
  };
}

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
  TFieldBinding Field{};  // the form's field for it; none: found by name
  std::string Parent{};   // a control declared earlier; empty for the form
  TBounds Bounds{};
  TAlign Align = TAlign::alNone;
  std::string Caption{};                        // or an edit's text, a menu item's
  TAlignment Alignment = TAlignment::taCenter;  // of a panel's caption
  std::optional<TColor> Color{};                // none: the parent's
  std::optional<TFont> Font{};                  // none: the parent's
  int Tag = 0;
  std::optional<int> TabOrder{};  // position among the parent's children
  bool Enabled = true;
  bool Default = false;           // a button: Enter in an edit of the form presses it
  int Interval = 0;               // a timer's, in milliseconds
  THandler OnClick = nullptr;     // panels, buttons and menu items
  THandler OnDblClick = nullptr;  // edits
  THandler OnTimer = nullptr;     // timers
  // Alt with this key (a digit or an upper-case letter) presses the
  // control; a button's comes from the '&' in its caption instead.
  char AccessKey = 0;
  // What a screen reader says for the control; none: the widget set's
  // default (a button's or label's text). Texts that follow the state are
  // the form's.
  std::string AccessibleName{};
  std::string AccessibleDescription{};
  // A label that only draws: left out of what assistive technology reads.
  bool HiddenFromAssistiveTechnology = false;
};

struct TFormDescription {
  std::string Name{};  // the form's name, its element id on the web
  std::string Caption{};
  int ClientWidth = 0;
  int ClientHeight = 0;
  TColor Color = clBtnFace;
  TFont Font{};
  THandler OnCreate = nullptr;
  THandler OnZoom = nullptr;        // the device pixels per design pixel changed
  THandler OnFullScreen = nullptr;  // the form entered or left full screen
  std::vector<TControlDescription> Controls{};
};
