#pragma once

#include <cstdint>
#include <span>

#include "plane/sample_array.h"

#include "platform/point.h"

class TCanvas;
class TZahyoukei2;

namespace curves {

// The two branches of h = +-sqrt(f) mapped to pixels in bulk, for the
// common case that no sample can raise an error: the column of each sample,
// its row on either branch, and whether the pen draws there (f >= 0) or
// rests on the x-axis. One loop, which the compiler vectorises, computes
// what EvalH and WorldToPixel give point by point.
class RootPixels {
 public:
  // Maps the samples at xs (ascending, at least two). Returns false, with
  // nothing usable kept, when some sample might raise an error: then only
  // the point-by-point way raises it where the drawing rules say.
  bool Map(const TZahyoukei2& plane, std::span<const double> xs);

  void DrawUpperBranch(TCanvas& canvas) const;
  void DrawLowerBranch(TCanvas& canvas) const;

 private:
  SampleArray<std::int32_t> column_;
  SampleArray<std::int32_t> upper_;  // row of +h, or of the x-axis
  SampleArray<std::int32_t> lower_;  // row of -h, or of the x-axis
  SampleArray<std::int32_t> step_;   // PenStep
  // Each branch starts at h's own value, even where that is the marker.
  TPoint firstUpper_;
  TPoint firstLower_;
};

}  // namespace curves
