/*
 * Builds the drawn form and the reading of a phrase side by side, and flattens the drawn form to
 * one line of text. The Add overloads merge a text run into a text run before it, so words added
 * piece by piece end up in one run. PlainText calls itself for numerators, denominators and
 * radicands, and adds the parentheses that a fraction bar or root bar makes needless when drawn.
 */
#include "algebra/math_text.h"

#include <utility>

namespace algebra {

TMathRun TextRun(std::string text) { return {TRunKind::Text, std::move(text), {}, {}}; }

TMathRun FractionRun(TMath numerator, TMath denominator) {
  return {TRunKind::Fraction, {}, std::move(numerator), std::move(denominator)};
}

TMathRun RootRun(TMath radicand) { return {TRunKind::Root, {}, std::move(radicand), {}}; }

namespace {

// More than one term: operators stand between spaces.
std::string Grouped(const std::string& text) {
  // −3 holds no space and stays bare; −3 ± √17 becomes (−3 ± √17).
  return text.find(' ') == std::string::npos ? text : "(" + text + ")";
}

// A factor follows: a letter or an opening parenthesis.
bool FactorFollows(const TMath& math, std::size_t i) {
  if (i + 1 >= math.size()) return false;
  const TMathRun& next = math[i + 1];
  // A root or another fraction right after counts as a factor.
  if (next.Kind != TRunKind::Text) return true;
  return !next.Text.empty() && (next.Text[0] == 'x' || next.Text[0] == '(');
}

}  // namespace

std::string PlainText(const TMath& math) {
  std::string text;
  for (std::size_t i = 0; i < math.size(); ++i) {
    const TMathRun& run = math[i];
    switch (run.Kind) {
      case TRunKind::Text:
        text += run.Text;
        break;
      case TRunKind::Root:
        text += "√" + Grouped(PlainText(run.Upper));
        break;
      case TRunKind::Fraction: {
        const std::string fraction =
            Grouped(PlainText(run.Upper)) + "/" + Grouped(PlainText(run.Lower));
        // Without the parentheses 1/2(x − 3)² could be taken for 1 over the whole product. Before
        // " + 3" the fraction stays bare.
        text += FactorFollows(math, i) ? "(" + fraction + ")" : fraction;
        break;
      }
    }
  }
  return text;
}

TPhrase& TPhrase::Add(std::string_view visual, std::string_view reading) {
  if (!visual.empty()) {
    if (!Visual.empty() && Visual.back().Kind == TRunKind::Text) {
      Visual.back().Text += visual;
    } else {
      Visual.push_back(TextRun(std::string(visual)));
    }
  }
  Reading += reading;
  return *this;
}

TPhrase& TPhrase::Add(const TMath& visual, std::string_view reading) {
  for (const TMathRun& run : visual) {
    if (run.Kind == TRunKind::Text) {
      // The reading belongs to the runs as a whole, so each run is added with none and the reading
      // follows once at the end.
      Add(run.Text, "");
    } else {
      Visual.push_back(run);
    }
  }
  Reading += reading;
  return *this;
}

TPhrase& TPhrase::Add(const TPhrase& other) { return Add(other.Visual, other.Reading); }

TPhrase& TPhrase::Add(TPhrase&& other) {
  // With nothing drawn yet there is no run to merge with, so the runs are taken over whole.
  // Reading may already hold words and is appended to in both cases.
  if (Visual.empty()) {
    Visual = std::move(other.Visual);
  } else {
    for (TMathRun& run : other.Visual) {
      if (run.Kind == TRunKind::Text) {
        Add(run.Text, "");
      } else {
        Visual.push_back(std::move(run));
      }
    }
  }
  Reading += other.Reading;
  return *this;
}

TPhrase& TPhrase::Add(TMathRun visual, std::string_view reading) {
  if (visual.Kind == TRunKind::Text) return Add(visual.Text, reading);
  Visual.push_back(std::move(visual));
  Reading += reading;
  return *this;
}

}  // namespace algebra
