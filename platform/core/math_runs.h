#pragma once

#include <string>
#include <vector>

// A line of mathematics as it is typeset: runs of text, stacked fractions
// (numerator over a bar over denominator) and square roots under their bar,
// with what a screen reader says for the whole line.

enum class TRunKind { Text, Fraction, Root };

struct TMathRun {
  TRunKind Kind = TRunKind::Text;
  std::string Text;             // Text: UTF-8
  std::vector<TMathRun> Upper;  // Fraction: the numerator; Root: the radicand
  std::vector<TMathRun> Lower;  // Fraction: the denominator
  friend bool operator==(const TMathRun&, const TMathRun&) = default;
};

using TMath = std::vector<TMathRun>;

struct TMathLine {
  TMath Visual;
  std::string Reading;
  friend bool operator==(const TMathLine&, const TMathLine&) = default;
};
