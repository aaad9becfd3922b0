// A math view's peer: a widget per line of mathematics, typeset by
// qt_math, one under another.
#include <QEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/components/math_view.h"
#include "platform/qt/qt_math_layout.h"
#include "platform/qt/qt_peer.h"
#include "platform/qt/qt_peer_factory.h"
#include "platform/qt/qt_text.h"

namespace {

// One line: a static text to assistive technology, named by its reading,
// painted as typeset. Tab steps through the lines.
class MathLineWidget final : public QLabel {
 public:
  MathLineWidget(const TMathLine& line, QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // It fills its own background: Qt need not paint the view's beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
    Set(line);
  }

  void Set(const TMathLine& line) {
    const QString reading = ToQString(line.Reading);
    if (accessibleName() != reading) setAccessibleName(reading);
    if (line.Visual == math_) return;
    math_ = line.Visual;
    Relay();
  }

  QSize sizeHint() const override {
    return {static_cast<int>(std::ceil(laid_.Box.Width)) + 2 * kMargin,
            static_cast<int>(std::ceil(laid_.Box.Ascent + laid_.Box.Descent)) + 2 * kMargin};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(backgroundRole()));
    painter.setPen(palette().color(QPalette::WindowText));
    qt_math::Paint(painter, Origin(), laid_, event->rect());
    if (hasFocus()) {
      painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }
  void changeEvent(QEvent* event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
      glyphs_.reset();
      Relay();
    }
  }

 private:
  // Laid out once for each new line or font; the size changes only when
  // the line's does, so a tick that only changes numbers of the same
  // extent repaints the line alone.
  void Relay() {
    const QSize size = sizeHint();
    if (!glyphs_) {
      glyphs_ = std::make_unique<QtGlyphText>(font());
      sizes_ = std::make_unique<qt_math::TSizes>(glyphs_->Metrics());
    }
    qt_math::TLaidOut laid = qt_math::Lay(math_, *glyphs_, *sizes_);
    const bool sameBox = laid.Box.Width == laid_.Box.Width && laid.Box.Ascent == laid_.Box.Ascent &&
                         laid.Box.Descent == laid_.Box.Descent;
    const QRectF changed = sameBox ? qt_math::Changed(laid_, laid) : QRectF();
    laid_ = std::move(laid);
    if (sizeHint() != size) updateGeometry();
    if (!sameBox) {
      update();
    } else if (!changed.isEmpty()) {
      update(changed.translated(Origin()).toAlignedRect());
    }
  }

  // Where the line's baseline starts.
  QPointF Origin() const { return {kMargin, kMargin + std::ceil(laid_.Box.Ascent)}; }

  static constexpr int kMargin = 3;
  TMath math_;
  std::unique_ptr<QtGlyphText> glyphs_;  // for font()
  std::unique_ptr<qt_math::TSizes> sizes_;
  qt_math::TLaidOut laid_;
};

class MathViewWidget final : public TPeerWidget<QWidget> {
 public:
  MathViewWidget(TControl& control, QWidget* parent) : TPeerWidget<QWidget>(control, parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(0);
    layout->addStretch();
  }

  // The line widgets are kept where the number of lines stays: an
  // animation tick only paints them again.
  void SetLines(const std::vector<TMathLine>& lines) {
    auto* column = static_cast<QVBoxLayout*>(layout());
    while (column->count() - 1 > static_cast<int>(lines.size()))
      delete column->takeAt(column->count() - 2)->widget();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int at = static_cast<int>(i);
      if (at < column->count() - 1)
        static_cast<MathLineWidget*>(column->itemAt(at)->widget())->Set(lines[i]);
      else
        column->insertWidget(at, new MathLineWidget(lines[i], this));
    }
  }
};

class MathViewPeer final : public TQtPeer<TMathViewPeer> {
 public:
  MathViewPeer(TMathView& view, QWidget* parent)
      : TQtPeer(std::make_unique<MathViewWidget>(view, parent)) {}

  void SetLines(const std::vector<TMathLine>& lines) override {
    static_cast<MathViewWidget&>(Widget()).SetLines(lines);
  }
};

}  // namespace

std::unique_ptr<TMathViewPeer> TQtPeerFactory::CreateMathView(TMathView& view,
                                                              TControlPeer* parent) {
  return std::make_unique<MathViewPeer>(view, ChildParentOf(parent));
}
