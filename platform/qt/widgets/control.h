#pragma once

#include <QPalette>
#include <QWidget>
#include <string>

#include "platform/core/align.h"
#include "platform/core/color.h"
#include "platform/core/component.h"
#include "platform/core/font.h"

class TPopupMenu;

// What a control is created inside: the parent that owns it and frees it
// with itself (Qt's parent ownership).
using TWinControl = QWidget;

// What every visual control has beside its Qt widget: a tag, an alignment,
// bounds, a colour and a font colour. Mixed into each control class next to
// its Qt base, which it refers to as widget().
class TControl : public TComponent {
 public:
  // The name the form's description gives the control (its objectName).
  std::string Name() const;
  void SetName(const std::string& name);
  // Whether Tab stops at the control.
  bool TakesFocus() const { return (widget_.focusPolicy() & Qt::TabFocus) != 0; }
  int Left() const { return widget_.x(); }
  int Top() const { return widget_.y(); }
  int Width() const { return widget_.width(); }
  int Height() const { return widget_.height(); }
  bool Enabled() const { return widget_.isEnabled(); }
  void SetEnabled(bool enabled) { widget_.setEnabled(enabled); }

  // What a screen reader says for the control, and its longer description.
  std::string AccessibleName() const;
  void SetAccessibleName(const std::string& name);
  std::string AccessibleDescription() const;
  void SetAccessibleDescription(const std::string& description);

  TAlign Align() const { return align_; }
  // Realigns the parent, so the control takes its edge at once.
  void SetAlign(TAlign align);
  void SetBounds(int left, int top, int width, int height);

  // The background colour.
  TColor Color() const;
  void SetColor(TColor color);
  // The colour of the control's text.
  TColor FontColor() const;
  void SetFontColor(TColor color);
  // Face, size, weight and colour.
  void SetFont(const TFont& font);

  // The menu a right-click on the control (or the menu key) opens where
  // the pointer is; nullptr: none. (Defined in popup_menu.cpp.)
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu);

  // Lays out the aligned children of container in its contentsRect():
  // top items first, then bottom, left and right, each taking its edge of
  // what is left, in declaration order within each kind; client items get
  // the rest. Hidden children take no space. Recurses into the children,
  // since a hidden parent gets no resize events to do it.
  static void AlignControls(QWidget& container);

  // The control's own Qt widget.
  QWidget& widget() { return widget_; }
  const QWidget& widget() const { return widget_; }

 protected:
  // widget is the control's own Qt base; textRole is the palette role it
  // draws its text with.
  explicit TControl(QWidget* widget, QPalette::ColorRole textRole = QPalette::WindowText)
      : widget_(*widget), textRole_(textRole) {}

 private:
  void RealignParent();

  QWidget& widget_;
  QPalette::ColorRole textRole_;
  TAlign align_ = TAlign::alNone;
  TPopupMenu* popupMenu_ = nullptr;
  QMetaObject::Connection popupRequest_;
};
