#include "platform/qt/qt_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <algorithm>

#include "platform/components/panel.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_peer_factory.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_zoom.h"

namespace {

// The classic desktop's 3-D colours for a raised edge.
constexpr TColor kBevelLight = clWhite;
constexpr TColor kBevelShadow = RGBColor(160, 160, 160);
constexpr int kBevelWidth = 1;

QKeySequence AltWith(char key) { return KeySequenceOf(AccessKeyPress(key)); }

}  // namespace

// What assistive technology sees of a panel: Qt's for any widget, and a
// press action while the panel answers clicks. Screen readers and switch
// devices toggle through it what the mouse toggles, as the panel takes no
// focus that keys could reach.
class TPanelWidget::Accessible : public QAccessibleWidget {
 public:
  explicit Accessible(TPanelWidget* panel) : QAccessibleWidget(panel) {}

  // Made for every panel, so a handler set later still gets its action.
  static QAccessibleInterface* Factory(const QString& className, QObject* object) {
    auto* panel = qobject_cast<TPanelWidget*>(object);
    return panel != nullptr && className == QLatin1String(staticMetaObject.className())
               ? new Accessible(panel)
               : nullptr;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (Panel().Pressable()) names.prepend(pressAction());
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
    if (name == pressAction() && Panel().Pressable() && Panel().accessKey_ != 0)
      return {AltWith(Panel().accessKey_).toString()};
    return QAccessibleWidget::keyBindingsForAction(name);
  }
  // A switch: a toggle button, checked while its curve is shown.
  QAccessible::Role role() const override {
    return Panel().checked_ ? QAccessible::Button : QAccessibleWidget::role();
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (const auto checked = Panel().checked_) {
      state.checkable = true;
      state.checked = *checked;
    }
    return state;
  }
  // Without the widgets on it that assistive technology is not to read.
  int childCount() const override { return static_cast<int>(ReadChildren().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QAccessibleInterface*> children = ReadChildren();
    return index >= 0 && index < children.size() ? children[index] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return static_cast<int>(ReadChildren().indexOf(child));
  }
  QString text(QAccessible::Text which) const override {
    if (which == QAccessible::Accelerator && Panel().accessKey_ != 0)
      return AltWith(Panel().accessKey_).toString(QKeySequence::NativeText);
    return QAccessibleWidget::text(which);
  }

 private:
  TPanelWidget& Panel() const { return *static_cast<TPanelWidget*>(widget()); }
  QList<QAccessibleInterface*> ReadChildren() const {
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
      QAccessibleInterface* child = QAccessibleWidget::child(i);
      if (child != nullptr && !child->object()->property(kHiddenFromAssistiveTechnology).toBool())
        children.push_back(child);
    }
    return children;
  }
};

TPanelWidget::TPanelWidget(TControl& control, QWidget* parent)
    : TPeerWidget<QWidget>(control, parent) {
  [[maybe_unused]] static const bool accessible =
      (QAccessible::installFactory(&Accessible::Factory), true);
  setFocusPolicy(Qt::NoFocus);
  setContentsMargins(kBevelWidth, kBevelWidth, kBevelWidth, kBevelWidth);
  // Without a colour of its own the panel shows its parent's.
  setAutoFillBackground(true);
}

TPanelWidget::~TPanelWidget() = default;

void TPanelWidget::SetCaption(const QString& caption) {
  caption_ = caption;
  update();
}

void TPanelWidget::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  update();
}

void TPanelWidget::SetChecked(std::optional<bool> checked) {
  if (checked == checked_) return;
  const bool wasSwitch = checked_.has_value();
  checked_ = checked;
  if (!QAccessible::isActive()) return;
  QAccessible::State changed;
  changed.checked = true;
  changed.checkable = !wasSwitch;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void TPanelWidget::SetAccessKey(char key) {
  accessKey_ = key;
  delete shortcut_;
  shortcut_ = nullptr;
  if (key != 0) shortcut_ = MakeAccessKeyShortcut(*this, key, [this] { Press(); });
}

void TPanelWidget::Press() { PassUp({.Kind = TPeerEventKind::Press}); }

bool TPanelWidget::Pressable() const {
  const auto* panel = dynamic_cast<const TPanel*>(&Control());
  return isEnabled() && panel != nullptr && panel->OnClick;
}

void TPanelWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  // One design pixel wide, at the window's zoom.
  const int w = std::max(1, qt_zoom::Scaled(1));
  const int width = this->width();
  const int height = this->height();
  painter.fillRect(0, 0, width, w, ToQColor(kBevelLight));
  painter.fillRect(0, 0, w, height, ToQColor(kBevelLight));
  painter.fillRect(0, height - w, width, w, ToQColor(kBevelShadow));
  painter.fillRect(width - w, 0, w, height, ToQColor(kBevelShadow));

  painter.setPen(palette().color(QPalette::WindowText));
  if (!caption_.isEmpty()) captionLine_.Draw(painter, contentsRect(), CaptionFlags(), caption_);
}

int TPanelWidget::CaptionFlags() const {
  const Qt::Alignment horizontal =
      alignment_ == TAlignment::taLeftJustify ? Qt::AlignLeft : Qt::AlignHCenter;
  return int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine);
}

// The panel decides what a click is; it gets the presses on its children
// that they leave to it, as on its own surface.
void TPanelWidget::mousePressEvent(QMouseEvent* event) {
  PassUpMouse(event, TPeerEventKind::MouseDown, true);
}

void TPanelWidget::mouseReleaseEvent(QMouseEvent* event) {
  PassUpMouse(event, TPeerEventKind::MouseUp, rect().contains(event->position().toPoint()));
}

// Qt's second press of a double-click: no press of its own.
void TPanelWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  PassUpMouse(event, TPeerEventKind::DoubleClick, true);
}

void TPanelWidget::PassUpMouse(QMouseEvent* event, TPeerEventKind kind, bool onSelf) {
  const QPoint at = event->position().toPoint();
  if (const auto button = MouseButtonOf(event->button()))
    PassUp({.Kind = kind, .Button = *button, .X = at.x(), .Y = at.y(), .OnSelf = onSelf});
  event->accept();
}

namespace {

class PanelPeer final : public TQtPeer<TPanelPeer> {
 public:
  PanelPeer(TPanel& panel, QWidget* parent)
      : TQtPeer(std::make_unique<TPanelWidget>(panel, parent)) {}

  void SetCaption(const std::string& caption) override { Panel().SetCaption(ToQString(caption)); }
  void SetAlignment(TAlignment alignment) override { Panel().SetAlignment(alignment); }
  void SetAccessKey(char key) override { Panel().SetAccessKey(key); }
  void SetSwitchState(std::optional<bool> on) override { Panel().SetChecked(on); }

 private:
  TPanelWidget& Panel() const { return static_cast<TPanelWidget&>(Widget()); }
};

}  // namespace

std::unique_ptr<TPanelPeer> TQtPeerFactory::CreatePanel(TPanel& panel, TControlPeer* parent) {
  return std::make_unique<PanelPeer>(panel, ChildParentOf(parent));
}
