#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include "platform/components/form.h"
#include "platform/qt/qt_widget_set.h"
#include "tests/collected_reports.h"

// An application beside the test's QApplication, whose error reports are
// collected instead of shown, and one form to put controls on.
class PlatformQt : public CollectedReports {
 protected:
  PlatformQt() { form.SetClientSize(400, 300); }

  QWidget& Window() const { return QtWidgetOf(form); }

  void ShowActive() {
    form.Show();
    QApplication::setActiveWindow(&Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }

  // Mouse input goes through the window, so Qt routes it to the widget under
  // the pointer and turns a quick second press into a double-click.
  QPoint InWindow(const TControl& control, QPoint local) const {
    return QtWidgetOf(control).mapTo(&Window(), local);
  }
  void Click(const TControl& control, QPoint at) {
    QTest::mouseClick(Window().windowHandle(), Qt::LeftButton, {}, InWindow(control, at));
  }
  void DoubleClick(const TControl& control, QPoint at) {
    QTest::mouseDClick(Window().windowHandle(), Qt::LeftButton, {}, InWindow(control, at));
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Window().windowHandle(), key, modifiers);
  }

  TForm form;
};
