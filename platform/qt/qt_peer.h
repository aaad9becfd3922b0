#pragma once

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/components/control.h"
#include "platform/components/widget_set.h"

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

// The key that a key event is to the components, if it is one they answer:
// Return or Enter, the menu key or Shift+F10, F11, Escape, and the audio
// trace's arrows, Home, End and H (not with Alt, which gives access keys).
inline std::optional<TKey> KeyOf(const QKeyEvent& event) {
  const bool alt = (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) != 0;
  switch (event.key()) {
    case Qt::Key_Left:
      return alt ? std::nullopt : std::optional(TKey::Left);
    case Qt::Key_Right:
      return alt ? std::nullopt : std::optional(TKey::Right);
    case Qt::Key_Up:
      return alt ? std::nullopt : std::optional(TKey::Up);
    case Qt::Key_Down:
      return alt ? std::nullopt : std::optional(TKey::Down);
    case Qt::Key_Home:
      return alt ? std::nullopt : std::optional(TKey::Home);
    case Qt::Key_End:
      return alt ? std::nullopt : std::optional(TKey::End);
    case Qt::Key_H:
      return alt ? std::nullopt : std::optional(TKey::H);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return TKey::Enter;
    case Qt::Key_Menu:
      return TKey::Menu;
    case Qt::Key_F10:
      if (event.modifiers() & Qt::ShiftModifier) return TKey::Menu;
      return std::nullopt;
    case Qt::Key_F11:
      return TKey::F11;
    case Qt::Key_Escape:
      return TKey::Escape;
    default:
      return std::nullopt;
  }
}

// The Qt widget of a peer: the raw input it gets goes up to its component.
// A context menu request the component does not take gets the widget's own
// handling (an edit's menu), which passes it on to the parent otherwise.
template <class Widget>
class TPeerWidget : public Widget {
 public:
  template <class... Args>
  explicit TPeerWidget(TControl& control, Args&&... args)
      : Widget(std::forward<Args>(args)...), control_(control) {}

 protected:
  bool PassUp(const TPeerEvent& event) { return control_.HandlePeerEvent(event); }
  TControl& Control() const { return control_; }

  // A key the components answer goes to them first.
  void keyPressEvent(QKeyEvent* event) override {
    if (const auto key = KeyOf(*event)) {
      const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
      const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
      if (PassUp({.Kind = TPeerEventKind::KeyDown, .Key = *key, .Ctrl = ctrl, .Shift = shift})) {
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

// What every kind of control's peer does with its widget; each kind adds
// what only it shows. The peer owns the widget: the component frees a
// child's peer before its parent's, so a widget is always deleted before the
// parent widget that Qt would otherwise delete it with.
class TQtControlPeer : public TControlPeer {
 public:
  // textRole: the palette role the widget draws its text with.
  explicit TQtControlPeer(std::unique_ptr<QWidget> widget,
                          QPalette::ColorRole textRole = QPalette::WindowText);
  ~TQtControlPeer() override;

  QWidget& Widget() const { return *widget_; }
  // Where the widgets of the controls inside go: a form's client area.
  virtual QWidget& ChildParent() const { return *widget_; }
  // Lays the widget out again at the window's zoom (qt_zoom).
  virtual void Rescale();

  void SetName(const std::string& name) override;
  void SetBounds(int left, int top, int width, int height) override;
  // Kinds without a text or caption of their own ignore them.
  void SetText(const std::string& /*text*/) override {}
  std::string Text() const override { return {}; }
  void SetCaption(const TCaptionParts& /*caption*/) override {}
  void SetAlignment(TAlignment /*alignment*/) override {}
  void SetColor(std::optional<TColor> color) override;
  void SetFont(const TFont& font) override;
  void SetFontColor(TColor color) override;
  void SetEnabled(bool enabled) override;
  void SetVisible(bool visible) override;
  void SetFocus() override;
  bool Focused() const override;
  void SetAccessibleName(const std::string& name) override;
  void SetAccessibleDescription(const std::string& description) override;
  // Only a panel is a switch (qt_panel.cpp).
  void SetAccessibleChecked(std::optional<bool> /*checked*/) override {}
  void SetAccessKey(char /*key*/) override {}
  // Every widget passes its context menu requests up; the component answers
  // them when it has a menu.
  void SetHasPopupMenu(bool /*has*/) override {}
  void SetTabOrder(const std::vector<TControlPeer*>& chain) override;
  void ShowPicture(const TBitmap& /*bitmap*/) override {}
  void ShowMarker(const std::optional<TMarker>& /*marker*/) override {}
  void Show() override;
  void Close() override;
  void SetFullScreen(bool /*on*/) override {}

 protected:
  // The bounds and font in design pixels, as the component gave them.
  struct TDesignBounds {
    int Left = 0, Top = 0, Width = 0, Height = 0;
  };
  const TDesignBounds& DesignBounds() const { return bounds_; }

 private:
  std::unique_ptr<QWidget> widget_;
  QPalette::ColorRole textRole_;
  TDesignBounds bounds_;
  std::optional<TFont> font_;
};

// The text as a Qt caption with the access key marked for Qt's mnemonics:
// Alt with the key presses it, and the key is underlined.
QString MnemonicText(const TCaptionParts& caption);
