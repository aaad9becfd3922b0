// The QR code's picture: its geometry, and its text read back by zbarimg.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/errors.h"
#include "qr/qr_code_picture.h"

namespace {

// What zbarimg reads in picture, written as a PGM file; none if it is not
// installed.
std::optional<std::string> ReadBack(const TBitmap& picture) {
  if (std::system("command -v zbarimg >/dev/null 2>&1") != 0) return std::nullopt;
  // The test's name is part of the path, so different tests do not share a folder; calls from one
  // test reuse it, each removing it at the end.
  const auto folder =
      std::filesystem::temp_directory_path() /
      ("zahyou-qr-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(folder);
  const auto image = folder / "code.pgm";
  {
    // The inner block closes the stream, so the whole image is written out before zbarimg opens
    // it.
    std::ofstream out(image, std::ios::binary);
    out << "P5\n" << picture.Width() << " " << picture.Height() << "\n255\n";
    for (int row = 0; row < picture.Height(); ++row)
      for (int col = 0; col < picture.Width(); ++col)
        out.put(picture.Pixel(col, row) == clBlack ? '\0' : '\xff');
  }
  const auto text = folder / "text";
  const std::string command =
      "zbarimg -q --raw '" + image.string() + "' > '" + text.string() + "' 2>/dev/null";
  std::string read;
  // If zbarimg fails, read stays empty and is still returned, so the caller's comparison fails
  // instead of the test being skipped.
  if (std::system(command.c_str()) == 0) {
    std::ifstream in(text, std::ios::binary);
    read.assign(std::istreambuf_iterator<char>(in), {});
    if (!read.empty() && read.back() == '\n') read.pop_back();
  }
  std::filesystem::remove_all(folder);
  return read;
}

TEST(QrModulePixels, AtLeastSixtyPercentOfTheShorterSideInWholePixels) {
  EXPECT_EQ(QrModulePixels(41, 1000), 15);  // 600 / 41 = 14.6
  EXPECT_EQ(QrModulePixels(41, 1025), 15);  // 615 / 41 exactly
  // 60% of 1026 is 615.6, just over 15 * 41 = 615, so the size rounds up to 16.
  EXPECT_EQ(QrModulePixels(41, 1026), 16);
  // 60% of 10 is 6 pixels, fewer than the 41 modules, yet a module never gets less than one pixel.
  EXPECT_EQ(QrModulePixels(41, 10), 1);
  EXPECT_EQ(QrModulePixels(41, 0), 1);
  EXPECT_EQ(QrModulePixels(0, 1000), 1);
}

TEST(QrCodePicture, BlackOnWhiteWithAQuietZoneAndReadsBackAsTheText) {
  const std::string link = "https://school.example/zahyou/#a=2.00&b=-1.00&c=0.50&hide=g&anim=b";
  for (const int side : {480, 768, 1080, 2160}) {
    SCOPED_TRACE(side);
    const auto picture = QrCodePicture(link, side);
    ASSERT_EQ(picture->Width(), picture->Height());
    // Width / side >= 3 / 5 without fractions: a side of 480 needs at least 288 pixels.
    EXPECT_GE(picture->Width() * 5, side * 3);
    // Only black and white, and the four modules' white border: the first
    // black pixel of the top row of modules lies four modules in.
    int first = -1;
    for (int row = 0; row < picture->Height() && first < 0; ++row)
      for (int col = 0; col < picture->Width(); ++col) {
        const TColor pixel = picture->Pixel(col, row);
        ASSERT_TRUE(pixel == clBlack || pixel == clWhite);
        if (pixel == clBlack) {
          first = row;
          EXPECT_EQ(col, row);  // the finder's corner
          break;
        }
      }
    ASSERT_GT(first, 0);
    // The border is four modules deep, so first / 4 is one module's pixels: with first = 64 and a
    // width of 656, 656 / 16 = 41 modules, border included.
    const int modules = picture->Width() / (first / 4);
    EXPECT_EQ(picture->Width() % modules, 0);
    // The 8 is the border on both sides: 41 - 8 - 17 = 16, a multiple of 4.
    EXPECT_EQ((modules - 8 - 17) % 4, 0) << "a QR code's modules a side: 17 + 4 per version";

    const auto read = ReadBack(*picture);
    // GTEST_SKIP returns from the test, so it comes after this side's geometry checks.
    if (!read) GTEST_SKIP() << "zbarimg is not installed (zbar-tools): the code is not read back";
    EXPECT_EQ(*read, link);
  }
}

TEST(QrCodePicture, ATextTooLongForACodeIsAnError) {
  // Lower-case letters need byte mode, where the largest code holds 2953 bytes.
  EXPECT_THROW(QrCodePicture(std::string(3000, 'x'), 600), AppError);
}

}  // namespace
