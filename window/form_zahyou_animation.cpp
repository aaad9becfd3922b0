// The coefficient animation: a double-click on a coefficient edit makes that
// coefficient swing between about -5 and +5, one step per timer tick.
#include "plane/zahyoukei2.h"
#include "platform/core/checked_math.h"
#include "window/animation_step.h"
#include "window/form_zahyou.h"

void TFormZahyou::EditAFDblClick(TComponent* Sender) {
  StartAnimation(checked::NarrowToUInt8(Sender->Tag));
}

void TFormZahyou::Animate(int i) { StartAnimation(checked::NarrowToUInt8(i)); }

void TFormZahyou::StartAnimation(std::uint8_t index) {
  Plane->AnimIndex = index;
  Plane->AnimStep = +kAnimationStep;
  // All three edits are taken over, not only the double-clicked one.
  ReadCoefficients();
  ShowCoefficients();
  ButtonStop->SetEnabled(true);
  Timer->SetEnabled(true);
  Tell(TPlaneChange::AnimationStarted);
}

void TFormZahyou::TimerTimer(TComponent* /*Sender*/) {
  // The tick never reads the edits: the coefficient goes on from its full
  // precision value, and typed text is overwritten below.
  try {
    const int i = Plane->AnimIndex;
    const TAnimationStep next = NextAnimationStep(Plane->Coef[i], Plane->AnimStep);
    Plane->Coef[i] = next.Coefficient;
    Plane->AnimStep = next.Step;
    ShowCoefficients();
    Repaint(TPlaneChange::Ticked);
  } catch (...) {
    // The same error would come back on every tick, and with it a report
    // the user could never get past: the animation stops as Stop stops it,
    // keeping the new coefficient, the edits and the part drawn.
    StopAnimation();
    throw;
  }
}

void TFormZahyou::ButtonStopClick(TComponent* /*Sender*/) { StopAnimation(); }

void TFormZahyou::StopAnimation() {
  // A disabled button loses the focus; it goes to Execute, not to nowhere.
  const bool stopHadFocus = ButtonStop->Focused();
  Timer->SetEnabled(false);
  ButtonStop->SetEnabled(false);
  ButtonJikkou->SetEnabled(true);
  if (stopHadFocus) ButtonJikkou->SetFocus();
  Tell(TPlaneChange::AnimationStopped);
}
