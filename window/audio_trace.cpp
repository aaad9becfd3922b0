/*
 * Turns key presses on the plane into moves of one point along the drawn curves, and reports each
 * result as speech, a tone and a marker. KeyDown maps the key to an action and applies it to the
 * point, then ShowPoint normally speaks, sounds and marks the outcome. Having a point is what
 * makes the trace on, so Start must create it before anything reads it and End clears it. The
 * enabled state of the sweep timer likewise records that the whole curve is playing. Repaints
 * arrive through PlaneChanged, which supplies the graph that later keys work on.
 */
#include "window/audio_trace.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "plane/zahyoukei2.h"
#include "platform/components/locale_numbers.h"
#include "platform/components/menu_item.h"
#include "platform/components/sound_output.h"
#include "platform/components/timer.h"
#include "window/points_on_curve.h"

namespace {

const std::string kHelp =
    "音で聞く：左右の矢印キーで0.1ずつ、Shiftと一緒で1ずつ移動、HomeとEndで左右の端へ、"
    "上下の矢印キーで曲線を切り替え、Hで曲線全体を左から右へ再生、"
    "PとShift+Pで頂点や交点などの点へ移動、Escapeで終わります。";
const std::string kNoSound = "音を出せません。";
// While it is on, the plane is a slider to screen readers, so that the keys
// reach it, and its value is the point.
const std::string kRoleInWords = "グラフの点";

const std::string kAtLeftEdge = "左端です。";
const std::string kAtRightEdge = "右端です。";
const std::string kNoOtherCurve = "ほかに描かれている曲線はありません。";
const std::string kNoPoints = "この曲線には、頂点や交点などの点がありません。";
const std::string kSweepStarts = "曲線全体を再生します。";
const std::string kSweepEnded = "再生を終わりました。";
const std::string kSweepStopped = "再生を止めました。";

}  // namespace

TAudioTrace::TAudioTrace(TZahyoukei2& plane, TMenuItem& menuItem, std::vector<TControl*> focusable,
                         std::function<void()> wordsBack)
    : plane_(plane),
      menuItem_(menuItem),
      focusable_(std::move(focusable)),
      wordsBack_(std::move(wordsBack)),
      sweepEnd_(new TTimer(&plane)) {
  menuItem_.SetChecked(false);
  // Sweeping() reads this enabled state, so it has to start off or the first H would count as a
  // request to stop.
  sweepEnd_->SetEnabled(false);
  sweepEnd_->OnTimer = [this](TComponent*) { SweepEnded(); };
}

// The keys' meanings, all in one place.
TAudioTrace::TAction TAudioTrace::ActionOf(const TKeyPress& key) {
  // Alt with a key is an access key's, Escape aside.
  if (key.Alt && key.Key != TKey::Escape) return TAction::None;
  switch (key.Key) {
    case TKey::Escape:
      return TAction::End;
    case TKey::Left:
      return key.Shift ? TAction::LongLeft : TAction::Left;
    case TKey::Right:
      return key.Shift ? TAction::LongRight : TAction::Right;
    case TKey::Home:
      return TAction::LeftEdge;
    case TKey::End:
      return TAction::RightEdge;
    case TKey::Up:
      return TAction::Up;
    case TKey::Down:
      return TAction::Down;
    case TKey::H:
      // With Ctrl held the key maps to None, so KeyDown returns false and leaves the combination
      // to others.
      return key.Ctrl ? TAction::None : TAction::Sweep;
    case TKey::P:
      if (key.Ctrl) return TAction::None;
      return key.Shift ? TAction::PreviousPoint : TAction::NextPoint;
    default:
      return TAction::None;
  }
}

