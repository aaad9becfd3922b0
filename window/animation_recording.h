#pragma once

#include <array>
#include <filesystem>

#include "gif/gif_animation.h"
#include "plane/zahyoukei2.h"

// One full cycle of the coefficient animation, saved as an animated GIF
// that loops forever.
//
// It is drawn on a plane of its own that needs no window, with the geometry and
// hidden curves of the plane it copies and the coefficients given (those the
// edits show), and stepped exactly as the timer's ticks step the window's
// plane: the window and its plane are not touched. The cycle runs until the
// coefficient, rising again after turning at both ends, is back at its start
// (at +5 for a start beyond the swing); it is cut at kMaxTicks for a start so
// far out that the swing is a long way off.
//
// Every second tick is a frame, 32 ms apart: GIF counts delays in 1/100 s,
// and browsers show delays under 2/100 s as 10/100 s, so one frame per 16 ms
// tick would play three times too slowly there (and take twice the room).
//
// Frames are recorded a few at a time, so that a progress dialog can keep
// the window responsive and offer Cancel: destroying a recording before
// Commit leaves no file behind, and so does an error in a frame, which is
// thrown as a FileWriteError naming the target and the drawing's error (or
// the memory that ran out).
class TAnimationRecording {
 public:
  static constexpr int kMaxTicks = 2000;
  static constexpr int kTickMs = 16;
  // Ticks per Record call from a progress dialog: about 5 ms of work on the
  // desktop (each frame is a repaint and its compression) and a few times
  // that in the page's WebAssembly, so the window it keeps responsive never
  // waits long.
  static constexpr int kTicksPerSlice = 4;
  // The colours the plane draws with: the GIF's palette.
  static constexpr std::array<TColor, 6> kPalette = {
      clWhite, clGray, clBlack, kCurveColors[0], kCurveColors[1], kCurveColors[2]};

  // The ticks of one full cycle from start, as above: at most kMaxTicks.
  static int CycleTicks(double start);

  // index is the animated coefficient, 1..3.
  TAnimationRecording(const TZahyoukei2& shown, const std::array<double, 3>& coefficients,
                      int index, const std::filesystem::path& target);

  // The ticks of the cycle, and how many are recorded so far.
  int Ticks() const { return ticks_; }
  int Recorded() const { return recorded_; }
  // Records up to count more ticks; true while ticks remain.
  bool Record(int count);
  // One slice of the work behind a progress dialog: the first tick alone,
  // whose frame is the whole picture and the costliest to compress, then
  // kTicksPerSlice ticks at a time; true while ticks remain.
  bool RecordSlice() { return Record(recorded_ == 0 ? 1 : kTicksPerSlice); }
  // Puts the finished file in place of the target.
  void Commit() { gif_.Commit(); }

 private:
  // Redraws the plane; an error in it becomes a FileWriteError naming the
  // target.
  void DrawFrame();

  TZahyoukei2 plane_;
  int index_;
  int ticks_;
  int recorded_ = 0;
  TGifAnimation gif_;
};
