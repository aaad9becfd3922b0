/*
 * Shows the algebra of the graph last drawn in a tool window and marks its points as dots on the
 * plane. News from the plane updates graph_ and precision_ even while the window is hidden, but
 * the work of filling it waits until it is shown. Update derives values_ and lines_ from those
 * two, and ShowDots reuses values_, so a zoom only has to place the dots again. SetShown is the
 * one way in and out, keeping the menu check, the window and the dots in step.
 */
#include "window/values_panel.h"

#include <utility>

#include "algebra/points_of_interest.h"
#include "algebra/quadratic.h"
#include "plane/zahyoukei2.h"
#include "platform/components/button.h"
#include "platform/components/clipboard.h"
#include "platform/components/form.h"
#include "platform/components/label.h"
#include "platform/components/locale_numbers.h"
#include "platform/components/math_view.h"
#include "platform/components/menu_item.h"
#include "platform/components/tool_window.h"
#include "platform/core/errors.h"
#include "window/form_zahyou_layout.h"
#include "window/platform_texts.h"

namespace {

constexpr const char* kHiddenMark = "（非表示）";
constexpr const char* kOpened = "式と値を表示しました。";

// The curve's number on the plane, 1..3.
int CurveNumber(algebra::TCurve curve) {
  switch (curve) {
    case algebra::TCurve::F:
      return 1;
    case algebra::TCurve::G:
      return 2;
    case algebra::TCurve::H:
      return 3;
  }
  return 1;
}

// The lines of a graph, a hidden curve's marked.
std::vector<algebra::TPanelLine> LinesOf(const TGraph& graph, const algebra::TQuadratic& f) {
  // The mark goes into all three forms of a line. Being part of Text, it also makes Update see a
  // line as changed when its curve is hidden or shown again.
  std::vector<algebra::TPanelLine> lines =
      algebra::PanelLines(f, locale_numbers::DecimalSeparator());
  for (algebra::TPanelLine& line : lines) {
    if (!graph.Hidden[CurveNumber(line.Curve)]) continue;
    line.Visual.push_back(algebra::TextRun(kHiddenMark));
    line.Text += kHiddenMark;
    line.Reading += kHiddenMark;
  }
  return lines;
}

std::string Readings(const std::vector<const algebra::TPanelLine*>& lines) {
  std::string text;
  for (const algebra::TPanelLine* line : lines) text += line->Reading + "。";
  return text;
}

}  // namespace

TValuesPanel::TValuesPanel(TForm& form, TZahyoukei2& plane, TMenuItem& item)
    : plane_(plane), item_(item), window_(new TToolWindow(form)) {
  namespace layout = values_layout;
  window_->SetName(layout::kWindowName);
  window_->SetCaption(layout::kWindowCaption);
  window_->SetColor(clBtnFace);
  window_->SetFont(FormZahyouLayout().Font);
  window_->SetBounds(0, 0, layout::kWidth, layout::kHeight);
  window_->SetAccessKey(layout::kAccessKey);
  // The handlers capture this, so the panel must stay at its address for as long as the window or
  // its button can call them.
  window_->OnAccessKey = [this](TComponent*) { Toggle(); };
  // Closing the window goes through SetShown as well, which unchecks the menu item and removes the
  // dots.
  window_->OnClose = [this](TComponent*) { SetShown(false); };

  copy_ = new TButton(window_);
  copy_->SetName(layout::kCopyName);
  copy_->SetCaption(layout::kCopyCaption);
  copy_->SetBounds(0, 0, layout::kWidth, layout::kCopyHeight);
  copy_->SetAlign(TAlign::alBottom);
  copy_->OnClick = [this](TComponent*) { Copy(); };

  text_ = new TLabel(window_);
  text_->SetName(layout::kTextName);
  text_->SetAccessibleName(layout::kTextAccessibleName);
  // Never made visible: Update gives this label the plain text, while the view displays the
  // formatted lines.
  text_->SetVisible(false);

  view_ = new TMathView(window_);
  view_->SetName(layout::kLinesName);
  view_->SetAccessibleName(layout::kLinesAccessibleName);
  view_->SetColor(clWhite);
  view_->SetFont(layout::kLinesFont);
  view_->SetBounds(0, 0, layout::kWidth, layout::kHeight - layout::kCopyHeight);
  view_->SetAlign(TAlign::alClient);

  item_.SetChecked(false);
}

bool TValuesPanel::Shown() const { return window_->Visible(); }

void TValuesPanel::Toggle() { SetShown(!Shown()); }

