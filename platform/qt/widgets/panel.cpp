#include "widgets/panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include "widgets/application.h"
#include "widgets/qt_color.h"
#include "widgets/qt_text.h"

namespace {

// The classic desktop's 3-D colours for a raised edge.
constexpr TColor kBevelLight = clWhite;
constexpr TColor kBevelShadow = RGBColor(160, 160, 160);
constexpr int kBevelWidth = 1;

QKeySequence AltWith(char key) {
  // Qt's codes for digits and upper-case letters are those characters.
  return QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key)));
}

}  // namespace

// What assistive technology sees of a panel: Qt's for any widget, and a
// press action while the panel answers clicks. Screen readers and switch
// devices toggle through it what the mouse toggles, as the panel takes no
// focus that keys could reach.
class TPanel::Accessible : public QAccessibleWidget {
 public:
  explicit Accessible(TPanel* panel) : QAccessibleWidget(panel) {}

  // Made for every panel, so a handler set later still gets its action.
  static QAccessibleInterface* Factory(const QString& className, QObject* object) {
    auto* panel = qobject_cast<TPanel*>(object);
    return panel != nullptr && className == QLatin1String(staticMetaObject.className())
               ? new Accessible(panel)
               : nullptr;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (Pressable()) names.prepend(pressAction());
    return names;
  }
  void doAction(const QString& name) override {
    if (name == pressAction()) {
      Panel().Press();
      return;
    }
    QAccessibleWidget::doAction(name);
  }
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name == pressAction() && Pressable() && Panel().accessKey_ != 0)
      return {AltWith(Panel().accessKey_).toString()};
    return QAccessibleWidget::keyBindingsForAction(name);
  }
  QString text(QAccessible::Text which) const override {
    if (which == QAccessible::Accelerator && Panel().accessKey_ != 0)
      return AltWith(Panel().accessKey_).toString(QKeySequence::NativeText);
    return QAccessibleWidget::text(which);
  }

 private:
  TPanel& Panel() const { return *static_cast<TPanel*>(widget()); }
  bool Pressable() const { return Panel().isEnabled() && Panel().OnClick; }
};

TPanel::TPanel(QWidget* parent) : QWidget(parent), TControl(this) {
  [[maybe_unused]] static const bool accessible =
      (QAccessible::installFactory(&Accessible::Factory), true);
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

void TPanel::SetAccessKey(char key) {
  accessKey_ = key;
  delete shortcut_;
  shortcut_ = nullptr;
  if (key == 0) return;
  // A shortcut of the window: Qt passes it over while the panel is disabled
  // or hidden, or another window (an error report) is active.
  shortcut_ = new QShortcut(AltWith(key), this);
  shortcut_->setContext(Qt::WindowShortcut);
  // Holding the keys down toggles once, not back and forth.
  shortcut_->setAutoRepeat(false);
  connect(shortcut_, &QShortcut::activated, this, &TPanel::Press);
}

void TPanel::Press() {
  if (isEnabled()) DispatchEvent(OnClick, this);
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
