// The peers of buttons, edits and labels; forms, panels and images have
// files of their own.
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcutEvent>

#include "platform/components/button.h"
#include "platform/components/edit.h"
#include "platform/components/label.h"
#include "platform/qt/qt_peer.h"
#include "platform/qt/qt_peer_factory.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_widget_set.h"

namespace {

class ButtonWidget final : public TPeerWidget<QPushButton> {
 public:
  ButtonWidget(TControl& control, QWidget* parent) : TPeerWidget<QPushButton>(control, parent) {
    // Enter presses the focused button outside dialogs too.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this,
            [this] { PassUp({.Kind = TPeerEventKind::Activate}); });
  }

 protected:
  bool event(QEvent* event) override {
    // Qt would animate the press for a moment and click afterwards; the
    // access key clicks at once, like a mouse click.
    if (event->type() == QEvent::Shortcut) {
      const auto* shortcut = static_cast<QShortcutEvent*>(event);
      if (!shortcut->isAmbiguous()) {
        click();
        return true;
      }
    }
    return QPushButton::event(event);
  }
};

class ButtonPeer final : public TQtPeer<TButtonPeer> {
 public:
  ButtonPeer(TControl& control, QWidget* parent)
      : TQtPeer(std::make_unique<ButtonWidget>(control, parent)) {}

  void SetCaption(const TAccessKeyCaption& caption) override {
    static_cast<QPushButton&>(Widget()).setText(MnemonicText(caption));
  }
};

class EditWidget final : public TPeerWidget<QLineEdit> {
 public:
  EditWidget(TControl& control, QWidget* parent) : TPeerWidget<QLineEdit>(control, parent) {
    // The user's changes only, an input method's committed text among them.
    connect(this, &QLineEdit::textEdited, this, [this] {
      changing_ = true;
      PassUp({.Kind = TPeerEventKind::TextChanged});
      changing_ = false;
    });
  }

  // setText puts the cursor at the end: the component rewriting what the
  // user just typed leaves it where the user was typing.
  void SetText(const QString& text) {
    const int cursor = cursorPosition();
    setText(text);
    if (changing_) setCursorPosition(cursor);
  }

 protected:
  // The edit selects the word under the pointer before the control hears of
  // the double-click.
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QLineEdit::mouseDoubleClickEvent(event);
    const QPoint at = event->position().toPoint();
    if (const auto button = MouseButtonOf(event->button()))
      PassUp({.Kind = TPeerEventKind::DoubleClick, .Button = *button, .X = at.x(), .Y = at.y()});
  }

 private:
  bool changing_ = false;  // TextChanged is being handled
};

class EditPeer final : public TQtPeer<TEditPeer> {
 public:
  // A line edit draws its text in the Text role, on the Base colour.
  EditPeer(TControl& control, QWidget* parent)
      : TQtPeer(std::make_unique<EditWidget>(control, parent), QPalette::Text) {}

  void SetText(const std::string& text) override { Edit().SetText(ToQString(text)); }
  std::string Text() const override { return ToText(Edit().text()); }

 private:
  EditWidget& Edit() const { return static_cast<EditWidget&>(Widget()); }
};

// A static text at its top-left corner that keeps the mouse to itself: a
// click on it is no click on its parent.
class LabelWidget final : public TPeerWidget<QLabel> {
 public:
  LabelWidget(TControl& control, QWidget* parent) : TPeerWidget<QLabel>(control, parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override { event->accept(); }
  void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
};

class LabelPeer final : public TQtPeer<TLabelPeer> {
 public:
  LabelPeer(TControl& control, QWidget* parent)
      : TQtPeer(std::make_unique<LabelWidget>(control, parent)) {}

  void SetCaption(const std::string& caption) override {
    static_cast<QLabel&>(Widget()).setText(ToQString(caption));
  }
  // Its parent's accessible interface leaves it out (qt_panel.cpp).
  void SetHiddenFromAssistiveTechnology(bool hidden) override {
    Widget().setProperty(kHiddenFromAssistiveTechnology, hidden);
  }
};

}  // namespace

QWidget* ChildParentOf(TControlPeer* parent) {
  return parent != nullptr ? &dynamic_cast<TQtWidgetPeer&>(*parent).ChildParent() : nullptr;
}

std::unique_ptr<TButtonPeer> TQtPeerFactory::CreateButton(TButton& button, TControlPeer* parent) {
  return std::make_unique<ButtonPeer>(button, ChildParentOf(parent));
}

std::unique_ptr<TEditPeer> TQtPeerFactory::CreateEdit(TEdit& edit, TControlPeer* parent) {
  return std::make_unique<EditPeer>(edit, ChildParentOf(parent));
}

std::unique_ptr<TLabelPeer> TQtPeerFactory::CreateLabel(TLabel& label, TControlPeer* parent) {
  return std::make_unique<LabelPeer>(label, ChildParentOf(parent));
}

QWidget& QtWidgetOf(const TControl& control) { return QtWidgetOfPeer(control.Peer()); }
