#pragma once

#include "plane/extents.h"
#include "plane/graph.h"

// A graph on the world a plane covers: what a picture shows, as the words
// and the trace tell it.
struct TShownGraph {
  TGraph Graph;
  TExtents Extents;
};
