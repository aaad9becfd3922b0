// Everything by keyboard: Enter and Ctrl+Enter in the coefficient edits,
// the focus when Stop disables itself, the panels' state as switches, and a
// tick that fails stopping the animation after its one report.
#include <gtest/gtest.h>

#include <string>

#include "tests/window_fixture.h"

namespace {

using Keyboard = MainWindow;

TEST_F(Keyboard, EnterInEachEditRunsExecute) {
  ShowActive();
  for (TEdit* edit : {form->EditAF, form->EditBF, form->EditCF}) {
    TypeCoefficients("2", "-1", "0.5");
    PressKey(*form, *edit, TKey::Enter);
    EXPECT_EQ(EditTexts(), Texts({" 2.00", "-1.00", " 0.50"})) << edit->Name();
    EXPECT_EQ(plane->Coef[2], -1);
    EXPECT_FALSE(form->Timer->Enabled());
  }
  EXPECT_TRUE(PlaneShows(clBlue));
  EXPECT_TRUE(reports.empty());
}

TEST_F(Keyboard, CtrlEnterInAnEditStartsOrRetargetsTheAnimationAsADoubleClick) {
  ShowActive();
  for (TEdit* edit : {form->EditBF, form->EditAF, form->EditCF}) {
    TypeCoefficients("1.5", "2", "3");
    PressKey(*form, *edit, TKey::Enter, /*ctrl=*/true);
    EXPECT_EQ(plane->AnimIndex, edit->Tag);
    EXPECT_EQ(plane->AnimStep, 0.01);
    EXPECT_TRUE(form->Timer->Enabled());
    EXPECT_TRUE(form->ButtonStop->Enabled());
    EXPECT_EQ(EditTexts(), Texts({" 1.50", " 2.00", " 3.00"}));
  }
  Click(form->ButtonStop);
}

TEST_F(Keyboard, StopThatDisablesItselfWithTheFocusGivesItToExecute) {
  ShowActive();
  DoubleClick(form->EditAF);
  ASSERT_TRUE(form->ButtonStop->Enabled());
  form->ButtonStop->SetFocus();
  ASSERT_TRUE(form->ButtonStop->Focused());
  Click(form->ButtonStop);
  EXPECT_FALSE(form->ButtonStop->Enabled());
  EXPECT_TRUE(form->ButtonJikkou->Focused());

  // Stopped from elsewhere, the focus stays where it is.
  DoubleClick(form->EditAF);
  form->EditCF->SetFocus();
  form->ButtonStopClick(form->ButtonStop);
  EXPECT_TRUE(form->EditCF->Focused());
}

TEST_F(Keyboard, EachPanelIsASwitchThatSaysWhenAChangeWaitsForTheNextRepaint) {
  const auto name = [](const TPanel* panel) { return panel->AccessibleName(); };
  const std::string g = "関数ｇ(ｘ)＝１／ｆ(ｘ)、赤の曲線";
  ShowActive();
  for (const TPanel* panel : {form->PanelFX, form->PanelGX, form->PanelHX})
    EXPECT_EQ(panel->AccessibleChecked(), true) << panel->Name();
  EXPECT_EQ(name(form->PanelGX), g);

  Click(form->PanelGX);
  EXPECT_EQ(form->PanelGX->AccessibleChecked(), false);
  EXPECT_EQ(name(form->PanelGX), g + "（次の描画から非表示）");
  Click(form->ButtonJikkou);
  EXPECT_EQ(name(form->PanelGX), g + "（非表示）");
  Click(form->PanelGX);
  EXPECT_EQ(form->PanelGX->AccessibleChecked(), true);
  EXPECT_EQ(name(form->PanelGX), g + "（次の描画から表示）");
  // A tick is a repaint too.
  DoubleClick(form->EditAF);
  form->Timer->Fire();
  EXPECT_EQ(name(form->PanelGX), g);
  Click(form->ButtonStop);
  // Two toggles without a repaint between change nothing drawn.
  Click(form->PanelHX);
  Click(form->PanelHX);
  EXPECT_EQ(form->PanelHX->AccessibleChecked(), true);
  EXPECT_EQ(name(form->PanelHX), "関数ｈ(ｘ)＝±√ｆ(ｘ)、緑の曲線");
}

using FailingTick = MainWindow;

TEST_F(FailingTick, StopsTheAnimationAfterItsOneReport) {
  ShowActive();
  TypeCoefficients("1", "1e200", "1");
  DoubleClick(form->EditAF);
  ASSERT_TRUE(form->Timer->Enabled());
  form->Timer->Fire();
  ASSERT_EQ(reports, std::vector<std::string>{"無効な浮動小数点演算"});
  // Stopped as Stop stops it: no further tick, no further report.
  EXPECT_FALSE(form->Timer->Enabled());
  EXPECT_FALSE(form->ButtonStop->Enabled());
  EXPECT_TRUE(form->ButtonJikkou->Enabled());
  form->Timer->Fire();
  EXPECT_EQ(reports.size(), 1u);
  // The tick's coefficient and edits stay, and so does the part drawn.
  EXPECT_DOUBLE_EQ(plane->Coef[1], 1.0452213595499957);
  EXPECT_EQ(EditTexts(), Texts({" 1.05", "9.9999999999999997E199", " 1.00"}));
  EXPECT_TRUE(PlaneShows(clBlack));  // the grid and axes were drawn
  // The words are of the last complete picture (none yet), with a note.
  EXPECT_NE(plane->AccessibleDescription().find("不完全"), std::string::npos);

  // A double-click starts it again, and the next failing tick stops it.
  DoubleClick(form->EditAF);
  EXPECT_TRUE(form->Timer->Enabled());
  form->Timer->Fire();
  EXPECT_EQ(reports.size(), 2u);
  EXPECT_FALSE(form->Timer->Enabled());
}

}  // namespace
