/*
 * Takes signed roots and squares: -9 gives -3, and back.
 */
#include "window/signed_square.h"

#include <cmath>

#include "platform/core/checked_math.h"

double SignedSqrt(double x) { return x < 0 ? -std::sqrt(-x) : std::sqrt(x); }

double SignedSquare(double x) { return checked::Finite(x * std::fabs(x)); }