bool TAudioTrace::KeyDown(const TKeyPress& key) {
  if (!On()) return false;
  const TShownGraph graph = Shown();
  // Kept from before the move, so that comparing curve and x afterwards shows whether the key had
  // any effect.
  const TTraceCurve curveBefore = point_->Curve();
  const double xBefore = point_->X();
  const TAction action = ActionOf(key);
  switch (action) {
    case TAction::None:
      return false;
    case TAction::End:
      End();
      // Returning here is required: End has emptied point_, and the comparison below the switch
      // would dereference it.
      return true;
    case TAction::Sweep:
      PlaySweep();
      return true;
    case TAction::NextPoint:
    case TAction::PreviousPoint:
      JumpToPoint(action == TAction::NextPoint ? 1 : -1);
      return true;
    case TAction::Left:
    case TAction::LongLeft:
      point_->Move(graph, action == TAction::Left ? -TTracePoint::kStep : -TTracePoint::kLongStep);
      break;
    case TAction::Right:
    case TAction::LongRight:
      point_->Move(graph, action == TAction::Right ? TTracePoint::kStep : TTracePoint::kLongStep);
      break;
    case TAction::LeftEdge:
      point_->ToLeftEdge(graph);
      break;
    case TAction::RightEdge:
      point_->ToRightEdge(graph);
      break;
    case TAction::Up:
    case TAction::Down:
      point_->NextCurve(graph, action == TAction::Down ? 1 : -1);
      break;
  }
  const bool unchanged = point_->Curve() == curveBefore && point_->X() == xBefore;
  ShowPoint(true, "", unchanged ? Unchanged(action, graph) : std::string());
  return true;
}

// A key that changes nothing says why, rather than nothing.
std::string TAudioTrace::Unchanged(TAction action, const TShownGraph& graph) const {
  if (!point_->OnCurve(graph)) return {};  // the point's words say that no curve is drawn
  // Only the step, edge and curve keys get this far, because KeyDown returns early for the others.
  switch (action) {
    case TAction::Left:
    case TAction::LongLeft:
    case TAction::LeftEdge:
      return kAtLeftEdge;
    case TAction::Right:
    case TAction::LongRight:
    case TAction::RightEdge:
      return kAtRightEdge;
    case TAction::Up:
    case TAction::Down:
      return kNoOtherCurve;
    default:
      return {};
  }
}

void TAudioTrace::PlaySweep() {
  const TShownGraph graph = Shown();
  // A second H stops the playback. The timer goes off first, so SweepEnded does not also announce
  // a normal end.
  if (Sweeping()) {
    sweepEnd_->SetEnabled(false);
    sound_output::Stop();
    Say(kSweepStopped);
    return;
  }
  // The graph may have changed since the last key, so the point is settled on a drawn curve before
  // the sweep is built from it.
  point_->KeepOnDrawnCurve(graph);
  if (!point_->OnCurve(graph)) {
    ShowPoint(false, "");
    return;
  }
  const TSoundBuffer sweep = point_->Sweep(graph);
  if (!sound_output::Play(sweep)) {
    // Without a sound device the whole curve has nothing to give.
    toldNoSound_ = true;
    // Said on each failed H, unlike in Play, because there is no other result to report; the flag
    // only keeps later steps from repeating it.
    Say(kNoSound);
    return;
  }
  Say(kSweepStarts);
  // Its end is said when the sound has played to its end.
  sweepEnd_->SetInterval(static_cast<int>(std::ceil(1000 * sweep.Seconds())));
  // The interval is rounded up so that the timer does not fire before the sound's length has
  // passed: 2.0005 seconds give 2001 milliseconds.
  sweepEnd_->SetEnabled(true);
}

void TAudioTrace::JumpToPoint(int direction) {
  const TShownGraph graph = Shown();
  point_->KeepOnDrawnCurve(graph);
  if (!point_->OnCurve(graph)) {
    ShowPoint(false, "");
    return;
  }
  // The search starts from the present x, so repeated presses walk from point to point in the
  // given direction.
  const auto next = points_on_curve::Next(
      points_on_curve::Of(graph, point_->Curve(), locale_numbers::DecimalSeparator()), point_->X(),
      direction);
  if (!next) {
    ShowPoint(true, "", kNoPoints);
    return;
  }
  // The move comes before ShowPoint, which takes the tone and the marker from the point's new
  // position.
  point_->MoveTo(graph, next->X);
  // Said exactly, as the algebra writes it.
  ShowPoint(true, "", next->Reading);
}

bool TAudioTrace::Sweeping() const { return sweepEnd_->Enabled(); }

void TAudioTrace::SweepEnded() {
  // Switched off first, so the end is announced once and Sweeping() is false again.
  sweepEnd_->SetEnabled(false);
  if (On()) Say(kSweepEnded);
}

void TAudioTrace::Start(const std::string& before) {
  focusBefore_ = nullptr;
  // Looked up before the plane takes the focus below, otherwise the plane itself would be
  // remembered. If none of these controls has it, End leaves the focus alone.
  for (TControl* control : focusable_)
    if (control->Focused()) focusBefore_ = control;
  point_.emplace(Shown());
  menuItem_.SetChecked(true);
  plane_.SetAccessibleRole(TImageRole::Slider, kRoleInWords);
  plane_.SetFocus();
  ShowPoint(true, before + kHelp);
}

