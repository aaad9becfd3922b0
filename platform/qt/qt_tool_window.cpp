// A tool window's peer: a window of its own above the form's, which it
// never blocks; hidden, not destroyed, when the user closes it.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>

#include "platform/components/tool_window.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_peer.h"
#include "platform/qt/qt_peer_factory.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_zoom.h"

namespace {

// A tool window of the owner's window: Qt keeps it above that window, out
// of the task bar, and shows it while the owner is shown.
class ToolWindowWidget final : public TPeerWidget<QWidget> {
 public:
  ToolWindowWidget(TControl& control, QWidget& owner)
      : TPeerWidget<QWidget>(control, &owner, Qt::Tool), owner_(owner) {}

  // The client size in design pixels, at the window's zoom.
  void SetDesign(QSize design) {
    design_ = design;
    resize(qt_zoom::Scaled(design));
  }
  QSize Design() const { return design_; }
  void PressAccessKey() { PassUp({.Kind = TPeerEventKind::Press}); }

 protected:
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    if (!placed_) {
      placed_ = true;
      Place();
    }
  }

  // The user's closing it hides it, and the component hears of it.
  void closeEvent(QCloseEvent* event) override {
    QWidget::closeEvent(event);
    if (event->isAccepted()) PassUp({.Kind = TPeerEventKind::Closed});
  }

  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    design_ = qt_zoom::DesignAfterResize(design_, size());
    PassUp({.Kind = TPeerEventKind::Resized, .X = design_.width(), .Y = design_.height()});
  }

 private:
  // Beside the owner's window where its screen has room, otherwise over
  // the owner's top right corner. From then on the window stays where the
  // user puts it.
  void Place() {
    const QRect owner = owner_.frameGeometry();
    const QScreen* on = owner_.screen();
    const QRect room = on != nullptr ? on->availableGeometry() : QRect();
    const QSize frame = frameGeometry().size();
    const int gap = qt_zoom::Scaled(8);
    QPoint at(owner.right() + 1 + gap, owner.top());
    if (room.isValid() && at.x() + frame.width() > room.right() + 1)
      at = QPoint(owner.right() + 1 - frame.width() - 2 * gap, owner.top() + 4 * gap);
    if (room.isValid())
      at = QPoint(std::max(room.left(), std::min(at.x(), room.right() + 1 - frame.width())),
                  std::max(room.top(), std::min(at.y(), room.bottom() + 1 - frame.height())));
    move(at);
  }

  QWidget& owner_;
  QSize design_;
  bool placed_ = false;
};

class ToolWindowPeer final : public TQtPeer<TToolWindowPeer> {
 public:
  ToolWindowPeer(TToolWindow& window, QWidget& owner)
      : TQtPeer(std::make_unique<ToolWindowWidget>(window, owner)), owner_(&owner) {}
  ~ToolWindowPeer() override { ClearShortcuts(); }
  ToolWindowPeer(const ToolWindowPeer&) = delete;
  ToolWindowPeer& operator=(const ToolWindowPeer&) = delete;

  // A window keeps its place: only its client size is the component's.
  void SetBounds(int /*left*/, int /*top*/, int width, int height) override {
    Window().SetDesign(QSize(width, height));
  }
  // It grows and shrinks with the owner's zoom, where the user left it.
  void Rescale() override {
    Window().SetDesign(Window().Design());
    if (font_) SetWidgetFont(*font_);
  }
  void SetFont(const TFont& font) override {
    font_ = font;
    SetWidgetFont(font);
  }
  void SetTitle(const std::string& title) override {
    Widget().setWindowTitle(ToQString(title));
    Widget().setAccessibleName(ToQString(title));
  }
  void SetAccessKey(char key) override {
    ClearShortcuts();
    if (key == 0) return;
    // A shortcut of the owner's window alone: Qt keeps those working while
    // a tool window of it is active, and a second one here would make the
    // key ambiguous there, so that neither worked.
    shortcut_ = MakeAccessKeyShortcut(*owner_, key, [this] { Window().PressAccessKey(); });
  }

 private:
  ToolWindowWidget& Window() const { return static_cast<ToolWindowWidget&>(Widget()); }
  void ClearShortcuts() { delete shortcut_.data(); }

  QPointer<QWidget> owner_;
  std::optional<TFont> font_;
  QPointer<QShortcut> shortcut_;
};

}  // namespace

std::unique_ptr<TToolWindowPeer> TQtPeerFactory::CreateToolWindow(TToolWindow& window,
                                                                  TControlPeer& owner) {
  return std::make_unique<ToolWindowPeer>(window, *QtWidgetOfPeer(owner).window());
}
