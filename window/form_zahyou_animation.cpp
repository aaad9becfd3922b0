// The coefficient animation: a double-click on a coefficient edit makes that
// coefficient swing between about -5 and +5, one step per timer tick.
#include "plane/zahyoukei2.h"
#include "platform/core/checked_math.h"
#include "window/form_zahyou.h"
#include "window/signed_square.h"

namespace {

// The step is taken on the signed square root of coefficient / 5, so the
// turning points +-5 are +-1 there and a sweep from +5 to -5 takes 200 ticks.
constexpr double kStep = 0.01;
constexpr double kLimit = 5;

}  // namespace

void TFormZahyou::EditAFDblClick(TComponent* Sender) {
  Plane->AnimIndex = checked::NarrowToUInt8(Sender->Tag);
  Plane->AnimStep = +kStep;
  // All three edits are taken over, not only the double-clicked one.
  ReadCoefficients();
  ShowCoefficients();
  ButtonStop->SetEnabled(true);
  Timer->SetEnabled(true);
}

void TFormZahyou::TimerTimer(TComponent* /*Sender*/) {
  // The tick never reads the edits: the coefficient goes on from its full
  // precision value, and typed text is overwritten below.
  const int i = Plane->AnimIndex;
  const double u = SignedSqrt(Plane->Coef[i] / kLimit);
  Plane->Coef[i] = checked::Finite(kLimit * SignedSquare(u + Plane->AnimStep));
  // Tested after the update, so the value may overshoot by one step.
  if (Plane->Coef[i] > kLimit) {
    Plane->AnimStep = -kStep;
  } else if (Plane->Coef[i] < -kLimit) {
    Plane->AnimStep = +kStep;
  }
  ShowCoefficients();
  Plane->Redraw();
  DescribePlane(/*curvesDrawn=*/true);
}

void TFormZahyou::ButtonStopClick(TComponent* /*Sender*/) {
  Timer->SetEnabled(false);
  ButtonStop->SetEnabled(false);
  ButtonJikkou->SetEnabled(true);
}
