// The image's peer: the bitmap blitted at the screen's own pixels, the
// marker and the dots over it, its access key, and its role for assistive
// technology.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <vector>

#include "platform/components/image.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_dot_sprites.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/qt_peer.h"
#include "platform/qt/qt_peer_factory.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_zoom.h"

namespace {

// Shows a bitmap at its top-left corner, one to one, straight from the
// bitmap's own pixels.
class ImageWidget final : public TPeerWidget<QWidget> {
 public:
  ImageWidget(TImage& image, QWidget* parent) : TPeerWidget<QWidget>(image, parent), image_(image) {
    [[maybe_unused]] static const bool accessible =
        (QAccessible::installFactory(&AccessibleFactory), true);
    UpdateOpaque();
  }

  // A graphic, or a slider whose value a screen reader says. (Qt has no
  // role description of its own to give the words of the role.)
  void SetAccessibleRole(TImageRole role) {
    if (role == role_) return;
    role_ = role;
    if (!QAccessible::isActive()) return;
    QAccessible::State changed;
    changed.focusable = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
  }
  // Told on every time: a screen reader says the value at each change event.
  void SetAccessibleValue(const TSliderValue& value) {
    value_ = value;
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent event(this, value.Now);
    QAccessible::updateAccessibility(&event);
  }

  // Called once per frame, at its first drawing call: the repaint is
  // merely scheduled.
  void ShowPicture(const TBitmap& bitmap) {
    // The bitmap is at the image's zoom; Qt's logical pixels are at the
    // window's. Where the two differ only by the screen's ratio, every
    // pixel of the bitmap is one of the screen.
    const double ratio = image_.Zoom() / qt_zoom::Factor();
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
    if (!dots_.empty()) PaintDots();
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

  void ShowDots(const std::vector<TDot>& dots) {
    dots_ = dots;
    labelled_ = -1;
    setMouseTracking(!dots_.empty());
    update();
  }

  // Alt with key runs the image's access key: a shortcut of the window, as
  // the panels' are.
  void SetAccessKey(char key) {
    delete shortcut_;
    shortcut_ = nullptr;
    if (key != 0)
      shortcut_ =
          MakeAccessKeyShortcut(*this, key, [this] { PassUp({.Kind = TPeerEventKind::Press}); });
  }

 protected:
  void focusOutEvent(QFocusEvent* event) override {
    QWidget::focusOutEvent(event);
    update();
  }

  // The pointer resting on a dot shows its label; a tap on one shows it
  // until the next tap.
  void mouseMoveEvent(QMouseEvent* event) override {
    QWidget::mouseMoveEvent(event);
    if (event->buttons() == Qt::NoButton) Label(DotAt(event->position()));
  }
  void mousePressEvent(QMouseEvent* event) override {
    QWidget::mousePressEvent(event);
    if (event->button() == Qt::LeftButton) Label(DotAt(event->position()));
  }
  void leaveEvent(QEvent* event) override {
    QWidget::leaveEvent(event);
    Label(-1);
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

  // The marker: a ring in its colour with a dark outline, its centre on
  // the bitmap's pixel, at the window's zoom.
  void PaintMarker() {
    const double ratio = view_.isNull() ? 1 : view_.devicePixelRatio();
    const QPointF centre((marker_->X + 0.5) / ratio, (marker_->Y + 0.5) / ratio);
    const double radius = marker_shape::kRadius * qt_zoom::Factor();
    const double width = marker_shape::kWidth * qt_zoom::Factor();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0), width + 2 * marker_shape::kOutline * qt_zoom::Factor()));
    painter.drawEllipse(centre, radius, radius);
    painter.setPen(QPen(ToQColor(marker_->Color), width));
    painter.drawEllipse(centre, radius, radius);
  }

  double Ratio() const { return view_.isNull() ? 1 : view_.devicePixelRatio(); }
  QPointF CentreOf(const TDot& dot) const {
    return {(dot.X + 0.5) / Ratio(), (dot.Y + 0.5) / Ratio()};
  }

  int DotAt(QPointF at) const {
    const double reach = dot_shape::kHitRadius * qt_zoom::Factor();
    for (std::size_t i = dots_.size(); i-- > 0;) {
      const QPointF d = CentreOf(dots_[i]) - at;
      if (d.x() * d.x() + d.y() * d.y() <= reach * reach) return static_cast<int>(i);
    }
    return -1;
  }

