// The user's input in a real Qt window: mouse input goes through the window,
// so Qt routes it to the widget under the pointer and turns a quick second
// press into a double-click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/qt/qt_widget_set.h"
#include "tests/window_input.h"

namespace {

QPoint InWindow(TForm& form, const TControl& control, int x, int y) {
  return QtWidgetOf(control).mapTo(&QtWidgetOf(form), QPoint(x, y));
}

}  // namespace

void ShowActive(TForm& form) {
  form.Show();
  QWidget& window = QtWidgetOf(form);
  QApplication::setActiveWindow(&window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

void Click(TForm& form, const TControl& control, int x, int y) {
  QTest::mouseClick(QtWidgetOf(form).windowHandle(), Qt::LeftButton, {},
                    InWindow(form, control, x, y));
}

void DoubleClick(TForm& form, const TControl& control, int x, int y) {
  QTest::mouseDClick(QtWidgetOf(form).windowHandle(), Qt::LeftButton, {},
                     InWindow(form, control, x, y));
}

void PressKey(TForm& /*form*/, const TControl& control, TKey key, bool ctrl) {
  QWidget& widget = QtWidgetOf(control);
  widget.setFocus();
  QTest::keyClick(&widget, key == TKey::Enter ? Qt::Key_Return : Qt::Key_Menu,
                  ctrl ? Qt::ControlModifier : Qt::NoModifier);
}

namespace {

Qt::Key QtKeyOf(TKey key) {
  // Qt's codes for letters and digits are those characters, as the keys'.
  if ((key >= TKey::A && key <= TKey::Z) || (key >= TKey::Digit0 && key <= TKey::Digit9))
    return static_cast<Qt::Key>(key);
  switch (key) {
    case TKey::Enter:
      return Qt::Key_Return;
    case TKey::Menu:
      return Qt::Key_Menu;
    case TKey::F11:
      return Qt::Key_F11;
    case TKey::Escape:
      return Qt::Key_Escape;
    case TKey::Left:
      return Qt::Key_Left;
    case TKey::Right:
      return Qt::Key_Right;
    case TKey::Up:
      return Qt::Key_Up;
    case TKey::Down:
      return Qt::Key_Down;
    case TKey::Home:
      return Qt::Key_Home;
    case TKey::End:
      return Qt::Key_End;
    default:
      return Qt::Key_unknown;
  }
}

}  // namespace

void PressFocusedKey(TForm& form, TKey key, bool shift) {
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused != nullptr ? focused : &QtWidgetOf(form), QtKeyOf(key),
                  shift ? Qt::ShiftModifier : Qt::NoModifier);
}

void PressAltKey(TForm& form, char key) {
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused != nullptr ? focused : &QtWidgetOf(form), key, Qt::AltModifier);
}

void ProcessEvents() { QCoreApplication::processEvents(); }
