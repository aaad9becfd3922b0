/*
 * Writes an animated, endlessly looping GIF one frame at a time, storing for each frame after the
 * first only the rectangle that changed. The constructor opens the encoder and writes the header,
 * AddFrame encodes a bitmap against a copy of the picture so far, and Commit ends the stream
 * before committing the output file. Encoded bytes come back from giflib through a callback, which
 * keeps any exception for later because it must not cross the C library. Once a step has failed or
 * the file is committed, further frames and commits are refused.
 */
#include "gif/gif_animation.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/core/file_write_error.h"

namespace {

// GIF's limits: 16-bit sizes and delays, at most 256 colours.
constexpr int kMaxSize = 0xFFFF;
constexpr int kMaxColours = 256;
constexpr int kMaxDelay = 0xFFFF;

// The live time at the end of a frame, in 1/100 s, rounded to nearest.
std::int64_t Centiseconds(std::int64_t milliseconds) { return (milliseconds + 5) / 10; }

}  // namespace

void TGifAnimation::Closer::operator()(GifFileType* gif) const {
  int error = 0;
  EGifCloseFile(gif, &error);
}

// Called by giflib with encoded bytes. Returning fewer than length makes giflib report a write
// error, which Check then turns back into the stored exception.
int TGifAnimation::Output(GifFileType* gif, const unsigned char* bytes, int length) {
  auto* self = static_cast<TGifAnimation*>(gif->UserData);
  // Closing a cancelled or failed file still writes GIF's last byte.
  if (self->failed_ || self->outputError_) return 0;
  try {
    self->file_.Write(std::as_bytes(std::span(bytes, static_cast<std::size_t>(length))));
  } catch (...) {
    self->outputError_ = std::current_exception();
    return 0;
  }
  return length;
}

TGifAnimation::TGifAnimation(const std::filesystem::path& target, int width, int height,
                             std::span<const TColor> palette, int frameIntervalMs)
    : file_(target), width_(width), height_(height), frameIntervalMs_(frameIntervalMs) {
  if (width < 1 || height < 1 || width > kMaxSize || height > kMaxSize) {
    throw std::logic_error("GIF frame size out of range");
  }
  if (palette.empty() || palette.size() > kMaxColours) {
    throw std::logic_error("GIF palette needs 1 to 256 colours");
  }
  // The 1 is added because a frame's delay, a difference of two rounded times, can exceed the
  // rounded interval by one: at 14 ms the interval rounds to 1, but the second frame lasts 3 - 1 =
  // 2.
  if (frameIntervalMs < 1 || Centiseconds(frameIntervalMs) + 1 > kMaxDelay) {
    throw std::logic_error("GIF frame interval out of range");
  }
  for (const TColor colour : palette) stored_.push_back(TBitmap::ToStored(colour));
  // The first index after the palette stands for "unchanged". A palette of 256 leaves no index
  // free, and then every pixel of the rectangle is written in its own colour.
  if (palette.size() < kMaxColours) transparent_ = static_cast<int>(palette.size());
  // Primes IndexOf's cache with the first palette word, which is right only while lastIndex_ is 0.
  lastWord_ = stored_[0];
  previous_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  line_.resize(static_cast<std::size_t>(width));

  int error = 0;
  // giflib keeps this pointer as UserData for Output, so the object must stay at its address while
  // the encoder is open.
  gif_.reset(EGifOpen(this, &TGifAnimation::Output, &error));
  if (!gif_) {
    failed_ = true;
    throw FileWriteError(file_.Target(), ENOMEM);
  }
  WriteHeader(palette);
}

TGifAnimation::~TGifAnimation() {
  // Whatever the close writes is dropped: the temporary file goes with file_.
  if (!committed_) failed_ = true;
}

