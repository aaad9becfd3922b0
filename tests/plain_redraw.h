#pragma once

#include "plane/zahyoukei2.h"
#include "platform/core/zoom.h"

// The drawing rules of the repaint, followed point by point through the
// plane's public primitives with nothing shared or skipped: what Redraw must
// draw, pixel for pixel, and the error it must stop with. The curves' pen is
// two design pixels wide at the plane's zoom.
inline void PlainRedraw(TZahyoukei2& plane) {
  plane.ClearPlane(clWhite);
  plane.DrawGrid();
  auto banded = [&](int index, TColor color, double step, auto eval) {
    if (plane.Hidden[index]) return;
    plane.Canvas().Pen.Width = zoom::PenWidth(2, plane.Zoom());
    plane.Canvas().Pen.Color = color;
    double x = plane.XMin;
    plane.MoveToXY(x, eval(x));
    do {
      x = x + step;
      const double y = eval(x);
      if (y < plane.YMin - 2) {
        plane.MoveToXY(x, plane.YMin);
      } else if (y <= plane.YMax + 2) {
        plane.LineToXY(x, y);
      } else {
        plane.MoveToXY(x, plane.YMax);
      }
    } while (!(x >= plane.XMax));
  };
  banded(1, clBlue, 1.0 / 64, [&](double x) { return plane.EvalF(x); });
  banded(2, clRed, 1.0 / 128, [&](double x) { return plane.EvalG(x); });
  if (plane.Hidden[3]) return;
  plane.Canvas().Pen.Width = zoom::PenWidth(2, plane.Zoom());
  plane.Canvas().Pen.Color = clLime;
  for (double sign : {1.0, -1.0}) {
    double x = plane.XMin;
    plane.MoveToXY(x, sign * plane.EvalH(x));
    do {
      x = x + 1.0 / 512;
      const double y = plane.EvalH(x);
      if (y >= 0) {
        plane.LineToXY(x, sign * y);
      } else {
        plane.MoveToXY(x, 0);
      }
    } while (!(x >= plane.XMax));
  }
}
