#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/color.h"
#include "platform/core/replacing_file.h"

struct GifFileType;

// An animated GIF that loops forever, written frame by frame as the
// animation runs, on giflib.
//
// - Palette: exactly the colours the frames may use (at most 255 leave a
//   slot for transparency, 256 are allowed). A pixel of any other colour is
//   a programming error (std::logic_error), as is a frame of another size.
// - Frames: the first is stored whole. Each later one stores only the
//   bounding rectangle of the pixels that changed since the frame before,
//   drawn over it, with its unchanged pixels transparent so they compress
//   to almost nothing. A frame equal to the one before is still a frame of
//   its own (one unchanged pixel), so every tick of the animation is one
//   frame and the timing stays the live one.
// - Timing: GIF counts delays in 1/100 s; the frames come every
//   frameIntervalMs. Each frame's delay is the live time at its end, rounded
//   to 1/100 s, less that at its start: every 16 ms gives 2, 1, 2, 1, 2, ...
//   and the file plays at the live pace, never more than 5 ms off. Web
//   browsers show a delay under 2/100 s as 10/100 s, so there such a file
//   plays about three times slower. The writer keeps what it is given
//   exact; a caller that wants the live pace in browsers too passes every
//   second tick's picture with twice the interval (32 ms: 3, 3, 4, 3, 3, ...),
//   which also halves the file.
// - Files: see TReplacingFile. Nothing appears under the target's name before
//   Commit(); destroying an animation without Commit() is how to cancel, and
//   leaves no file behind. A failure to write throws FileWriteError naming
//   the target; the animation is then finished and only good to destroy.
class TGifAnimation {
 public:
  TGifAnimation(const std::filesystem::path& target, int width, int height,
                std::span<const TColor> palette, int frameIntervalMs);
  ~TGifAnimation();
  TGifAnimation(const TGifAnimation&) = delete;
  TGifAnimation& operator=(const TGifAnimation&) = delete;

  void AddFrame(const TBitmap& frame);
  const std::filesystem::path& Target() const { return file_.Target(); }
  // Finishes the file and puts it in place of the target. Needs a frame.
  void Commit();

 private:
  struct Closer {
    void operator()(GifFileType* gif) const;
  };
  struct Rect {
    int left, top, width, height;
  };

  static int Output(GifFileType* gif, const unsigned char* bytes, int length);
  // Throws what made a giflib call fail.
  void Check(int result);
  void CheckOpen() const;
  void WriteHeader(std::span<const TColor> palette);
  void WriteFrame(const std::uint32_t* pixels);
  Rect ChangedRect(const std::uint32_t* pixels) const;
  void WriteImage(const std::uint32_t* pixels, const Rect& rect, bool sparse);
  std::uint8_t IndexOf(std::uint32_t word);

  TReplacingFile file_;
  std::unique_ptr<GifFileType, Closer> gif_;
  int width_;
  int height_;
  int frameIntervalMs_;
  // Palette colours as the bitmap stores them; index i is palette entry i.
  std::vector<std::uint32_t> stored_;
  // The palette index of unchanged pixels, or -1 when the palette is full.
  int transparent_ = -1;
  std::uint32_t lastWord_ = 0;
  std::uint8_t lastIndex_ = 0;
  // The frame before, as the viewer shows it.
  std::vector<std::uint32_t> previous_;
  std::vector<std::uint8_t> line_;
  int frameCount_ = 0;
  bool failed_ = false;
  bool committed_ = false;
  // What Output() caught: it is called through giflib's C code, which an
  // exception must not cross.
  std::exception_ptr outputError_;
};
