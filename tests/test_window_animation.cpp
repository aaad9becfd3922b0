// The coefficient animation: the recurrence, its states and its errors.
#include <gtest/gtest.h>

#include <QPaintEvent>
#include <QRegion>
#include <QString>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <map>

#include "platform/qt/qt_widget_set.h"
#include "tests/window_fixture.h"
#include "window/signed_square.h"

namespace {

TEST(SignedSquare, KeepTheSign) {
  EXPECT_EQ(SignedSqrt(4), 2);
  EXPECT_EQ(SignedSqrt(-4), -2);
  EXPECT_EQ(SignedSqrt(0), 0);
  EXPECT_EQ(SignedSquare(-3), -9);
  EXPECT_EQ(SignedSquare(3), 9);
}

using Animation = MainWindow;

// Ticks of the recurrence from a start value: tick n's value and the step
// the turn test leaves after it.
struct Tick {
  int n;
  double value;
  double stepAfter;
};
struct Sweep {
  const char* start;
  std::vector<Tick> ticks;
  std::vector<const char*> firstShown;  // EditAF after ticks 1, 2, ...
};

TEST_F(Animation, FollowsTheRecurrenceAndTurnsAfterPassingFive) {
  const Sweep sweeps[] = {
      {"1.000",
       {{1, 1.0452213595499957, 0.01},
        {2, 1.0914427190999916, 0.01},
        {3, 1.1386640786499873, 0.01},
        {55, 4.972174775249773, 0.01},
        {56, 5.072396134799772, -0.01},
        {256, -4.928124224800617, -0.01},
        {257, -5.027902865250616, 0.01}},
       {" 1.05", " 1.09", " 1.14"}},
      {"0",
       {{1, 0.0005, 0.01}, {2, 0.002, 0.01}, {3, 0.0045, 0.01}, {100, 5.000000000000009, -0.01}},
       {" 0.00", " 0.00", " 0.00"}},
      {"-3", {{1, -2.923040333075852, 0.01}}, {"-2.92"}},
      {"100",
       {{1, 100.44771359549996, -0.01},
        {2, 100.00000000000001, -0.01},
        {3, 99.55328640450006, -0.01}},
       {"100.45", "100.00", "99.55"}},
  };
  for (const Sweep& run : sweeps) {
    TypeCoefficients(run.start, "0", "0");
    form->EditAFDblClick(form->EditAF);
    ASSERT_EQ(plane->AnimIndex, 1);
    ASSERT_EQ(plane->AnimStep, 0.01);
    int n = 0;
    for (const Tick& t : run.ticks) {
      while (n < t.n) {
        form->TimerTimer(form->Timer);
        ++n;
        if (n <= static_cast<int>(run.firstShown.size())) {
          EXPECT_EQ(form->EditAF->Text(), run.firstShown[n - 1]) << run.start << " tick " << n;
        }
      }
      EXPECT_NEAR(plane->Coef[1], t.value, std::fabs(t.value) * 1e-14)
          << run.start << " tick " << n;
      EXPECT_EQ(plane->AnimStep, t.stepAfter) << run.start << " tick " << n;
    }
  }
}

TEST_F(Animation, DoubleClickStartsRetargetsAndStopEnds) {
  // Ticks are driven here. A slow clock keeps real ones from slipping in
  // while Qt delivers the input, which on a slow build (sanitizers) they do.
  form->Timer->SetInterval(3'600'000);
  ShowActive();
  EXPECT_FALSE(form->Timer->Enabled());
  DoubleClick(form->EditAF);
  EXPECT_EQ(plane->AnimIndex, 1);
  EXPECT_TRUE(form->Timer->Enabled());
  EXPECT_TRUE(form->ButtonStop->Enabled());
  EXPECT_EQ(EditTexts(), Texts({" 1.00", " 1.00", " 1.00"}));  // all three taken over

  for (int i = 0; i < 3; ++i) form->TimerTimer(form->Timer);
  EXPECT_EQ(form->EditAF->Text(), " 1.14");
  form->EditCF->SetText("2");

  // Retarget: a stops at its shown value, c moves up from what its edit shows.
  DoubleClick(form->EditCF);
  EXPECT_EQ(plane->AnimIndex, 3);
  EXPECT_EQ(plane->AnimStep, 0.01);
  EXPECT_EQ(plane->Coef[1], 1.14);
  EXPECT_EQ(plane->Coef[3], 2);
  EXPECT_TRUE(form->Timer->Enabled());
  form->TimerTimer(form->Timer);
  EXPECT_EQ(plane->Coef[1], 1.14);
  EXPECT_GT(plane->Coef[3], 2);

  // Execute during the animation reads the edits and does not stop it.
  form->EditBF->SetText("-1");
  Click(form->ButtonJikkou);
  EXPECT_EQ(plane->Coef[2], -1);
  EXPECT_TRUE(form->Timer->Enabled());

  // Stop keeps values, text and picture; a restart goes up from the shown value.
  Click(form->ButtonStop);
  EXPECT_FALSE(form->Timer->Enabled());
  EXPECT_FALSE(form->ButtonStop->Enabled());
  EXPECT_TRUE(form->ButtonJikkou->Enabled());
  const Texts shown = EditTexts();
  const auto picture = Pixels();
  QTest::qWait(50);
  EXPECT_EQ(EditTexts(), shown);
  EXPECT_EQ(Pixels(), picture);

  DoubleClick(form->EditCF);
  EXPECT_EQ(plane->Coef[3], std::stod(shown[2]));
  form->TimerTimer(form->Timer);
  EXPECT_GT(plane->Coef[3], std::stod(shown[2]));
  EXPECT_TRUE(reports.empty());
}

TEST_F(Animation, TheTimerDrivesTicksWhileRunning) {
  ShowActive();
  DoubleClick(form->EditBF);
  ASSERT_TRUE(form->Timer->Enabled());
  QTest::qWait(200);  // about a dozen ticks at 1/64 s
  EXPECT_NE(form->EditBF->Text(), " 1.00");
  EXPECT_TRUE(PlaneShows(clRed));
}

// What each widget of a window was asked to paint.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget& window) {
    window.installEventFilter(this);
    for (QWidget* w : window.findChildren<QWidget*>()) w->installEventFilter(this);
  }
  std::map<const QObject*, QRegion> painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      painted[watched] += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

