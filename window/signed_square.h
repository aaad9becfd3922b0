#pragma once

// The animation steps on the signed square root of a coefficient, so it moves
// slowly near zero and faster towards the ends of its swing.

// -sqrt(-x) for x < 0, sqrt(x) otherwise.
double SignedSqrt(double x);
// x * |x|; OverflowError when that overflows.
double SignedSquare(double x);
