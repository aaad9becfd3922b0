// The audio trace's sound, measured on its samples: pitch from the crossings,
// pan from the two channels' energy, static, silence and clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/trace_sound.h"
#include "tests/sound_measure.h"

namespace {

using namespace sound_measure;

// The design plane's extents.
constexpr double kXMin = -8.54, kXMax = 8.54, kYMin = -5.2, kYMax = 5.2;
constexpr int kSteps = 1094;  // as many as f's samples
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Curve = std::function<std::optional<double>(double x)>;

double XOf(int step) { return kXMin + (kXMax - kXMin) * step / (kSteps - 1); }

TSampledCurve Sample(const Curve& curve) {
  TSampledCurve sampled{{}, kYMin, kYMax};
  for (int i = 0; i < kSteps; ++i) sampled.Y.push_back(curve(XOf(i)));
  return sampled;
}

// The sweep's frames around x: 10 ms either side, about 0.06 in x.
struct Window {
  int from, to;
};
Window Around(double x) {
  const int body = TTraceSound::kSweepFrames - 96;
  const int middle = static_cast<int>((x - kXMin) / (kXMax - kXMin) * body);
  return {middle - 480, middle + 480};
}

double Hz(double y) { return TTraceSound::PitchOf(y, kYMin, kYMax); }

// What is heard around one x.
struct Heard {
  double x;
  std::optional<double> pitchOfY;  // none: silence
  bool staticNoise = false;
};

struct SweepCase {
  std::string name;
  Curve curve;
  std::vector<Heard> heard;
};

std::optional<double> F(double x) { return x * x - 1; }
// g = 1/f for f = x^2 / 4 - 1, with its asymptotes at x = -2 and 2; off
// the plane (|g| > 5.2) for 1.80 < |x| < 2.18.
std::optional<double> G(double x) {
  const double f = x * x / 4 - 1;
  if (f == 0) return std::nullopt;
  return 1 / f;
}
// h = +-sqrt(f) for f = 1 - x^2 / 4: none beyond x = -2 and 2.
std::optional<double> HUpper(double x) {
  const double f = 1 - x * x / 4;
  if (f < 0) return std::nullopt;
  return std::sqrt(f);
}
std::optional<double> HLower(double x) {
  const auto y = HUpper(x);
  if (!y) return y;
  return -*y;
}

// Named by its name in the test's name, not by its bytes.
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class Sweeps : public ::testing::TestWithParam<SweepCase> {};

TEST_P(Sweeps, PitchStaticAndSilenceFollowTheCurve) {
  const SweepCase& c = GetParam();
  const TSoundBuffer sound = TTraceSound::Sweep(Sample(c.curve));
  ASSERT_EQ(sound.Frames(), TTraceSound::kSweepFrames);
  for (const Heard& heard : c.heard) {
    const Window w = Around(heard.x);
    if (!heard.pitchOfY) {
      EXPECT_EQ(Peak(sound, w.from, w.to), 0) << "x = " << heard.x;
      continue;
    }
    EXPECT_NEAR(Pitch(sound, w.from, w.to) / Hz(*heard.pitchOfY), 1, 0.04) << "x = " << heard.x;
    if (heard.staticNoise) {
      EXPECT_GT(Roughness(sound, w.from, w.to), 0.02) << "x = " << heard.x;
    } else {
      EXPECT_LT(Roughness(sound, w.from, w.to), 0.01) << "x = " << heard.x;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    TraceSound, Sweeps,
    ::testing::Values(
        // A U of pitch, lowest in the middle, static between -1 and 1, held
        // at the top beyond the plane (x^2 - 1 > 5.2 for |x| > 2.49).
        SweepCase{"Parabola",
                  F,
                  {{-6, kYMax},
                   {-2, 3},
                   {-1.5, 1.25},
                   {-0.5, -0.75, true},
                   {0, -1, true},
                   {0.5, -0.75, true},
                   {1.5, 1.25},
                   {2, 3},
                   {6, kYMax}}},
        // Near the asymptotes g leaves the plane: the pitch is held at the
        // top and the bottom; between them it is below the axis, with static.
        SweepCase{"Reciprocal",
                  G,
                  {{-4, 1 / 3.0},
                   {-2.09, kYMax},
                   {-1.91, kYMin, true},
                   {0, -1, true},
                   {1.91, kYMin, true},
                   {2.09, kYMax},
                   {4, 1 / 3.0}}},
        // f = 0 everywhere: g has no value anywhere, and is silent.
        SweepCase{"ReciprocalOfZero",
                  [](double) { return std::optional<double>(); },
                  {{-4, {}}, {0, {}}, {4, {}}}},
        // h: silent where f < 0, the lower branch mirrors the upper.
        SweepCase{"UpperBranch", HUpper, {{-5, {}}, {-1, std::sqrt(0.75)}, {0, 1}, {5, {}}}},
        SweepCase{"LowerBranch",
                  HLower,
                  {{-5, {}}, {-1, -std::sqrt(0.75), true}, {0, -1, true}, {5, {}}}},
        SweepCase{"RisingLine",
                  [](double x) { return std::optional<double>(x / 2); },
                  {{-8, -4, true}, {-4, -2, true}, {2, 1}, {4, 2}, {8, 4}}},
        SweepCase{"FallingLine",
                  [](double x) { return std::optional<double>(-x / 2); },
                  {{-8, 4}, {-2, 1}, {4, -2, true}, {8, -4, true}}},
        // Values beyond the double range are far off the plane, and NaN is no
        // value: neither is a fault.
        SweepCase{"Infinities",
                  [](double x) { return std::optional<double>(x < 0 ? -kInf : kInf); },
                  {{-4, kYMin, true}, {4, kYMax}}},
        SweepCase{
            "NoNumber", [](double) { return std::optional<double>(kNaN); }, {{-4, {}}, {4, {}}}}),
    [](const auto& info) { return info.param.name; });

TEST(TraceSound, PitchIsLogarithmicOverTwoOctavesAndHeldBeyondTheEdges) {
  EXPECT_DOUBLE_EQ(Hz(kYMin), 220);
  EXPECT_DOUBLE_EQ(Hz(0), 440);
  EXPECT_DOUBLE_EQ(Hz(kYMax), 880);
  EXPECT_DOUBLE_EQ(Hz(kYMax / 2), 440 * std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(Hz(100), 880);
  EXPECT_DOUBLE_EQ(Hz(-kInf), 220);
  EXPECT_DOUBLE_EQ(Hz(kNaN), 440);
  EXPECT_DOUBLE_EQ(TTraceSound::PitchOf(1, 2, 2), 440);           // a plane of no height
  EXPECT_DOUBLE_EQ(TTraceSound::PitchOf(1, -1e308, 1e308), 440);  // a height beyond doubles
}

TEST(TraceSound, TheSweepPansFromLeftToRight) {
  const TSoundBuffer sound = TTraceSound::Sweep(Sample([](double) { return 1.0; }));
  double before = -1;
  for (const double x : {-8.0, -4.0, 0.0, 4.0, 8.0}) {
    const Window w = Around(x);
    const double pan = Pan(sound, w.from, w.to);
    EXPECT_GT(pan, before) << "x = " << x;
    before = pan;
  }
  EXPECT_LT(Pan(sound, Around(-8).from, Around(-8).to), 0.05);
  EXPECT_NEAR(Pan(sound, Around(0).from, Around(0).to), 0.5, 0.02);
  EXPECT_GT(Pan(sound, Around(8).from, Around(8).to), 0.95);
}

TEST(TraceSound, AClickMarksEachCrossingOfTheXAxisAndNothingElseClicks) {
  const TSoundBuffer sound = TTraceSound::Sweep(Sample(F));
  for (const double x : {-1.0, 1.0}) {
    const Window w = Around(x);
    EXPECT_GT(LargestStep(sound, w.from, w.to), 0.2) << "x = " << x;
  }
  // Nor where the pitch is held, nor where h starts or stops.
  for (const double x : {-3.0, -2.5, 2.5, 3.0}) {
    const Window w = Around(x);
    EXPECT_LT(LargestStep(sound, w.from, w.to), 0.08) << "x = " << x;
  }
  const TSoundBuffer h = TTraceSound::Sweep(Sample(HUpper));
  for (const double x : {-2.0, 2.0}) {
    const Window w = Around(x);
    EXPECT_LT(LargestStep(h, w.from, w.to), 0.08) << "x = " << x;
  }
}

TEST(TraceSound, AStepsToneIsATenthOfASecondAtThePitchOfY) {
  const struct {
    std::optional<double> y;
    double hz;  // 0: silence
    bool staticNoise;
  } cases[] = {{2, Hz(2), false},  {0, 440, false},          {-3, Hz(-3), true}, {9, 880, false},
               {-kInf, 220, true}, {std::nullopt, 0, false}, {kNaN, 0, false}};
  for (const auto& c : cases) {
    const TSoundBuffer tone = TTraceSound::Tone(c.y, kYMin, kYMax);
    ASSERT_EQ(tone.Frames(), TTraceSound::kToneFrames);
    EXPECT_DOUBLE_EQ(tone.Seconds(), 0.1);
    const int end = tone.Frames();
    if (c.hz == 0) {
      EXPECT_EQ(Peak(tone, 0, end), 0);
      continue;
    }
    const std::string y = std::to_string(*c.y);
    EXPECT_NEAR(Pitch(tone, 0, end) / c.hz, 1, 0.03) << y;
    EXPECT_NEAR(Pan(tone, 0, end), 0.5, 0.01) << y;
    EXPECT_EQ(Roughness(tone, 0, end) > 0.02, c.staticNoise) << y;
    // It starts and ends softly.
    EXPECT_LT(Peak(tone, 0, 8), 0.05) << y;
    EXPECT_LT(Peak(tone, end - 8, end), 0.05) << y;
  }
}

TEST(TraceSound, EverySampleIsWithinRangeWhateverTheValues) {
  const double extremes[] = {0, -0.0, 1e-320, -1e-320, 1e308, -1e308, kInf, -kInf, kNaN};
  TSampledCurve curve{{}, -1e308, 1e308};
  for (int i = 0; i < 500; ++i) curve.Y.push_back(extremes[i % 9] * (i % 2 ? 1 : -1));
  curve.Y.push_back(std::nullopt);
  for (const auto& [yMin, yMax] :
       {std::pair{-5.2, 5.2}, {-1e308, 1e308}, {kNaN, kNaN}, {3.0, -3.0}}) {
    curve.YMin = yMin;
    curve.YMax = yMax;
    for (const int frames : {0, 1, 500, TTraceSound::kSweepFrames}) {
      const TSoundBuffer sound = TTraceSound::Sweep(curve, frames);
      EXPECT_EQ(sound.Frames(), std::max(frames, 192));
      for (const float sample : sound.Samples) ASSERT_TRUE(sample >= -1 && sample <= 1);
    }
  }
  // No steps at all: silence of the full length.
  const TSoundBuffer empty = TTraceSound::Sweep({{}, -1, 1});
  EXPECT_EQ(empty.Frames(), TTraceSound::kSweepFrames);
  EXPECT_EQ(Peak(empty, 0, empty.Frames()), 0);
}

}  // namespace
