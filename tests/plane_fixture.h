#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "plane/zahyoukei2.h"

// A plane at the program's design geometry: 854 x 520 pixels, origin
// (427, 260), 50 pixels per unit.
class DesignPlane : public ::testing::Test {
 protected:
  DesignPlane() {
    plane.resize(854, 520);
    plane.SetOrigin(427, 260, 50);
  }

  void SetCoefficients(double a, double b, double c) {
    plane.Coef[1] = a;
    plane.Coef[2] = b;
    plane.Coef[3] = c;
  }

  TColor At(int col, int row) { return plane.Picture().Pixel(col, row); }

  // Whether any pixel of the rectangle [col0, col1] x [row0, row1], clipped
  // to the bitmap, has the colour.
  bool AnyIn(int col0, int row0, int col1, int row1, TColor color) {
    const TBitmap& bitmap = plane.Picture();
    for (int r = std::max(row0, 0); r <= std::min(row1, bitmap.Height() - 1); ++r)
      for (int c = std::max(col0, 0); c <= std::min(col1, bitmap.Width() - 1); ++c)
        if (bitmap.Pixel(c, r) == color) return true;
    return false;
  }

  bool AnyNear(TPoint p, TColor color, int reach = 2) {
    return AnyIn(p.X - reach, p.Y - reach, p.X + reach, p.Y + reach, color);
  }

  bool AnyAnywhere(TColor color) { return AnyIn(0, 0, 853, 519, color); }

  TZahyoukei2 plane;
};
