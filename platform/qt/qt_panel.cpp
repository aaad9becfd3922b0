#include "platform/qt/qt_panel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QShortcut>
#include <QTextLayout>
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "platform/components/panel.h"
#include "platform/qt/qt_color.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_zoom.h"

namespace {

// The classic desktop's 3-D colours for a raised edge.
constexpr TColor kBevelLight = clWhite;
constexpr TColor kBevelShadow = RGBColor(160, 160, 160);
constexpr int kBevelWidth = 1;

// A text item as QPainter hands it to a paint engine: where and what.
struct TextItemAt {
  QPointF at;
  QString text;
  qreal width = 0;
};

// What QPainter handed a recording paint engine.
struct Recording {
  std::vector<TextItemAt> items;
  bool clipped = false;  // a clip was set
};

// Whether two recordings draw the same items in the same places relative to
// their first one. Exact comparisons: glyphs land on pixels by these values.
bool SameRelativeItems(const std::vector<TextItemAt>& a, const std::vector<TextItemAt>& b) {
  if (a.empty() || a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const QPointF da = a[i].at - a.front().at;
    const QPointF db = b[i].at - b.front().at;
    if (a[i].text != b[i].text || a[i].width != b[i].width || da.x() != db.x() || da.y() != db.y())
      return false;
  }
  return true;
}

// A paint engine that keeps the text items drawn with it and notes any
// clipping; it draws nothing.
class TextItemRecorder final : public QPaintEngine {
 public:
  TextItemRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice* /*device*/) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& state) override {
    constexpr auto kClip = QPaintEngine::DirtyClipRegion | QPaintEngine::DirtyClipPath |
                           QPaintEngine::DirtyClipEnabled;
    if ((state.state() & kClip) != 0) recording.clipped = true;
  }
  void drawPixmap(const QRectF& /*r*/, const QPixmap& /*pm*/, const QRectF& /*sr*/) override {}
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    recording.items.push_back({at, item.text(), item.width()});
  }
  Type type() const override { return QPaintEngine::User; }

  Recording recording;
};

// A paint device with a widget's metrics, so text is laid out for it as for
// the widget, whose painting is only recorded.
class TextItemDevice final : public QPaintDevice {
 public:
  explicit TextItemDevice(const QWidget& like) : like_(like) {}

  QPaintEngine* paintEngine() const override { return &recorder_; }
  // What the painting since the last call recorded.
  Recording Take() { return std::exchange(recorder_.recording, {}); }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return like_.width();
      case PdmHeight:
        return like_.height();
      case PdmWidthMM:
        return like_.widthMM();
      case PdmHeightMM:
        return like_.heightMM();
      case PdmNumColors:
        return like_.colorCount();
      case PdmDepth:
        return like_.depth();
      case PdmDpiX:
        return like_.logicalDpiX();
      case PdmDpiY:
        return like_.logicalDpiY();
      case PdmPhysicalDpiX:
        return like_.physicalDpiX();
      case PdmPhysicalDpiY:
        return like_.physicalDpiY();
      case PdmDevicePixelRatio:
        return qRound(like_.devicePixelRatio());
      case PdmDevicePixelRatioScaled:
        return qRound(like_.devicePixelRatio() * devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metric);
  }

 private:
  const QWidget& like_;
  mutable TextItemRecorder recorder_;
};

QKeySequence AltWith(char key) {
  // Qt's codes for digits and upper-case letters are those characters.
  return QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key)));
}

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
  QString text(QAccessible::Text which) const override {
    if (which == QAccessible::Accelerator && Panel().accessKey_ != 0)
      return AltWith(Panel().accessKey_).toString(QKeySequence::NativeText);
    return QAccessibleWidget::text(which);
  }

 private:
  TPanelWidget& Panel() const { return *static_cast<TPanelWidget*>(widget()); }
};

// The caption laid out once and drawn on every paint as QPainter::drawText
// draws it. drawText lays the text out anew each time, and that is most of
// the cost when a child's repaint (an edit whose text changed) paints the
// panel beneath it. Both are recorded once: the layout is used only where it
// draws the same text items at the same places, else drawText goes on.
class TPanelWidget::CaptionLayout {
 public:
  CaptionLayout(const QWidget& panel, const QString& caption, const QRect& area, int flags)
      : caption_(caption),
        area_(area),
        flags_(flags),
        ratio_(panel.devicePixelRatio()),
        layout_(caption, panel.font(), &panel) {
    const QFont font = panel.font();
    if (font.underline() || font.overline() || font.strikeOut()) return;
    TextItemDevice device(panel);
    QPainter painter(&device);
    painter.setFont(font);
    painter.setLayoutDirection(panel.layoutDirection());
    painter.drawText(area_, flags_, caption_);
    const Recording byDrawText = device.Take();
    // Clipped text, as a caption wider than the panel, stays with drawText.
    if (byDrawText.clipped || !LayOut(panel)) return;
    layout_.lineAt(0).draw(&painter, QPointF(0, 0));
    const Recording byLayout = device.Take();
    if (!SameRelativeItems(byDrawText.items, byLayout.items)) return;
    origin_ = byDrawText.items.front().at - byLayout.items.front().at;
    usable_ = true;
  }

