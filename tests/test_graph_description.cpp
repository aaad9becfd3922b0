// The plane told in words: for each set of coefficients, the facts a screen
// reader must hear, and well-formed text whatever the coefficients.
#include "window/graph_description.h"
#include "window/two_decimals.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace {

// Describes a graph in Japanese for many sets of coefficients and checks the wording. Each case
// gives the coefficients, phrases that must appear and phrases that must not. The parameterised
// test puts them into a graph with a fixed visible plane, asks for the description, and then
// checks rules that hold for every case: four sentences in a fixed order, no printed infinity or
// NaN, and no stray spaces. A small separate table covers the number format that the phrases rely
// on.
struct DescriptionCase {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  std::string Name;
  // The coefficients of f(x) = Ax² + Bx + C; the other curves are 1 / f and ±√f. With A zero f is
  // a line, and with B zero as well a constant.
  double A, B, C;
  // Fragments to be found anywhere in the text; their order is not checked.
  std::vector<std::string> Says;
  std::vector<std::string> NeverSays = {};
  // In the order f, g, h.
  std::array<bool, 3> Hidden = {false, false, false};
  // The decimal separator. With a comma, a point's two numbers are parted by a semicolon instead,
  // as in (0,50; -2,25).
  std::string Separator = ".";
};

// Both strings are used in building the table below, so they must stay above it: objects in one
// file are initialised in the order they are defined.
const std::string kOff = "（画面の外）";
const std::string kFar = "非常に遠く（画面の外）";

