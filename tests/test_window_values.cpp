// The values panel: shown only when asked for, the lines of the graph
// drawn, exactly or to two places, and the dots over the plane.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/button.h"
#include "platform/components/label.h"
#include "platform/components/math_view.h"
#include "platform/components/tool_window.h"
#include "tests/window_fixture.h"

namespace {

// The panel's lines for 2x² + 3x − 1, as both editions' tests expect them.
std::vector<std::string> ExactLines() {
  std::ifstream file(ZAHYOU_TESTS_DIR "/values_of_2_3_minus_1.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

const std::vector<std::string> kExact = ExactLines();

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
    lines.push_back(text.substr(from, at - from));
  if (!text.empty()) lines.push_back(text.substr(from));
  return lines;
}

class ValuesPanel : public MainWindow {
 protected:
  ValuesPanel() {
    ShowActive();
    window = dynamic_cast<TToolWindow*>(form->FindComponent("ValuesPanel"));
    text = dynamic_cast<TLabel*>(form->FindComponent("ValuesText"));
    view = dynamic_cast<TMathView*>(form->FindComponent("ValuesLines"));
  }

  void Execute(const std::string& a, const std::string& b, const std::string& c) {
    TypeCoefficients(a, b, c);
    Click(form->ButtonJikkou);
  }
  std::vector<std::string> Lines() const { return Split(text->Caption()); }

  TToolWindow* window = nullptr;
  TLabel* text = nullptr;
  TMathView* view = nullptr;
};

TEST_F(ValuesPanel, AltVAndTheMenuItemShowAndHideItWhereverTheFocusIs) {
  ASSERT_NE(window, nullptr);
  ASSERT_NE(text, nullptr);
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(form->MenuValues->Checked(), false);
  EXPECT_EQ(form->MenuValues->Caption(), "式と値を表示(&V)");
  for (TControl* focus : std::vector<TControl*>{form->EditAF, form->ButtonJikkou, plane}) {
    focus->SetFocus();
    PressAltKey(*form, 'V');
    EXPECT_TRUE(window->Visible()) << focus->Name();
    EXPECT_EQ(form->MenuValues->Checked(), true) << focus->Name();
    PressAltKey(*form, 'V');
    EXPECT_FALSE(window->Visible()) << focus->Name();
    EXPECT_EQ(form->MenuValues->Checked(), false) << focus->Name();
  }
  form->MenuValues->Click();
  EXPECT_TRUE(window->Visible());
  // The form still takes its input while the panel is shown.
  Execute("1", "-4", "1");
  EXPECT_EQ(Lines().at(1), "= (x − 2)² − 3");
  form->MenuValues->Click();
  EXPECT_FALSE(window->Visible());
  // Its close button hides it too, and unchecks the item.
  form->MenuValues->Click();
  ASSERT_FALSE(plane->Dots().empty());
  window->HandlePeerEvent({.Kind = TPeerEventKind::Closed});
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(form->MenuValues->Checked(), false);
  EXPECT_TRUE(plane->Dots().empty());
  EXPECT_TRUE(reports.empty());
}

TEST_F(ValuesPanel, BeforeAnyGraphIsDrawnItSaysThatExecuteDrawsOne) {
  const std::string hint = "［実行］を押すと、描いたグラフの式と値を表示します。";
  form->MenuValues->Click();
  ASSERT_EQ(view->Lines().size(), 1u);
  EXPECT_EQ(view->Lines()[0].Reading, hint);
  ASSERT_EQ(view->Lines()[0].Visual.size(), 1u);
  EXPECT_EQ(view->Lines()[0].Visual[0].Text, hint);
  // Named as the form names its button.
  EXPECT_NE(hint.find("［" + form->ButtonJikkou->AccessibleName() + "］"), std::string::npos);
  EXPECT_EQ(LastAnnouncement(*form), "式と値を表示しました。" + hint);
  // No value yet: nothing to copy, no dot.
  EXPECT_EQ(text->Caption(), "");
  EXPECT_TRUE(plane->Dots().empty());
  Execute("2", "3", "-1");
  EXPECT_EQ(view->Lines().size(), kExact.size());
  EXPECT_EQ(text->Caption(), Joined(kExact));
  EXPECT_TRUE(reports.empty());
}

TEST_F(ValuesPanel, ShowsTheExactLinesOfTheGraphDrawnAndAnnouncesThem) {
  Execute("2", "3", "-1");
  PressAltKey(*form, 'V');
  EXPECT_EQ(text->Caption(), Joined(kExact));
  ASSERT_EQ(view->Lines().size(), kExact.size());
  EXPECT_EQ(view->Lines()[2].Reading,
            "頂点は、ｘ＝マイナス4分の3、ｙ＝マイナス8分の17。軸は、ｘ＝マイナス4分の3");
  EXPECT_EQ(LastAnnouncement(*form).rfind("式と値を表示しました。", 0), 0u);
  // Only the lines that changed are told after Execute.
  Execute("2", "3", "1");
  const std::string told = LastAnnouncement(*form);
  EXPECT_NE(told.find("ｙ軸との交点は、ｘ＝0、ｙ＝1"), std::string::npos);
  EXPECT_EQ(told.find("式と値"), std::string::npos);
  EXPECT_EQ(told.find("ｙ＝2ｘの2乗プラス3ｘマイナス1"), std::string::npos);
  // Opened again, it is announced again.
  form->MenuValues->Click();
  form->MenuValues->Click();
  ASSERT_TRUE(window->Visible());
  EXPECT_EQ(LastAnnouncement(*form).rfind("式と値を表示しました。", 0), 0u);
  EXPECT_TRUE(reports.empty());
}

TEST_F(ValuesPanel, AHiddenCurvesLinesAreMarkedAndItsDotsNotDrawn) {
  Click(form->PanelGX);
  Execute("2", "3", "-1");
  form->MenuValues->Click();
  std::vector<std::string> expected = kExact;
  expected[6] += "（非表示）";
  EXPECT_EQ(Lines(), expected);
  ASSERT_FALSE(plane->Dots().empty());
  for (const TDot& dot : plane->Dots()) EXPECT_NE(dot.Color, CurveColor(2)) << dot.Label;
  Click(form->PanelGX);
  Execute("2", "3", "-1");
  EXPECT_EQ(Lines(), kExact);
  bool red = false;
  for (const TDot& dot : plane->Dots()) red = red || dot.Color == CurveColor(2);
  EXPECT_TRUE(red);
}

TEST_F(ValuesPanel, TwoPlacesWhileTheAnimationRunsAndExactAgainAtStop) {
  Execute("2", "3", "-1");
  form->MenuValues->Click();
  DoubleClick(form->EditCF);
  ASSERT_TRUE(form->Timer->Enabled());
  form->Timer->Fire();
  const std::vector<std::string> ticked = Lines();
  ASSERT_EQ(ticked.size(), kExact.size());
  EXPECT_EQ(ticked[0].rfind("y = 2.00x² + 3.00x ", 0), 0u) << ticked[0];
  form->Timer->Fire();
  EXPECT_NE(Lines(), ticked);  // each tick
  Click(form->ButtonStop);
  ASSERT_FALSE(form->Timer->Enabled());
  const std::vector<std::string> stopped = Lines();
  // c after the ticks is no short decimal: its exact line is written to
  // four digits, but a and b exactly.
  EXPECT_NE(stopped[0].find("2x² + 3x "), std::string::npos) << stopped[0];
  EXPECT_EQ(stopped[0].find(".00"), std::string::npos) << stopped[0];
  EXPECT_EQ(stopped[1].find(".75"), std::string::npos) << stopped[1];
  EXPECT_NE(stopped[1].find("3/4"), std::string::npos) << stopped[1];
  EXPECT_TRUE(reports.empty());
}

TEST_F(ValuesPanel, TheDotsLieOverThePlaneWhosePixelsStayAsDrawn) {
  Execute("2", "3", "-1");
  const std::vector<std::uint32_t> drawn = Pixels();
  EXPECT_TRUE(plane->Dots().empty());  // not before the panel is shown
  form->MenuValues->Click();
  ProcessEvents();
  EXPECT_EQ(Pixels(), drawn);
  const TPoint vertex = plane->WorldToPixel(-0.75, -2.125);
  const TDot expected{vertex.X, vertex.Y, CurveColor(1), "頂点 (−3/4, −17/8)"};
  const auto vertexDot = [this]() -> std::optional<TDot> {
    for (const TDot& dot : plane->Dots())
      if (dot.Label == "頂点 (−3/4, −17/8)") return dot;
    return std::nullopt;
  };
  EXPECT_EQ(vertexDot(), expected);
  // f's vertex and two crossings, its crossing with the y-axis, g's point
  // above the vertex, and h's two ends.
  EXPECT_EQ(plane->Dots().size(), 7u);
  // At a new zoom the dots move to the new pixels.
  form->HandlePeerEvent({.Kind = TPeerEventKind::ZoomChanged, .Ratio = 2});
  const TPoint finer = plane->WorldToPixel(-0.75, -2.125);
  ASSERT_TRUE(vertexDot());
  EXPECT_EQ(vertexDot()->X, finer.X);
  EXPECT_EQ(vertexDot()->Y, finer.Y);
  form->MenuValues->Click();
  EXPECT_TRUE(plane->Dots().empty());
}

TEST_F(ValuesPanel, CopiesItsPlainTextAndNeverReportsAnError) {
  Execute("2", "3", "-1");
  form->MenuValues->Click();
  auto* copy = dynamic_cast<TButton*>(form->FindComponent("ValuesCopy"));
  ASSERT_NE(copy, nullptr);
  copy->Click();
  EXPECT_EQ(ClipboardText(), Joined(kExact));
  // Values beyond every bound, points beyond 32 bits of pixels: the reports
  // are the plane's own, as many as without the panel.
  for (const char* c : {"1e200", "1e9", "0.00000001"}) {
    form->MenuValues->Click();
    ASSERT_FALSE(window->Visible());
    reports.clear();
    Execute("0.00000001", "1", c);
    Execute("1e200", "1", c);
    const std::size_t without = reports.size();
    form->MenuValues->Click();
    ASSERT_TRUE(window->Visible());
    reports.clear();
    Execute("0.00000001", "1", c);
    Execute("1e200", "1", c);
    EXPECT_EQ(reports.size(), without) << c;
    EXPECT_FALSE(Lines().empty()) << c;
  }
}

}  // namespace
