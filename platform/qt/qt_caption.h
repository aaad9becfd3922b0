#pragma once

#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTextLayout>
#include <optional>

class QPainter;

// A caption drawn as QPainter::drawText(area, flags, text) draws it, with
// flags Qt::TextSingleLine, Qt::AlignVCenter and Qt::AlignLeft or
// Qt::AlignHCenter, and an undecorated font; but laid out once. drawText
// lays the text out anew on every paint, and that is most of a panel's paint
// when only a child on it (an edit whose text changed) is repainted, as on
// every animation tick. The line is laid out as drawText lays it out and
// drawn where drawText draws it; laid out again when the text, flags, area,
// font or screen differ from the last paint's.
class TQtCaption {
 public:
  void Draw(QPainter& painter, const QRect& area, int flags, const QString& text);

 private:
  // What the layout was made for.
  struct Key {
    QString text;
    int flags = 0;
    QRect area;
    QFont font;
    int dpi = 0;
    qreal ratio = 0;
    bool operator==(const Key&) const = default;
  };

  void LayOut(QPainter& painter, Key key);

  std::optional<Key> key_;
  QTextLayout layout_;
  bool oneLine_ = false;  // else drawText draws it
  QPointF at_;            // where drawText draws the line
  bool clipped_ = false;  // wider or taller than the area, so cut off at its edges
};