void TValuesPanel::SetShown(bool shown) {
  item_.SetChecked(shown);
  if (!shown) {
    window_->SetVisible(false);
    plane_.SetDots({});
    return;
  }
  lines_.clear();
  // Silent, because everything is read out in one announcement just below. The refill is needed
  // since PlaneChanged skips Update while the window is hidden.
  Update(false);
  std::vector<const algebra::TPanelLine*> all;
  for (const algebra::TPanelLine& line : lines_) all.push_back(&line);
  window_->Announce(kOpened + (graph_ ? Readings(all) : values_layout::kNotDrawn));
  window_->SetVisible(true);
}

void TValuesPanel::PlaneChanged(const TPlaneNews& news) {
  switch (news.Change) {
    case TPlaneChange::Executed:
    case TPlaneChange::Ticked:
      // An incomplete drawing leaves the previous graph and its lines in place.
      if (!news.Complete || !news.Shown) return;
      graph_ = news.Shown;
      precision_ = news.Animating ? algebra::TPrecision::Decimal : algebra::TPrecision::Exact;
      // Ticks of a running animation refresh the panel without speaking; the changes are told once
      // it stops.
      if (Shown()) Update(!news.Animating);
      return;
    case TPlaneChange::AnimationStopped:
      // What the animation drew last, exactly now.
      if (!news.Shown) return;
      graph_ = news.Shown;
      precision_ = algebra::TPrecision::Exact;
      if (Shown()) Update(true);
      return;
    case TPlaneChange::Zoomed:
      // Zooming moves the dots' pixels but not the algebra, so the lines stay as they are.
      if (Shown()) ShowDots();
      return;
    case TPlaneChange::AnimationStarted:
      return;
  }
}

// An empty graph_ or a quadratic that cannot be formed leaves values_ empty, which yields no lines
// and no dots.
void TValuesPanel::Update(bool announce) {
  // Worked out once for the lines and the dots.
  values_ = graph_
                ? algebra::Quadratic(graph_->Coef[1], graph_->Coef[2], graph_->Coef[3], precision_)
                : std::nullopt;
  std::vector<algebra::TPanelLine> lines;
  if (values_) lines = LinesOf(*graph_, *values_);
  if (announce) {
    std::vector<const algebra::TPanelLine*> changed;
    // Compared with lines_ before it is replaced below. A line is read out only if no old one has
    // both its kind and its text: when just c changes, the axis stays silent. Lines that
    // disappeared are not mentioned.
    for (const algebra::TPanelLine& line : lines) {
      bool same = false;
      for (const algebra::TPanelLine& before : lines_)
        if (before.Kind == line.Kind && before.Text == line.Text) same = true;
      if (!same) changed.push_back(&line);
    }
    if (!changed.empty()) window_->Announce(Readings(changed));
  }
  lines_ = std::move(lines);
  std::vector<TMathLine> shown;
  shown.reserve(lines_.size());
  for (const algebra::TPanelLine& line : lines_) shown.push_back({line.Visual, line.Reading});
  // The notice goes to the view alone and not into lines_, so PlainText and Copy yield an empty
  // text before the first graph.
  if (!graph_)
    shown.push_back({{algebra::TextRun(values_layout::kNotDrawn)}, values_layout::kNotDrawn});
  view_->SetLines(shown);
  text_->SetCaption(PlainText());
  ShowDots();
}

void TValuesPanel::ShowDots() {
  std::vector<TDot> dots;
  // values_ is set only from a graph_, which is never cleared afterwards, so graph_ can be
  // dereferenced in the loop.
  if (values_) {
    // The bitmap's size, without touching the bitmap.
    const int width = plane_.DeviceWidth();
    const int height = plane_.DeviceHeight();
    for (const algebra::TPointOfInterest& point :
         algebra::PointsOfInterest(*values_, locale_numbers::DecimalSeparator())) {
      const int t = CurveNumber(point.Curve);
      if (graph_->Hidden[t]) continue;
      // Caught for each point separately, so one that cannot be converted does not cost the others
      // their dots.
      try {
        // At the zoom in force; a point beyond 32 bits is simply not drawn.
        const TPoint at = plane_.WorldToPixel(point.X, point.Y);
        // Pixels run from 0 to width - 1: at a width of 400, X = 399 is kept and 400 is dropped.
        if (at.X < 0 || at.Y < 0 || at.X >= width || at.Y >= height) continue;
        dots.push_back({at.X, at.Y, CurveColor(t), point.Text});
      } catch (const AppError&) {
      }
    }
  }
  // Called with an empty list too, so dots of an earlier graph do not linger.
  plane_.SetDots(dots);
}

std::string TValuesPanel::PlainText() const {
  std::string text;
  for (const algebra::TPanelLine& line : lines_) {
    // The break goes before every line but the first, leaving none at the end of the copied text.
    if (!text.empty()) text += "\n";
    text += line.Text;
  }
  return text;
}

void TValuesPanel::Copy() { CopyTextToClipboard(PlainText(), platform_texts::kValuesCopyRefused); }
