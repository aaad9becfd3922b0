/*
 * Play decodes a whole file at once, then composes its frames in order on one screen buffer and
 * keeps a copy after each, in the same layout Pixels gives for a bitmap, so the two compare
 * directly. It throws std::runtime_error when giflib cannot read the file, or when a frame lacks a
 * graphics control block or asks for another disposal than staying in place.
 */
#pragma once

// What a viewer shows of an animated GIF, read back with giflib's own
// decoder: each frame drawn over the one before. For the tests of the GIF
// writer and of the animation's recording.
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/bitmap.h"
#include "platform/core/color.h"

namespace gif_player {

namespace fs = std::filesystem;

// A fresh folder of the test's own, removed with what is in it.
class TempFolder {
 public:
  TempFolder() {
    std::string name = (fs::path(testing::TempDir()) / "gif_test.XXXXXX").string();
    // mkdtemp writes the unique name over the X's in place, so it needs a writable buffer.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = name;
  }
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives no particular order; sorting makes the list comparable.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path path_;
};

struct Rect {
  int left, top, width, height;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Played {
  int width = 0;
  int height = 0;
  std::vector<std::vector<TColor>> pictures;  // what the viewer shows after each frame
  std::vector<Rect> rects;                    // where each frame's image lies
  // One per frame, in hundredths of a second as GIF stores them.
  std::vector<int> delays;
  int loops = -1;  // the Netscape block's count; -1 without one
};

inline std::vector<TColor> Pixels(const TBitmap& bitmap) {
  std::vector<TColor> out;
  for (int row = 0; row < bitmap.Height(); ++row) {
    for (int col = 0; col < bitmap.Width(); ++col) out.push_back(bitmap.Pixel(col, row));
  }
  return out;
}

struct DecoderCloser {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};

inline Played Play(const fs::path& file) {
  int error = 0;
  std::unique_ptr<GifFileType, DecoderCloser> gif(DGifOpenFileName(file.c_str(), &error));
  if (!gif) throw std::runtime_error(GifErrorString(error));
  if (DGifSlurp(gif.get()) != GIF_OK) throw std::runtime_error(GifErrorString(gif->Error));

  Played played{gif->SWidth, gif->SHeight, {}, {}, {}, -1};
  const ColorMapObject& map = *gif->SColorMap;
  const auto colour = [&](int index) {
    const GifColorType& c = map.Colors[index];
    return RGBColor(c.Red, c.Green, c.Blue);
  };
  // The buffer lives across the frames, so a frame smaller than the screen changes just its own
  // rectangle.
  std::vector<TColor> shown(static_cast<std::size_t>(played.width) * played.height,
                            colour(gif->SBackGroundColor));
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    // The block's name and its data are two neighbouring entries, so they are tested in pairs;
    // fewer than two blocks leave loops at -1.
    for (int b = 0; b + 1 < image.ExtensionBlockCount; ++b) {
      const ExtensionBlock& block = image.ExtensionBlocks[b];
      const ExtensionBlock& data = image.ExtensionBlocks[b + 1];
      if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
          std::equal(block.Bytes, block.Bytes + 11, "NETSCAPE2.0") && data.ByteCount == 3 &&
          data.Bytes[0] == 1) {
        // Low byte first: bytes 44 and 1 make 44 + 256 = 300.
        played.loops = data.Bytes[1] | (data.Bytes[2] << 8);
      }
    }
    GraphicsControlBlock control{};
    if (DGifSavedExtensionToGCB(gif.get(), i, &control) != GIF_OK) {
      throw std::runtime_error("frame without a graphics control block");
    }
    // Every frame stays under the next.
    if (control.DisposalMode != DISPOSE_DO_NOT) throw std::runtime_error("frame disposed");
    played.delays.push_back(control.DelayTime);
    const GifImageDesc& d = image.ImageDesc;
    played.rects.push_back({d.Left, d.Top, d.Width, d.Height});
    for (int row = 0; row < d.Height; ++row) {
      for (int col = 0; col < d.Width; ++col) {
        const int index = image.RasterBits[row * d.Width + col];
        // A transparent pixel lets the earlier frames show through. Without transparency giflib
        // sets TransparentColor to -1, which no index equals.
        if (index == control.TransparentColor) continue;
        // From frame to screen coordinates: on a screen 10 wide, row 1, col 4 of a frame at left
        // 3, top 2 lands at 3 * 10 + 3 + 4 = 37.
        shown[static_cast<std::size_t>(d.Top + row) * played.width + d.Left + col] = colour(index);
      }
    }
    played.pictures.push_back(shown);
  }
  return played;
}

}  // namespace gif_player
