#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

#include "platform/core/align.h"
#include "platform/qt/qt_caption.h"
#include "platform/qt/qt_peer.h"

class QShortcut;

// A panel's widget: its background colour, a raised one-pixel bevel, and a
// caption centred vertically, at the left or centred horizontally. It never
// takes the keyboard focus; its access key and the accessible press action
// reach it instead. Mouse input, the key and the action go up to the panel.
class TPanelWidget : public TPeerWidget<QWidget> {
  Q_OBJECT

 public:
  TPanelWidget(TControl& control, QWidget* parent);
  ~TPanelWidget() override;

  void SetCaption(const QString& caption);
  void SetAlignment(TAlignment alignment);
  // Alt with key (a digit or an upper-case letter; 0: none) presses the
  // panel while its window is active.
  void SetAccessKey(char key);
  // On or off as a switch for assistive technology; none: no switch.
  void SetChecked(std::optional<bool> checked);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  class Accessible;  // the press action for assistive technology

  int CaptionFlags() const;
  // Passes a mouse event up as kind, over the panel's own surface or not;
  // a button the program does not know goes nowhere.
  void PassUpMouse(QMouseEvent* event, TPeerEventKind kind, bool onSelf);
  // A click by keyboard or assistive technology.
  void Press();
  // Whether the press action does anything now.
  bool Pressable() const;

  QString caption_;
  TQtCaption captionLine_;  // the caption as drawn
  TAlignment alignment_ = TAlignment::taCenter;
  char accessKey_ = 0;
  std::optional<bool> checked_;
  QShortcut* shortcut_ = nullptr;  // a child: freed with the panel
};
