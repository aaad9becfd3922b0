#include "platform/qt/qt_peer.h"

#include <algorithm>

#include "platform/qt/qt_color.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_zoom.h"

TQtControlPeer::TQtControlPeer(std::unique_ptr<QWidget> widget, QPalette::ColorRole textRole)
    : widget_(std::move(widget)), textRole_(textRole) {
  qt_zoom::Register(*this);
}

TQtControlPeer::~TQtControlPeer() { qt_zoom::Unregister(*this); }

void TQtControlPeer::Rescale() {
  SetBounds(bounds_.Left, bounds_.Top, bounds_.Width, bounds_.Height);
  if (font_) SetFont(*font_);
}

void TQtControlPeer::SetName(const std::string& name) { widget_->setObjectName(ToQString(name)); }

void TQtControlPeer::SetBounds(int left, int top, int width, int height) {
  bounds_ = {left, top, width, height};
  // Each edge rounded on its own, so neighbours stay neighbours.
  const int right = qt_zoom::Scaled(left + std::max(0, width));
  const int bottom = qt_zoom::Scaled(top + std::max(0, height));
  const int x = qt_zoom::Scaled(left);
  const int y = qt_zoom::Scaled(top);
  widget_->setGeometry(x, y, right - x, bottom - y);
}

void TQtControlPeer::SetColor(std::optional<TColor> color) {
  if (!color) return;
  QPalette palette = widget_->palette();
  palette.setColor(QPalette::Window, ToQColor(*color));
  widget_->setPalette(palette);
  widget_->setAutoFillBackground(true);
}

void TQtControlPeer::SetFont(const TFont& font) {
  font_ = font;
  widget_->setFont(qt_zoom::ScaledFont(font));
}

void TQtControlPeer::SetFontColor(TColor color) {
  QPalette palette = widget_->palette();
  palette.setColor(textRole_, ToQColor(color));
  widget_->setPalette(palette);
}

void TQtControlPeer::SetEnabled(bool enabled) { widget_->setEnabled(enabled); }

void TQtControlPeer::SetVisible(bool visible) { widget_->setVisible(visible); }

void TQtControlPeer::SetFocus() { widget_->setFocus(); }

bool TQtControlPeer::Focused() const { return widget_->hasFocus(); }

void TQtControlPeer::SetAccessibleName(const std::string& name) {
  // Only on a real change: Qt tells assistive technology about every set.
  const QString text = ToQString(name);
  if (widget_->accessibleName() != text) widget_->setAccessibleName(text);
}

void TQtControlPeer::SetAccessibleDescription(const std::string& description) {
  const QString text = ToQString(description);
  if (widget_->accessibleDescription() != text) widget_->setAccessibleDescription(text);
}

void TQtControlPeer::SetTabOrder(const std::vector<TControlPeer*>& chain) {
  // A control of a kind that takes no focus by itself (the plane) takes it
  // by Tab once it is in the chain; a click leaves the focus where it is.
  for (TControlPeer* peer : chain) {
    QWidget& widget = static_cast<TQtControlPeer*>(peer)->Widget();
    if (widget.focusPolicy() == Qt::NoFocus) widget.setFocusPolicy(Qt::TabFocus);
  }
  for (std::size_t i = 1; i < chain.size(); ++i)
    QWidget::setTabOrder(&static_cast<TQtControlPeer*>(chain[i - 1])->Widget(),
                         &static_cast<TQtControlPeer*>(chain[i])->Widget());
}

void TQtControlPeer::Show() { widget_->show(); }

void TQtControlPeer::Close() { widget_->close(); }

namespace {

// A literal '&' in a Qt caption is written twice.
QString Literal(const std::string& text) {
  return ToQString(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}

}  // namespace

QString MnemonicText(const TCaptionParts& caption) {
  QString text = Literal(caption.Before);
  if (!caption.Key.empty()) text += QLatin1Char('&') + ToQString(caption.Key);
  return text + Literal(caption.After);
}
