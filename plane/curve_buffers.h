#pragma once

#include <cstddef>
#include <cstdint>

#include "plane/sample_array.h"
#include "platform/core/point.h"

namespace curves {

// The working memory of drawing the curves in bulk, which the plane keeps
// from one repaint to the next. Taking some hundreds of kilobytes from the
// heap and giving them back on every repaint made the C library return the
// pages to the system and fault them in again each time, which cost several
// times the drawing itself.
struct CurveBuffers {
  SampleArray<double> positions;      // x of each sample
  SampleArray<std::int32_t> columns;  // pixel column of each sample
  SampleArray<std::int32_t> rows;     // pixel row (of the upper branch, for h)
  SampleArray<std::int32_t> lower;    // pixel row of h's lower branch
  SampleArray<std::int32_t> steps;    // PenStep of each sample
  // Finding and drawing the samples that change the pixel.
  SampleArray<std::int32_t> differs;
  SampleArray<std::size_t> changed;
  SampleArray<TPoint> run;
};

}  // namespace curves
