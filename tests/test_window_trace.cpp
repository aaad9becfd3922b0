// The audio trace by keyboard, on the headless widget set and in the real Qt
// window: Alt+T and the menu item, steps, Shift, Home and End, the curves in
// turn, 値なし and 画面の外, hidden curves skipped, Escape giving the focus
// back, and the plane's pixels untouched by the marker.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "platform/components/locale_numbers.h"
#include "tests/trace_texts.h"
#include "tests/window_fixture.h"

namespace {

class Trace : public MainWindow {
 protected:
  // f = x² - 1 drawn; the focus in the edit of b.
  void Draw(const std::string& a = "1", const std::string& b = "0", const std::string& c = "-1") {
    ShowActive();
    TypeAndExecute(a, b, c);
    form->EditBF->SetFocus();
    ProcessEvents();
  }
  // What the plane says now, without the note on the sound device.
  std::string Said() const {
    std::string text = plane->AccessibleDescription();
    if (text.rfind(kTraceHelp, 0) == 0) text.erase(0, kTraceHelp.size());
    if (text.rfind(kNoSound, 0) == 0) text.erase(0, kNoSound.size());
    return text;
  }
  void Key(TKey key, bool shift = false) {
    PressFocusedKey(*form, key, shift);
    ProcessEvents();
  }
  void AltT() {
    PressAltKey(*form, 'T');
    ProcessEvents();
  }
  // A key pressed, and what the plane says then.
  struct Step {
    TKey key;
    bool shift;
    std::string said;
  };
  void Walk(std::span<const Step> steps) {
    for (const Step& step : steps) {
      Key(step.key, step.shift);
      EXPECT_EQ(Said(), step.said);
    }
  }
};

TEST_F(Trace, AltTTurnsItOnAtTheYAxisOnTheFocusedPlaneAndEscapeGivesTheFocusBack) {
  Draw();
  const std::string words = plane->AccessibleDescription();
  AltT();
  EXPECT_TRUE(plane->Focused());
  EXPECT_EQ(form->MenuTrace->Checked(), true);
  EXPECT_EQ(plane->AccessibleDescription().find(kTraceHelp) != std::string::npos, true);
  EXPECT_EQ(Said(), "ｆ：ｘ＝0.00、ｙ＝-1.00");
  ASSERT_TRUE(plane->Marker().has_value());
  EXPECT_EQ(*plane->Marker(), (TMarker{427, 310, clBlue}));

  Key(TKey::Escape);
  EXPECT_TRUE(form->EditBF->Focused());
  EXPECT_FALSE(plane->Marker().has_value());
  EXPECT_EQ(form->MenuTrace->Checked(), false);
  EXPECT_EQ(plane->AccessibleDescription(), words);

  // Alt+T again turns it off too, and the menu item works as Alt+T does.
  form->EditCF->SetFocus();
  AltT();
  EXPECT_TRUE(plane->Focused());
  AltT();
  EXPECT_TRUE(form->EditCF->Focused());
  EXPECT_FALSE(plane->Marker().has_value());
  form->MenuTrace->Click();
  ProcessEvents();
  EXPECT_TRUE(plane->Focused());
  EXPECT_EQ(Said(), "ｆ：ｘ＝0.00、ｙ＝-1.00");
  form->MenuTrace->Click();
  EXPECT_FALSE(plane->Marker().has_value());
  EXPECT_TRUE(reports.empty());
}

TEST_F(Trace, TheKeysMoveAlongTheCurvesAndSayWhereThePointIs) {
  Draw();
  AltT();
  const Step steps[] = {
      {TKey::Right, false, "ｆ：ｘ＝0.10、ｙ＝-0.99"},
      {TKey::Right, true, "ｆ：ｘ＝1.10、ｙ＝0.21"},
      {TKey::Down, false, "ｇ：ｘ＝1.10、ｙ＝4.76"},
      {TKey::Left, false, "ｇ：ｘ＝1.00、値なし"},  // f = 0
      {TKey::Right, false, "ｇ：ｘ＝1.10、ｙ＝4.76"},
      {TKey::Down, false, "ｈ（上）：ｘ＝1.10、ｙ＝0.46"},
      {TKey::Down, false, "ｈ（下）：ｘ＝1.10、ｙ＝-0.46"},
      {TKey::Left, true, "ｈ（下）：ｘ＝0.10、値なし"},  // f < 0
      {TKey::Down, false, "ｆ：ｘ＝0.10、ｙ＝-0.99"},    // round again
      {TKey::Up, false, "ｈ（下）：ｘ＝0.10、値なし"},
      {TKey::Up, false, "ｈ（上）：ｘ＝0.10、値なし"},
      {TKey::Up, false, "ｇ：ｘ＝0.10、ｙ＝-1.01"},
      {TKey::Up, false, "ｆ：ｘ＝0.10、ｙ＝-0.99"},
      {TKey::End, false, "ｆ：ｘ＝8.54、画面の外"},
      {TKey::Left, true, "ｆ：ｘ＝7.54、画面の外"},
      {TKey::Home, false, "ｆ：ｘ＝-8.54、画面の外"},
      {TKey::Left, false, "左端です。"},  // held at the edge
      {TKey::Right, false, "ｆ：ｘ＝-8.44、画面の外"},
      {TKey::Home, false, "ｆ：ｘ＝-8.54、画面の外"},
  };
  Walk(steps);
  // Turned on again, it starts at x = 0 on f; x = 2 gives y = 3.
  Key(TKey::Escape);
  AltT();
  Key(TKey::Right, true);
  Key(TKey::Right, true);
  EXPECT_EQ(Said(), "ｆ：ｘ＝2.00、ｙ＝3.00");
  EXPECT_EQ(*plane->Marker(), (TMarker{527, 110, clBlue}));
  EXPECT_TRUE(reports.empty());
}

TEST_F(Trace, ItFollowsTheLastRepaintAndSkipsItsHiddenCurves) {
  Draw();
  Click(form->PanelGX);  // g hidden from the next repaint on
  Click(form->ButtonJikkou);
  Click(form->PanelHX);             // h not yet: no repaint since
  TypeCoefficients("5", "5", "5");  // typed, not drawn
  AltT();
  EXPECT_EQ(Said(), "ｆ：ｘ＝0.00、ｙ＝-1.00");
  Key(TKey::Down);
  EXPECT_EQ(Said(), "ｈ（上）：ｘ＝0.00、値なし");
  EXPECT_FALSE(plane->Marker().has_value());  // no point to mark
  Key(TKey::Down);
  Key(TKey::Down);
  EXPECT_EQ(Said(), "ｆ：ｘ＝0.00、ｙ＝-1.00");
  Key(TKey::Up);
  Key(TKey::Up);
  EXPECT_EQ(Said(), "ｈ（上）：ｘ＝0.00、値なし");

  // A repaint that hides the curve it is on moves it to one drawn.
  Click(form->PanelFX);
  Click(form->PanelHX);  // shown again
  TypeAndExecute("1", "0", "-1");
  plane->SetFocus();
  Key(TKey::Right);
  EXPECT_EQ(Said(), "ｈ（上）：ｘ＝0.10、値なし");
  Click(form->PanelHX);
  Click(form->ButtonJikkou);
  plane->SetFocus();
  Key(TKey::Right);
  EXPECT_EQ(Said(), "描かれている曲線はありません");
  EXPECT_FALSE(plane->Marker().has_value());
  EXPECT_TRUE(reports.empty());
}

// A key that leaves the point where it was says why.
TEST_F(Trace, AKeyThatChangesNothingSaysWhy) {
  Draw();
  Click(form->PanelGX);
  Click(form->PanelHX);
  Click(form->ButtonJikkou);  // f alone
  AltT();
  const Step steps[] = {
      {TKey::End, false, "ｆ：ｘ＝8.54、画面の外"},
      {TKey::Right, false, "右端です。"},
      {TKey::Right, true, "右端です。"},
      {TKey::End, false, "右端です。"},
      {TKey::Left, false, "ｆ：ｘ＝8.44、画面の外"},
      {TKey::Home, false, "ｆ：ｘ＝-8.54、画面の外"},
      {TKey::Left, false, "左端です。"},
      {TKey::Left, true, "左端です。"},
      {TKey::Home, false, "左端です。"},
      {TKey::Up, false, "ほかに描かれている曲線はありません。"},
      {TKey::Down, false, "ほかに描かれている曲線はありません。"},
      {TKey::Right, false, "ｆ：ｘ＝-8.44、画面の外"},
  };
  Walk(steps);
  EXPECT_TRUE(reports.empty());
}

// P and Shift+P jump between the points the algebra names on the traced
// curve and say them exactly; round again past the last.
TEST_F(Trace, PAndShiftPJumpToThePointsOfTheCurveAndSayThemExactly) {
  Draw("2", "3", "-1");  // vertex (-3/4, -17/8), roots (-3 ± √17)/4
  AltT();
  const Step steps[] = {
      // From x = 0, where f crosses the y-axis.
      {TKey::P, false, "x軸との交点、ｘ＝4分のマイナス3プラスルート17、ｙ＝0"},
      {TKey::P, false, "x軸との交点、ｘ＝4分のマイナス3マイナスルート17、ｙ＝0"},  // round again
      {TKey::P, false, "頂点、ｘ＝マイナス4分の3、ｙ＝マイナス8分の17"},
      {TKey::P, false, "y軸との交点、ｘ＝0、ｙ＝マイナス1"},
      {TKey::P, true, "頂点、ｘ＝マイナス4分の3、ｙ＝マイナス8分の17"},
      {TKey::Down, false, "ｇ：ｘ＝-0.75、ｙ＝-0.47"},
      {TKey::P, false, "fの頂点に対応する点、ｘ＝マイナス4分の3、ｙ＝マイナス17分の8"},
      {TKey::P, true, "fの頂点に対応する点、ｘ＝マイナス4分の3、ｙ＝マイナス17分の8"},
  };
  Walk(steps);
  // The point's own words there, and the marker on f's vertex.
  Key(TKey::Up);
  EXPECT_EQ(Said(), "ｆ：ｘ＝-0.75、ｙ＝-2.13");
  EXPECT_EQ(*plane->Marker(), (TMarker{390, 366, clBlue}));
  EXPECT_TRUE(reports.empty());
}

// A curve the algebra names no point on says so.
TEST_F(Trace, PWithoutAPointOnTheCurveSaysSo) {
  Draw("0", "0", "0");  // f = 0: no point named, g nowhere
  AltT();
  Key(TKey::P);
  EXPECT_EQ(Said(), "この曲線には、頂点や交点などの点がありません。");
  Key(TKey::P, true);
  EXPECT_EQ(Said(), "この曲線には、頂点や交点などの点がありません。");
  EXPECT_TRUE(reports.empty());
}

TEST_F(Trace, BeforeTheFirstExecuteNoCurveIsDrawn) {
  ShowActive();
  AltT();
  EXPECT_EQ(Said(), "描かれている曲線はありません");
  EXPECT_FALSE(plane->Marker().has_value());
  Key(TKey::Right);
  Key(TKey::Down);
  EXPECT_EQ(Said(), "描かれている曲線はありません");
  EXPECT_TRUE(reports.empty());
}

TEST_F(Trace, AltTStopsTheAnimationFirstAsStopDoes) {
  Draw();
  DoubleClick(form->EditAF);
  form->Timer->Fire();
  ASSERT_TRUE(form->Timer->Enabled());
  const double a = plane->Coef[1];
  AltT();
  EXPECT_FALSE(form->Timer->Enabled());
  EXPECT_FALSE(form->ButtonStop->Enabled());
  EXPECT_TRUE(plane->Focused());
  // What Stop promises first, the stopped graph's words, then the trace's.
  std::string started = plane->AccessibleDescription();
  if (const auto note = started.find(kNoSound); note != std::string::npos)
    started.erase(note, kNoSound.size());
  Key(TKey::Escape);
  const std::string stopped = plane->AccessibleDescription();
  EXPECT_NE(stopped.find("頂点は"), std::string::npos) << stopped;
  EXPECT_EQ(started, stopped + kTraceHelp + "ｆ：ｘ＝0.00、ｙ＝-1.00");
  AltT();
  EXPECT_EQ(Said(), "ｆ：ｘ＝0.00、ｙ＝-1.00");
  Key(TKey::Right, true);
  std::string y = locale_numbers::FormatFixed2(a - 1);
  y.erase(0, y.find_first_not_of(' '));
  EXPECT_EQ(Said(), "ｆ：ｘ＝1.00、ｙ＝" + y);
}

TEST_F(Trace, TheMarkerLiesOverThePictureAndLeavesItsPixelsAlone) {
  Draw("0.5", "-1", "-2");
  const auto pixels = Pixels();
  AltT();
  for (const TKey key : {TKey::Right, TKey::Down, TKey::End, TKey::Up, TKey::Home, TKey::H})
    Key(key, true);
  EXPECT_EQ(Pixels(), pixels);
  EXPECT_EQ(Pixels(), FreshPixels());
  Key(TKey::Escape);
  EXPECT_EQ(Pixels(), pixels);
  EXPECT_TRUE(reports.empty());
}

// A repaint that an error stopped drew nothing to follow: the trace stays on
// the last complete picture, as the plane's words do.
TEST_F(Trace, AfterAFailedRepaintItFollowsTheLastCompletePicture) {
  Draw();
  TypeAndExecute("1e308", "0", "0");
  ASSERT_EQ(reports.size(), 1U);
  AltT();
  EXPECT_EQ(Said(), "ｆ：ｘ＝0.00、ｙ＝-1.00");
  Key(TKey::Right, true);
  EXPECT_EQ(Said(), "ｆ：ｘ＝1.00、ｙ＝0.00");
  ASSERT_TRUE(plane->Marker().has_value());
  EXPECT_EQ(*plane->Marker(), (TMarker{477, 260, clBlue}));
}

TEST_F(Trace, KeysOutsideTheTraceKeepTheirMeaning) {
  Draw();
  // On the plane without the trace, the arrows and Escape do nothing of it.
  plane->SetFocus();
  Key(TKey::Right);
  Key(TKey::H);
  EXPECT_FALSE(plane->Marker().has_value());
  EXPECT_EQ(form->MenuTrace->Checked(), false);
  // Enter in an edit still runs Execute while the trace is on.
  AltT();
  form->EditAF->SetFocus();
  TypeCoefficients("2", "0", "-2");
  PressKey(*form, *form->EditAF, TKey::Enter);
  EXPECT_EQ(plane->Coef[3], -2);
  EXPECT_EQ(*plane->Marker(), (TMarker{427, 360, clBlue}));
}

}  // namespace
