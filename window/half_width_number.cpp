#include "window/half_width_number.h"

namespace {

// The character that the UTF-8 sequence at text[at] replaces, with the
// sequence's length; 0 when it replaces none.
struct TReplacement {
  char Ascii = 0;
  std::size_t Length = 0;
};

TReplacement ReplacementAt(std::string_view text, std::size_t at) {
  if (text.size() - at < 3) return {};
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  // Only three-byte sequences (lead 0xE?) hold the characters replaced.
  if ((byte(0) & 0xF0u) != 0xE0u || (byte(1) & 0xC0u) != 0x80u || (byte(2) & 0xC0u) != 0x80u)
    return {};
  const unsigned code = (byte(0) & 0x0Fu) << 12 | (byte(1) & 0x3Fu) << 6 | (byte(2) & 0x3Fu);
  if (code >= 0xFF10 && code <= 0xFF19) return {static_cast<char>('0' + (code - 0xFF10)), 3};
  switch (code) {
    case 0xFF0E:  // FULLWIDTH FULL STOP
      return {'.', 3};
    case 0xFF0C:  // FULLWIDTH COMMA
      return {',', 3};
    case 0xFF0D:  // FULLWIDTH HYPHEN-MINUS
    case 0x2212:  // MINUS SIGN
      return {'-', 3};
    case 0xFF0B:  // FULLWIDTH PLUS SIGN
      return {'+', 3};
    default:
      return {};
  }
}

}  // namespace

std::string HalfWidthNumber(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (const TReplacement r = ReplacementAt(text, at); r.Length != 0) {
      result += r.Ascii;
      at += r.Length;
    } else {
      result += text[at];
      ++at;
    }
  }
  return result;
}
