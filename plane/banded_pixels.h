#pragma once

#include <span>

#include "platform/core/point.h"

class TCanvas;
class TZahyoukei2;
struct TGraph;

namespace curves {

struct CurveBuffers;

// Which banded curve to map.
enum class BandedCurve { kF, kG };

// f or g mapped to pixels in bulk, for the common case that no sample can
// raise an error: the column of each sample, and the row where the pen
// draws to the sample or moves along the top or bottom edge. One loop,
// which the compiler vectorises, computes what EvalF or EvalG, the band
// rule and WorldToPixel give point by point. The pixels go in the buffers.
class BandedPixels {
 public:
  explicit BandedPixels(CurveBuffers& buffers) : buffers_(buffers) {}

  // Maps the curve at the buffers' positions (ascending, at least two).
  // Returns false, with nothing usable kept, when some sample might raise
  // an error: then only the point-by-point way raises it where the drawing
  // rules say. An error at the first point, which is not held to the band,
  // is raised here, as that is where the point-by-point way raises it too.
  bool Map(const TZahyoukei2& plane, const TGraph& graph, BandedCurve curve);

  void Draw(TCanvas& canvas) const;

 private:
  CurveBuffers& buffers_;
  TPoint first_;
};

}  // namespace curves
