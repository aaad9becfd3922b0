// The graph's link: reading fragments and links, and writing them back.
#include <gtest/gtest.h>

#include <string>

#include "window/graph_link.h"

// For gtest's messages: as the link's fragment.
void PrintTo(const TGraphLink& link, std::ostream* out) { *out << "#" << graph_link::Write(link); }

namespace {

// Not TGraphLink{} in the tables: GCC 12 cannot evaluate it there.
TGraphLink Empty() { return TGraphLink(); }

// The optionals stand for a, b and c in that order. An empty optional means the key was absent,
// while "" means it was present without a value: "a=abc&b=&c" gives "" for both b and c, but
// "#c=3" leaves a and b unset. Hidden and Anim keep their defaults.
TGraphLink Texts(std::optional<std::string> a, std::optional<std::string> b,
                 std::optional<std::string> c) {
  TGraphLink link;
  link.Texts = {std::move(a), std::move(b), std::move(c)};
  return link;
}

// Works on its own copy and replaces both Hidden and Anim. Hidden is in the order f, g, h, so
// hide=g is {false, true, false}. Anim counts from 1, so anim=b is 2; leaving it out means no
// animation key took effect.
TGraphLink With(TGraphLink link, std::array<bool, 3> hidden, std::optional<int> anim = {}) {
  link.Hidden = hidden;
  link.Anim = anim;
  return link;
}

// Expecting Empty() differs from expecting none: "" and "#" read successfully and set nothing,
// whereas "a=%" fails as a whole.
struct TReadCase {
  std::string Text;
  std::optional<TGraphLink> Expected;  // none: the link could not be read
};

class GraphLinkRead : public testing::TestWithParam<TReadCase> {};

// Shortened because some rows run to about 2,000 characters. It must stay in the namespace of
// TReadCase, since gtest finds it through the argument's type.
void PrintTo(const TReadCase& c, std::ostream* out) { *out << c.Text.substr(0, 60); }

TEST_P(GraphLinkRead, GivesTheGraphOrCannotBeRead) {
  // Compares optionals, so a failed read matches only nullopt. The full text is streamed because
  // the printed parameter is cut.
  EXPECT_EQ(graph_link::Parse(GetParam().Text), GetParam().Expected) << GetParam().Text;
}

// The longest value accepted; with one character more the whole link fails, even under the
// otherwise ignored key x.
const std::string kHundred(100, '1');
const std::string kHundredOne(101, '1');

// The last of a key wins even when it names nothing known, so "anim=b&anim=z" ends with no
// animation. Keys are decoded before they are compared: %61 is a. The fragment limit leaves out
// the '#': 1,996 ampersands plus the four characters of "a=12" make 2,000 and pass, one more
// fails. "x=" with 1,998 digits also makes 2,000, so there it is the value's limit that fails.
INSTANTIATE_TEST_SUITE_P(
    Table, GraphLinkRead,
    testing::Values(TReadCase{"a=2&b=-1&c=0.5&hide=g&anim=b",
                              With(Texts("2", "-1", "0.5"), {false, true, false}, 2)},
                    // A whole link, and a bare fragment with its '#'.
                    TReadCase{"https://school.example/zahyou/#a=2&b=-1&c=0.5",
                              Texts("2", "-1", "0.5")},
                    TReadCase{"https://school.example/zahyou/?x=1#hide=f,h",
                              With(Empty(), {true, false, true})},
                    TReadCase{"#c=3", Texts({}, {}, "3")}, TReadCase{"", Empty()},
                    TReadCase{"#", Empty()}, TReadCase{"https://school.example/zahyou/", Empty()},
                    // Texts as typed, percent-encoded; '+' is a plus sign.
                    TReadCase{"a=%201.5%20&b=+4&c=1%2C5", Texts(" 1.5 ", "+4", "1,5")},
                    TReadCase{"a=%EF%BC%91", Texts("１", {}, {})},
                    TReadCase{"a=abc&b=&c", Texts("abc", "", "")},
                    TReadCase{"a=%3Cb%3Ex%3C%2Fb%3E", Texts("<b>x</b>", {}, {})},
                    // Unknown keys and names are ignored; the last of a key wins.
                    TReadCase{"x=1&a=2&zoom=3&&", Texts("2", {}, {})},
                    TReadCase{"a=1&a=2&hide=f&hide=g&anim=a&anim=c",
                              With(Texts("2", {}, {}), {false, true, false}, 3)},
                    TReadCase{"hide=f,x,,h,F", With(Empty(), {true, false, true})},
                    TReadCase{"hide=f&hide=", Empty()}, TReadCase{"anim=b&anim=z", Empty()},
                    TReadCase{"%61=7", Texts("7", {}, {})},
                    // Limits: the fragment, and each value.
                    TReadCase{"a=" + kHundred, Texts(kHundred, {}, {})},
                    TReadCase{"a=" + kHundredOne, std::nullopt},
                    TReadCase{"x=" + kHundredOne, std::nullopt},
                    TReadCase{"a=" + std::string(100, 'a'), Texts(std::string(100, 'a'), {}, {})},
                    TReadCase{"a=" +
                                  [] {
                                    // The value is 900 characters encoded and 300 bytes decoded,
                                    // yet it is accepted: the limit of 100 counts decoded
                                    // characters.
                                    std::string s;
                                    for (int i = 0; i < 100; ++i)
                                      s += "%E3%81%82";  // あ, 100 characters
                                    return s;
                                  }(),
                              Texts(
                                  [] {
                                    std::string s;
                                    for (int i = 0; i < 100; ++i) s += "あ";
                                    return s;
                                  }(),
                                  {}, {})},
                    TReadCase{"x=" + std::string(1998, '1'), std::nullopt},
                    TReadCase{"#" + std::string(1996, '&') + "a=12", Texts("12", {}, {})},  // 2,000
                    TReadCase{"#" + std::string(1997, '&') + "a=12", std::nullopt},
                    // Percent sequences that do not decode.
                    TReadCase{"a=%", std::nullopt}, TReadCase{"a=1%2", std::nullopt},
                    TReadCase{"a=%zz", std::nullopt}, TReadCase{"a=%FF", std::nullopt},
                    TReadCase{"a=%C0%AF", std::nullopt},     // an overlong '/'
                    TReadCase{"a=%ED%A0%80", std::nullopt},  // a surrogate
                    TReadCase{"a=%E3%81", std::nullopt},     // cut short
                    TReadCase{"x%G1=1&a=2", std::nullopt},   // in a key too
                    TReadCase{"zz=%ZZ", std::nullopt}));     // in an unknown key's value

// Expected has to be the exact text that Write produces, not just one that reads as the same link,
// because it is compared as a string.
struct TWriteCase {
  TGraphLink Link;
  std::string Expected;
};

class GraphLinkWrite : public testing::TestWithParam<TWriteCase> {};

TEST_P(GraphLinkWrite, WritesTheFragmentAndReadsItBack) {
  EXPECT_EQ(graph_link::Write(GetParam().Link), GetParam().Expected);
  EXPECT_EQ(graph_link::Parse(GetParam().Expected), GetParam().Link);
  // The same fragment behind a page address must read alike. For the empty link this is an address
  // ending in a bare '#'.
  EXPECT_EQ(graph_link::Parse("https://school.example/zahyou/#" + GetParam().Expected),
            GetParam().Link);
}

// Keys come out in the order a, b, c, hide, anim, and unset ones are left out, while an empty text
// is still written as "b=". A comma is encoded inside a value but stays plain between the names of
// hide. A plus sign becomes %2B, although reading accepts it bare too. "1e400" shows that texts
// pass through unconverted, even beyond the range of a double.
INSTANTIATE_TEST_SUITE_P(
    Table, GraphLinkWrite,
    testing::Values(
        TWriteCase{With(Texts("2", "-1", "0.5"), {false, true, false}, 2),
                   "a=2&b=-1&c=0.5&hide=g&anim=b"},
        TWriteCase{Empty(), ""}, TWriteCase{Texts("1.00", "1.00", "1.00"), "a=1.00&b=1.00&c=1.00"},
        TWriteCase{With(Texts({}, "3", {}), {true, true, true}, 1), "b=3&hide=f,g,h&anim=a"},
        TWriteCase{Texts("+4", " 1,5 ", "a&b=c#d"), "a=%2B4&b=%201%2C5%20&c=a%26b%3Dc%23d"},
        TWriteCase{Texts("１", "", "<i>%</i>"), "a=%EF%BC%91&b=&c=%3Ci%3E%25%3C%2Fi%3E"},
        TWriteCase{Texts("1e400", "-._~", {}), "a=1e400&b=-._~"}));

}  // namespace
