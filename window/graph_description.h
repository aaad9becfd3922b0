#pragma once

#include <string>

#include "window/shown_graph.h"

// What the coordinate plane shows, told in short Japanese sentences for
// screen readers. Plain C++, so the desktop and the web edition say the same.

// One sentence per curve, after the grid's; numbers with two decimals and
// the given decimal separator, as the coefficient edits show them. The
// coefficients are finite, as the edits allow no others.
std::string DescribeGraph(const TShownGraph& shown, const std::string& decimalSeparator);
