// The window at the screen's own pixels: a new zoom draws the plane again at
// device pixels from its last repaint, and the presenter's view.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/window_fixture.h"

namespace {

// Drives the main window through zoom changes and checks the plane's pixels, the coefficients and
// the error reports. A test sends the window a peer event as a platform would, then compares the
// plane with one drawn from scratch off screen at the same zoom. The window and its reports come
// from the fixture, and input goes through its Click and Type helpers.
class Zoom : public MainWindow {
 protected:
  void SetZoom(double ratio) {
    form->HandlePeerEvent({.Kind = TPeerEventKind::ZoomChanged, .Ratio = ratio});
    ProcessEvents();
  }
  // What a plane of the design size draws at zoom z for these coefficients
  // and hidden curves (none: the grid alone).
  std::vector<std::uint32_t> DesignPicture(double z, std::vector<double> coef = {},
                                           std::vector<bool> hidden = {false, false, false}) {
    // Always starts from the design size of 854 x 520 and lets SetZoom scale it, so the result
    // owes nothing to the window's own plane.
    TZahyoukei2 fresh{TOffScreen{}};
    fresh.resize(854, 520);
    fresh.SetZoom(z);
    if (coef.empty()) {
      fresh.DrawGrid();
    } else {
      // Coef and Hidden count from 1, the vectors from 0. A coef that isn't empty needs three
      // entries, and so does hidden.
      for (int i = 1; i <= 3; ++i) {
        fresh.Coef[i] = coef[i - 1];
        fresh.Hidden[i] = hidden[i - 1];
      }
      fresh.Redraw();
    }
    const TBitmap& b = fresh.Picture();
    // Copies the pixels out, because the bitmap belongs to fresh, which is gone after the return.
    return {b.Bits(), b.Bits() + b.Width() * b.Height()};
  }
};

TEST_F(Zoom, BeforeTheFirstExecuteThePlaneShowsTheGridAtEachZoom) {
  ShowActive();
  // Each zoom differs from the one before, and the closing 1.0 checks the way back down from 3.0.
  for (const double z : {2.0, 1.25, 1.5, 3.0, 1.0}) {
    SCOPED_TRACE(z);
    SetZoom(z);
    EXPECT_EQ(form->Zoom(), z);
    // At 1.25 the width is 1067.5, which lround takes to 1068; the height is exactly 650.
    EXPECT_EQ(plane->Picture().Width(), std::lround(854 * z));
    EXPECT_EQ(plane->Picture().Height(), std::lround(520 * z));
    EXPECT_EQ(Pixels(), DesignPicture(z));
  }
  EXPECT_TRUE(reports.empty());
}

TEST_F(Zoom, ANewZoomDrawsTheLastRepaintAgainAndLeavesAPendingToggleWaiting) {
  ShowActive();
  TypeAndExecute("2", "1", "1");
  const std::string words = plane->AccessibleDescription();
  Click(form->PanelGX);             // waits for the next repaint
  TypeCoefficients("5", "5", "5");  // typed, not executed
  SetZoom(2);
  // Still 2, 1, 1 with no curve hidden: neither the typed 5s nor the toggle of curve 2 may reach
  // the picture before Execute.
  EXPECT_EQ(Pixels(), DesignPicture(2, {2, 1, 1}));
  EXPECT_TRUE(PlaneShows(clRed));
  EXPECT_EQ(plane->Hidden[2], true);
  EXPECT_EQ(plane->Coef[1], 2);
  EXPECT_EQ(EditTexts(), Texts({"5", "5", "5"}));
  // The words tell the graph, whatever its pixels.
  EXPECT_EQ(plane->AccessibleDescription(), words);
  Click(form->ButtonJikkou);
  EXPECT_EQ(Pixels(), DesignPicture(2, {5, 5, 5}, {false, true, false}));
  EXPECT_TRUE(reports.empty());
}

TEST_F(Zoom, AFailedRepaintIsDrawnAgainAsFarAsItWentWithoutASecondReport) {
  ShowActive();
  TypeAndExecute("100000000", "0", "0");  // f's first point leaves 32 bits
  ASSERT_EQ(reports.size(), 1u);
  SetZoom(2);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_TRUE(PlaneShows(clBlack));  // the grid, drawn before the error
  EXPECT_FALSE(PlaneShows(clRed));   // g came after it
}

TEST_F(Zoom, TheAnimationGoesOnAtTheNewSize) {
  ShowActive();
  DoubleClick(form->EditAF);
  // Fire runs a tick by hand, so the test doesn't wait on real time.
  form->Timer->Fire();
  SetZoom(1.5);
  const double before = plane->Coef[1];
  form->Timer->Fire();
  EXPECT_GT(plane->Coef[1], before);
  EXPECT_TRUE(form->Timer->Enabled());
  // Only the first coefficient is animated; the other two are still 1.
  EXPECT_EQ(Pixels(), DesignPicture(1.5, {plane->Coef[1], 1, 1}));
  Click(form->ButtonStop);
}

TEST_F(Zoom, ARatioThatIsNoRatioCountsAsOneAndAHugeOneAsFour) {
  ShowActive();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double reported, z;
  } cases[] = {{2, 2}, {0, 1}, {3, 3}, {-2, 1}, {nan, 1}, {inf, 1}, {1e300, 4}};
  for (const auto& c : cases) {
    SetZoom(c.reported);
    EXPECT_EQ(form->Zoom(), c.z) << c.reported;
    // 854 x 4 = 3416 and 520 x 4 = 2080, the plane at the largest zoom.
    EXPECT_LE(plane->Picture().Width(), 3416);
    EXPECT_LE(plane->Picture().Height(), 2080);
  }
}

TEST_F(Zoom, ThePresenterViewIsAnItemOfThePlanesMenuAndF11AndEscape) {
  ShowActive();
  ASSERT_TRUE(form->MenuFullScreen->Visible());
  EXPECT_EQ(form->MenuFullScreen->Checked(), false);
  form->MenuFullScreen->Click();
  ProcessEvents();
  EXPECT_TRUE(form->FullScreen());
  EXPECT_EQ(form->MenuFullScreen->Checked(), true);
  form->HandlePeerEvent({.Kind = TPeerEventKind::KeyDown, .Key = TKey::Escape});
  ProcessEvents();
  EXPECT_FALSE(form->FullScreen());
  EXPECT_EQ(form->MenuFullScreen->Checked(), false);
  // F11 goes both ways: this press enters the view that Escape just left, the next one leaves it.
  form->HandlePeerEvent({.Kind = TPeerEventKind::KeyDown, .Key = TKey::F11});
  ProcessEvents();
  EXPECT_TRUE(form->FullScreen());
  form->HandlePeerEvent({.Kind = TPeerEventKind::KeyDown, .Key = TKey::F11});
  ProcessEvents();
  EXPECT_FALSE(form->FullScreen());
  EXPECT_TRUE(reports.empty());
}

}  // namespace
