#pragma once

#include "plane/sample_array.h"

namespace curves {

// Fills xs with the x positions a curve is sampled at: from, then
// x := x + step, up to and including the first x at or beyond to, always at
// least one step. Each position is exactly the double that accumulating the
// steps gives.
//
// step must be a positive power of two, from and to finite.
void SamplePositions(double from, double to, double step, SampleArray<double>& xs);

}  // namespace curves
