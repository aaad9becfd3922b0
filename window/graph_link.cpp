/*
 * Turns a link's fragment into a TGraphLink and back. Parse cuts the fragment at '&' and each pair
 * at its first '=' before it decodes anything, so an encoded separator stays part of its text;
 * Write escapes those characters in the texts for the same reason. Decoded bytes must pass a
 * strict UTF-8 check, and one undecodable pair rejects the whole link, while unknown names are
 * skipped. Both directions use the same name tables, whose order fixes the array indices.
 */
#include "window/graph_link.h"

#include <cstdint>
#include <vector>

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The characters of text if it is well-formed UTF-8 (no overlong forms, no
// surrogates, nothing above U+10FFFF); none otherwise.
std::optional<std::size_t> Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++count) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    int more = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
      code = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      more = 1, code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      more = 2, code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      more = 3, code = lead & 0x07u;
    } else {
      return std::nullopt;
    }
    // i is below the size, so the subtraction cannot wrap; the test keeps text[i + k] in range in
    // the loop below.
    if (text.size() - i - 1 < static_cast<std::size_t>(more)) return std::nullopt;
    for (int k = 1; k <= more; ++k) {
      const auto next = static_cast<std::uint8_t>(text[i + k]);
      if ((next & 0xC0u) != 0x80u) return std::nullopt;
      code = (code << 6) | (next & 0x3Fu);
    }
    // The lead byte alone does not rule these out: E0 80 80 would give code 0, and F4 90 80 80
    // gives 0x110000. Two-byte forms need no test, as a lead of C2 already gives at least 0x80.
    if ((more == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
        (more == 3 && (code < 0x10000 || code > 0x10FFFF)))
      return std::nullopt;
    i += 1 + more;
  }
  return count;
}

// The text a percent-encoded part spells, as decodeURIComponent reads it
// ('+' is a plus sign); none when a sequence is cut short, is no hex pair,
// or the bytes are no UTF-8.
std::optional<std::string> Decode(std::string_view part) {
  std::string text;
  text.reserve(part.size());
  for (std::size_t i = 0; i < part.size(); ++i) {
    if (part[i] != '%') {
      text += part[i];
      continue;
    }
    if (part.size() - i < 3) return std::nullopt;
    const int high = HexDigit(part[i + 1]);
    const int low = HexDigit(part[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // "%2B" gives 2 * 16 + 11 = 43, a plus sign.
    text += static_cast<char>(high * 16 + low);
    i += 2;
  }
  // Checked once the whole part is decoded, because one character's bytes may be spread over
  // several percent sequences.
  if (!Utf8Length(text)) return std::nullopt;
  return text;
}

bool Unreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

std::string Encode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    if (Unreserved(c)) {
      encoded += c;
    } else {
      // Where char is signed, a byte above 0x7F is negative and would index outside kHex.
      const auto byte = static_cast<std::uint8_t>(c);
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0Fu];
    }
  }
  return encoded;
}

// Empty parts are kept: "x,,y" gives three parts, and an empty text gives one. The parts are views
// into text and must not outlive its storage.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

constexpr std::string_view kTextKeys[] = {"a", "b", "c"};
constexpr std::string_view kCurveNames[] = {"f", "g", "h"};

// 1..3 for the name's place in names; 0 for none.
template <std::size_t N>
int IndexOf(const std::string_view (&names)[N], std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<int>(i) + 1;
  return 0;
}

}  // namespace

namespace graph_link {

std::optional<TGraphLink> Parse(std::string_view link) {
  std::string_view fragment = link;
  if (const std::size_t hash = link.find('#'); hash != std::string_view::npos)
    fragment = link.substr(hash + 1);
  // Counted in bytes while still percent-encoded, unlike kMaxValue below.
  if (fragment.size() > kMaxFragment) return std::nullopt;

  TGraphLink graph;
  if (fragment.empty()) return graph;
  for (const std::string_view pair : Split(fragment, '&')) {
    if (pair.empty()) continue;
    // Without '=' the whole pair is the key and the value is empty, so a bare "a" sets an empty
    // text, not none.
    const std::size_t equals = pair.find('=');
    const auto key = Decode(pair.substr(0, equals));
    const auto value =
        Decode(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
    if (!key || !value) return std::nullopt;
    // Decode has already accepted these bytes, so the count is there to dereference.
    if (*Utf8Length(*value) > kMaxValue) return std::nullopt;

    if (const int i = IndexOf(kTextKeys, *key)) {
      graph.Texts[i - 1] = *value;
    } else if (*key == "hide") {
      // Starts afresh so that the last key wins: "hide=f&hide=g" hides g alone.
      graph.Hidden = {};
      for (const std::string_view name : Split(*value, ','))
        if (const int t = IndexOf(kCurveNames, name)) graph.Hidden[t - 1] = true;
    } else if (*key == "anim") {
      const int i = IndexOf(kTextKeys, *value);
      // An unknown name clears an earlier choice: "anim=a&anim=x" leaves none.
      graph.Anim = i ? std::optional<int>(i) : std::nullopt;
    }
  }
  return graph;
}

std::string Write(const TGraphLink& link) {
  std::vector<std::string> pairs;
  // A text that is present but empty is still written, as "a=", which keeps it apart from none.
  for (int i = 0; i < 3; ++i)
    if (link.Texts[i]) pairs.push_back(std::string(kTextKeys[i]) + "=" + Encode(*link.Texts[i]));
  std::string hidden;
  for (int t = 0; t < 3; ++t) {
    if (!link.Hidden[t]) continue;
    if (!hidden.empty()) hidden += ',';
    hidden += kCurveNames[t];
  }
  if (!hidden.empty()) pairs.push_back("hide=" + hidden);
  // Anim is a plain int, so a value outside 1..3 is left out before it can index kTextKeys.
  if (link.Anim && *link.Anim >= 1 && *link.Anim <= 3)
    pairs.push_back("anim=" + std::string(kTextKeys[*link.Anim - 1]));
  std::string fragment;
  for (const std::string& pair : pairs) {
    if (!fragment.empty()) fragment += '&';
    fragment += pair;
  }
  return fragment;
}

}  // namespace graph_link
