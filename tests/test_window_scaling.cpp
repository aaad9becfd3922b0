// The desktop window at the screen's pixel ratio and at its own zoom: Ctrl++,
// Ctrl+- and Ctrl+0 grow and shrink it with its form, the presenter's view
// fills the screen, and the plane is shown at device pixels, never enlarged.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cmath>

#include "platform/qt/qt_widget_set.h"
#include "tests/window_fixture.h"

namespace {

using WindowZoom = MainWindow;

QWidget& Window(TForm& form) { return QtWidgetOf(form); }

TEST_F(WindowZoom, CtrlPlusMinusAndZeroStepTheWindowWithItsForm) {
  ShowActive();
  QWidget& window = Window(*form);
  const qreal ratio = window.devicePixelRatioF();
  ASSERT_EQ(form->Zoom(), ratio);
  TypeAndExecute("2", "1", "1");
  const struct {
    QKeySequence keys;
    double factor;
  } steps[] = {{QKeySequence::ZoomIn, 1.25},  {QKeySequence("Ctrl+="), 1.5},
               {QKeySequence::ZoomOut, 1.25}, {QKeySequence("Ctrl+0"), 1},
               {QKeySequence::ZoomOut, 0.75}, {QKeySequence("Ctrl+0"), 1}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.keys.toString().toStdString());
    QTest::keySequence(window.windowHandle(), step.keys);
    EXPECT_EQ(window.width(), std::lround(854 * step.factor));
    EXPECT_EQ(window.height(), std::lround(602 * step.factor));
    // The components keep their design bounds.
    EXPECT_EQ(form->ClientWidth(), 854);
    EXPECT_EQ(form->ButtonJikkou->Left(), 280);
    EXPECT_EQ(QtWidgetOf(*form->ButtonJikkou).x(), std::lround(280 * step.factor));
    EXPECT_EQ(form->Zoom(), ratio * step.factor);
    EXPECT_EQ(plane->Picture().Width(), std::nearbyint(854 * ratio * step.factor));
    EXPECT_TRUE(PlaneShows(clBlue));
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(WindowZoom, CtrlPlusStopsAtTheLargestStepThatKeepsTheWindowOnItsScreen) {
  ShowActive();
  QWidget& window = Window(*form);
  const QRect room = window.screen()->availableGeometry();
  for (int press = 1; press <= 20; ++press) {
    QTest::keySequence(window.windowHandle(), QKeySequence::ZoomIn);
    ASSERT_TRUE(room.contains(window.frameGeometry())) << "after " << press << " presses";
  }
  // A whole step, the window at it.
  const double factor = form->Zoom() / window.devicePixelRatioF();
  EXPECT_GT(factor, 1);
  EXPECT_EQ(std::fmod(factor, 0.25), 0);
  EXPECT_EQ(window.width(), std::lround(854 * factor));
  EXPECT_EQ(window.height(), std::lround(602 * factor));
  // One step more would reach past the room.
  const QSize frame = window.frameGeometry().size() - window.size();
  EXPECT_TRUE(std::lround(854 * (factor + 0.25)) + frame.width() > room.width() ||
              std::lround(602 * (factor + 0.25)) + frame.height() > room.height());
  QTest::keySequence(window.windowHandle(), QKeySequence("Ctrl+0"));  // the zoom outlives the form
  EXPECT_EQ(window.width(), 854);
}

TEST_F(WindowZoom, ThePresenterViewFillsTheScreenAndEscapeBringsTheWindowBack) {
  ShowActive();
  QWidget& window = Window(*form);
  const QRect before = window.geometry();
  form->MenuFullScreen->Click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window.isFullScreen(); }));
  QTest::qWait(50);
  const QSize screen = window.screen()->geometry().size();
  EXPECT_EQ(window.size(), screen);
  // The form as large as fits, in the middle.
  const double fit = std::min(screen.width() / 854.0, screen.height() / 602.0);
  const QWidget& panel = QtWidgetOf(*form->PanelMain);
  EXPECT_NEAR(panel.width(), 854 * fit, 1);
  const QPoint corner = QtWidgetOf(*form->PanelTitle).mapTo(&window, QPoint(0, 0));
  EXPECT_NEAR(corner.x(), (screen.width() - 854 * fit) / 2, 1);
  EXPECT_NEAR(corner.y(), (screen.height() - 602 * fit) / 2, 1);
  EXPECT_DOUBLE_EQ(form->Zoom(), window.devicePixelRatioF() * fit);

  QTest::keyClick(&QtWidgetOf(*form->ButtonJikkou), Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isFullScreen(); }));
  QTest::qWait(50);
  EXPECT_FALSE(form->FullScreen());
  EXPECT_EQ(window.size(), before.size());
  EXPECT_NEAR(window.x(), before.x(), 2);  // the platform may move it by its frame
  EXPECT_NEAR(window.y(), before.y(), 2);
  EXPECT_EQ(form->Zoom(), window.devicePixelRatioF());
  EXPECT_EQ(plane->Picture().Width(), std::lround(854 * form->Zoom()));
}

// Run with QT_SCALE_FACTOR (tests/CMakeLists.txt): the plane's bitmap has
// the screen's own pixels, one for each device pixel of the widget.
TEST_F(WindowZoom, ThePlaneIsDrawnAtTheScreensPixelRatio) {
  ShowActive();
  const qreal ratio = Window(*form).devicePixelRatioF();
  EXPECT_EQ(form->Zoom(), ratio);
  EXPECT_EQ(plane->Picture().Width(), std::lround(854 * ratio));
  EXPECT_EQ(plane->Picture().Height(), std::lround(520 * ratio));
  const QWidget& shown = QtWidgetOf(*plane);
  EXPECT_EQ(std::lround(shown.width() * ratio), plane->Picture().Width());
}

}  // namespace
