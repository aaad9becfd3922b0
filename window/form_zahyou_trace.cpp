// The audio trace: the curves by ear. Alt+T or the plane's menu item turns
// it on and gives the plane the focus; there the arrow keys move a point
// along a curve, saying where it is and sounding its y as a pitch, and H
// plays the whole curve. Alt+T again or Escape turns it off and gives the
// focus back.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "plane/zahyoukei2.h"
#include "platform/components/locale_numbers.h"
#include "platform/components/sound_output.h"
#include "window/form_zahyou.h"

namespace {

const std::string kHelp =
    "音で聞く：左右の矢印キーで0.1ずつ、Shiftと一緒で1ずつ移動、HomeとEndで左右の端へ、"
    "上下の矢印キーで曲線を切り替え、Hで曲線全体を左から右へ再生、Escapeで終わります。";
const std::string kNoSound = "音を出せません。";

// How long the whole curve plays: within it, another H stops it.
constexpr auto kSweepLength = std::chrono::seconds(3);

TColor ColorOf(TTraceCurve curve) {
  switch (curve) {
    case TTraceCurve::F:
      return clBlue;
    case TTraceCurve::G:
      return clRed;
    default:
      return clLime;
  }
}

}  // namespace

void TFormZahyou::MenuTraceClick(TComponent* /*Sender*/) {
  if (Tracing()) {
    EndTrace();
  } else {
    StartTrace();
  }
}

bool TFormZahyou::PlaneKeyDown(TComponent* /*Sender*/, const TKeyPress& key) {
  if (!Tracing()) return false;
  // Alt with a key is an access key's, Escape aside.
  if (key.Alt && key.Key != TKey::Escape) return false;
  const TGraphState graph = TraceGraph();
  switch (key.Key) {
    case TKey::Escape:
      EndTrace();
      return true;
    case TKey::Left:
    case TKey::Right: {
      const double step = key.Shift ? TTracePoint::kLongStep : TTracePoint::kStep;
      trace_->Move(graph, key.Key == TKey::Left ? -step : step);
      break;
    }
    case TKey::Home:
      trace_->ToLeftEdge(graph);
      break;
    case TKey::End:
      trace_->ToRightEdge(graph);
      break;
    case TKey::Up:
    case TKey::Down:
      trace_->NextCurve(graph, key.Key == TKey::Down ? 1 : -1);
      break;
    case TKey::H: {
      if (key.Ctrl) return false;
      const auto now = std::chrono::steady_clock::now();
      if (sweepStarted_ && now - *sweepStarted_ < kSweepLength) {
        sweepStarted_.reset();
        sound_output::Stop();
        return true;
      }
      trace_->KeepOnDrawnCurve(graph);
      if (!trace_->OnCurve(graph)) {
        ShowTracePoint(false, "");
        return true;
      }
      const std::string note = PlayTraceSound(trace_->Sweep(graph));
      if (!note.empty())
        Plane->SetAccessibleDescription(
            note + trace_->Announcement(graph, locale_numbers::DecimalSeparator()));
      sweepStarted_ = now;
      return true;
    }
    default:
      return false;
  }
  ShowTracePoint(true, "");
  return true;
}

void TFormZahyou::StartTrace() {
  // The trace follows a still picture: the animation stops as Stop stops it.
  if (Timer->Enabled()) StopAnimation();
  focusBeforeTrace_ = nullptr;
  for (TControl* control : std::initializer_list<TControl*>{ButtonJikkou, ButtonClose, ButtonStop,
                                                            EditAF, EditBF, EditCF, Plane})
    if (control->Focused()) focusBeforeTrace_ = control;
  trace_.emplace(TraceGraph());
  MenuTrace->SetChecked(true);
  Plane->SetFocus();
  ShowTracePoint(true, kHelp);
}

void TFormZahyou::EndTrace() {
  if (sweepStarted_) sound_output::Stop();
  sweepStarted_.reset();
  trace_.reset();
  Plane->SetMarker(std::nullopt);
  MenuTrace->SetChecked(false);
  if (Timer->Enabled()) {
    DescribeAnimation();
  } else {
    DescribePlane();
  }
  TControl* back = focusBeforeTrace_;
  focusBeforeTrace_ = nullptr;
  if (back != nullptr && back->Enabled() && back->Visible()) back->SetFocus();
}

TGraphState TFormZahyou::TraceGraph() const {
  TGraphState graph = GraphStateOf(*Plane);
  if (lastRepaint_) {
    graph.A = lastRepaint_->Coef[1];
    graph.B = lastRepaint_->Coef[2];
    graph.C = lastRepaint_->Coef[3];
    graph.Hidden = {lastRepaint_->Hidden[1], lastRepaint_->Hidden[2], lastRepaint_->Hidden[3]};
  } else {
    graph.Hidden = {true, true, true};  // the grid alone: no curve yet
  }
  return graph;
}

void TFormZahyou::ShowTracePoint(bool tone, const std::string& before) {
  const TGraphState graph = TraceGraph();
  trace_->KeepOnDrawnCurve(graph);
  sweepStarted_.reset();  // a new step stops the whole curve
  std::string note;
  if (tone && trace_->OnCurve(graph)) note = PlayTraceSound(trace_->Tone(graph));
  Plane->SetAccessibleDescription(before + note +
                                  trace_->Announcement(graph, locale_numbers::DecimalSeparator()));
  ShowTraceMarker();
}

void TFormZahyou::ShowTraceMarker() {
  if (!Tracing()) return;
  const TGraphState graph = TraceGraph();
  const std::optional<double> y = trace_->Value(graph);
  if (!y || std::isnan(*y)) {
    Plane->SetMarker(std::nullopt);
    return;
  }
  // Off the plane, at its edge.
  const double held = std::min(std::max(*y, graph.YMin), graph.YMax);
  const TPoint at = Plane->WorldToPixel(trace_->X(), held);
  Plane->SetMarker(TMarker{at.X, at.Y, ColorOf(trace_->Curve())});
}

std::string TFormZahyou::PlayTraceSound(const TSoundBuffer& sound) {
  if (sound_output::Play(sound) || toldNoSound_) return {};
  // No sound device: the words alone, and the user is told once.
  toldNoSound_ = true;
  return kNoSound;
}
