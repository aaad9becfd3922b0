/*
 * Reads and writes a control's name, colours, font and bounds straight on the Qt widget it is
 * mixed into, so the getters also see changes made through Qt itself. The alignment is the
 * exception: it is kept here and acts only when a layout runs. SetAlign and SetBounds start that
 * layout, and AlignControls places the aligned children of one container before descending into
 * each child it placed.
 */
#include "widgets/control.h"

#include <algorithm>
#include <array>

#include "widgets/qt_color.h"
#include "widgets/qt_font.h"
#include "widgets/qt_text.h"

std::string TControl::Name() const { return ToText(widget_.objectName()); }

void TControl::SetName(const std::string& name) { widget_.setObjectName(ToQString(name)); }

std::string TControl::AccessibleName() const { return ToText(widget_.accessibleName()); }

void TControl::SetAccessibleName(const std::string& name) {
  // Only on a real change: Qt tells assistive technology about every set.
  const QString text = ToQString(name);
  if (widget_.accessibleName() != text) widget_.setAccessibleName(text);
}

std::string TControl::AccessibleDescription() const {
  return ToText(widget_.accessibleDescription());
}

void TControl::SetAccessibleDescription(const std::string& description) {
  const QString text = ToQString(description);
  if (widget_.accessibleDescription() != text) widget_.setAccessibleDescription(text);
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  RealignParent();
}

// For an aligned control these bounds are only a request: the parent's layout runs next and keeps
// just the height of a top or bottom item, or the width of a left or right one.
void TControl::SetBounds(int left, int top, int width, int height) {
  widget_.setGeometry(left, top, std::max(0, width), std::max(0, height));
  if (align_ != TAlign::alNone) RealignParent();
  AlignControls(widget_);
}

TColor TControl::Color() const { return FromQColor(widget_.palette().color(QPalette::Window)); }

void TControl::SetColor(TColor color) {
  QPalette palette = widget_.palette();
  palette.setColor(QPalette::Window, ToQColor(color));
  widget_.setPalette(palette);
  // A plain child widget does not paint its Window colour unless it is told to fill its
  // background.
  widget_.setAutoFillBackground(true);
}

TColor TControl::FontColor() const { return FromQColor(widget_.palette().color(textRole_)); }

void TControl::SetFontColor(TColor color) {
  QPalette palette = widget_.palette();
  palette.setColor(textRole_, ToQColor(color));
  widget_.setPalette(palette);
}

// A QFont carries no colour, so the colour goes into the palette separately.
void TControl::SetFont(const TFont& font) {
  widget_.setFont(ToQFont(font));
  SetFontColor(font.Color);
}

void TControl::RealignParent() {
  if (QWidget* parent = widget_.parentWidget()) AlignControls(*parent);
}

namespace {

// Qt also reports a child as hidden before its window is first shown. The attribute singles out
// those hidden by a call, so a layout made before showing still counts the others.
bool ExplicitlyHidden(const QWidget& w) {
  return w.isHidden() && w.testAttribute(Qt::WA_WState_ExplicitShowHide);
}

}  // namespace

void TControl::AlignControls(QWidget& container) {
  QRect rest = container.contentsRect();
  constexpr std::array kOrder = {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight,
                                 TAlign::alClient};
  for (const TAlign kind : kOrder) {
    for (QObject* child : container.children()) {
      auto* w = qobject_cast<QWidget*>(child);
      if (w == nullptr || w->isWindow() || ExplicitlyHidden(*w)) continue;
      auto* control = dynamic_cast<TControl*>(w);
      if (control == nullptr || control->align_ != kind) continue;
      QRect place;
      // QRect's right() and bottom() are inclusive, hence the + 1. In a 200 by 100 area, a top
      // item 20 high leaves rows 20 to 99; a bottom item 10 high then starts at 99 + 1 - 10 = 90.
      switch (kind) {
        case TAlign::alTop:
          place = QRect(rest.left(), rest.top(), rest.width(), w->height());
          rest.setTop(rest.top() + w->height());
          break;
        case TAlign::alBottom:
          place = QRect(rest.left(), rest.bottom() + 1 - w->height(), rest.width(), w->height());
          rest.setBottom(rest.bottom() - w->height());
          break;
        case TAlign::alLeft:
          place = QRect(rest.left(), rest.top(), w->width(), rest.height());
          rest.setLeft(rest.left() + w->width());
          break;
        case TAlign::alRight:
          place = QRect(rest.right() + 1 - w->width(), rest.top(), w->width(), rest.height());
          rest.setRight(rest.right() - w->width());
          break;
        case TAlign::alClient:
          // The rest is not reduced, so several client items lie on top of each other.
          place = rest;
          break;
        case TAlign::alNone:
          break;
      }
      // Items larger than the space drive rest negative: two top items of 20 in a height of 30
      // leave -10, which becomes 0 here.
      place.setWidth(std::max(0, place.width()));
      place.setHeight(std::max(0, place.height()));
      w->setGeometry(place);
      AlignControls(*w);
    }
  }
}
