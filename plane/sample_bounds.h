#pragma once

#include <span>

class TZahyoukei2;
struct TGraph;

// Bounds that tell, before a bulk loop runs, that none of its samples can
// raise an error on the way to a pixel: the loops have no room for an error
// part-way through, so they run only when these hold.
namespace curves {

// Whether every x in xs (ascending) maps to a 32-bit pixel column.
bool ColumnsFit(const TZahyoukei2& plane, std::span<const double> xs);

// A bound on |f| at every x in xs (ascending) as EvalF computes it in
// double, which also guarantees that no intermediate overflows; infinity
// when there is no such bound.
double QuadraticBound(const TGraph& graph, std::span<const double> xs);

// Whether every world y with |y| <= reach maps to a 32-bit pixel row.
bool RowsFit(const TZahyoukei2& plane, double reach);

}  // namespace curves
