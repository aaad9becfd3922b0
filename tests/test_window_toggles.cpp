// The function panels as switches for their curves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/qt/qt_widget_set.h"
#include "tests/window_fixture.h"

namespace {

using Toggles = MainWindow;

// Clicks, double clicks and Alt with a digit flip the flags in Hidden, indexed 1 to 3 for f, g and
// h, and the tests check two effects that come at different times. The caption colour changes at
// once, but the plane's pixels follow only with a repaint, from ButtonJikkou, a timer tick or
// Alt+G. Tests that look for a curve's colour therefore repaint between the toggle and the final
// PlaneShows.
TEST_F(Toggles, AClickGreysTheFormulaAtOnceAndHidesTheCurveFromTheNextRepaint) {
  ShowActive();
  Click(form->ButtonJikkou);
  ASSERT_TRUE(PlaneShows(clRed));

  Click(form->PanelGX);
  EXPECT_TRUE(plane->Hidden[2]);
  EXPECT_EQ(form->PanelGX->FontColor(), clSilver);
  EXPECT_TRUE(PlaneShows(clRed));  // not repainted yet
  Click(form->ButtonJikkou);
  EXPECT_FALSE(PlaneShows(clRed));

  Click(form->PanelGX);
  EXPECT_FALSE(plane->Hidden[2]);
  EXPECT_EQ(form->PanelGX->FontColor(), clRed);
  // Showing a curve again waits for a repaint just as hiding it does: the flag and caption are
  // already back, but the picture still lacks g.
  EXPECT_FALSE(PlaneShows(clRed));
  Click(form->ButtonJikkou);
  EXPECT_TRUE(PlaneShows(clRed));
  EXPECT_TRUE(reports.empty());
}

TEST_F(Toggles, ExtraPartsFollowTheirPanelButTheEditsDoNot) {
  ShowActive();
  Click(form->PanelFX);
  EXPECT_EQ(form->PanelFX->FontColor(), clSilver);
  EXPECT_EQ(form->LabelFX2->FontColor(), clSilver);
  for (const TEdit* edit : {form->EditAF, form->EditBF, form->EditCF})
    EXPECT_EQ(edit->FontColor(), clBlue);
  Click(form->PanelHX);
  EXPECT_EQ(form->PanelHX->FontColor(), clSilver);
  EXPECT_EQ(form->LabelHXLine->Color(), clSilver);

  Click(form->PanelFX);
  Click(form->PanelHX);
  EXPECT_EQ(form->PanelFX->FontColor(), clBlue);
  EXPECT_EQ(form->LabelFX2->FontColor(), clBlue);
  EXPECT_EQ(form->PanelHX->FontColor(), clLime);
  EXPECT_EQ(form->LabelHXLine->Color(), clLime);
}

TEST_F(Toggles, ADoubleClickTogglesOnceAndClicksOnChildrenDoNot) {
  ShowActive();
  DoubleClick(form->PanelGX);
  // If both presses of the double click toggled, the flag would be back at false, so true means an
  // odd number of flips.
  EXPECT_TRUE(plane->Hidden[2]);
  Click(form->EditAF);
  Click(form->LabelFX2, 2, 2);
  EXPECT_FALSE(plane->Hidden[1]);
}

TEST_F(Toggles, AllHiddenLeavesOnlyTheGrid) {
  ShowActive();
  for (TPanel* panel : {form->PanelFX, form->PanelGX, form->PanelHX}) Click(panel);
  Click(form->ButtonJikkou);
  for (TColor curve : {clBlue, clRed, clLime}) EXPECT_FALSE(PlaneShows(curve));
  EXPECT_TRUE(PlaneShows(clGray));
  EXPECT_TRUE(PlaneShows(clBlack));
}

TEST_F(Toggles, TogglesWorkDuringTheAnimationFromTheNextTick) {
  ShowActive();
  DoubleClick(form->EditAF);
  form->TimerTimer(form->Timer);
  // h has to be on the plane before the toggle, or its absence after the next tick would prove
  // nothing.
  ASSERT_TRUE(PlaneShows(clLime));
  Click(form->PanelHX);
  form->TimerTimer(form->Timer);
  EXPECT_FALSE(PlaneShows(clLime));
  Click(form->ButtonStop);
}

TEST_F(Toggles, AltWithTheCurvesNumberTogglesItAsAClickOnItsPanelDoes) {
  struct Case {
    Qt::Key key;
    TPanel* panel;
    TColor shown;
  };
  const Case cases[] = {
      {Qt::Key_1, form->PanelFX, clBlue},
      {Qt::Key_2, form->PanelGX, clRed},
      {Qt::Key_3, form->PanelHX, clLime},
  };
  const auto key = [this](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::AltModifier) {
    QTest::keyClick(QtWidgetOf(*form).windowHandle(), k, modifiers);
  };
  ShowActive();
  // Wherever the focus is: on the first button, or typing in an edit. Alt+G
  // repaints without moving it.
  for (const TControl* control :
       {static_cast<TControl*>(form->ButtonJikkou), static_cast<TControl*>(form->EditBF)}) {
    QWidget* focused = &QtWidgetOf(*control);
    focused->setFocus();
    for (const Case& c : cases) {
      SCOPED_TRACE(c.panel->Name() + " from " + control->Name());
      key(c.key);
      // Tag is the curve's index in Hidden, so this checks the other two flags as well: Alt+2 must
      // give false, true, false. It holds only because each pass ends by showing its curve again.
      for (int t = 1; t <= 3; ++t) EXPECT_EQ(plane->Hidden[t], t == c.panel->Tag);
      EXPECT_EQ(c.panel->FontColor(), clSilver);
      key(Qt::Key_G);
      EXPECT_FALSE(PlaneShows(c.shown));

      key(c.key);
      EXPECT_FALSE(plane->Hidden[c.panel->Tag]);
      EXPECT_EQ(c.panel->FontColor(), c.shown);
      key(Qt::Key_G);
      EXPECT_TRUE(PlaneShows(c.shown));
      EXPECT_EQ(QApplication::focusWidget(), focused);
    }
  }
  // A digit alone is typing, not a toggle.
  key(Qt::Key_2, Qt::NoModifier);
  EXPECT_FALSE(plane->Hidden[2]);
  // EditBF comes last in the loop and still has the focus, so the plain 2 is appended to its "
  // 1.00".
  EXPECT_EQ(form->EditBF->Text(), " 1.002");
  EXPECT_TRUE(reports.empty());
}

}  // namespace
