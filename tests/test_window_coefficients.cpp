// Reading and showing the coefficients, and Execute.
#include <gtest/gtest.h>

#include "platform/components/locale_numbers.h"
#include "platform/core/errors.h"
#include "tests/window_fixture.h"
#include "window/safe_str_to_float.h"

namespace {

TEST(SafeStrToFloat, NotANumberIsZeroButAHugeNumberIsAnError) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"1.000", 1}, {"", 0},    {"abc", 0},    {"-", 0},       {"1,5", 0},
      {"１", 0},    {"2e", 2},  {"1e5000", 0}, {" 2.5 ", 2.5}, {"-3e-1", -0.3},
      {"+4", 4},    {"\t1", 0}, {"1 000", 0},  {"1e-400", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SafeStrToFloat(c.text, "."), c.value) << c.text;
  EXPECT_THROW(SafeStrToFloat("1e400", "."), OverflowError);
  EXPECT_THROW(SafeStrToFloat("-1.8e308", "."), OverflowError);
}

TEST(SafeStrToFloat, UsesTheGivenDecimalSeparator) {
  EXPECT_EQ(SafeStrToFloat("1,5", ","), 1.5);
  EXPECT_EQ(SafeStrToFloat("1.5", ","), 0);
}

using Execute = MainWindow;

TEST_F(Execute, ReadsRewritesAndDraws) {
  TypeCoefficients("1.234", "  -3e-1 ", "junk");
  form->ButtonJikkouClick(form->ButtonJikkou);
  EXPECT_EQ(plane->Coef[1], 1.234);  // full precision for this repaint
  EXPECT_EQ(plane->Coef[2], -0.3);
  EXPECT_EQ(plane->Coef[3], 0);
  EXPECT_EQ(EditTexts(), Texts({" 1.23", "-0.30", " 0.00"}));
  EXPECT_TRUE(PlaneShows(clBlue));
  // The next Execute takes what the edit shows.
  form->ButtonJikkouClick(form->ButtonJikkou);
  EXPECT_EQ(plane->Coef[1], 1.23);
}

TEST_F(Execute, AHugeNumberStopsItWithOneReportAndChangesOnlyWhatWasReadBefore) {
  ShowActive();
  TypeAndExecute("2", "1", "1");
  ASSERT_TRUE(reports.empty());
  const auto before = Pixels();

  TypeAndExecute("3", "1e400", "5");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "浮動小数点オーバーフロー");
  EXPECT_EQ(plane->Coef[1], 3);  // read before the failure
  EXPECT_EQ(plane->Coef[2], 1);
  EXPECT_EQ(plane->Coef[3], 1);
  EXPECT_EQ(EditTexts(), Texts({"3", "1e400", "5"}));
  EXPECT_EQ(Pixels(), before);

  // The window goes on working.
  TypeAndExecute("1", "0", "0");
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_EQ(EditTexts(), Texts({" 1.00", " 0.00", " 0.00"}));
}

TEST_F(Execute, ADrawingErrorIsReportedAndTheGridStays) {
  ShowActive();
  TypeAndExecute("1e8", "0", "0");  // f's first point lies beyond 32 bits
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], "範囲チェックエラー");
  EXPECT_EQ(EditTexts(), Texts({"100000000.00", " 0.00", " 0.00"}));
  EXPECT_EQ(plane->Picture().Pixel(427, 10), clBlack);
}

// Students type through the input method: its digits, signs and marks
// become ASCII as they arrive, and read as the numbers they look like.
TEST_F(Execute, NumberCharactersFromTheInputMethodBecomeAsciiAsTheyArrive) {
  ShowActive();
  PasteText(*form, *form->EditAF, "１２");
  PasteText(*form, *form->EditBF, "０．５");
  PasteText(*form, *form->EditCF, "－３");
  EXPECT_EQ(EditTexts(), Texts({"12", "0.5", "-3"}));
  Click(form->ButtonJikkou);
  EXPECT_EQ(plane->Coef[1], 12);
  EXPECT_EQ(plane->Coef[2], 0.5);
  EXPECT_EQ(plane->Coef[3], -3);

  // Committed piece by piece after what the edit holds, in both minus signs.
  PasteText(*form, *form->EditAF, "−");
  CommitText(*form, *form->EditAF, "１");
  CommitText(*form, *form->EditAF, "．２５");
  PasteText(*form, *form->EditBF, "＋４");
  PasteText(*form, *form->EditCF, "");
  CommitText(*form, *form->EditCF, "２ｅ－１");  // the full-width e stays: no number
  EXPECT_EQ(EditTexts(), Texts({"-1.25", "+4", "2ｅ-1"}));
  Click(form->ButtonJikkou);
  EXPECT_EQ(plane->Coef[1], -1.25);
  EXPECT_EQ(plane->Coef[2], 4);
  EXPECT_EQ(plane->Coef[3], 0);
  EXPECT_TRUE(reports.empty());
}

}  // namespace

namespace {

// Runs in a process started with a comma locale (see tests/CMakeLists.txt).
using UsersLocale = MainWindow;

TEST_F(UsersLocale, ExecuteReadsAndWritesWithTheUsersDecimalSeparator) {
  if (locale_numbers::DecimalSeparator() != ",") GTEST_SKIP() << "needs a comma locale";
  // The start texts are numbers here too: the first Execute draws 1, 1, 1.
  EXPECT_EQ(EditTexts(), Texts({"1,000", "1,000", "1,000"}));
  form->ButtonJikkouClick(form->ButtonJikkou);
  EXPECT_EQ(EditTexts(), Texts({" 1,00", " 1,00", " 1,00"}));
  EXPECT_EQ(Pixels(), FreshPixels());
  EXPECT_TRUE(PlaneShows(clBlue));
  // A point's two numbers are kept apart by a mark that is no separator.
  EXPECT_NE(plane->AccessibleDescription().find("(-0,50; 0,75)"), std::string::npos)
      << plane->AccessibleDescription();

  TypeCoefficients("1,5", "-0,25", "1.5");
  form->ButtonJikkouClick(form->ButtonJikkou);
  EXPECT_EQ(plane->Coef[1], 1.5);
  EXPECT_EQ(plane->Coef[2], -0.25);
  EXPECT_EQ(plane->Coef[3], 0);  // a full stop is no separator here
  EXPECT_EQ(EditTexts(), Texts({" 1,50", "-0,25", " 0,00"}));
}

}  // namespace
