// The peers of buttons, edits, labels and images; forms and panels have
// files of their own.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "platform/components/image.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_form.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/qt_panel.h"
#include "platform/qt/qt_peer.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_widget_set.h"
#include "platform/qt/qt_zoom.h"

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

class ButtonPeer final : public TQtControlPeer {
 public:
  ButtonPeer(TControl& control, QWidget* parent)
      : TQtControlPeer(std::make_unique<ButtonWidget>(control, parent)) {}

  void SetCaption(const TCaptionParts& caption) override {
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

class EditPeer final : public TQtControlPeer {
 public:
  // A line edit draws its text in the Text role, on the Base colour.
  EditPeer(TControl& control, QWidget* parent)
      : TQtControlPeer(std::make_unique<EditWidget>(control, parent), QPalette::Text) {}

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

class LabelPeer final : public TQtControlPeer {
 public:
  LabelPeer(TControl& control, QWidget* parent)
      : TQtControlPeer(std::make_unique<LabelWidget>(control, parent)) {}

  void SetText(const std::string& text) override {
    static_cast<QLabel&>(Widget()).setText(ToQString(text));
  }
};

// Shows a bitmap at its top-left corner, one to one, straight from the
// bitmap's own pixels.
class ImageWidget final : public TPeerWidget<QWidget> {
 public:
  ImageWidget(TControl& control, QWidget* parent) : TPeerWidget<QWidget>(control, parent) {
    UpdateOpaque();
  }

  // Called once per frame, at its first drawing call: the repaint is
  // merely scheduled.
  void ShowPicture(const TBitmap& bitmap) {
    // The bitmap is at the image's zoom; Qt's logical pixels are at the
    // window's. Where the two differ only by the screen's ratio, every
    // pixel of the bitmap is one of the screen.
    const double ratio = static_cast<const TImage&>(Control()).Zoom() / qt_zoom::Factor();
    if (!Wraps(bitmap) || view_.devicePixelRatio() != ratio) {
      view_ = ImageOf(bitmap);
      view_.setDevicePixelRatio(ratio);
      UpdateOpaque();
    }
    update();
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    if (!view_.isNull()) {
      QPainter painter(this);
      painter.drawImage(0, 0, view_);
    }
    // Over the picture on the screen only, never in it.
    if (marker_) PaintMarker();
    if (hasFocus()) {
      QPainter painter(this);
      QStyleOptionFocusRect option;
      option.initFrom(this);
      option.rect = rect().adjusted(1, 1, -1, -1);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
    PassUp({.Kind = TPeerEventKind::PictureShown});
  }

  void focusInEvent(QFocusEvent* event) override {
    QWidget::focusInEvent(event);
    update();
  }

 public:
  void ShowMarker(const std::optional<TMarker>& marker) {
    marker_ = marker;
    update();
  }

  // Alt with key runs the image's access key: a shortcut of the window, as
  // the panels' are.
  void SetAccessKey(char key) {
    delete shortcut_;
    shortcut_ = nullptr;
    if (key == 0) return;
    shortcut_ = new QShortcut(
        QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key))), this);
    shortcut_->setContext(Qt::WindowShortcut);
    shortcut_->setAutoRepeat(false);
    connect(shortcut_, &QShortcut::activated, this,
            [this] { PassUp({.Kind = TPeerEventKind::Press}); });
  }

 protected:
  void focusOutEvent(QFocusEvent* event) override {
    QWidget::focusOutEvent(event);
    update();
  }

  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    UpdateOpaque();
  }

 private:
  bool Wraps(const TBitmap& bitmap) const {
    return !view_.isNull() && view_.constBits() == reinterpret_cast<const uchar*>(bitmap.Bits()) &&
           view_.width() == bitmap.Width() && view_.height() == bitmap.Height();
  }

  void UpdateOpaque() {
    // While the bitmap covers the whole control, Qt need not paint the
    // parent beneath it first: a full-plane fill on every frame. Otherwise
    // the parent's background shows around it.
    const bool covered = !view_.isNull() && view_.deviceIndependentSize().width() >= width() &&
                         view_.deviceIndependentSize().height() >= height();
    setAttribute(Qt::WA_OpaquePaintEvent, covered);
  }

  // The audio trace's point: a ring in the curve's colour with a dark
  // outline, its centre on the bitmap's pixel, at the window's zoom.
  void PaintMarker() {
    const double ratio = view_.isNull() ? 1 : view_.devicePixelRatio();
    const QPointF centre((marker_->X + 0.5) / ratio, (marker_->Y + 0.5) / ratio);
    const double radius = 7 * qt_zoom::Factor();
    const double width = 3 * qt_zoom::Factor();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0), width + 2 * qt_zoom::Factor()));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(ToQColor(marker_->Color), width));
    painter.drawEllipse(centre, radius, radius);
  }

  QImage view_;  // wraps the bitmap's pixels without a copy
  std::optional<TMarker> marker_;
  QShortcut* shortcut_ = nullptr;  // the access key's; a child, freed with the widget
};

class ImagePeer final : public TQtControlPeer {
 public:
  ImagePeer(TControl& control, QWidget* parent)
      : TQtControlPeer(std::make_unique<ImageWidget>(control, parent)) {}

  void ShowPicture(const TBitmap& bitmap) override {
    static_cast<ImageWidget&>(Widget()).ShowPicture(bitmap);
  }
  void ShowMarker(const std::optional<TMarker>& marker) override {
    static_cast<ImageWidget&>(Widget()).ShowMarker(marker);
  }
  void SetAccessKey(char key) override { static_cast<ImageWidget&>(Widget()).SetAccessKey(key); }
};

}  // namespace

std::unique_ptr<TControlPeer> TQtWidgetSet::CreatePeer(TControl& control, TPeerKind kind,
                                                       TControlPeer* parent) {
  QWidget* inside = parent ? &static_cast<TQtControlPeer*>(parent)->ChildParent() : nullptr;
  switch (kind) {
    case TPeerKind::Form:
      return MakeFormPeer(control);
    case TPeerKind::Panel:
      return MakePanelPeer(control, inside);
    case TPeerKind::Button:
      return std::make_unique<ButtonPeer>(control, inside);
    case TPeerKind::Edit:
      return std::make_unique<EditPeer>(control, inside);
    case TPeerKind::Label:
      return std::make_unique<LabelPeer>(control, inside);
    case TPeerKind::Image:
      return std::make_unique<ImagePeer>(control, inside);
  }
  return nullptr;
}

QWidget& QtWidgetOf(const TControl& control) {
  return static_cast<const TQtControlPeer&>(control.Peer()).Widget();
}
