// The animation writer, checked by reading its files back with giflib's own
// decoder and playing them as a viewer does: each frame drawn over the one
// before.
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "gif/gif_animation.h"
#include "platform/core/bitmap.h"
#include "platform/core/canvas.h"
#include "platform/core/errors.h"
#include "platform/core/file_write_error.h"
#include "tests/gif_player.h"

namespace {

namespace fs = std::filesystem;
using namespace gif_player;

// The colours the plane draws with.
const std::vector<TColor> kPlaneColours = {clWhite, clGray, clBlack, clBlue, clRed, clLime};
// Not a whole number of 1/100 s, so delays must be rounded against the running total: live times
// of 16, 32 and 48 ms round to 2, 3 and 5, which makes the first delays 2, 1 and 2.
constexpr int kTickMs = 16;

// Each frame is drawn over the one before on the same bitmap.
struct Frame {
  const char* what;
  std::function<void(TCanvas&)> draw;
  // Left, top, width and height, unlike the rectangles given to FillRect, which name their right
  // and bottom edges.
  Rect stored;  // the changed rectangle, the whole frame first
};

// Both ends are drawn: the curve from (1, 1) to (10, 3) is expected to change 10 by 3 pixels.
void Line(TCanvas& canvas, TColor colour, int x0, int y0, int x1, int y1) {
  canvas.Pen.Color = colour;
  canvas.MoveTo(x0, y0);
  canvas.LineTo(x1, y1);
}

// FillRect leaves out the right and bottom edges, so this rectangle covers one pixel.
void Dot(TCanvas& canvas, TColor colour, int x, int y) {
  canvas.Brush.Color = colour;
  canvas.FillRect({x, y, x + 1, y + 1});
}

// The order matters: each stored rectangle is the difference from what the earlier entries left on
// the bitmap. A new entry in the middle can change the rectangles expected after it. A frame
// without any change still has to be stored, as a single pixel.
const std::vector<Frame> kFrames = {
    {"a grid and axes",
     [](TCanvas& c) {
       for (int x : {4, 8, 12}) Line(c, clGray, x, 0, x, 11);
       Line(c, clBlack, 0, 6, 15, 6);
     },
     {0, 0, 16, 12}},
    {"a curve", [](TCanvas& c) { Line(c, clBlue, 1, 1, 10, 3); }, {1, 1, 10, 3}},
    {"nothing new", [](TCanvas&) {}, {0, 0, 1, 1}},
    {"two dots far apart, unchanged pixels between",
     [](TCanvas& c) {
       // The dots span columns 13 to 15 and rows 9 to 11, so the rectangle is 3 by 3 and seven of
       // its nine pixels are unchanged; playback must still show those as they were.
       Dot(c, clRed, 13, 9);
       Dot(c, clRed, 15, 11);
     },
     {13, 9, 3, 3}},
    {"everything",
     [](TCanvas& c) {
       // No earlier frame uses lime, so every pixel changes and a later frame too must be stored
       // whole.
       c.Brush.Color = clLime;
       c.FillRect(c.ClipRect());
     },
     {0, 0, 16, 12}},
    {"the left column", [](TCanvas& c) { Line(c, clBlack, 0, 0, 0, 11); }, {0, 0, 1, 12}},
};

// A table with no room for the transparent index: the changed rectangles
// then carry every pixel's own colour.
std::vector<TColor> FullPalette() {
  // The six plane colours come first, then i runs from 0 to 249 to fill the 256 entries a GIF
  // colour table can hold. The fillers differ from the plane colours, so no drawn colour has two
  // indexes.
  std::vector<TColor> colours = kPlaneColours;
  for (int i = 0; colours.size() < 256; ++i) colours.push_back(RGBColor(1, 2, i));
  return colours;
}

// The parameter is the palette: one with room left for a transparent index, one without. The same
// rectangles and pictures are expected of both.
class GifFrames : public testing::TestWithParam<std::vector<TColor>> {};

TEST_P(GifFrames, PlayBackAsDrawnFromChangedRectanglesLoopingForever) {
  TempFolder folder;
  const fs::path target = folder.Path() / "zahyou.gif";
  TBitmap bitmap(16, 12);
  // Copies of the pixels after each frame, needed because the next frame draws over the same
  // bitmap.
  std::vector<std::vector<TColor>> drawn;
  {
    // The inner scope ends the writer before the folder is listed and the file is played.
    TGifAnimation gif(target, 16, 12, GetParam(), kTickMs);
    for (const Frame& frame : kFrames) {
      frame.draw(bitmap.Canvas());
      gif.AddFrame(bitmap);
      drawn.push_back(Pixels(bitmap));
    }
    // One entry that is not the target: the frames go to another name until Commit, so a
    // half-written animation does not appear under the target's name.
    EXPECT_EQ(folder.Entries().size(), 1u) << "only the temporary file before Commit";
    EXPECT_FALSE(fs::exists(target));
    gif.Commit();
  }
  EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zahyou.gif"});

  const Played played = Play(target);
  EXPECT_EQ(played.width, 16);
  EXPECT_EQ(played.height, 12);
  // A loop count of 0 means repeat without end.
  EXPECT_EQ(played.loops, 0);
  // Stops the test on a wrong count, since the loop below indexes the played frames by i.
  ASSERT_EQ(played.pictures.size(), kFrames.size());
  for (std::size_t i = 0; i < kFrames.size(); ++i) {
    SCOPED_TRACE(kFrames[i].what);
    EXPECT_EQ(played.pictures[i], drawn[i]);
    EXPECT_EQ(played.rects[i], kFrames[i].stored);
  }
}

INSTANTIATE_TEST_SUITE_P(Palettes, GifFrames, testing::Values(kPlaneColours, FullPalette()));

// The delays, in 1/100 s, add up to the live time of the frames so far, to
// the nearest 1/100 s, after every frame.
class GifDelays : public testing::TestWithParam<int> {};

// The bitmap stays the same throughout, so this also checks that identical frames are kept apart,
// each with its own delay.
TEST_P(GifDelays, FollowTheLiveTime) {
  const int intervalMs = GetParam();
  TempFolder folder;
  const fs::path target = folder.Path() / "delays.gif";
  TBitmap bitmap(2, 2);
  constexpr int kCount = 40;
  {
    TGifAnimation gif(target, 2, 2, kPlaneColours, intervalMs);
    for (int i = 0; i < kCount; ++i) gif.AddFrame(bitmap);
    gif.Commit();
  }
  const Played played = Play(target);
  ASSERT_EQ(played.delays.size(), std::size_t{kCount});
  int centiseconds = 0;
  for (int i = 0; i < kCount; ++i) {
    centiseconds += played.delays[i];
    const int liveMs = (i + 1) * intervalMs;
    // 5 ms is half of 1/100 s. Checking the running sum catches drift: at 33 ms, a delay of 3 for
    // each frame would be 3 ms short after the first frame but 6 ms after the second.
    EXPECT_LE(std::abs(centiseconds * 10 - liveMs), 5) << "after frame " << i;
  }
}

// 125 ms is a tie: 12 or 13 hundredths are both 5 ms off, and the test accepts either.
INSTANTIATE_TEST_SUITE_P(Intervals, GifDelays, testing::Values(kTickMs, 10, 33, 125, 1000));

TEST(GifAnimation, UnfinishedLeavesTheFolderAsItWas) {
  // Cancel, and an error in drawing a frame (which leaves through the
  // writer's scope), with a file of the same name already there.
  for (const bool failing : {false, true}) {
    SCOPED_TRACE(failing ? "an overflow in a frame" : "cancelled");
    TempFolder folder;
    const fs::path target = folder.Path() / "zahyou.gif";
    // The old content shows whether the target was touched before a Commit that does not come
    // here.
    std::ofstream(target) << "old";
    TBitmap bitmap(16, 12);
    try {
      TGifAnimation gif(target, 16, 12, kPlaneColours, kTickMs);
      for (int i = 0; i < 12; ++i) {
        Line(bitmap.Canvas(), clBlue, 0, i, 15, 11 - i);
        gif.AddFrame(bitmap);
      }
      // Unwinding destroys the writer before the handler runs, so both rounds clean up through its
      // destructor and the checks below see the folder afterwards.
      if (failing) throw OverflowError();
    } catch (const OverflowError&) {
    }
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"zahyou.gif"});
    std::string content;
    std::ifstream(target) >> content;
    EXPECT_EQ(content, "old");
  }
}

