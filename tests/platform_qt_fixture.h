#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/components/application.h"
#include "platform/components/form.h"
#include "platform/qt/qt_widget_set.h"

// An application beside the test's QApplication, whose error reports are
// collected instead of shown, and one form to put controls on.
class PlatformQt : public ::testing::Test {
 protected:
  PlatformQt() {
    application.SetErrorHook([this](const std::string& message) {
      reports.push_back(message);
      if (onReport) onReport();
    });
    form.SetClientSize(400, 300);
  }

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

  int argc = 0;
  TApplication application{argc, nullptr};
  std::vector<std::string> reports;
  std::function<void()> onReport;
  TForm form;
};
