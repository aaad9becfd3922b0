#include "plane/pen_steps.h"

#include <cstddef>

#include "plane/curve_buffers.h"
#include "plane/vector_clones.h"
#include "platform/core/canvas.h"

namespace curves {

namespace {

// The indices of the samples after the first whose step or pixel differs
// from the sample before, in order, in changed; returns how many there are.
// The second sample always counts, as the first point may lie elsewhere.
ZAHYOU_VECTOR_CLONES std::size_t FindChanges(std::span<const std::int32_t> columns,
                                             std::span<const std::int32_t> rows,
                                             std::span<const std::int32_t> steps,
                                             SampleArray<std::int32_t>& differs,
                                             SampleArray<std::size_t>& changed) {
  const std::size_t n = columns.size();
  differs.Resize(n);
  changed.Resize(n);
  // First, for each sample, whether it differs from the one before: a
  // vectorised pass, as any difference shows in the bits of an exclusive or.
  for (std::size_t i = 1; i < n; ++i) {
    differs[i] =
        (columns[i] ^ columns[i - 1]) | (rows[i] ^ rows[i - 1]) | (steps[i] ^ steps[i - 1]);
  }
  // Then the indices: every one is stored and only those that differ are
  // counted, so the loop has no branch to mispredict.
  std::size_t count = 0;
  changed[count++] = 1;
  for (std::size_t i = 2; i < n; ++i) {
    changed[count] = i;
    count += differs[i] != 0;
  }
  return count;
}

}  // namespace

void DrawPenSteps(TCanvas& canvas, TPoint first, std::span<const std::int32_t> rows,
                  CurveBuffers& buffers) {
  canvas.MoveTo(first.X, first.Y);
  const std::span<const std::int32_t> columns(buffers.columns);
  const std::span<const std::int32_t> steps(buffers.steps);
  if (columns.size() < 2) return;

  // Several samples share each pixel; only those that change something
  // matter.
  const std::size_t count = FindChanges(columns, rows, steps, buffers.differs, buffers.changed);
  const SampleArray<std::size_t>& changed = buffers.changed;

  // Runs of lines go to the canvas together.
  SampleArray<TPoint>& run = buffers.run;
  run.Resize(count);
  std::size_t k = 0;
  while (k < count) {
    std::size_t i = changed[k++];
    if (steps[i] == kMove) {
      canvas.MoveTo(columns[i], rows[i]);
      continue;
    }
    std::size_t length = 0;
    run[length++] = {columns[i], rows[i]};
    while (k < count && steps[i = changed[k]] == kLine) {
      run[length++] = {columns[i], rows[i]};
      ++k;
    }
    canvas.LinesTo({run.data(), length});
  }
}

}  // namespace curves
