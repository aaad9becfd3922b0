#pragma once

#include "platform/core/point.h"

class TCanvas;
class TZahyoukei2;
struct TGraph;

namespace curves {

struct CurveBuffers;

// The two branches of h = +-sqrt(f) mapped to pixels in bulk, for the
// common case that no sample can raise an error: the column of each sample,
// its row on either branch, and whether the pen draws there (f >= 0) or
// rests on the x-axis. One loop, which the compiler vectorises, computes
// what EvalH and WorldToPixel give point by point. The pixels go in the
// buffers.
class RootPixels {
 public:
  explicit RootPixels(CurveBuffers& buffers) : buffers_(buffers) {}

  // Maps h at the buffers' positions (ascending, at least two). Returns
  // false, with nothing usable kept, when some sample might raise an error:
  // then only the point-by-point way raises it where the drawing rules say.
  bool Map(const TZahyoukei2& plane, const TGraph& graph);

  void DrawUpperBranch(TCanvas& canvas) const;
  void DrawLowerBranch(TCanvas& canvas) const;

 private:
  CurveBuffers& buffers_;
  // Each branch starts at h's own value, even where that is the marker.
  TPoint firstUpper_;
  TPoint firstLower_;
};

}  // namespace curves