TEST_F(Animation, ATickRepaintsOnlyThePlaneAndTheEditWhoseTextChanged) {
  ShowActive();
  const QWidget* planeWidget = &QtWidgetOf(*plane);
  const QWidget* editA = &QtWidgetOf(*form->EditAF);
  const QWidget* panelF = &QtWidgetOf(*form->PanelFX);
  PaintWatch watch(QtWidgetOf(*form));
  form->EditAFDblClick(form->EditAF);
  form->Timer->SetEnabled(false);  // ticks come from here
  // The edits now show two decimals.
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return watch.painted.count(&QtWidgetOf(*form->EditCF)) != 0; }));

  watch.painted.clear();
  form->TimerTimer(form->Timer);
  ASSERT_EQ(form->EditAF->Text(), " 1.05");
  ASSERT_TRUE(QTest::qWaitFor([&] { return watch.painted.count(planeWidget) != 0; }));
  // The plane covers what is beneath it, and only a's edit changed its text:
  // the panel under that edit is painted in the edit's rectangle alone.
  EXPECT_EQ(watch.painted[planeWidget], QRegion(planeWidget->rect()));
  EXPECT_EQ(watch.painted[editA], QRegion(editA->rect()));
  EXPECT_TRUE((watch.painted[panelF] - editA->geometry()).isEmpty());
  for (const auto& [widget, region] : watch.painted)
    EXPECT_TRUE(widget == planeWidget || widget == editA || widget == panelF)
        << widget->objectName().toStdString() << " painted on a tick";
  EXPECT_TRUE(reports.empty());
}

TEST_F(Animation, AFailingReadInTheDoubleClickStartsNothing) {
  ShowActive();
  TypeCoefficients("3", "1e400", "1");
  DoubleClick(form->EditCF);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(plane->AnimIndex, 3);
  EXPECT_EQ(plane->AnimStep, 0.01);
  EXPECT_EQ(plane->Coef[1], 3);
  EXPECT_EQ(EditTexts(), Texts({"3", "1e400", "1"}));
  EXPECT_FALSE(form->Timer->Enabled());
  EXPECT_FALSE(form->ButtonStop->Enabled());
}

TEST_F(Animation, AFailingTickReportsOnceAndStopsTheAnimation) {
  ShowActive();
  TypeCoefficients("1", "0", "1e8");  // f's first point lies beyond 32 bits
  double duringReport = 0;
  whileReportOpen = [&] {
    // While the report is open, time passes: no tick runs any more.
    duringReport = plane->Coef[1];
    QTest::qWait(100);
    EXPECT_EQ(plane->Coef[1], duringReport);
  };
  DoubleClick(form->EditAF);
  ASSERT_TRUE(form->Timer->Enabled());
  QTest::qWait(300);
  ASSERT_EQ(reports, std::vector<std::string>{"範囲チェックエラー"});
  // The tick stored its coefficient and rewrote the edits before failing.
  EXPECT_DOUBLE_EQ(plane->Coef[1], 1.0452213595499957);
  EXPECT_EQ(form->EditAF->Text(), " 1.05");
  EXPECT_EQ(plane->Picture().Pixel(427, 10), clBlack);  // the grid was drawn
  EXPECT_FALSE(form->Timer->Enabled());
  EXPECT_FALSE(form->ButtonStop->Enabled());
  // A double-click starts it again.
  whileReportOpen = nullptr;
  DoubleClick(form->EditAF);
  EXPECT_TRUE(form->Timer->Enabled());
  QTest::qWait(100);
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_FALSE(form->Timer->Enabled());
}

TEST_F(Animation, ClosingTheWindowWhileRunningEndsCleanly) {
  ShowActive();
  DoubleClick(form->EditAF);
  QTest::qWait(50);
  Click(form->ButtonClose);
  EXPECT_FALSE(QtWidgetOf(*form).isVisible());
  QTest::qWait(50);
  EXPECT_TRUE(reports.empty());
}

}  // namespace
