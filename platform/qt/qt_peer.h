#pragma once

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/components/access_key_caption.h"
#include "platform/components/control.h"
#include "platform/qt/qt_keys.h"

// The component's name for a Qt mouse button; none for the extra buttons,
// which the controls do not answer.
inline std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return TMouseButton::Left;
    case Qt::RightButton:
      return TMouseButton::Right;
    case Qt::MiddleButton:
      return TMouseButton::Middle;
    default:
      return std::nullopt;
  }
}

// The Qt widget of a peer: the raw input it gets goes up to its component.
// A key or context menu request the component does not take gets the
// widget's own handling (an edit's menu), which passes it on to the parent
// otherwise.
template <class Widget>
class TPeerWidget : public Widget {
 public:
  template <class... Args>
  explicit TPeerWidget(TControl& control, Args&&... args)
      : Widget(std::forward<Args>(args)...), control_(control) {}

 protected:
  bool PassUp(const TPeerEvent& event) { return control_.HandlePeerEvent(event); }
  TControl& Control() const { return control_; }

  void keyPressEvent(QKeyEvent* event) override {
    if (const auto key = KeyPressOf(*event)) {
      if (PassUp({.Kind = TPeerEventKind::KeyDown,
                  .Key = key->Key,
                  .Ctrl = key->Ctrl,
                  .Shift = key->Shift,
                  .Alt = key->Alt})) {
        handledMenuKey_ = event->key() == Qt::Key_Menu;
        event->accept();
        return;
      }
    }
    Widget::keyPressEvent(event);
  }

  void contextMenuEvent(QContextMenuEvent* event) override {
    // The menu key was answered as a key already (X11 sends both).
    if (event->reason() == QContextMenuEvent::Keyboard && handledMenuKey_) {
      handledMenuKey_ = false;
      event->accept();
      return;
    }
    const QPoint at = event->pos();
    if (PassUp({.Kind = TPeerEventKind::ContextMenu, .X = at.x(), .Y = at.y()}))
      event->accept();
    else
      Widget::contextMenuEvent(event);
  }

 private:
  TControl& control_;
  bool handledMenuKey_ = false;  // its context menu request is to be dropped
};

// What every kind of control's peer does with its widget. The peer owns the
// widget: the component frees a child's peer before its parent's, so a
// widget is always deleted before the parent widget that Qt would otherwise
// delete it with.
class TQtWidgetPeer {
 public:
  // textRole: the palette role the widget draws its text with.
  explicit TQtWidgetPeer(std::unique_ptr<QWidget> widget,
                         QPalette::ColorRole textRole = QPalette::WindowText);
  virtual ~TQtWidgetPeer();
  TQtWidgetPeer(const TQtWidgetPeer&) = delete;
  TQtWidgetPeer& operator=(const TQtWidgetPeer&) = delete;

  QWidget& Widget() const { return *widget_; }
  // Where the widgets of the controls inside go: a form's client area.
  virtual QWidget& ChildParent() const { return *widget_; }
  // Lays the widget out again at the window's zoom (qt_zoom).
  virtual void Rescale();

 protected:
  void SetWidgetName(const std::string& name);
  void SetWidgetBounds(int left, int top, int width, int height);
  void SetWidgetColor(std::optional<TColor> color);
  void SetWidgetFont(const TFont& font);
  void SetWidgetFontColor(TColor color);
  void SetWidgetAccessibleName(const std::string& name);
  void SetWidgetAccessibleDescription(const std::string& description);

 private:
  std::unique_ptr<QWidget> widget_;
  QPalette::ColorRole textRole_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;  // in design pixels, as given
  std::optional<TFont> font_;
};

// The common operations of a kind's peer interface, on its widget.
template <class Interface>
class TQtPeer : public Interface, public TQtWidgetPeer {
 public:
  using TQtWidgetPeer::TQtWidgetPeer;

  void SetName(const std::string& name) override { SetWidgetName(name); }
  void SetBounds(int left, int top, int width, int height) override {
    SetWidgetBounds(left, top, width, height);
  }
  void SetColor(std::optional<TColor> color) override { SetWidgetColor(color); }
  void SetFont(const TFont& font) override { SetWidgetFont(font); }
  void SetFontColor(TColor color) override { SetWidgetFontColor(color); }
  void SetEnabled(bool enabled) override { Widget().setEnabled(enabled); }
  void SetVisible(bool visible) override { Widget().setVisible(visible); }
  void SetFocus() override { Widget().setFocus(); }
  bool Focused() const override { return Widget().hasFocus(); }
  void SetAccessibleName(const std::string& name) override { SetWidgetAccessibleName(name); }
  void SetAccessibleDescription(const std::string& description) override {
    SetWidgetAccessibleDescription(description);
  }
};

// The property a widget that assistive technology is not to read has (true);
// the interface of the panel it lies on leaves it out of its children.
inline constexpr char kHiddenFromAssistiveTechnology[] = "zahyouHiddenFromAssistiveTechnology";

// The widget of a control's peer.
QWidget& QtWidgetOfPeer(const TControlPeer& peer);

// The text as a Qt caption with the access key marked for Qt's mnemonics:
// Alt with the key presses it, and the key is underlined.
QString MnemonicText(const TAccessKeyCaption& caption);
