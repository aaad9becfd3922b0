// The peers of forms, buttons, edits, labels and images; panels have their
// own file for their painting.
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "platform/components/image.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/qt_panel.h"
#include "platform/qt/qt_peer.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_widget_set.h"
#include "platform/qt/qt_zoom.h"

namespace {

// The form's client area: the whole window, or in the presenter's view the
// form at its zoom in the middle of the screen. The controls are inside it.
class FormClient final : public TPeerWidget<QWidget> {
 public:
  FormClient(TControl& control, QWidget* window) : TPeerWidget<QWidget>(control, window) {}

  // The form's size in design pixels. A size the zoom made from it keeps
  // it: rounding back and forth would drift by a pixel at each step.
  QSize Design() const { return design_; }
  void SetDesign(QSize design) { design_ = design; }

 protected:
  // The form lays its aligned controls out again at its new size.
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    const QSize zoomed(qt_zoom::Scaled(design_.width()), qt_zoom::Scaled(design_.height()));
    if (size() != zoomed) design_ = QSize(qt_zoom::Unscaled(width()), qt_zoom::Unscaled(height()));
    PassUp({.Kind = TPeerEventKind::Resized, .X = design_.width(), .Y = design_.height()});
  }

 private:
  QSize design_;
};

// A top-level window: its client area, the keys of the window's zoom and of
// the presenter's view, and its pixel ratio told to the form.
class FormWidget final : public TPeerWidget<QWidget> {
 public:
  explicit FormWidget(TControl& control)
      : TPeerWidget<QWidget>(control, nullptr, Qt::Window), client_(new FormClient(control, this)) {
    // Ctrl+= too: + without Shift on many keyboards.
    for (const QKeySequence& keys : {QKeySequence(QKeySequence::ZoomIn), QKeySequence("Ctrl+=")})
      AddShortcut(keys, [this] { StepZoom(+1); });
    AddShortcut(QKeySequence(QKeySequence::ZoomOut), [this] { StepZoom(-1); });
    AddShortcut(QKeySequence("Ctrl+0"), [this] { StepZoom(0); });
  }

  FormClient& Client() const { return *client_; }

  // The client area's size in design pixels, at the window's zoom.
  void ResizeClient(QSize design) {
    client_->SetDesign(design);
    if (!isFullScreen()) resize(qt_zoom::Scaled(design.width()), qt_zoom::Scaled(design.height()));
  }

  // The presenter's view: the window fills the screen and the form zooms
  // as far as it fits, in the middle; leaving it puts back the window's
  // place and zoom.
  void SetFullScreen(bool on) {
    if (on == isFullScreen()) return;
    if (on) {
      normalZoom_ = qt_zoom::Factor();
      fullDesign_ = client_->Design();
      showFullScreen();
    } else {
      fullDesign_ = QSize();
      qt_zoom::SetFactor(normalZoom_);
      showNormal();  // back where it was, at the size it had
    }
    PassUp({.Kind = TPeerEventKind::FullScreenChanged, .X = on ? 1 : 0});
    TellZoom();
  }

  // The pixels per design pixel now: the screen's ratio times the zoom.
  void TellZoom() {
    PassUp({.Kind = TPeerEventKind::ZoomChanged, .Ratio = devicePixelRatioF() * qt_zoom::Factor()});
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    PlaceClient();
  }

  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    if (windowHandle() != nullptr && !screenWatched_) {
      screenWatched_ = true;
      connect(windowHandle(), &QWindow::screenChanged, this, [this] { TellZoom(); });
    }
    TellZoom();
  }

  void changeEvent(QEvent* event) override {
    QWidget::changeEvent(event);
    // The window manager (or Escape in it) may leave full screen itself.
    if (event->type() == QEvent::WindowStateChange && !isFullScreen() && fullDesign_.isValid())
      SetFullScreen(false);
  }

 private:
  void AddShortcut(const QKeySequence& keys, std::function<void()> run) {
    auto* shortcut = new QShortcut(keys, this);  // a child: freed with the window
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, std::move(run));
  }

  // +1 or -1 steps the zoom, 0 returns to the design size; the window grows
  // or shrinks with its form. Not in the presenter's view, which has its own.
  void StepZoom(int direction) {
    if (isFullScreen()) return;
    const double factor = direction == 0 ? 1 : qt_zoom::Factor() + direction * qt_zoom::kStep;
    qt_zoom::SetFactor(std::max(factor, qt_zoom::kMinStep));
    ResizeClient(client_->Design());
    TellZoom();
  }

  void PlaceClient() {
    if (!fullDesign_.isValid() || !isFullScreen()) {
      client_->setGeometry(rect());
      return;
    }
    // As large as fits, whole design pixels kept square, in the middle.
    const double fit =
        std::min(double(width()) / fullDesign_.width(), double(height()) / fullDesign_.height());
    qt_zoom::SetFactor(fit);
    const QSize size(qt_zoom::Scaled(fullDesign_.width()), qt_zoom::Scaled(fullDesign_.height()));
    client_->setGeometry(
        QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
    TellZoom();
  }

  FormClient* client_;  // a child: freed with the window
  double normalZoom_ = 1;
  QSize fullDesign_;  // the form's design size while in full screen
  bool screenWatched_ = false;
};

