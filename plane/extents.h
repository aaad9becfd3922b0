#pragma once

// The world a plane's bitmap covers, from edge to edge.
struct TExtents {
  double XMin, XMax, YMin, YMax;
};
