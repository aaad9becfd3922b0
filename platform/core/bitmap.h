#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/canvas.h"
#include "platform/core/color.h"

// A width x height pixel buffer with its canvas, white when created.
//
// Pixels are stored row by row as 32-bit words in the layout the widget set
// shows without converting them: 0xFFRRGGBB on the desktop (Qt's
// QImage::Format_RGB32), and R, G, B, A bytes in WebAssembly's little-endian
// memory (0xFFBBGGRR, a browser's ImageData). Pixel() converts back to
// TColor, so nothing else depends on the order.
#ifdef __EMSCRIPTEN__
inline constexpr bool kBytesRGBA = true;
#else
inline constexpr bool kBytesRGBA = false;
#endif

class TBitmap {
 public:
  TBitmap(int width, int height);
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // RangeError outside the bitmap.
  TColor Pixel(int col, int row) const;
  TCanvas& Canvas() { return canvas_; }

  // Raw access for the canvas and for display.
  std::uint32_t* Bits() { return pixels_.data(); }
  const std::uint32_t* Bits() const { return pixels_.data(); }
  int BytesPerLine() const { return width_ * static_cast<int>(sizeof(std::uint32_t)); }

  // Converts between TColor and the stored word.
  static constexpr std::uint32_t ToStored(TColor c) {
    if constexpr (kBytesRGBA) {
      return c | 0xFF000000u;
    } else {
      // The byte swap turns 0x00BBGGRR into 0xRRGGBB00: three instructions
      // on the path of every drawn segment.
      return (__builtin_bswap32(c) >> 8) | 0xFF000000u;
    }
  }
  static constexpr TColor FromStored(std::uint32_t word) {
    if constexpr (kBytesRGBA) return word & 0xFFFFFFu;
    return RGBColor((word >> 16) & 0xFF, (word >> 8) & 0xFF, word & 0xFF);
  }

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
  TCanvas canvas_;
};
