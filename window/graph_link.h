#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The graph carried in a link's fragment, as in
// "#a=2&b=-1&c=0.5&hide=g&anim=b": the coefficient texts as typed
// (percent-encoded), the hidden curves as a comma list of f, g and h, and
// the coefficient the animation runs on. Every key is optional; unknown keys
// and unknown names in hide are ignored; where a key repeats, the last one
// wins. Plain C++, so every edition reads and writes links alike.
struct TGraphLink {
  std::array<std::optional<std::string>, 3> Texts;  // a, b, c; none: the edit keeps its text
  std::array<bool, 3> Hidden{};                     // f, g, h not drawn
  std::optional<int> Anim;                          // 1..3: a, b or c animated

  friend bool operator==(const TGraphLink&, const TGraphLink&) = default;
};

namespace graph_link {

// Longest fragment, and longest value in it (in characters of its decoded
// text), that a link may carry.
inline constexpr std::size_t kMaxFragment = 2000;
inline constexpr std::size_t kMaxValue = 100;

// Reads a whole link (the fragment after its first '#') or a bare fragment
// (a leading '#' allowed). None: the link could not be read, because the
// fragment or a value is too long, or a percent sequence does not decode to
// UTF-8 text. An empty fragment gives the empty TGraphLink.
std::optional<TGraphLink> Parse(std::string_view link);

// The fragment for link, without '#': keys in the order a, b, c, hide, anim;
// a text is percent-encoded but for letters, digits and "-._~"; hide and
// anim are left out when nothing is hidden or animated.
std::string Write(const TGraphLink& link);

}  // namespace graph_link
