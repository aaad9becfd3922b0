// The form's window: the client area at the window's zoom, the zoom's keys,
// and the presenter's view.
#include <QAccessible>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/components/form.h"
#include "platform/core/zoom.h"
#include "platform/qt/qt_peer.h"
#include "platform/qt/qt_peer_factory.h"
#include "platform/qt/qt_text.h"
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
    design_ = qt_zoom::DesignAfterResize(design_, size());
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
    if (!isFullScreen()) resize(qt_zoom::Scaled(design));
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

  // Opens in the middle of the room its screen leaves for windows, at the
  // largest zoom step that fits it.
  void Place() {
    Centre();
    awaitingFrame_ = true;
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

  void moveEvent(QMoveEvent* event) override {
    QWidget::moveEvent(event);
    // A window manager's frame is known only once it has framed the window:
    // the zoom and place chosen on opening allow for it then.
    if (awaitingFrame_ && !isFullScreen() && frameGeometry() != geometry()) {
      awaitingFrame_ = false;
      if (FittingFactor() < qt_zoom::Factor()) {
        Centre();
        TellZoom();
      } else {
        KeepInside();
      }
    }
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
  // or shrinks with its form, never past the largest step that fits its
  // screen, and a window that grew stays inside the screen. Not in the
  // presenter's view, which has its own.
  void StepZoom(int direction) {
    if (isFullScreen()) return;
    const double fit = FittingFactor();
    const double factor =
        direction == 0 ? std::min(1.0, fit) : qt_zoom::Factor() + direction * qt_zoom::kStep;
    if (direction > 0 && factor > fit) return;
    qt_zoom::SetFactor(std::max(factor, qt_zoom::kMinStep));
    ResizeClient(client_->Design());
    if (direction >= 0) KeepInside();
    TellZoom();
  }

  // The largest zoom step at which the window, its frame included, fits
  // the room its screen leaves for windows, reckoned in device pixels.
  double FittingFactor() const {
    const QScreen* on = screen();
    if (on == nullptr) return zoom::kMax;
    const double ratio = on->devicePixelRatio();
    const auto device = [ratio](int logical) {
      return static_cast<int>(std::lround(logical * ratio));
    };
    const QSize room = on->availableGeometry().size();
    const QSize frame = frameGeometry().size() - size();
    return zoom::FittingStep(
        {.Width = device(room.width()),
         .Height = device(room.height()),
         .FrameWidth = device(frame.width()),
         .FrameHeight = device(frame.height()),
         .Ratio = ratio},
        client_->Design().width(), client_->Design().height(),
        {.Step = qt_zoom::kStep, .Smallest = qt_zoom::kMinStep, .Largest = zoom::kMax});
  }

  // At the zoom that fits, in the middle of the screen's room.
  void Centre() {
    HoldToScreen();
    const QScreen* on = screen();
    if (on == nullptr) return;
    QRect frame = frameGeometry();
    frame.moveCenter(on->availableGeometry().center());
    move(frame.topLeft());
    KeepInside();
  }

  // Brings the zoom down to what fits the screen, if it is above it.
  void HoldToScreen() {
    const double fit = FittingFactor();
    if (qt_zoom::Factor() <= fit) return;
    qt_zoom::SetFactor(fit);
    ResizeClient(client_->Design());
  }

  // Moves the window, its frame included, into its screen's room where it
  // reaches past the right or bottom; its top left corner stays in the room.
  void KeepInside() {
    const QScreen* on = screen();
    if (on == nullptr) return;
    const QRect room = on->availableGeometry();
    const QRect frame = frameGeometry();
    const QPoint at(
        std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())),
        std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
    if (at != frame.topLeft()) move(at);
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
    const QSize size = qt_zoom::Scaled(fullDesign_);
    client_->setGeometry(
        QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size));
    TellZoom();
  }

  FormClient* client_;  // a child: freed with the window
  double normalZoom_ = 1;
  QSize fullDesign_;  // the form's design size while in full screen
  bool screenWatched_ = false;
  bool awaitingFrame_ = false;  // placed, before a window manager framed it
};

class FormPeer final : public TQtPeer<TFormPeer> {
 public:
  explicit FormPeer(TForm& form) : TQtPeer(std::make_unique<FormWidget>(form)) {}

  QWidget& ChildParent() const override { return Window().Client(); }

  // A window keeps its place: only its client size is the form's.
  void SetBounds(int /*left*/, int /*top*/, int width, int height) override {
    Window().ResizeClient(QSize(width, height));
  }
  void Rescale() override {}  // the window's size follows its zoom itself
  void SetColor(std::optional<TColor> color) override {
    TQtPeer::SetColor(color);
    // The presenter's view shows the form's colour around it.
    Window().Client().setPalette(Window().palette());
  }
  void SetTitle(const std::string& title) override {
    Widget().setWindowTitle(ToQString(title));
    Window().Client().setAccessibleName(ToQString(title));
  }
  void Show() override {
    if (!placed_) {
      placed_ = true;
      Window().Place();
    }
    Widget().show();
  }
  // A closed window goes away: nothing shows in its place.
  void Close(const std::string& /*notice*/) override { Widget().close(); }
  void SetFullScreen(bool on) override { Window().SetFullScreen(on); }
  void Announce(const std::string& text) override {
    const QString said = ToQString(text);
    // Kept as the window's description too, where a screen reader asked.
    Window().Client().setAccessibleDescription(said);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (!QAccessible::isActive()) return;
    QAccessibleAnnouncementEvent event(&Window().Client(), said);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#endif
  }
  void SetTabOrder(const std::vector<TControlPeer*>& chain) override {
    // A control of a kind that takes no focus by itself (the plane) takes
    // it by Tab once it is in the chain; a click leaves the focus where it
    // is.
    for (TControlPeer* peer : chain) {
      QWidget& widget = QtWidgetOfPeer(*peer);
      if (widget.focusPolicy() == Qt::NoFocus) widget.setFocusPolicy(Qt::TabFocus);
    }
    for (std::size_t i = 1; i < chain.size(); ++i)
      QWidget::setTabOrder(&QtWidgetOfPeer(*chain[i - 1]), &QtWidgetOfPeer(*chain[i]));
  }

 private:
  FormWidget& Window() const { return static_cast<FormWidget&>(Widget()); }

  bool placed_ = false;  // placed on the screen once
};

}  // namespace

std::unique_ptr<TFormPeer> TQtPeerFactory::CreateForm(TForm& form) {
  return std::make_unique<FormPeer>(form);
}