// Makes writing a regular file beyond a size fail with EFBIG, which works as
// root too, unlike a folder without write permission.
class FileSizeLimit {
 public:
  // Lowers the soft limit alone; with the hard limit left as it was, the destructor may raise the
  // soft one again without privileges.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limited = saved_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with EFBIG instead.
    savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  // Limit and handler belong to the whole process, so they must be put back before other code
  // writes large files.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, savedHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*savedHandler_)(int) = nullptr;
};

// The step under way when the error came: opening, adding frames or committing.
enum class Stage { kOpen, kAddFrame, kCommit };

struct Failure {
  const char* what;
  // Sets up whatever stands in the way inside the fresh folder, then returns the path to write to.
  std::function<fs::path(const fs::path& folder)> target;
  rlim_t fileSizeLimit;  // 0: none
  Stage stage;
  const char* cause;
};

TEST(GifAnimation, FailureNamesTheFileAndCauseAndLeavesNoFile) {
  const std::vector<Failure> failures = {
      {"a missing folder", [](const fs::path& f) { return f / "missing" / "zahyou.gif"; }, 0,
       Stage::kOpen, "保存先のフォルダーがありません"},
      {"a write beyond the size limit, half way", [](const fs::path& f) { return f / "big.gif"; },
       16 * 1024, Stage::kAddFrame, "ファイルが大きすぎます"},
      {"a folder of that name",
       [](const fs::path& f) {
         fs::create_directory(f / "zahyou.gif");
         // Gives the folder a file, so that it cannot be removed as an empty one to make way for
         // the animation.
         std::ofstream(f / "zahyou.gif" / "kept");
         return f / "zahyou.gif";
       },
       0, Stage::kCommit, "同じ名前のフォルダーがあります"},
  };
  for (const Failure& failure : failures) {
    SCOPED_TRACE(failure.what);
    TempFolder folder;
    const fs::path target = failure.target(folder.Path());
    // Taken after target() has run, so a folder it made counts as already there.
    const std::vector<std::string> before = folder.Entries();
    // Frames of noise, so that the file grows by a few kilobytes each.
    TBitmap bitmap(128, 96);
    std::mt19937 random(1);
    std::uniform_int_distribution<std::size_t> pick(0, kPlaneColours.size() - 1);
    Stage stage = Stage::kOpen;
    try {
      // Declared before the writer and so destroyed after it: the writer still cleans up under the
      // limit, and the limit is lifted before the handler's checks.
      std::unique_ptr<FileSizeLimit> limit;
      if (failure.fileSizeLimit != 0)
        limit = std::make_unique<FileSizeLimit>(failure.fileSizeLimit);
      TGifAnimation gif(target, 128, 96, kPlaneColours, kTickMs);
      stage = Stage::kAddFrame;
      // Six colours at random carry about 2.6 bits a pixel, so 128 by 96 pixels take some 4 KB.
      // The 16 KB limit is passed after a few frames, well before the 40th, which puts the failure
      // in AddFrame and not in Commit.
      for (int i = 0; i < 40; ++i) {
        for (int y = 0; y < 96; ++y) {
          for (int x = 0; x < 128; ++x) Dot(bitmap.Canvas(), kPlaneColours[pick(random)], x, y);
        }
        gif.AddFrame(bitmap);
      }
      stage = Stage::kCommit;
      gif.Commit();
      ADD_FAILURE() << "no error";
    } catch (const FileWriteError& error) {
      EXPECT_EQ(stage, failure.stage);
      EXPECT_NE(error.Message().find("「" + target.string() + "」"), std::string::npos)
          << error.Message();
      EXPECT_NE(error.Message().find(failure.cause), std::string::npos) << error.Message();
    }
    EXPECT_EQ(folder.Entries(), before);
  }
}