void TGifAnimation::Check(int result) {
  if (result != GIF_ERROR) return;
  failed_ = true;
  // The stored exception comes first, since it holds the real cause where giflib knows only that a
  // write failed.
  if (outputError_) std::rethrow_exception(outputError_);
  if (gif_->Error == E_GIF_ERR_NOT_ENOUGH_MEM) throw FileWriteError(file_.Target(), ENOMEM);
  throw std::logic_error(std::string("giflib: ") + GifErrorString(gif_->Error));
}

void TGifAnimation::CheckOpen() const {
  if (failed_ || committed_) throw std::logic_error("TGifAnimation used after it was finished");
}

void TGifAnimation::WriteHeader(std::span<const TColor> palette) {
  // The colour table's size is a power of two, with room for the
  // transparent index.
  const int used = static_cast<int>(palette.size()) + (transparent_ >= 0 ? 1 : 0);
  // Six colours and the transparent index make 7 used entries, so 3 bits and a table of 8; the
  // spare entries stay black.
  const int bits = GifBitSize(used);
  std::vector<GifColorType> colours(std::size_t{1} << bits, GifColorType{0, 0, 0});
  for (std::size_t i = 0; i < palette.size(); ++i) {
    colours[i] = {RedOf(palette[i]), GreenOf(palette[i]), BlueOf(palette[i])};
  }
  const ColorMapObject map{static_cast<int>(colours.size()), bits, false, colours.data()};

  // Graphics control and application blocks are GIF89a.
  EGifSetGifVersion(gif_.get(), true);
  Check(EGifPutScreenDesc(gif_.get(), width_, height_, bits, 0, &map));

  // Netscape's application block: loop, and 0 times means forever.
  static constexpr char kNetscape[] = "NETSCAPE2.0";
  // A sub-block number of 1, then the 16-bit loop count, low byte first.
  static constexpr std::array<unsigned char, 3> kLoopForever{1, 0, 0};
  Check(EGifPutExtensionLeader(gif_.get(), APPLICATION_EXT_FUNC_CODE));
  Check(EGifPutExtensionBlock(gif_.get(), sizeof kNetscape - 1, kNetscape));
  Check(EGifPutExtensionBlock(gif_.get(), kLoopForever.size(), kLoopForever.data()));
  Check(EGifPutExtensionTrailer(gif_.get()));
}

void TGifAnimation::AddFrame(const TBitmap& frame) {
  CheckOpen();
  // Refused before anything is written, so the animation can still take further frames.
  if (frame.Width() != width_ || frame.Height() != height_) {
    throw std::logic_error("GIF frame of another size");
  }
  // A frame stopped half way cannot be taken back.
  try {
    WriteFrame(frame.Bits());
  } catch (...) {
    failed_ = true;
    throw;
  }
  ++frameCount_;
}

void TGifAnimation::WriteFrame(const std::uint32_t* pixels) {
  const bool first = frameCount_ == 0;
  const Rect rect = first ? Rect{0, 0, width_, height_} : ChangedRect(pixels);

  // Delays are differences of rounded running times, so rounding errors don't add up: at 16 ms the
  // frames end at 2, 3, 5, 6 and 8, giving delays of 2, 1, 2, 1 and 2, exactly 80 ms in all.
  const std::int64_t start = std::int64_t{frameCount_} * frameIntervalMs_;
  GraphicsControlBlock control{};
  // The picture must stay in place, because later frames cover only a part of it and let it show
  // through transparent pixels.
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime =
      static_cast<int>(Centiseconds(start + frameIntervalMs_) - Centiseconds(start));
  control.TransparentColor = first ? NO_TRANSPARENT_COLOR : transparent_;
  std::array<GifByteType, 4> extension{};
  const auto length = static_cast<int>(EGifGCBToExtension(&control, extension.data()));
  Check(EGifPutExtension(gif_.get(), GRAPHICS_EXT_FUNC_CODE, length, extension.data()));

  WriteImage(pixels, rect, !first && transparent_ >= 0);
  // Must follow WriteImage, which still compares with the old picture. Pixels outside the
  // rectangle are equal already and need no copy.
  for (int row = rect.top; row < rect.top + rect.height; ++row) {
    const std::size_t begin = static_cast<std::size_t>(row) * width_ + rect.left;
    std::copy_n(pixels + begin, rect.width, previous_.begin() + begin);
  }
}

