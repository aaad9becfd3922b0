#pragma once

#include <cstdint>

// A pixel position: X is the column, Y the row, (0, 0) the top-left corner.
struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};
