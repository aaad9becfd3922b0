// An edition without giflib: every animation fails at once, naming the file,
// before anything is written.

#include "gif/gif_animation.h"
#include "platform/core/file_write_error.h"

namespace {

const std::filesystem::path& Unavailable(const std::filesystem::path& target) {
  throw FileWriteError(target, "この版ではアニメーションを保存できません");
}

}  // namespace

void TGifAnimation::Closer::operator()(GifFileType* /*gif*/) const {}

TGifAnimation::TGifAnimation(const std::filesystem::path& target, int width, int height,
                             std::span<const TColor> /*palette*/, int frameIntervalMs)
    : file_(Unavailable(target)),
      width_(width),
      height_(height),
      frameIntervalMs_(frameIntervalMs) {}

TGifAnimation::~TGifAnimation() = default;

void TGifAnimation::AddFrame(const TBitmap& /*frame*/) {}

void TGifAnimation::Commit() {}