TEST(FileWriteError, SaysWhatTheUserCanDo) {
  const struct {
    int errorNumber;
    const char* cause;
  } cases[] = {
      {EACCES, "書き込みの許可がありません"},
      {ENOSPC, "ディスクの空きが足りません"},
      {EIO, "Input/output error"},  // the system's own words for the rest
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FileWriteError("/home/user/zahyou.gif", c.errorNumber).Message(),
              std::string("「/home/user/zahyou.gif」を保存できませんでした: ") + c.cause);
  }
}

TEST(GifAnimation, MisuseIsALogicErrorAndLeavesNoFile) {
  TempFolder folder;
  const fs::path target = folder.Path() / "zahyou.gif";
  {
    TGifAnimation gif(target, 16, 12, kPlaneColours, kTickMs);
    EXPECT_THROW(gif.Commit(), std::logic_error) << "no frame";
    // 12 by 16 has as many pixels as 16 by 12, so comparing the pixel counts alone would not catch
    // it.
    EXPECT_THROW(gif.AddFrame(TBitmap(12, 16)), std::logic_error) << "another size";
    TBitmap bitmap(16, 12);
    Dot(bitmap.Canvas(), clNavy, 3, 4);
    EXPECT_THROW(gif.AddFrame(bitmap), std::logic_error) << "a colour outside the palette";
  }
  // One colour more than a GIF table can hold. The constructor throws, so no destructor runs for
  // the writer; the check below also covers what the constructor leaves behind.
  EXPECT_THROW(TGifAnimation(target, 16, 12, std::vector<TColor>(257, clWhite), kTickMs),
               std::logic_error);
  EXPECT_TRUE(folder.Entries().empty());
}

}  // namespace
