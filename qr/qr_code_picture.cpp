/*
 * Encodes a text with libqrencode and paints its dark modules as squares into a bitmap. The module
 * size is worked out first, from the code's width plus the quiet zone on both sides, and it alone
 * fixes the bitmap's side.
 */
#include "qr/qr_code_picture.h"

#include <qrencode.h>

#include "platform/core/errors.h"

namespace {

constexpr int kQuietZone = 4;  // modules of white around the code

struct TQrFree {
  void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

int QrModulePixels(int modules, int shorterSide) {
  if (modules <= 0) return 1;
  // 60 % of the side, rounded up to whole pixels per module.
  const long long wanted = (static_cast<long long>(shorterSide) * 3 + 4) / 5;
  // Rounds up again: 29 modules on a side of 400 want 240 pixels, so (240 + 28) / 29 gives 9 per
  // module and a picture 261 wide.
  const long long pixels = (wanted + modules - 1) / modules;
  return pixels < 1 ? 1 : static_cast<int>(pixels);
}

std::unique_ptr<TBitmap> QrCodePicture(const std::string& text, int shorterSide) {
  const std::unique_ptr<QRcode, TQrFree> code(
      QRcode_encodeString8bit(text.c_str(), /*version: the smallest*/ 0, QR_ECLEVEL_M));
  if (!code) throw AppError("リンクが長すぎて、QRコードにできません。");

  const int modules = code->width + 2 * kQuietZone;
  const int scale = QrModulePixels(modules, shorterSide);
  const int side = modules * scale;
  auto picture = std::make_unique<TBitmap>(side, side);  // white
  const std::uint32_t black = TBitmap::ToStored(clBlack);
  std::uint32_t* bits = picture->Bits();
  for (int row = 0; row < code->width; ++row) {
    for (int col = 0; col < code->width; ++col) {
      // Bit 0 of each of libqrencode's bytes: a dark module.
      if ((code->data[row * code->width + col] & 1) == 0) continue;
      // The quiet zone shifts the code right and down; its own pixels are never written.
      const int left = (col + kQuietZone) * scale;
      const int top = (row + kQuietZone) * scale;
      for (int y = top; y < top + scale; ++y)
        for (int x = left; x < left + scale; ++x)
          bits[static_cast<std::size_t>(y) * side + x] = black;
    }
  }
  return picture;
}
