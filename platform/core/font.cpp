#include "platform/core/font.h"

#include <utility>

std::string FontFamilyFor(std::string_view name) {
  // The IPA fonts have the same metrics as the classic Japanese desktop
  // fonts the layout was measured with, proportional and fixed alike.
  static constexpr std::pair<std::string_view, std::string_view> kStandIns[] = {
      {"ＭＳ Ｐゴシック", "IPAPGothic"},
      {"ＭＳ Ｐ明朝", "IPAPMincho"},
      {"ＭＳ ゴシック", "IPAGothic"},
  };
  for (const auto& [classic, standIn] : kStandIns)
    if (name == classic) return std::string(standIn);
  return std::string(name);
}
