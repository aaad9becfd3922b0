// The user's input in a real Qt window: mouse input goes through the window,
// so Qt routes it to the widget under the pointer and turns a quick second
// press into a double-click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_widget_set.h"
#include "tests/window_input.h"

namespace {

// Maps a point from the control's own coordinates to the window's, because Click and DoubleClick
// send the press to the window handle rather than to the control. mapTo needs the form's widget to
// be an ancestor of the control's.
QPoint InWindow(TForm& form, const TControl& control, int x, int y) {
  return QtWidgetOf(control).mapTo(&QtWidgetOf(form), QPoint(x, y));
}

}  // namespace

void ShowActive(TForm& form) {
  form.Show();
  QWidget& window = QtWidgetOf(form);
  QApplication::setActiveWindow(&window);
  // A failed ASSERT leaves only this function: after a timeout the calling test goes on, with the
  // failure recorded.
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

// Focuses the control and sends the key straight to its widget. Any key but Enter goes out as
// Qt::Key_Menu, so a further key needs a case here; PressFocusedKey translates through QtKeyOf
// instead.
void PressKey(TForm& /*form*/, const TControl& control, TKey key, bool ctrl) {
  QWidget& widget = QtWidgetOf(control);
  widget.setFocus();
  QTest::keyClick(&widget, key == TKey::Enter ? Qt::Key_Return : Qt::Key_Menu,
                  ctrl ? Qt::ControlModifier : Qt::NoModifier);
}

void PressFocusedKey(TForm& form, TKey key, bool shift) {
  // Null when no widget of the application has the focus; the key then goes to the form's own
  // widget.
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused != nullptr ? focused : &QtWidgetOf(form), QtKeyOf(key),
                  shift ? Qt::ShiftModifier : Qt::NoModifier);
}

void PressAltKey(TForm& form, char key) {
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused != nullptr ? focused : &QtWidgetOf(form), key, Qt::AltModifier);
}

// Delivers the text as an input method's commit, with no key events. end(false) drops the
// selection and moves the cursor to the end, so the text is appended. The cast requires a control
// backed by a QLineEdit.
void CommitText(TForm& /*form*/, const TControl& edit, const std::string& text) {
  auto& widget = static_cast<QLineEdit&>(QtWidgetOf(edit));
  widget.setFocus();
  widget.end(false);
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromStdString(text));
  QApplication::sendEvent(&widget, &commit);
}

void PasteText(TForm& /*form*/, const TControl& edit, const std::string& text) {
  auto& widget = static_cast<QLineEdit&>(QtWidgetOf(edit));
  widget.setFocus();
  // With everything selected, the paste replaces the old text instead of adding to it.
  widget.selectAll();
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  QTest::keySequence(&widget, QKeySequence::Paste);
}

void ProcessEvents() { QCoreApplication::processEvents(); }

std::string ClipboardText() { return QApplication::clipboard()->text().toStdString(); }

std::string LastAnnouncement(TForm& form) {
  // Kept as the description of the window's client area, its controls'
  // parent.
  if (form.Controls().empty()) return {};
  return QtWidgetOf(*form.Controls().front()).parentWidget()->accessibleDescription().toStdString();
}
