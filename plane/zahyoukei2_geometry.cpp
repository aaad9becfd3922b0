// The plane's geometry: world <-> pixel mapping, the drawing primitives in
// world coordinates, and the unit grid with its axes.
#include <cmath>

#include "plane/zahyoukei2.h"
#include "platform/core/checked_math.h"
#include "platform/core/zoom.h"

void TZahyoukei2::SetOrigin(std::int32_t originX, std::int32_t originY, std::int32_t scale) {
  OriginX = originX;
  OriginY = originY;
  // Too small a scale would make the grid unreadable; it is ignored and the
  // scale in force stays.
  if (scale >= 10) Scale = checked::NarrowToUInt16(scale);

  // A plane that never got a valid scale has 0 here: the division fails
  // instead of producing infinite extents. The extents are those of the
  // control as it is now, in device pixels at the zoom, whatever size its
  // bitmap was made at.
  const double s = Scale;
  const std::int32_t width = zoom::DevicePixels(Width(), Zoom());
  const std::int32_t height = zoom::DevicePixels(Height(), Zoom());
  XMax = checked::Divide(checked::Sub32(width, OriginX), s);
  XMin = checked::Divide(checked::Sub32(0, OriginX), s);
  YMax = checked::Divide(checked::Sub32(OriginY, 0), s);
  YMin = checked::Divide(checked::Sub32(OriginY, height), s);
}

void TZahyoukei2::SetZoom(double z) {
  TImage::SetZoom(z);
  SetOrigin(DeviceWidth() / 2, DeviceHeight() / 2, zoom::DevicePixels(kDesignScale, Zoom()));
}

TPoint TZahyoukei2::WorldToPixel(double x, double y) const {
  // Double precision: the scale is a whole number and the ties that matter,
  // such as 464.5, stay exact. The column goes first, so its error wins when
  // both are out of range.
  const double s = Scale;
  const std::int32_t column = checked::RoundToInt32(s * x + OriginX);
  const std::int32_t row = checked::RoundToInt32(OriginY - s * y);
  return {column, row};
}

void TZahyoukei2::MoveToXY(double x, double y) {
  const TPoint p = WorldToPixel(x, y);
  Canvas().MoveTo(p.X, p.Y);
}

void TZahyoukei2::LineToXY(double x, double y) {
  const TPoint p = WorldToPixel(x, y);
  Canvas().LineTo(p.X, p.Y);
}

void TZahyoukei2::DrawLine(double x1, double y1, double x2, double y2) {
  MoveToXY(x1, y1);
  LineToXY(x2, y2);
}

void TZahyoukei2::ClearPlane(TColor color) {
  TCanvas& canvas = Canvas();
  const TBrush savedBrush = canvas.Brush;
  const TPenMode savedMode = canvas.Pen.Mode;

  canvas.Brush.Color = color;
  canvas.Brush.Style = TBrushStyle::bsSolid;
  canvas.Pen.Mode = TPenMode::pmCopy;
  canvas.FillRect(canvas.ClipRect());

  canvas.Brush.Color = savedBrush.Color;
  canvas.Brush.Style = savedBrush.Style;
  canvas.Pen.Mode = savedMode;
}

void TZahyoukei2::DrawGrid() {
  TCanvas& canvas = Canvas();
  // One design pixel wide, with dots as long as the pen is wide: at any
  // zoom the pattern of single-pixel dots, only finer.
  const int width = zoom::PenWidth(1, Zoom());
  canvas.Pen.Width = width;
  canvas.Pen.Color = clGray;
  canvas.Pen.Style = TPenStyle::psDot;
  canvas.Pen.DotLength = width;

  // Bottom-tested loops: at least one line each, and a line on the far edge
  // when the extent is a whole number.
  double t = std::trunc(XMin);
  do {
    DrawLine(t, YMin, t, YMax);
    t = t + 1;
  } while (!(t > XMax));

  t = std::trunc(YMin);
  do {
    DrawLine(XMin, t, XMax, t);
    t = t + 1;
  } while (!(t > YMax));

  canvas.Pen.Color = clBlack;
  canvas.Pen.Style = TPenStyle::psSolid;  // the width stays
  DrawLine(0, YMin, 0, YMax);
  DrawLine(XMin, 0, XMax, 0);
}
