#pragma once

#include <optional>
#include <string>
#include <vector>

#include "algebra/panel_lines.h"
#include "plane/graph.h"
#include "window/plane_news.h"

class TButton;
class TForm;
class TLabel;
class TMathView;
class TMenuItem;
class TToolWindow;
class TZahyoukei2;

// The values panel: a tool window beside the form with the algebra of the
// graph drawn (the function, its vertex form, vertex and axis, discriminant,
// crossings, and g's and h's lines), exactly after Execute and Stop and to
// two places while the animation runs; and, while it is shown, dots on the
// plane at the points those lines name. Shown only when asked for (its
// menu item, Alt+V); it never raises an error report of its own.
class TValuesPanel final : public TPlaneListener {
 public:
  TValuesPanel(TForm& form, TZahyoukei2& plane, TMenuItem& item);

  void PlaneChanged(const TPlaneNews& news) override;

  bool Shown() const;
  // Shows the panel, or hides it (its menu item, Alt+V).
  void Toggle();
  // The lines as plain text, one a line: what 「テキストをコピー」 copies.
  std::string PlainText() const;
  void Copy();

 private:
  void SetShown(bool shown);
  // The lines of graph_ at precision_ into the panel, and its dots onto
  // the plane; told in words (announce) where they changed.
  void Update(bool announce);
  void ShowDots();

  TZahyoukei2& plane_;
  TMenuItem& item_;
  TToolWindow* window_;  // owned by the form
  TMathView* view_;
  TButton* copy_;
  TLabel* text_;
  // The graph of the last complete Execute, tick or Stop, and how exactly
  // it is written; none before the first.
  std::optional<TGraph> graph_;
  algebra::TPrecision precision_ = algebra::TPrecision::Exact;
  std::optional<algebra::TQuadratic> values_;  // graph_'s, at precision_
  std::vector<algebra::TPanelLine> lines_;     // as the panel shows them
};
