#pragma once

#include <string>
#include <string_view>

#include "platform/core/color.h"

// A font as the layout names it. Height is negative: the character height in
// pixels, without internal leading.
struct TFont {
  std::string Name{};
  int Height = 0;
  bool Bold = false;
  TColor Color = clBlack;
};

// The face that stands in for a named font in every widget set; names
// without a stand-in are passed on unchanged.
std::string FontFamilyFor(std::string_view name);
