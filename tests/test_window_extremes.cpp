// Coefficients that make the plane fail, through the window's own handlers:
// every failure is reported once, and the window stays fully usable.
#include <gtest/gtest.h>

#include "platform/components/locale_numbers.h"
#include "tests/window_fixture.h"

namespace {

// b is 0 in every set: the tick test below animates it.
struct Extreme {
  const char* a;
  const char* c;
  TPanel* TFormZahyou::*hide;  // a curve to hide first, or nullptr
  const char* report;
  const char* why;
};

// Each set starts with no report so far and, where it names one, the curve
// hidden; the curve is shown again once the set has failed.
class Extremes : public MainWindow {
 protected:
  void EnterFailing(const Extreme& e) {
    reports.clear();
    if (e.hide) Click(form->*e.hide);
    TypeCoefficients(e.a, "0", e.c);
  }
  void ShowHidden(const Extreme& e) {
    if (e.hide) Click(form->*e.hide);
  }
};

const char* const kRange = "範囲チェックエラー";
const char* const kInvalid = "無効な浮動小数点演算";
const char* const kOverflow = "浮動小数点オーバーフロー";
const char* const kDoubleMax = "1.7976931348623157e308";

const Extreme kExtremes[] = {
    {"1e8", "0", nullptr, kRange, "f's first point beyond 32 bits"},
    {"-1e8", "0", nullptr, kRange, "the same below"},
    {"1e18", "0", nullptr, kInvalid, "f's first point beyond 64 bits"},
    {"0", "-1.7e308", nullptr, kInvalid, "a row beyond even the double range"},
    {"1e308", "0", nullptr, kOverflow, "a·x overflows in f"},
    {"1e307", "0", nullptr, kOverflow, "a·x² overflows in f"},
    {"1.3e306", "1.7e308", nullptr, kOverflow, "a·x² + c overflows in f"},
    {kDoubleMax, kDoubleMax, nullptr, kOverflow, "both at the double limit"},
    {"0", "1e30", &TFormZahyou::PanelFX, kRange, "h beyond 32 bits, with f hidden"},
    {"0", "1e38", &TFormZahyou::PanelFX, kInvalid, "h beyond 64 bits, with f hidden"},
};

// Execute with each failing set: one report, the edits rewritten before the
// repaint failed, and afterwards an ordinary Execute draws exactly what a
// fresh plane draws.
TEST_F(Extremes, ExecuteReportsOnceAndTheNextExecuteDrawsTheRightPicture) {
  ShowActive();
  for (const Extreme& e : kExtremes) {
    SCOPED_TRACE(e.why);
    EnterFailing(e);
    Click(form->ButtonJikkou);
    ASSERT_EQ(reports, std::vector<std::string>{e.report});
    EXPECT_EQ(EditTexts(), Texts({locale_numbers::FormatFixed2(plane->Coef[1]),
                                  locale_numbers::FormatFixed2(plane->Coef[2]),
                                  locale_numbers::FormatFixed2(plane->Coef[3])}));
    ShowHidden(e);

    TypeAndExecute("2", "-1", "0.5");
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(EditTexts(), Texts({" 2.00", "-1.00", " 0.50"}));
    EXPECT_EQ(Pixels(), FreshPixels());
  }
}

// The same sets while b is animated: the first tick reports once and stops
// the animation; then Execute draws the right picture.
TEST_F(Extremes, EachFailingTickReportsOnceAndTheWindowRecovers) {
  // Ticks are driven here; a slow clock keeps real ones out of the count.
  form->Timer->SetInterval(3'600'000);
  ShowActive();
  for (const Extreme& e : kExtremes) {
    SCOPED_TRACE(e.why);
    EnterFailing(e);
    DoubleClick(form->EditBF);
    ASSERT_TRUE(form->Timer->Enabled());
    for (int tick = 1; tick <= 3; ++tick) form->Timer->Fire();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.back(), e.report);
    EXPECT_GT(plane->Coef[2], 0);  // the tick stored its step before failing
    EXPECT_FALSE(form->Timer->Enabled());
    EXPECT_FALSE(form->ButtonStop->Enabled());
    ShowHidden(e);

    TypeAndExecute("-1", "0", "3");
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(Pixels(), FreshPixels());
  }
}

}  // namespace
