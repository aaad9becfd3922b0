// What the window announces politely on its own, wherever the focus is: a
// curve's switch, pressed by click, access key or assistive technology,
// says what will happen to the picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless_widget_set.h"
#include "tests/window_fixture.h"

namespace {

using Announcements = MainWindow;

TEST_F(Announcements, EachCurvesSwitchSaysWhatTheNextExecuteWillDo) {
  ShowActive();
  Click(form->ButtonJikkou);
  const std::vector<std::string>& said = HeadlessPeer(*form).Announcements;
  const struct {
    char key;             // Alt with it; 0: a click on panel
    const TPanel* panel;  // clicked
    std::string words;
  } steps[] = {
      {'2', nullptr, "ｇを隠します。次の実行から反映します。"},
      {'2', nullptr, "ｇを表示します。次の実行から反映します。"},
      {'1', nullptr, "ｆを隠します。次の実行から反映します。"},
      {0, form->PanelFX, "ｆを表示します。次の実行から反映します。"},
      {0, form->PanelHX, "ｈを隠します。次の実行から反映します。"},
      {'3', nullptr, "ｈを表示します。次の実行から反映します。"},
  };
  std::size_t count = said.size();
  for (const auto& step : steps) {
    SCOPED_TRACE(step.words);
    if (step.key != 0)
      PressAltKey(*form, step.key);
    else
      Click(step.panel);
    ASSERT_EQ(said.size(), ++count);
    EXPECT_EQ(said.back(), step.words);
  }
  // While the animation runs, its next tick draws it.
  DoubleClick(form->EditAF);
  PressAltKey(*form, '2');
  EXPECT_EQ(said.back(), "ｇを隠します。");
  // Execute itself announces nothing: the plane's words say what it drew.
  count = said.size();
  Click(form->ButtonJikkou);
  EXPECT_EQ(said.size(), count);
  EXPECT_TRUE(reports.empty());
}

}  // namespace
