// A math view's peer: a widget per line of mathematics, typeset by
// qt_math, one under another in a scroll area.
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>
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
  MathLineWidget(const TMathLine& line, QWidget* parent) : QLabel(parent), math_(line.Visual) {
    setAccessibleName(ToQString(line.Reading));
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }

  QSize sizeHint() const override {
    const qt_math::TBox box = qt_math::Measure(math_, font());
    return {static_cast<int>(std::ceil(box.Width)) + 2 * kMargin,
            static_cast<int>(std::ceil(box.Ascent + box.Descent)) + 2 * kMargin};
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const qt_math::TBox box = qt_math::Measure(math_, font());
    qt_math::Paint(painter, QPointF(kMargin, kMargin + std::ceil(box.Ascent)), math_, font());
    if (hasFocus()) {
      painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
      painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }
  void changeEvent(QEvent* event) override {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) updateGeometry();
  }

 private:
  static constexpr int kMargin = 2;
  TMath math_;
};

class MathViewWidget final : public TPeerWidget<QScrollArea> {
 public:
  MathViewWidget(TControl& control, QWidget* parent)
      : TPeerWidget<QScrollArea>(control, parent), lines_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    auto* layout = new QVBoxLayout(lines_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    setWidget(lines_);  // the scroll area owns it
    viewport()->setAutoFillBackground(false);
    lines_->setAutoFillBackground(false);
  }

  void SetLines(const std::vector<TMathLine>& lines) {
    auto* layout = static_cast<QVBoxLayout*>(lines_->layout());
    while (layout->count() > 1) delete layout->takeAt(0)->widget();
    int at = 0;
    for (const TMathLine& line : lines)
      layout->insertWidget(at++, new MathLineWidget(line, lines_));
  }

 private:
  QWidget* lines_;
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
