// The image's peer: the bitmap blitted at the screen's own pixels, the
// marker over it, its access key, and its role for assistive technology.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "platform/components/image.h"
#include "platform/qt/qt_color.h"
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
    if (key != 0)
      shortcut_ =
          MakeAccessKeyShortcut(*this, key, [this] { PassUp({.Kind = TPeerEventKind::Press}); });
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

  class Accessible;
  static QAccessibleInterface* AccessibleFactory(const QString& className, QObject* object);

  const TImage& image_;
  TImageRole role_ = TImageRole::Picture;
  TSliderValue value_;
  QImage view_;  // wraps the bitmap's pixels without a copy
  std::optional<TMarker> marker_;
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

  void ShowPicture(const TBitmap& bitmap) override {
    static_cast<ImageWidget&>(Widget()).ShowPicture(bitmap);
  }
  void ShowMarker(const std::optional<TMarker>& marker) override {
    static_cast<ImageWidget&>(Widget()).ShowMarker(marker);
  }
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
