// The image's bitmap at the zoom.
#include <gtest/gtest.h>

#include "platform/components/image.h"
#include "platform/headless/headless_widget_set.h"
#include "tests/component_events.h"

namespace {

using namespace component_events;

TEST(Image, TheBitmapHasTheControlsSizeAtTheZoom) {
  const struct {
    double ratio;  // as a window system reports it
    double zoom;
    int width, height;
  } cases[] = {
      {1, 1, 854, 520},   {1.25, 1.25, 1068, 650}, {1.5, 1.5, 1281, 780},
      {2, 2, 1708, 1040}, {4, 4, 3416, 2080},      {7, 4, 3416, 2080},
      {0, 1, 854, 520},   {-2, 1, 854, 520},       {0.1, 0.25, 214, 130},
  };
  for (const auto& c : cases) {
    TImage image;
    image.resize(854, 520);
    image.SetZoom(c.ratio);
    EXPECT_EQ(image.Zoom(), c.zoom) << c.ratio;
    EXPECT_FALSE(image.HasPicture()) << c.ratio;  // still made by the first drawing
    const TBitmap& bitmap = image.Picture();
    EXPECT_EQ(bitmap.Width(), c.width) << c.ratio;
    EXPECT_EQ(bitmap.Height(), c.height) << c.ratio;
    EXPECT_EQ(&bitmap, HeadlessPeer(image).Picture) << c.ratio;
  }
}

TEST(Image, ANewZoomReplacesTheBitmapWithAWhiteOneAndResizingDoesNot) {
  TImage image;
  image.resize(40, 30);
  auto& peer = HeadlessPeer(image);
  image.Canvas().Brush.Color = clRed;
  image.Canvas().FillRect({0, 0, 40, 30});
  Headless().ShowPictures();

  image.resize(50, 35);  // the bitmap keeps its size
  image.SetZoom(1);      // and the same zoom keeps the bitmap
  EXPECT_EQ(image.Picture().Width(), 40);
  EXPECT_EQ(image.Picture().Pixel(39, 29), clRed);
  Headless().ShowPictures();

  const int shown = peer.PicturesShown;
  // The size the first bitmap was made at, not the control's since, in
  // device pixels: a window the user enlarged does not enlarge the plot.
  image.SetZoom(2);
  ASSERT_TRUE(image.HasPicture());
  EXPECT_EQ(peer.Picture, &image.Picture());
  Headless().ShowPictures();
  EXPECT_EQ(peer.PicturesShown, shown + 1);
  const TBitmap& bitmap = image.Picture();
  EXPECT_EQ(bitmap.Width(), 80);
  EXPECT_EQ(bitmap.Height(), 60);
  EXPECT_EQ(bitmap.Pixel(0, 0), clWhite);
  EXPECT_EQ(bitmap.Pixel(79, 59), clWhite);
}

// The role and the value for assistive technology reach the peer; every
// value does, the same again included, for a screen reader to say it again.
TEST(Image, ItsRoleAndEveryValueReachThePeer) {
  TImage image;
  auto& peer = HeadlessPeer(image);
  EXPECT_EQ(image.AccessibleRole(), TImageRole::Picture);
  image.SetAccessibleRole(TImageRole::Slider, "グラフの点");
  EXPECT_EQ(peer.ImageRole, TImageRole::Slider);
  EXPECT_EQ(peer.RoleDescription, "グラフの点");
  for (const char* words : {"右端です", "右端です", "ｆ：ｘ＝0.00"})
    image.SetAccessibleValue({.Min = -1, .Max = 1, .Now = 0, .Text = words});
  EXPECT_EQ(peer.AccessibleValue, (TSliderValue{-1, 1, 0, "ｆ：ｘ＝0.00"}));
  EXPECT_EQ(peer.ValueChanges, 3);
  image.SetAccessibleRole(TImageRole::Picture);
  EXPECT_EQ(peer.ImageRole, TImageRole::Picture);
  EXPECT_EQ(peer.RoleDescription, "");
}

}  // namespace
