#pragma once

// One tick of the coefficient animation. The coefficient moves by step on
// the signed square root of coefficient / 5, so it moves slowly near zero
// and faster towards the ends of its swing; the step turns once the
// coefficient has passed +5 or -5. The timer's ticks and the recording of
// the animation both step through here, so they cannot drift apart.
struct TAnimationStep {
  double Coefficient;
  double Step;
};

// +0.01: every animation starts upwards.
inline constexpr double kAnimationStep = 0.01;

// OverflowError when the new coefficient overflows.
TAnimationStep NextAnimationStep(double coefficient, double step);
