#include "platform/qt/qt_caption.h"

#include <QPainter>
#include <QTextOption>
#include <utility>

namespace {

// drawText's line width for text that is not wrapped.
constexpr qreal kUnwrapped = 0x01000000;

}  // namespace

void TQtCaption::Draw(QPainter& painter, const QRect& area, int flags, const QString& text) {
  Key key{text,
          flags,
          area,
          painter.font(),
          painter.device()->logicalDpiY(),
          painter.device()->devicePixelRatio()};
  if (key != key_) LayOut(painter, std::move(key));
  if (!oneLine_) {
    painter.drawText(area, flags, text);
    return;
  }
  if (clipped_) {
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
  }
  layout_.lineAt(0).draw(&painter, at_);
  if (clipped_) painter.restore();
}

void TQtCaption::LayOut(QPainter& painter, Key key) {
  // Right to left, the left edge is the far one; the program lays out only
  // left to right.
  oneLine_ = painter.layoutDirection() == Qt::LeftToRight;
  // drawText's single line: line breaks and tabs are spaces.
  QString line = key.text;
  for (QChar& c : line)
    if (c == u'\n' || c == u'\r' || c == u'\t') c = u' ';
  layout_.setText(line);
  layout_.setFont(key.font);
  QTextOption option;
  option.setTextDirection(Qt::LeftToRight);
  option.setAlignment(Qt::AlignLeft);
  layout_.setTextOption(option);
  layout_.setCacheEnabled(true);
  layout_.beginLayout();
  QTextLine first = layout_.createLine();
  if (first.isValid()) {
    first.setLineWidth(kUnwrapped);
    first.setPosition(QPointF(0, 0));
  }
  // Separators of lines or paragraphs would make more lines.
  oneLine_ = oneLine_ && first.isValid() && !layout_.createLine().isValid();
  layout_.endLayout();
  // Where drawText draws the line: its height centred as drawText rounds it
  // (the bounds it reports start there), its advance, trailing spaces
  // included, at the left or centred.
  const QRectF area(key.area);
  const QRectF bounds = painter.boundingRect(area, key.flags, key.text);
  qreal x = 0;
  if (oneLine_ && (key.flags & Qt::AlignHCenter) != 0)
    x = (area.width() - first.horizontalAdvance()) / 2;
  at_ = QPointF(area.x() + x, bounds.y());
  clipped_ = !area.contains(bounds);
  key_ = std::move(key);
}
