#pragma once

#include <string>

namespace graph_link {

// A coefficient as a link carries it: the shortest decimal (fewest
// significant digits) that the edits' reading, with a full stop, turns back
// into exactly this double, sign of zero included. Plain notation from 1e-7
// up to 1e21, as in "0.125", "-3" or "100"; beyond that a mantissa and
// exponent, as in "1e-300" or "1.5e21" (no '+', which a link would have to
// encode). A link drawn from it draws the same picture, whatever the edits
// show.
std::string CoefficientText(double value);

}  // namespace graph_link
