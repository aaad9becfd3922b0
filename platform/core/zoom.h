#pragma once

// The plane is drawn at device pixels: z device pixels per design pixel.
// These turn what the window system reports into the zoom in force, and
// design lengths into device pixels at that zoom.
namespace zoom {

// At most 4: a design plane of 854 x 520 then takes 3416 x 2080 pixels.
inline constexpr double kMax = 4;
// At least 1/4: the plane's 50 pixels per unit become 12, still above the
// smallest scale the plane takes (10), so its grid stays readable.
inline constexpr double kMin = 0.25;

// The zoom in force for a reported device pixel ratio: 1 where the report
// is no ratio at all (zero, negative, NaN or infinite), else the ratio held
// to kMin .. kMax.
double InForce(double reported);

// A design length in device pixels at zoom z (one in force): rounded to
// nearest with ties to even, as every conversion to integer here rounds.
int DevicePixels(int designLength, double z);

// A pen width in device pixels at zoom z, rounded as DevicePixels and at
// least 1, so that a line never vanishes.
int PenWidth(int designWidth, double z);

// A window on its screen, in the screen's device pixels: the room the
// screen leaves for windows, and what the window manager's frame adds to
// the window's width and height (0 without one).
struct TScreenRoom {
  int Width = 0, Height = 0;
  int FrameWidth = 0, FrameHeight = 0;
  double Ratio = 1;  // device pixels per logical pixel
};

// The window's own zoom steps: Smallest, Smallest + Step, ... up to Largest.
struct TZoomSteps {
  double Step = 0.25, Smallest = 0.5, Largest = 4;
};

// The largest step at which a window of the design size fits the room, its
// frame included, or the smallest step where none does. The window's
// logical size is its design size times the step and its device size that
// times the ratio, each rounded to nearest with halves away from zero, as
// the window system sizes it.
double FittingStep(const TScreenRoom& room, int designWidth, int designHeight, TZoomSteps steps);

}  // namespace zoom
