#include "window/animation_step.h"

#include "platform/core/checked_math.h"
#include "window/signed_square.h"

namespace {

// The turning points +-5 are +-1 on the square root, so a sweep from +5 to
// -5 takes 200 ticks.
constexpr double kLimit = 5;

}  // namespace

TAnimationStep NextAnimationStep(double coefficient, double step) {
  const double u = SignedSqrt(coefficient / kLimit);
  const double next = checked::Finite(kLimit * SignedSquare(u + step));
  // Tested after the update, so the value may overshoot by one step.
  if (next > kLimit) return {next, -kAnimationStep};
  if (next < -kLimit) return {next, +kAnimationStep};
  return {next, step};
}