  bool Matches(qreal ratio) const { return ratio == ratio_; }

  // Draws as painter.drawText(area, flags, caption) does.
  void Draw(QPainter& painter) const {
    if (usable_)
      layout_.lineAt(0).draw(&painter, origin_);
    else
      painter.drawText(area_, flags_, caption_);
  }

 private:
  // One line, as drawText makes of a single-line caption.
  bool LayOut(const QWidget& panel) {
    QTextOption option;
    option.setTextDirection(panel.layoutDirection());
    option.setWrapMode(QTextOption::ManualWrap);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    layout_.beginLayout();
    QTextLine line = layout_.createLine();
    if (line.isValid()) line.setLineWidth(std::numeric_limits<int>::max() / 2);
    layout_.endLayout();
    return layout_.lineCount() == 1 && line.textLength() == caption_.size();
  }

  QString caption_;
  QRect area_;
  int flags_;
  qreal ratio_;
  QTextLayout layout_;
  QPointF origin_;  // where the line goes so its items land where drawText puts them
  bool usable_ = false;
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
  captionLayout_.reset();
  update();
}

void TPanelWidget::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  captionLayout_.reset();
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
  if (key == 0) return;
  // A shortcut of the window: Qt passes it over while the panel is disabled
  // or hidden, or another window (an error report) is active.
  shortcut_ = new QShortcut(AltWith(key), this);
  shortcut_->setContext(Qt::WindowShortcut);
  // Holding the keys down toggles once, not back and forth.
  shortcut_->setAutoRepeat(false);
  connect(shortcut_, &QShortcut::activated, this, &TPanelWidget::Press);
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
  DrawCaption(painter);
}

int TPanelWidget::CaptionFlags() const {
  const Qt::Alignment horizontal =
      alignment_ == TAlignment::taLeftJustify ? Qt::AlignLeft : Qt::AlignHCenter;
  return int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine);
}

void TPanelWidget::DrawCaption(QPainter& painter) {
  if (caption_.isEmpty()) return;
  if (!captionLayout_ || !captionLayout_->Matches(devicePixelRatio()))
    captionLayout_ =
        std::make_unique<CaptionLayout>(*this, caption_, contentsRect(), CaptionFlags());
  captionLayout_->Draw(painter);
}

void TPanelWidget::changeEvent(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::FontChange || type == QEvent::LayoutDirectionChange ||
      type == QEvent::StyleChange)
    captionLayout_.reset();
  QWidget::changeEvent(event);
}

void TPanelWidget::resizeEvent(QResizeEvent* event) {
  captionLayout_.reset();
  QWidget::resizeEvent(event);
}

// The panel decides what a click is; it gets the presses on its children
// that they leave to it, as on its own surface.
void TPanelWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (const auto button = MouseButtonOf(event->button()))
    PassUp({.Kind = TPeerEventKind::MouseDown,
            .Button = *button,
            .X = at.x(),
            .Y = at.y(),
            .Count = 1,
            .OnSelf = true});
  event->accept();
}

void TPanelWidget::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (const auto button = MouseButtonOf(event->button()))
    PassUp({.Kind = TPeerEventKind::MouseUp,
            .Button = *button,
            .X = at.x(),
            .Y = at.y(),
            .OnSelf = rect().contains(at)});
  event->accept();
}

// Qt's second press of a double-click: no press of its own.
void TPanelWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (const auto button = MouseButtonOf(event->button()))
    PassUp({.Kind = TPeerEventKind::DoubleClick, .Button = *button, .X = at.x(), .Y = at.y()});
  event->accept();
}

namespace {

class PanelPeer final : public TQtControlPeer {
 public:
  PanelPeer(TControl& control, QWidget* parent)
      : TQtControlPeer(std::make_unique<TPanelWidget>(control, parent)) {}

  void SetText(const std::string& text) override { Panel().SetCaption(ToQString(text)); }
  void SetAlignment(TAlignment alignment) override { Panel().SetAlignment(alignment); }
  void SetAccessKey(char key) override { Panel().SetAccessKey(key); }
  void SetAccessibleChecked(std::optional<bool> checked) override { Panel().SetChecked(checked); }

 private:
  TPanelWidget& Panel() const { return static_cast<TPanelWidget&>(Widget()); }
};

}  // namespace

std::unique_ptr<TQtControlPeer> MakePanelPeer(TControl& control, QWidget* parent) {
  return std::make_unique<PanelPeer>(control, parent);
}
