// Saving the animation: one full cycle, stepped as the timer's ticks step
// the window, drawn on a plane of its own and read back as a viewer shows it.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/file_write_error.h"
#include "tests/gif_player.h"
#include "tests/window_fixture.h"
#include "window/animation_recording.h"

namespace {

using Recording = MainWindow;

TEST_F(Recording, EverySecondTickOfOneCycleAsTheWindowShowsItWithoutTouchingTheWindow) {
  TypeCoefficients("1", "1", "1");
  application.HandleEvent(form->ButtonJikkou->OnClick, form->ButtonJikkou);
  TypeCoefficients("1.000", "1", "1");  // the recording starts from what the edits show
  const WindowState before = State();

  gif_player::TempFolder folder;
  const auto target = folder.Path() / "zahyou.gif";
  TAnimationRecording recording(*plane, {1, 1, 1}, 1, target);
  // Up from 1 to past 5 in 56 ticks, down past -5 in 200, up to 1 again.
  EXPECT_EQ(recording.Ticks(), 402);
  while (recording.Record(64)) EXPECT_EQ(State(), before);
  recording.Commit();
  EXPECT_EQ(State(), before);

  const gif_player::Played played = gif_player::Play(target);
  ASSERT_EQ(played.pictures.size(), 201u);
  EXPECT_EQ(played.loops, 0);
  int delays = 0;
  for (const int delay : played.delays) delays += delay;
  EXPECT_EQ(delays, 402 * 16 / 10);  // the live time of the cycle, in 1/100 s

  // The window's own ticks, from the same start.
  form->EditAFDblClick(form->EditAF);
  EXPECT_EQ(played.pictures[0], gif_player::Pixels(plane->Picture()));
  for (int tick = 1; tick < 402; ++tick) {
    form->TimerTimer(form->Timer);
    if (tick % 2 == 0) {
      ASSERT_EQ(played.pictures[tick / 2], gif_player::Pixels(plane->Picture())) << tick;
    }
  }
}

TEST_F(Recording, CancelOrAFailingFrameLeavesNoFile) {
  gif_player::TempFolder folder;
  const auto target = folder.Path() / "zahyou.gif";
  {
    TAnimationRecording cancelled(*plane, {1, 1, 1}, 3, target);
    EXPECT_TRUE(cancelled.Record(10));
  }
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{});

  // b swings while a takes f beyond 32-bit pixels: the first frame fails.
  {
    TAnimationRecording failing(*plane, {1e8, 0, 0}, 2, target);
    try {
      failing.Record(10);
      ADD_FAILURE() << "the frame drew";
    } catch (const FileWriteError& error) {
      EXPECT_EQ(error.Message(),
                "「" + target.string() +
                    "」を保存できませんでした: "
                    "アニメーションのコマを描けませんでした（範囲チェックエラー）");
    }
  }
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{});
}

}  // namespace