  void Label(int dot) {
    if (dot == labelled_) return;
    labelled_ = dot;
    update();
  }

  // Each dot a disc in its colour with a dark outline; the label of the one
  // pointed at beside it, as a tool tip is drawn, inside the widget.
  void PaintDots() {
    const double z = qt_zoom::Factor();
    QPainter painter(this);
    for (const TDot& dot : dots_) sprites_.Paint(painter, CentreOf(dot), ToQColor(dot.Color), z);
    if (labelled_ < 0 || labelled_ >= static_cast<int>(dots_.size())) return;
    const TDot& dot = dots_[static_cast<std::size_t>(labelled_)];
    const QString text = ToQString(dot.Label);
    const QFontMetrics metrics(font());
    const QSize size = metrics.size(0, text) + QSize(8, 4) * z;
    const QPointF centre = CentreOf(dot);
    QPointF at(centre.x() + dot_shape::kHitRadius * z, centre.y() - size.height() - 2 * z);
    at.setX(std::clamp(at.x(), 0.0, std::max(0.0, double(width() - size.width()))));
    at.setY(std::clamp(at.y(), 0.0, std::max(0.0, double(height() - size.height()))));
    const QRectF box(at, QSizeF(size));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(palette().color(QPalette::ToolTipText));
    painter.setBrush(palette().color(QPalette::ToolTipBase));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.drawText(box, Qt::AlignCenter, text);
  }

  class Accessible;
  static QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object);

  const TImage& image_;
  TImageRole role_ = TImageRole::Picture;
  TSliderValue value_;
  QImage view_;  // wraps the bitmap's pixels without a copy
  std::optional<TMarker> marker_;
  QtDotSprites sprites_;
  std::vector<TDot> dots_;
  int labelled_ = -1;              // the dot whose label shows; -1: none
  QShortcut* shortcut_ = nullptr;  // the access key's; a child, freed with the widget
};

// What assistive technology sees of the image: Qt's for any widget, as a
// graphic, or while it is a slider, with the value in words.
class ImageWidget::Accessible final : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit Accessible(ImageWidget* image) : QAccessibleWidget(image) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface && Slider())
      return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  // Where the point is, between the plane's edges; read only.
  QVariant currentValue() const override { return Image().value_.Now; }
  void setCurrentValue(const QVariant& /*value*/) override {}
  QVariant maximumValue() const override { return Image().value_.Max; }
  QVariant minimumValue() const override { return Image().value_.Min; }
  QVariant minimumStepSize() const override { return 0; }

  QAccessible::Role role() const override {
    return Slider() ? QAccessible::Slider : QAccessible::Graphic;
  }
  QString text(QAccessible::Text which) const override {
    if (which == QAccessible::Value) return Slider() ? ToQString(Image().value_.Text) : QString();
    return QAccessibleWidget::text(which);
  }

 private:
  const ImageWidget& Image() const { return *static_cast<const ImageWidget*>(widget()); }
  bool Slider() const { return Image().role_ == TImageRole::Slider; }
};

QAccessibleInterface* ImageWidget::AccessibleFactory(const QString& /*className*/,
                                                     QObject* object) {
  auto* image = dynamic_cast<ImageWidget*>(object);
  return image != nullptr ? new Accessible(image) : nullptr;
}

class ImagePeer final : public TQtPeer<TImagePeer> {
 public:
  ImagePeer(TImage& image, QWidget* parent)
      : TQtPeer(std::make_unique<ImageWidget>(image, parent)) {}

  void ShowPicture(const TBitmap& bitmap) override { Image().ShowPicture(bitmap); }
  void ShowMarker(const std::optional<TMarker>& marker) override { Image().ShowMarker(marker); }
  void ShowDots(const std::vector<TDot>& dots) override { Image().ShowDots(dots); }
  void SetAccessKey(char key) override { Image().SetAccessKey(key); }
  void SetAccessibleRole(TImageRole role, const std::string& /*roleDescription*/) override {
    Image().SetAccessibleRole(role);
  }
  void SetAccessibleValue(const TSliderValue& value) override { Image().SetAccessibleValue(value); }

 private:
  ImageWidget& Image() const { return static_cast<ImageWidget&>(Widget()); }
};

}  // namespace

std::unique_ptr<TImagePeer> TQtPeerFactory::CreateImage(TImage& image, TControlPeer* parent) {
  return std::make_unique<ImagePeer>(image, ChildParentOf(parent));
}