// For TwoZeros f is x² - x - 2: the vertex is at 0.5 with 0.25 - 0.5 - 2 = -2.25, and 1 / f turns
// at 1 / -2.25 = -0.44. In ZerosThatLookTheSame the zeros are about 0.9999 and 1.0001; both print
// as 1.00, so the text speaks of touching. LargestCoefficients has ordinary zeros, those of x² - x
// - 1, though B² alone would overflow; its vertex height, 1.25 x 1.7e308, is beyond the double
// range and is told as very far.
const std::vector<DescriptionCase> kCases = {
    {"TwoZeros",
     1,
     -1,
     -2,
     {"青の曲線ｆ(ｘ)は下に凸の放物線で、", "頂点は(0.50, -2.25)、軸は直線ｘ＝0.50、",
      "ｘ軸とはｘ＝-1.00とｘ＝2.00の２点で交わり、", "ｙ軸とは(0, -2.00)で交わります。",
      "赤の曲線ｇ(ｘ)＝１／ｆ(ｘ)は、縦の漸近線はｘ＝-1.00とｘ＝2.00、横の漸近線はｙ＝0.00、",
      "ｆの頂点の上の(0.50, -0.44)で折り返します。",
      "緑の曲線ｈ(ｘ)＝±√ｆ(ｘ)は、ｘ≦-1.00と2.00≦ｘで描かれ、ｘ軸とはｘ＝-1.00とｘ＝2.00で交わり"
      "ます。"},
     {kOff}},
    {"TwoZerosOpeningDown",
     -1,
     0,
     4,
     {"上に凸の放物線で、頂点は(0.00, 4.00)", "ｆの頂点の下の(0.00, 0.25)で折り返します。",
      "-2.00≦ｘ≦2.00で描かれ、ｘ軸とはｘ＝-2.00とｘ＝2.00で交わります。"}},
    {"TurningAtTheVertexItself", 1, 0, -1, {"ｆの頂点と同じ点(0.00, -1.00)で折り返します。"}},
    {"DoubleZero",
     1,
     2,
     1,
     {"頂点は(-1.00, 0.00)", "ｘ軸とはｘ＝-1.00で接し、",
      "縦の漸近線はｘ＝-1.00、横の漸近線はｙ＝0.00。",
      "すべてのｘで描かれ、ｘ軸とはｘ＝-1.00で交わります。"},
     {"折り返します", "２点"}},
    {"DoubleZeroOpeningDown",
     -1,
     2,
     -1,
     {"ｘ軸とはｘ＝1.00で接し", "ｘ＝1.00の１点だけで描かれ、ｘ軸とはｘ＝1.00で交わります。"}},
    {"ZerosThatLookTheSame",
     1,
     -2,
     0.99999999,
     {"ｘ軸とはｘ＝1.00で接し", "縦の漸近線はｘ＝1.00、", "すべてのｘで描かれ"},
     {"とｘ＝1.00", "ｘ≦"}},
    {"NoNegativeZero", 1, 0.001, 0, {"頂点は(0.00, 0.00)"}, {"-0.00"}},
    {"NoZeroOpeningUp",
     1,
     1,
     1,
     {"ｘ軸とは交わらず、ｙ軸とは(0, 1.00)で交わります。",
      "縦の漸近線はなく、横の漸近線はｙ＝0.00、ｆの頂点の上の(-0.50, 1.33)で折り返します。",
      "すべてのｘで描かれ、ｘ軸とは交わりません。"}},
    {"NoZeroOpeningDown",
     -1,
     0,
     -2,
     {"上に凸", "ｘ軸とは交わらず", "ｆの頂点の上の(0.00, -0.50)で折り返します。",
      "緑の曲線ｈ(ｘ)＝±√ｆ(ｘ)は、どこにも描かれません。"}},
    {"RisingLine",
     0,
     2,
     -1,
     {"青の曲線ｆ(ｘ)は傾き2.00の直線で、ｘ軸とはｘ＝0.50で交わり、ｙ軸とは(0, "
      "-1.00)で交わります。",
      "赤の曲線ｇ(ｘ)＝１／ｆ(ｘ)は、縦の漸近線はｘ＝0.50、横の漸近線はｙ＝0.00。",
      "ｘ≧0.50で描かれ、ｘ軸とはｘ＝0.50で交わります。"},
     {"放物線", "折り返します"}},
    {"FallingLine", 0, -0.5, 1, {"傾き-0.50の直線", "ｘ≦2.00で描かれ"}},
    {"PositiveConstant",
     0,
     0,
     3,
     {"青の曲線ｆ(ｘ)はｘ軸に平行な直線ｙ＝3.00で、ｘ軸とは交わらず、ｙ軸とは(0, "
      "3.00)で交わります。",
      "赤の曲線ｇ(ｘ)＝１／ｆ(ｘ)はｙ＝0.33の直線です。",
      "すべてのｘで描かれ、ｘ軸とは交わりません。"},
     {"漸近線"}},
    {"NegativeConstant",
     0,
     0,
     -0.125,
     {"直線ｙ＝-0.13で", "ｙ＝-8.00（画面の外）の直線です。", "どこにも描かれません。"}},
    {"ZeroEverywhere",
     0,
     0,
     0,
     {"青の曲線ｆ(ｘ)は常に０で、ｘ軸と重なります。",
      "赤の曲線ｇ(ｘ)＝１／ｆ(ｘ)は、ｆが常に０なのでどこでも定義されません。",
      "緑の曲線ｈ(ｘ)＝±√ｆ(ｘ)は、すべてのｘで描かれ、ｘ軸と重なります。"}},
    {"ZerosOffThePlane",
     1,
     0,
     -100,
     {"頂点は(0.00, -100.00)（画面の外）、軸は直線ｘ＝0.00、",
      "ｘ＝-10.00（画面の外）とｘ＝10.00（画面の外）の２点で交わり",
      "ｙ軸とは(0, -100.00)（画面の外）", "ｆの頂点の上の(0.00, -0.01)で折り返します",
      "ｘ≦-10.00（画面の外）と10.00（画面の外）≦ｘで描かれ"}},
    {"LineOffThePlane",
     0,
     -2.5,
     30,
     {"ｘ軸とはｘ＝12.00（画面の外）で交わり", "ｙ軸とは(0, 30.00)（画面の外）で交わります。"}},
    {"FHidden",
     1,
     0,
     -1,
     {"青の曲線ｆ(ｘ)は非表示です。", "漸近線", "描かれ"},
     {"放物線"},
     {true, false, false}},
    {"GHidden",
     1,
     0,
     -1,
     {"赤の曲線ｇ(ｘ)は非表示です。", "放物線", "描かれ"},
     {"漸近線"},
     {false, true, false}},
    {"HHidden",
     1,
     0,
     -1,
     {"緑の曲線ｈ(ｘ)は非表示です。", "放物線", "漸近線"},
     {"描かれ"},
     {false, false, true}},
    {"AllHidden",
     1,
     0,
     -1,
     {"１目盛り１の格子と座標軸。青の曲線ｆ(ｘ)は非表示です。赤の曲線ｇ(ｘ)は非表示です。"
      "緑の曲線ｈ(ｘ)は非表示です。"},
     {},
     {true, true, true}},
    {"CommaSeparator",
     1,
     -1,
     -2,
     {"頂点は(0,50; -2,25)", "ｙ軸とは(0; -2,00)", "ｘ＝-1,00とｘ＝2,00", "横の漸近線はｙ＝0,00",
      "ｘ≦-1,00と2,00≦ｘ"},
     {".", ", "},
     {false, false, false},
     ","},

    // Near the ends of the double range nothing may overflow into a printed
    // infinity; what lies beyond the range is told as very far.
    {"TinyAHugeBAndC",
     1e-300,
     1e300,
     1e308,
     {"下に凸", "頂点は" + kFar + "、軸は左の" + kFar + "、",
      "ｘ軸とは左の" + kFar + "とｘ＝-100000000.00（画面の外）の２点で交わり",
      "縦の漸近線は左の" + kFar + "とｘ＝-100000000.00（画面の外）",
      "ｆの頂点の上の" + kFar + "で折り返します",
      "左の" + kFar + "と-100000000.00（画面の外）≦ｘ"}},
    {"LargestCoefficients",
     -1.7e308,
     1.7e308,
     1.7e308,
     {"上に凸", "頂点は" + kFar + "、軸は直線ｘ＝0.50、", "ｘ＝-0.62とｘ＝1.62の２点で交わり",
      "ｆの頂点の下の(0.50, 0.00)で折り返します", "-0.62≦ｘ≦1.62で描かれ"}},
    {"DenormalA",
     1e-320,
     1,
     1,
     {"頂点は" + kFar, "ｘ軸とは左の" + kFar + "とｘ＝-1.00の２点で交わり",
      "左の" + kFar + "と-1.00≦ｘで描かれ"}},
    {"DenormalADoubleZero", 1e-320, 0, 0, {"頂点は(0.00, 0.00)", "ｘ軸とはｘ＝0.00で接し"}},
    {"BothZerosFar",
     1e-320,
     0,
     -1e300,
     {"ｘ軸とは左の" + kFar + "と右の" + kFar + "の２点で交わり",
      "ｆの頂点の上の(0.00, 0.00)で折り返します"}},
    {"VertexFarBelowItsAxis",
     1,
     1e200,
     0,
     {"頂点は" + kFar, "軸は直線ｘ＝-4.99999999999999985E199（画面の外）"}},
    {"LineZeroFar", 0, 1e-10, 1e308, {"ｘ軸とは左の" + kFar + "で交わり", "すべてのｘで描かれ"}},
    {"ReciprocalFar", 0, 0, 1e-320, {"赤の曲線ｇ(ｘ)＝１／ｆ(ｘ)は上の" + kFar + "の直線です。"}},
};

