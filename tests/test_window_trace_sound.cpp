// What the audio trace gives the widget set to play, on the headless one that
// records it: a tone per step at the pitch of y, the whole curve on H, H or
// Escape or a step stopping it, nothing unasked, and the words alone where
// there is no sound device.
#include <gtest/gtest.h>

#include <string>

#include "platform/components/timer.h"
#include "platform/core/trace_sound.h"
#include "platform/headless/headless_widget_set.h"
#include "tests/sound_measure.h"
#include "tests/trace_texts.h"
#include "tests/window_fixture.h"

namespace {

using TraceSound = MainWindow;

double Hz(double y) { return TTraceSound::PitchOf(y, -5.2, 5.2); }

double PitchOf(const TSoundBuffer& sound) { return sound_measure::Pitch(sound, 0, sound.Frames()); }

TEST_F(TraceSound, EachStepPlaysATenthOfASecondAtThePitchOfY) {
  ShowActive();
  TypeAndExecute("1", "0", "-1");
  EXPECT_TRUE(Headless().Sounds.empty());  // nothing plays unasked
  PressAltKey(*form, 'T');
  ASSERT_EQ(Headless().Sounds.size(), 1U);
  PressFocusedKey(*form, TKey::Right, true);  // x = 1: y = 0
  PressFocusedKey(*form, TKey::Right, true);  // x = 2: y = 3
  PressFocusedKey(*form, TKey::End);          // off the top: held
  ASSERT_EQ(Headless().Sounds.size(), 4U);
  const double expected[] = {Hz(-1), Hz(0), Hz(3), 880};
  for (int i = 0; i < 4; ++i) {
    const TSoundBuffer& tone = Headless().Sounds[i];
    EXPECT_EQ(tone.Frames(), TTraceSound::kToneFrames);
    EXPECT_EQ(tone.SampleRate, 48000);
    EXPECT_NEAR(PitchOf(tone) / expected[i], 1, 0.03) << i;
  }
  // The curve changes and so does the sound: g at x = 8.54 is 1/71.9.
  PressFocusedKey(*form, TKey::Down);
  EXPECT_NEAR(PitchOf(Headless().Sounds.back()) / Hz(1 / (8.54 * 8.54 - 1)), 1, 0.03);
  EXPECT_TRUE(reports.empty());
}

TEST_F(TraceSound, HPlaysTheWholeCurveAndAnotherHEscapeOrAStepStopsIt) {
  ShowActive();
  TypeAndExecute("0", "0.5", "0");  // a rising line
  PressAltKey(*form, 'T');
  PressFocusedKey(*form, TKey::H);
  ASSERT_EQ(Headless().Sounds.size(), 2U);
  const TSoundBuffer& sweep = Headless().Sounds.back();
  EXPECT_EQ(sweep.Frames(), TTraceSound::kSweepFrames);
  EXPECT_LT(sound_measure::Pitch(sweep, 0, 4800), sound_measure::Pitch(sweep, 139000, 143800));
  EXPECT_LT(sound_measure::Pan(sweep, 0, 4800), 0.1);
  EXPECT_GT(sound_measure::Pan(sweep, 139000, 143800), 0.9);

  const int stops = Headless().SoundStops;
  PressFocusedKey(*form, TKey::H);
  EXPECT_EQ(Headless().SoundStops, stops + 1);
  EXPECT_EQ(Headless().Sounds.size(), 2U);
  PressFocusedKey(*form, TKey::H);  // plays again
  EXPECT_EQ(Headless().Sounds.size(), 3U);
  PressFocusedKey(*form, TKey::Escape);
  EXPECT_EQ(Headless().SoundStops, stops + 2);
  // A step plays its tone in place of the curve (the widget set replaces it).
  PressAltKey(*form, 'T');
  PressFocusedKey(*form, TKey::H);
  PressFocusedKey(*form, TKey::Left);
  EXPECT_EQ(Headless().Sounds.back().Frames(), TTraceSound::kToneFrames);
  // Leaving after a step has nothing left to stop.
  const int before = Headless().SoundStops;
  PressFocusedKey(*form, TKey::Escape);
  EXPECT_EQ(Headless().SoundStops, before);
}

TEST_F(TraceSound, WithoutASoundDeviceTheStepsSayOnceAndEachHSaysThatThereIsNoSound) {
  Headless().SoundDevice = false;
  ShowActive();
  TypeAndExecute("1", "0", "-1");
  PressAltKey(*form, 'T');
  const std::string first = plane->AccessibleDescription();
  EXPECT_NE(first.find("音を出せません。ｆ：ｘ＝0.00、ｙ＝-1.00"), std::string::npos) << first;
  PressFocusedKey(*form, TKey::Right);
  EXPECT_EQ(plane->AccessibleDescription(), "ｆ：ｘ＝0.10、ｙ＝-0.99");
  // The whole curve has nothing to give without sound: each H says so.
  PressFocusedKey(*form, TKey::H);
  EXPECT_EQ(plane->AccessibleDescription(), kNoSound);
  PressFocusedKey(*form, TKey::Right);
  PressFocusedKey(*form, TKey::H);
  EXPECT_EQ(plane->AccessibleDescription(), kNoSound);
  EXPECT_TRUE(Headless().Sounds.empty());
  EXPECT_TRUE(reports.empty());
}

// H says that the whole curve plays, and when the sound has played to its
// end (the platform's timer, at the sweep's length), that it has; another
// H says that it stopped, and a step stops it without the end's words.
TEST_F(TraceSound, HSaysTheSweepsStartAndItsEnd) {
  ShowActive();
  TypeAndExecute("1", "0", "-1");
  PressAltKey(*form, 'T');
  PressFocusedKey(*form, TKey::H);
  EXPECT_EQ(plane->AccessibleDescription(), "曲線全体を再生します。");
  ASSERT_EQ(Headless().StartedTimers.size(), 1U);
  const TTimer& end = *Headless().StartedTimers.front();
  EXPECT_EQ(end.Interval(), 1000 * TTraceSound::kSweepFrames / 48000);
  Headless().FireTimers();
  EXPECT_EQ(plane->AccessibleDescription(), "再生を終わりました。");
  EXPECT_TRUE(Headless().StartedTimers.empty());

  PressFocusedKey(*form, TKey::H);
  PressFocusedKey(*form, TKey::H);
  EXPECT_EQ(plane->AccessibleDescription(), "再生を止めました。");
  EXPECT_TRUE(Headless().StartedTimers.empty());
  PressFocusedKey(*form, TKey::H);
  PressFocusedKey(*form, TKey::Right);
  EXPECT_TRUE(Headless().StartedTimers.empty());
  EXPECT_EQ(plane->AccessibleDescription(), "ｆ：ｘ＝0.10、ｙ＝-0.99");
  EXPECT_TRUE(reports.empty());
}

// What the widget set is told while tracing: the plane is a slider named
// in Japanese, and each key tells its value, the same words again included.
TEST_F(TraceSound, WhileTracingThePlaneIsASliderAndEachKeyTellsItsValue) {
  ShowActive();
  TypeAndExecute("1", "0", "-1");
  const THeadlessPeer& peer = HeadlessPeer(*plane);
  EXPECT_EQ(peer.ImageRole, TImageRole::Picture);
  PressAltKey(*form, 'T');
  EXPECT_EQ(peer.ImageRole, TImageRole::Slider);
  EXPECT_EQ(peer.RoleDescription, "グラフの点");
  EXPECT_EQ(peer.AccessibleValue.Text, plane->AccessibleDescription());
  EXPECT_EQ(peer.AccessibleValue.Now, 0);
  PressFocusedKey(*form, TKey::End);
  EXPECT_EQ(peer.AccessibleValue.Min, -8.54);
  EXPECT_EQ(peer.AccessibleValue.Max, 8.54);
  EXPECT_EQ(peer.AccessibleValue.Now, 8.54);
  const int told = peer.ValueChanges;
  PressFocusedKey(*form, TKey::Right);
  PressFocusedKey(*form, TKey::Right);
  EXPECT_EQ(peer.ValueChanges, told + 2);
  EXPECT_EQ(peer.AccessibleValue.Text, plane->AccessibleDescription());
  PressFocusedKey(*form, TKey::Escape);
  EXPECT_EQ(peer.ImageRole, TImageRole::Picture);
  EXPECT_EQ(peer.AccessibleValue, TSliderValue{});
  EXPECT_TRUE(reports.empty());
}

}  // namespace