// Finds the smallest rectangle holding every changed pixel: first the top and bottom rows, then
// the columns between them.
TGifAnimation::Rect TGifAnimation::ChangedRect(const std::uint32_t* pixels) const {
  const std::size_t rowWords = static_cast<std::size_t>(width_);
  const auto rowDiffers = [&](int row) {
    const std::size_t begin = row * rowWords;
    return std::memcmp(pixels + begin, previous_.data() + begin, rowWords * sizeof *pixels) != 0;
  };
  int top = 0;
  while (top < height_ && !rowDiffers(top)) ++top;
  // Unchanged: one pixel as it was keeps the frame, and its delay.
  if (top == height_) return {0, 0, 1, 1};
  // Needs no lower bound, as the row at top is known to differ.
  int bottom = height_ - 1;
  while (!rowDiffers(bottom)) --bottom;

  // Each row is searched only outside the columns found so far. If one row changed at columns 3
  // and 7, a later row looks only left of 3 and right of 7, and the width is 7 - 3 + 1 = 5.
  int left = width_;
  int right = -1;
  for (int row = top; row <= bottom; ++row) {
    const std::uint32_t* now = pixels + row * rowWords;
    const std::uint32_t* before = previous_.data() + row * rowWords;
    for (int col = 0; col < left; ++col) {
      if (now[col] != before[col]) {
        left = col;
        break;
      }
    }
    for (int col = width_ - 1; col > right; --col) {
      if (now[col] != before[col]) {
        right = col;
        break;
      }
    }
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

void TGifAnimation::WriteImage(const std::uint32_t* pixels, const Rect& rect, bool sparse) {
  Check(EGifPutImageDesc(gif_.get(), rect.left, rect.top, rect.width, rect.height, false, nullptr));
  for (int row = rect.top; row < rect.top + rect.height; ++row) {
    const std::size_t begin = static_cast<std::size_t>(row) * width_ + rect.left;
    const std::uint32_t* now = pixels + begin;
    const std::uint32_t* before = previous_.data() + begin;
    for (int col = 0; col < rect.width; ++col) {
      // Unchanged pixels become long runs of one index, which compress well. That index lies past
      // the palette, so it cannot clash with a colour.
      line_[col] = sparse && now[col] == before[col] ? static_cast<std::uint8_t>(transparent_)
                                                     : IndexOf(now[col]);
    }
    Check(EGifPutLine(gif_.get(), line_.data(), rect.width));
  }
}

std::uint8_t TGifAnimation::IndexOf(std::uint32_t word) {
  // Neighbouring pixels mostly share a colour.
  if (word == lastWord_) return lastIndex_;
  // A colour listed twice in the palette gets its first index.
  const auto found = std::find(stored_.begin(), stored_.end(), word);
  if (found == stored_.end()) {
    throw std::logic_error("GIF frame has a colour outside its palette: " +
                           std::to_string(TBitmap::FromStored(word)));
  }
  lastWord_ = word;
  lastIndex_ = static_cast<std::uint8_t>(found - stored_.begin());
  return lastIndex_;
}

void TGifAnimation::Commit() {
  CheckOpen();
  // Checked before the encoder is closed, so a frame can still be added after this error.
  if (frameCount_ == 0) throw std::logic_error("GIF animation without a frame");
  // The close writes GIF's last byte but does not report a failure to.
  EGifCloseFile(gif_.release(), nullptr);
  if (outputError_) {
    failed_ = true;
    std::rethrow_exception(outputError_);
  }
  try {
    // Reached only when every byte, the closing one included, was accepted by Output.
    file_.Commit();
  } catch (...) {
    failed_ = true;
    throw;
  }
  committed_ = true;
}
