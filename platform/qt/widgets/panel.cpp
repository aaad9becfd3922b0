#include "widgets/panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/application.h"
#include "widgets/qt_color.h"
#include "widgets/qt_text.h"

namespace {

// The classic desktop's 3-D colours for a raised edge.
constexpr TColor kBevelLight = clWhite;
constexpr TColor kBevelShadow = RGBColor(160, 160, 160);
constexpr int kBevelWidth = 1;

}  // namespace

TPanel::TPanel(QWidget* parent) : QWidget(parent), TControl(this) {
  setFocusPolicy(Qt::NoFocus);
  setContentsMargins(kBevelWidth, kBevelWidth, kBevelWidth, kBevelWidth);
  // Without a colour of its own the panel shows its parent's.
  setAutoFillBackground(true);
}

std::string TPanel::Caption() const { return ToText(caption_); }

void TPanel::SetCaption(const std::string& caption) {
  caption_ = ToQString(caption);
  update();
}

void TPanel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  update();
}

void TPanel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect r = rect();
  painter.setPen(ToQColor(kBevelLight));
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(ToQColor(kBevelShadow));
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());

  const Qt::Alignment horizontal =
      alignment_ == TAlignment::taLeftJustify ? Qt::AlignLeft : Qt::AlignHCenter;
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(contentsRect(), int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine),
                   caption_);
}

void TPanel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  event->accept();
}

void TPanel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const bool click = pressed_ && rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) DispatchEvent(OnClick, this);
}

void TPanel::mouseDoubleClickEvent(QMouseEvent* event) {
  // Neither this press nor its release makes a click.
  if (event->button() == Qt::LeftButton) pressed_ = false;
  event->accept();
}
