/*
 * Applies names, colours, bounds and fonts to a widget, with bounds and fonts at the current zoom.
 * The bounds and font setters keep the unscaled values they are given, so Rescale can run them
 * through the same setters at another zoom without rounding errors adding up. A peer stays
 * registered with qt_zoom from its constructor to its destructor.
 */
#include "platform/qt/qt_peer.h"

#include <algorithm>

#include "platform/qt/qt_color.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_zoom.h"

TQtWidgetPeer::TQtWidgetPeer(std::unique_ptr<QWidget> widget, QPalette::ColorRole textRole)
    : widget_(std::move(widget)), textRole_(textRole) {
  qt_zoom::Register(*this);
}

// Runs before widget_ is freed, since members are destroyed after this body.
TQtWidgetPeer::~TQtWidgetPeer() { qt_zoom::Unregister(*this); }

void TQtWidgetPeer::Rescale() {
  SetWidgetBounds(left_, top_, width_, height_);
  // Until a font is set, the widget keeps the one it has.
  if (font_) SetWidgetFont(*font_);
}

void TQtWidgetPeer::SetWidgetName(const std::string& name) {
  widget_->setObjectName(ToQString(name));
}

void TQtWidgetPeer::SetWidgetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  // Each edge rounded on its own, so neighbours stay neighbours.
  const int right = qt_zoom::Scaled(left + std::max(0, width));
  const int bottom = qt_zoom::Scaled(top + std::max(0, height));
  const int x = qt_zoom::Scaled(left);
  const int y = qt_zoom::Scaled(top);
  // At a zoom of 1.25, rounding to the nearest, left 1 and width 6 give edges 1 and 9, and a
  // neighbour at left 7 also starts at 9.
  widget_->setGeometry(x, y, right - x, bottom - y);
}

void TQtWidgetPeer::SetWidgetColor(std::optional<TColor> color) {
  // No colour changes nothing: one set earlier stays.
  if (!color) return;
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, ToQColor(*color));
  widget_->setPalette(palette);
  widget_->setAutoFillBackground(true);
}

void TQtWidgetPeer::SetWidgetFont(const TFont& font) {
  font_ = font;
  widget_->setFont(qt_zoom::ScaledFont(font));
}

void TQtWidgetPeer::SetWidgetFontColor(TColor color) {
  QPalette palette = widget_->palette();
  palette.setColor(textRole_, ToQColor(color));
  widget_->setPalette(palette);
}

void TQtWidgetPeer::SetWidgetAccessibleName(const std::string& name) {
  // Only on a real change: Qt tells assistive technology about every set.
  const QString text = ToQString(name);
  if (widget_->accessibleName() != text) widget_->setAccessibleName(text);
}

void TQtWidgetPeer::SetWidgetAccessibleDescription(const std::string& description) {
  const QString text = ToQString(description);
  if (widget_->accessibleDescription() != text) widget_->setAccessibleDescription(text);
}

QWidget& QtWidgetOfPeer(const TControlPeer& peer) {
  // Throws std::bad_cast for a peer that is not a TQtWidgetPeer.
  return dynamic_cast<const TQtWidgetPeer&>(peer).Widget();
}

namespace {

// A literal '&' in a Qt caption is written twice.
QString Literal(const std::string& text) {
  return ToQString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

// Only the key's '&' stays single: "A&B ", "S" and "ave" become "A&&B &Save".
QString MnemonicText(const TAccessKeyCaption& caption) {
  QString text = Literal(caption.Before);
  if (!caption.Key.empty()) text += QLatin1Char('&') + ToQString(caption.Key);
  return text + Literal(caption.After);
}
