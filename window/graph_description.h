#pragma once

#include <array>
#include <string>

// What the coordinate plane shows, told in short Japanese sentences for
// screen readers. Plain C++, so the desktop and the web edition say the same.

struct TGraphState {
  double A, B, C;                 // coefficients of f
  std::array<bool, 3> Hidden;     // f, g, h not drawn
  double XMin, XMax, YMin, YMax;  // the visible world extents of the plane
};

class TZahyoukei2;

// What plane shows now: its coefficients, hidden curves and extents.
TGraphState GraphStateOf(const TZahyoukei2& plane);

// One sentence per curve, after the grid's; numbers with two decimals and
// the given decimal separator, as the coefficient edits show them. The
// coefficients are finite, as the edits allow no others.
std::string DescribeGraph(const TGraphState& state, const std::string& decimalSeparator);
