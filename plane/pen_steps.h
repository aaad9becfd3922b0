#pragma once

#include <cstdint>
#include <span>

#include "platform/core/point.h"

class TCanvas;

namespace curves {

struct CurveBuffers;

// What the pen does at a sample of a curve. Neither is zero: a choice
// between 0 and 1 becomes a bool conversion, which keeps the bulk loops that
// compute it from vectorising. kLine is kMove + 1.
enum PenStep : std::int32_t { kMove = 1, kLine = 2 };

// Draws a curve from its samples already mapped to pixels: a move to first,
// then at each further sample i a move or line (buffers.steps[i]) to
// (buffers.columns[i], rows[i]). These are the calls the point-by-point
// drawing makes, less those that repeat the call just before, which change
// nothing: the pen is already there and the line's end pixel already drawn.
// Works in the buffers' scratch arrays.
void DrawPenSteps(TCanvas& canvas, TPoint first, std::span<const std::int32_t> rows,
                  CurveBuffers& buffers);

}  // namespace curves
