// Any bytes as a link, or a link's bare fragment, given to the program.
// Checks, besides the sanitizers:
//  - it gives a graph or "could not be read", nothing else;
//  - a graph read has no text over the limit, and an animated coefficient
//    among a, b and c;
//  - the graph written as a fragment and read again is the same graph,
//    whole link or bare, whenever the written fragment is within the limit
//    (it always is for texts of up to 100 ASCII characters).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "window/graph_link.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto link = graph_link::Parse(text);
  if (!link) return 0;
  bool ascii = true;
  for (const auto& value : link->Texts) {
    if (!value) continue;
    Check(value->size() <= 4 * graph_link::kMaxValue);
    for (const char c : *value) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  }
  if (link->Anim) Check(*link->Anim >= 1 && *link->Anim <= 3);

  const std::string fragment = graph_link::Write(*link);
  Check(!ascii || fragment.size() <= graph_link::kMaxFragment);
  const auto again = graph_link::Parse(fragment);
  if (fragment.size() > graph_link::kMaxFragment) {
    Check(!again);
    return 0;
  }
  Check(again == link);
  Check(graph_link::Parse("https://school.example/zahyou/#" + fragment) == link);
  Check(graph_link::Write(*again) == fragment);
  return 0;
}
