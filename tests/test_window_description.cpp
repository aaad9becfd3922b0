// The plane told in words, through the window's handlers: rewritten by
// Execute and by Stop, not by each animation tick, and kept with a note
// when a repaint fails. The words themselves are tested with their
// numbers in test_graph_description.cpp.
#include <gtest/gtest.h>

#include <string>

#include "platform/components/locale_numbers.h"
#include "tests/window_fixture.h"
#include "window/graph_description.h"

namespace {

using PlaneDescription = MainWindow;

const std::string kGridOnly = "１目盛り１の格子と座標軸だけが描かれています。";
const std::string kIncomplete = "いまの画面の絵は不完全です。";

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST_F(PlaneDescription, FollowsExecuteAnimationStopAndAFailedRepaint) {
  const auto said = [&] { return plane->AccessibleDescription(); };
  // What the words for the present picture are.
  const auto expected = [&] {
    return DescribeGraph({plane->Graph(), plane->Extents()}, locale_numbers::DecimalSeparator());
  };
  ShowActive();
  EXPECT_EQ(said(), kGridOnly);

  TypeAndExecute("1", "0", "-1");
  EXPECT_EQ(said(), expected());
  EXPECT_TRUE(Contains(said(), "下に凸の放物線")) << said();

  // A hidden curve is named as hidden from the next repaint on.
  Click(form->PanelGX);
  EXPECT_FALSE(Contains(said(), "非表示"));
  Click(form->ButtonJikkou);
  EXPECT_TRUE(Contains(said(), "赤の曲線ｇ(ｘ)は非表示です。")) << said();
  Click(form->PanelGX);

  // While the animation runs the plane says which coefficient changes, and
  // the ticks leave that alone.
  DoubleClick(form->EditBF);
  ASSERT_TRUE(form->Timer->Enabled());
  const std::string running = said();
  EXPECT_TRUE(Contains(running, "係数ｂが")) << running;
  for (int tick = 0; tick < 30; ++tick) form->TimerTimer(form->Timer);
  EXPECT_EQ(said(), running);
  // So does Execute: a description of its picture would be stale a tick
  // later.
  Click(form->ButtonJikkou);
  EXPECT_EQ(said(), running);
  // Stop tells what the plane shows now.
  Click(form->ButtonStop);
  EXPECT_EQ(said(), expected());
  EXPECT_NE(plane->Coef[2], 0);

  // A repaint that fails keeps the words of the last complete picture and
  // says the picture is incomplete.
  Click(form->ButtonJikkou);
  const std::string complete = said();
  TypeAndExecute("1e308", "0", "0");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(said().starts_with(complete)) << said();
  EXPECT_TRUE(Contains(said(), kIncomplete)) << said();
  // The next complete picture drops the note.
  TypeAndExecute("2", "1", "1");
  EXPECT_EQ(said(), expected());
  EXPECT_FALSE(Contains(said(), kIncomplete));
}

}  // namespace