// Cuts the text after each full stop and keeps the stop with its sentence. Anything after the last
// stop is dropped, which is why the test also checks how the text ends. The step is stop.size(),
// since the character takes several bytes in UTF-8.
std::vector<std::string> Sentences(const std::string& text) {
  std::vector<std::string> sentences;
  const std::string stop = "。";
  for (std::size_t begin = 0, end; (end = text.find(stop, begin)) != std::string::npos;
       begin = end + stop.size())
    sentences.push_back(text.substr(begin, end + stop.size() - begin));
  return sentences;
}

class GraphDescription : public testing::TestWithParam<DescriptionCase> {};

TEST_P(GraphDescription, TellsTheFacts) {
  const DescriptionCase& c = GetParam();
  // The visible plane, x from -8.54 to 8.54 and y from -5.2 to 5.2, decides what is called off the
  // screen: a zero at 10 is, one at 2 is not.
  TShownGraph shown{{}, {-8.54, 8.54, -5.2, 5.2}};
  shown.Graph.Coef[1] = c.A;
  shown.Graph.Coef[2] = c.B;
  shown.Graph.Coef[3] = c.C;
  // The graph numbers its curves from 1, the case's array from 0.
  for (int t = 1; t <= 3; ++t) shown.Graph.Hidden[t] = c.Hidden[t - 1];
  const std::string text = DescribeGraph(shown, c.Separator);
  // Puts the whole description into every failure message below, since a missing phrase says
  // little by itself.
  SCOPED_TRACE(text);
  for (const std::string& part : c.Says) EXPECT_NE(text.find(part), std::string::npos) << part;
  for (const std::string& part : c.NeverSays) EXPECT_EQ(text.find(part), std::string::npos) << part;

  // The grid's sentence, then one for each curve, and nothing after.
  const std::vector<std::string> sentences = Sentences(text);
  // Stops the test on a wrong count, because the lines below index up to sentence 3.
  ASSERT_EQ(sentences.size(), 4u);
  EXPECT_TRUE(text.ends_with("。"));
  EXPECT_EQ(sentences[0], "１目盛り１の格子と座標軸。");
  EXPECT_TRUE(sentences[1].starts_with("青の曲線ｆ(ｘ)"));
  EXPECT_TRUE(sentences[2].starts_with("赤の曲線ｇ(ｘ)"));
  EXPECT_TRUE(sentences[3].starts_with("緑の曲線ｈ(ｘ)"));

  std::string lower = text;
  // Lower-casing catches every spelling, such as INF or NaN. The cast matters: the bytes of
  // Japanese text can be negative as plain char, and std::tolower is undefined for those.
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  EXPECT_EQ(lower.find("inf"), std::string::npos);
  EXPECT_EQ(lower.find("nan"), std::string::npos);
  // No field padding left in: the only spaces follow what separates a
  // point's two numbers.
  for (std::size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1))
    EXPECT_TRUE(at > 0 && (text[at - 1] == ',' || text[at - 1] == ';') && text[at + 1] != ' ')
        << at;
}

INSTANTIATE_TEST_SUITE_P(Coefficients, GraphDescription, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DescriptionCase>& info) {
                           return info.param.Name;
                         });

// 0.125 is exact in binary, so 0,13 shows that a tie rounds away from zero. Values that round to
// zero lose their minus sign, and 1e20 shows that large numbers switch to an exponent without
// decimals.
TEST(TwoDecimals, AsTheEditsShowButWithoutTheFieldsPadding) {
  const struct {
    double value;
    const char* separator;
    std::string text;
  } cases[] = {
      {1.5, ".", "1.50"},       {-2, ".", "-2.00"},   {-0.0, ".", "0.00"}, {-0.001, ".", "0.00"},
      {123.456, ".", "123.46"}, {0.125, ",", "0,13"}, {1e20, ".", "1E20"}, {-12.5, ",", "-12,50"},
  };
  for (const auto& c : cases) EXPECT_EQ(TwoDecimals(c.value, c.separator), c.text) << c.value;
}

}  // namespace