class FormPeer final : public TQtControlPeer {
 public:
  explicit FormPeer(TControl& control) : TQtControlPeer(std::make_unique<FormWidget>(control)) {}

  QWidget& ChildParent() const override { return Window().Client(); }

  // A window keeps its place: only its client size is the form's.
  void SetBounds(int /*left*/, int /*top*/, int width, int height) override {
    Window().ResizeClient(QSize(width, height));
  }
  void Rescale() override {}  // the window's size follows its zoom itself
  void SetColor(std::optional<TColor> color) override {
    TQtControlPeer::SetColor(color);
    // The presenter's view shows the form's colour around it.
    Window().Client().setPalette(Window().palette());
  }
  void SetText(const std::string& text) override {
    Widget().setWindowTitle(ToQString(text));
    Window().Client().setAccessibleName(ToQString(text));
  }
  void Show() override {
    if (!placed_) {
      placed_ = true;
      if (const QScreen* screen = QGuiApplication::primaryScreen())
        Widget().move(screen->availableGeometry().center() - Widget().rect().center());
    }
    Widget().show();
  }
  void SetFullScreen(bool on) override { Window().SetFullScreen(on); }

 private:
  FormWidget& Window() const { return static_cast<FormWidget&>(Widget()); }

  bool placed_ = false;  // centred on the screen once
};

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
  EditWidget(TControl& control, QWidget* parent) : TPeerWidget<QLineEdit>(control, parent) {}

 protected:
  // The edit selects the word under the pointer before the control hears of
  // the double-click.
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QLineEdit::mouseDoubleClickEvent(event);
    const QPoint at = event->position().toPoint();
    if (const auto button = MouseButtonOf(event->button()))
      PassUp({.Kind = TPeerEventKind::DoubleClick, .Button = *button, .X = at.x(), .Y = at.y()});
  }
};

class EditPeer final : public TQtControlPeer {
 public:
  // A line edit draws its text in the Text role, on the Base colour.
  EditPeer(TControl& control, QWidget* parent)
      : TQtControlPeer(std::make_unique<EditWidget>(control, parent), QPalette::Text) {}

  void SetText(const std::string& text) override { Edit().setText(ToQString(text)); }
  std::string Text() const override { return ToText(Edit().text()); }

 private:
  QLineEdit& Edit() const { return static_cast<QLineEdit&>(Widget()); }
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

  QImage view_;  // wraps the bitmap's pixels without a copy
};

class ImagePeer final : public TQtControlPeer {
 public:
  ImagePeer(TControl& control, QWidget* parent)
      : TQtControlPeer(std::make_unique<ImageWidget>(control, parent)) {}

  void ShowPicture(const TBitmap& bitmap) override {
    static_cast<ImageWidget&>(Widget()).ShowPicture(bitmap);
  }
};

}  // namespace

std::unique_ptr<TControlPeer> TQtWidgetSet::CreatePeer(TControl& control, TPeerKind kind,
                                                       TControlPeer* parent) {
  QWidget* inside = parent ? &static_cast<TQtControlPeer*>(parent)->ChildParent() : nullptr;
  switch (kind) {
    case TPeerKind::Form:
      return std::make_unique<FormPeer>(control);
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
