#pragma once

#include <cstdint>
#include <memory>

#include "plane/extents.h"
#include "plane/graph.h"
#include "platform/components/image.h"
#include "platform/core/color.h"
#include "platform/core/one_based_array.h"
#include "platform/core/point.h"

// The coordinate plane: an image control with a world coordinate system on
// top of its bitmap's pixels, and the data of the plot it shows.
//
// Geometry (mapping, primitives, grid) is in zahyoukei2_geometry.cpp, the
// curves and the full repaint in zahyoukei2_curves.cpp.
namespace curves {
struct CurveBuffers;
}

class TZahyoukei2 : public TImage {
 public:
  explicit TZahyoukei2(TWinControl* parent = nullptr);
  // A plane that is only drawn, never shown, in any edition.
  explicit TZahyoukei2(TOffScreen);
  ~TZahyoukei2() override;

  // Plain data, read and written directly by the window's handlers.
  std::int32_t OriginX = 0;       // pixel column of world x = 0
  std::int32_t OriginY = 0;       // pixel row of world y = 0
  std::uint16_t Scale = 0;        // pixels per world unit on both axes
  double XMax = 0;                // world x at the right edge
  double XMin = 0;                // world x at the left edge
  double YMax = 0;                // world y at the top edge
  double YMin = 0;                // world y at the bottom edge
  OneBasedArray<double, 3> Coef;  // a, b, c of f(x) = a*x^2 + b*x + c
  std::uint8_t AnimIndex = 0;     // which coefficient the animation changes
  double AnimStep = 0;            // +0.01 or -0.01
  OneBasedArray<bool, 3> Hidden;  // curve f, g, h is not drawn

  // The graph its fields hold now, and the world its bitmap covers.
  TGraph Graph() const { return {Coef, Hidden}; }
  TExtents Extents() const { return {XMin, XMax, YMin, YMax}; }

  // Pixels per world unit at zoom 1.
  static constexpr std::int32_t kDesignScale = 50;

  // Geometry.
  void SetOrigin(std::int32_t originX, std::int32_t originY, std::int32_t scale);
  // Draws from now on at zoom z (TImage::SetZoom, which this hides: the
  // plane's geometry follows its zoom): origin in the middle of the new
  // bitmap and kDesignScale * z pixels per unit, rounded. The bitmap is
  // white until the next repaint.
  void SetZoom(double z);
  TPoint WorldToPixel(double x, double y) const;
  void MoveToXY(double x, double y);
  void LineToXY(double x, double y);
  void DrawLine(double x1, double y1, double x2, double y2);
  void ClearPlane(TColor color);
  void DrawGrid();

  // Curves.
  double EvalF(double x) const;
  double EvalG(double x) const;
  double EvalH(double x) const;
  void PlotF();
  void PlotG();
  void PlotH();
  void Redraw();
  // The full repaint of a graph other than the fields' (a picture drawn
  // again at a new zoom, a frame of a recording); the fields are not touched.
  void Redraw(const TGraph& graph);

 private:
  void PlotF(const TGraph& graph);
  void PlotG(const TGraph& graph);
  void PlotH(const TGraph& graph);

  // Working memory of the curves, kept from one repaint to the next.
  std::unique_ptr<curves::CurveBuffers> curveBuffers_;
};
