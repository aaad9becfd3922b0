#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math_runs.h"

// A line of mathematics in two forms: what is drawn, as runs of text,
// stacked fractions and square roots under their bar, and what a screen
// reader says.
namespace algebra {

// The runs are the platform's, so that a widget set can typeset them.
using ::TMath;
using ::TMathRun;
using ::TRunKind;

TMathRun TextRun(std::string text);
TMathRun FractionRun(TMath numerator, TMath denominator);
TMathRun RootRun(TMath radicand);

// On one line: −3/4, (−3 ± √17)/4, √17; a fraction that a factor follows is
// put in parentheses, (1/2)(x − 3)², as is a numerator or denominator with
// more than one term.
std::string PlainText(const TMath& math);

// Both forms, built side by side.
struct TPhrase {
  TMath Visual;
  std::string Reading;

  // Views, so that a line's many literal words are appended, not copied
  // into strings of their own first.
  TPhrase& Add(std::string_view visual, std::string_view reading);
  TPhrase& Add(std::string_view both) { return Add(both, both); }
  TPhrase& Add(const TPhrase& other);
  TPhrase& Add(TPhrase&& other);
  TPhrase& Add(TMathRun visual, std::string_view reading);
  TPhrase& Add(const TMath& visual, std::string_view reading);
};

}  // namespace algebra
