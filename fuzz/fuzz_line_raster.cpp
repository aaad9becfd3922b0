// Bytes as a small bitmap and a sequence of pen settings, moves, lines and
// fills with arbitrary 32-bit coordinates. AddressSanitizer catches any write
// outside the pixel buffer; afterwards every pixel must be white or a colour
// that was drawn with.
//
// No line may cost more than its visible part. On these bitmaps (at most
// 40 x 40, pens at most 69 wide) that part is at most a few hundred steps of
// clipped stamps: microseconds, even instrumented. A line that walked its
// invisible part too would take seconds for the 2^32-pixel lines drawn
// here. So each drawing call gets a budget of CPU time (of this thread, so
// other processes on a busy machine do not count) far above the first and
// far below the second. A busy virtual machine may still bill a stall of
// its own to the thread now and then, so a call over budget is repeated (it
// draws the same pixels again) and fails only when it overruns every time.
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

#include "platform/core/bitmap.h"
#include "platform/core/canvas.h"

namespace {

// Reads the input front to back; zeros once it is used up.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return pos_ >= size_; }
  std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  std::uint32_t Word() {
    std::uint32_t word = 0;
    for (int i = 0; i < 4; ++i) word = (word << 8) | Byte();
    return word;
  }
  // Mostly near the bitmap, sometimes anywhere in 32 bits.
  std::int32_t Coordinate() {
    const std::uint8_t kind = Byte();
    if (kind < 192) return static_cast<std::int32_t>(kind) - 64;
    return static_cast<std::int32_t>(Word());
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Thread CPU time in nanoseconds.
std::int64_t CpuNanos() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

constexpr std::int64_t kBudgetNanos = 20'000'000;

// Runs a drawing call that may be repeated, and aborts when it overran the
// budget on each of a few runs.
template <typename Call>
void WithinBudget(const char* what, Call call) {
  std::int64_t least = INT64_MAX;
  for (int run = 0; run < 3 && least > kBudgetNanos; ++run) {
    const std::int64_t start = CpuNanos();
    call();
    least = std::min(least, CpuNanos() - start);
  }
  if (least > kBudgetNanos) {
    std::fprintf(stderr, "%s took at least %lld us of CPU time\n", what,
                 static_cast<long long>(least / 1000));
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in(data, size);
  TBitmap bitmap(1 + in.Byte() % 40, 1 + in.Byte() % 40);
  TCanvas& canvas = bitmap.Canvas();
  std::set<TColor> drawn = {clWhite, canvas.Pen.Color};

  for (int op = 0; op < 64 && !in.Empty(); ++op) {
    switch (in.Byte() % 6) {
      case 0:
        // Up to well past the bitmap's size, and the odd non-positive width.
        canvas.Pen.Width = static_cast<int>(in.Byte() % 72) - 2;
        break;
      case 1: {
        // The style, and a dot length: a few pixels (0 and -1 count as 1;
        // the inputs of before, style bytes 0 and 1, keep dots of 1), or
        // now and then far longer than the bitmap.
        const std::uint8_t style = in.Byte();
        canvas.Pen.Style = style % 2 ? TPenStyle::psDot : TPenStyle::psSolid;
        const int dot = style >> 1;
        canvas.Pen.DotLength = dot < 120 ? dot % 6 - 1 : dot << 23;
        break;
      }
      case 2:
        canvas.Pen.Color = in.Word() & 0xFFFFFF;
        drawn.insert(canvas.Pen.Color);
        break;
      case 3:
        canvas.MoveTo(in.Coordinate(), in.Coordinate());
        break;
      case 4: {
        const std::int32_t x = in.Coordinate();
        const std::int32_t y = in.Coordinate();
        const TPoint from = canvas.PenPos();
        WithinBudget("LineTo", [&] {
          canvas.MoveTo(from.X, from.Y);
          canvas.LineTo(x, y);
        });
        break;
      }
      case 5: {
        canvas.Brush.Color = in.Word() & 0xFFFFFF;
        drawn.insert(canvas.Brush.Color);
        TRect rect;
        rect.Left = in.Coordinate();
        rect.Top = in.Coordinate();
        rect.Right = in.Coordinate();
        rect.Bottom = in.Coordinate();
        WithinBudget("FillRect", [&] { canvas.FillRect(rect); });
        break;
      }
    }
  }

  for (int row = 0; row < bitmap.Height(); ++row) {
    for (int col = 0; col < bitmap.Width(); ++col) {
      if (!drawn.contains(bitmap.Pixel(col, row))) {
        std::fprintf(stderr, "pixel (%d, %d) has a colour never drawn with\n", col, row);
        std::abort();
      }
    }
  }
  return 0;
}