void TAudioTrace::End() {
  // Must come before the timer is disabled, since Sweeping() is read from that timer.
  if (Sweeping()) sound_output::Stop();
  sweepEnd_->SetEnabled(false);
  point_.reset();
  plane_.SetMarker(std::nullopt);
  menuItem_.SetChecked(false);
  plane_.SetAccessibleRole(TImageRole::Picture);
  plane_.SetAccessibleValue({});
  wordsBack_();
  TControl* back = focusBefore_;
  focusBefore_ = nullptr;
  // The control may have become unusable meanwhile: a Stop button that had the focus is disabled
  // once the animation stops, and is then passed over.
  if (back != nullptr && back->Enabled() && back->Visible()) back->SetFocus();
}

// The graph is stored even while the trace is off, so that Start has a current one. Only the
// marker follows a repaint; speech and tone wait for the next key, so animation ticks do not talk
// over the user.
void TAudioTrace::PlaneChanged(const TPlaneNews& news) {
  switch (news.Change) {
    case TPlaneChange::Executed:
    case TPlaneChange::Ticked:
      // A repaint an error stopped drew nothing to follow: the trace stays
      // on the last complete picture, as the plane's words do.
      if (news.Complete) shown_ = news.Shown;
      ShowMarker();  // the point on the new picture
      break;
    case TPlaneChange::Zoomed:
      ShowMarker();  // at the new pixels
      break;
    case TPlaneChange::AnimationStarted:
    case TPlaneChange::AnimationStopped:
      break;
  }
}

TShownGraph TAudioTrace::Shown() const {
  if (shown_) return {*shown_, plane_.Extents()};
  // The grid alone: no curve yet.
  TGraph none;
  // Hidden is indexed by curve number from 1 to 3, so entry 0 is left alone.
  for (int t = 1; t <= 3; ++t) none.Hidden[t] = true;
  return {none, plane_.Extents()};
}

void TAudioTrace::ShowPoint(bool tone, const std::string& before, const std::string& words) {
  const TShownGraph graph = Shown();
  point_->KeepOnDrawnCurve(graph);
  sweepEnd_->SetEnabled(false);  // a new step stops the whole curve
  std::string note;
  if (tone && point_->OnCurve(graph)) note = Play(point_->Tone(graph));
  // The no-sound note goes ahead of the position or the replacement words, so a first failed tone
  // at the right edge reads 「音を出せません。右端です。」.
  Say(before + note +
      (words.empty() ? point_->Announcement(graph, locale_numbers::DecimalSeparator()) : words));
  ShowMarker();
}

void TAudioTrace::Say(const std::string& words) {
  plane_.SetAccessibleDescription(words);
  const TExtents extents = plane_.Extents();
  plane_.SetAccessibleValue(TSliderValue{
      .Min = extents.XMin, .Max = extents.XMax, .Now = point_ ? point_->X() : 0, .Text = words});
}

void TAudioTrace::ShowMarker() {
  if (!On()) return;
  const TShownGraph graph = Shown();
  const std::optional<double> y = point_->Value(graph);
  // NaN has to be caught here: its comparisons are all false, so the clamp below would pass it on
  // to the pixel conversion.
  if (!y || std::isnan(*y)) {
    plane_.SetMarker(std::nullopt);
    return;
  }
  // Off the plane, at its edge.
  const double held = std::min(std::max(*y, graph.Extents.YMin), graph.Extents.YMax);
  // On a plane from -5 to 5 in y, a value of 12 is held at 5 and the marker sits on the upper
  // limit, while x stays exact.
  const TPoint at = plane_.WorldToPixel(point_->X(), held);
  plane_.SetMarker(TMarker{at.X, at.Y, CurveColor(CurveIndexOf(point_->Curve()))});
}

std::string TAudioTrace::Play(const TSoundBuffer& sound) {
  // The sound is tried first on every call, even after an earlier failure, so tones return if a
  // device becomes available; the flag suppresses only the words.
  if (sound_output::Play(sound) || toldNoSound_) return {};
  // No sound device: the words alone, and the user is told once.
  toldNoSound_ = true;
  return kNoSound;
}
