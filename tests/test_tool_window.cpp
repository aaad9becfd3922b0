// The tool window, the math view and the image's dots on the headless
// widget set: what reaches the peers, and the rules the components keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/components/application.h"
#include "platform/components/button.h"
#include "platform/components/form.h"
#include "platform/components/image.h"
#include "platform/components/math_view.h"
#include "platform/components/tool_window.h"
#include "platform/headless/headless_widget_set.h"

namespace {

// Gives each test an application and one form created by it; the tests then call the components
// and read the result from their headless peers. Events go the other way, through HandlePeerEvent
// or the application's AccessKey, and must reach the component's handlers. Member order matters:
// the application is built from argc, and the form from the application.
struct Owner : ::testing::Test {
  int argc = 0;
  TApplication application{argc, nullptr};
  TForm& form = application.CreateForm<TForm>();
};

using ToolWindow = Owner;
using MathView = Owner;
using ImageDots = Owner;

TEST_F(ToolWindow, IsHiddenUntilShownAndKeepsItsChildren) {
  auto* window = new TToolWindow(form);
  window->SetCaption("式と値");
  window->SetBounds(0, 0, 300, 200);
  auto* button = new TButton(window);
  EXPECT_FALSE(window->Visible());
  EXPECT_FALSE(HeadlessPeer(*window).Visible);
  EXPECT_EQ(HeadlessPeer(*window).Text_, "式と値");
  EXPECT_EQ(button->Parent(), window);
  // Not one of the form's controls: it takes no room in its alignment.
  EXPECT_TRUE(form.Controls().empty());
  window->SetVisible(true);
  EXPECT_TRUE(HeadlessPeer(*window).Visible);
  EXPECT_EQ(HeadlessPeer(*window).Width, 300);
}

TEST_F(ToolWindow, AnnouncesThroughItsOwner) {
  auto* window = new TToolWindow(form);
  window->Announce("式と値を表示しました。");
  // The same words twice must arrive twice: a repeated announcement is not dropped as a duplicate.
  window->Announce("式と値を表示しました。");
  EXPECT_EQ(HeadlessPeer(form).Announcements,
            (std::vector<std::string>{"式と値を表示しました。", "式と値を表示しました。"}));
}

TEST_F(ToolWindow, ItsAccessKeyWorksInTheOwnerShownOrNot) {
  auto* window = new TToolWindow(form);
  int pressed = 0;
  window->OnAccessKey = [&](TComponent* sender) {
    EXPECT_EQ(sender, window);
    ++pressed;
  };
  window->SetAccessKey('V');
  EXPECT_EQ(HeadlessPeer(*window).AccessKey, 'V');
  form.Show();
  const struct {
    char key;
    bool shown;
    bool enabled;
    int pressed;
  } cases[] = {
      {'V', false, true, 1}, {'V', true, true, 1}, {'W', false, true, 0}, {'V', false, false, 0}};
  for (const auto& c : cases) {
    pressed = 0;
    window->SetVisible(c.shown);
    window->SetEnabled(c.enabled);
    // The return value must agree with the handler: V gives true and one press even while the
    // window is hidden, but false and none once it is disabled. W is not its key, so it gives
    // false as well.
    EXPECT_EQ(application.AccessKey(c.key), c.pressed == 1) << c.key << c.shown << c.enabled;
    EXPECT_EQ(pressed, c.pressed) << c.key << c.shown << c.enabled;
  }
  // The peer's own key, from the window itself.
  pressed = 0;
  // The table's last row left the window disabled and hidden. It is enabled again for the press
  // but stays hidden.
  window->SetEnabled(true);
  window->HandlePeerEvent({.Kind = TPeerEventKind::Press});
  EXPECT_EQ(pressed, 1);
}

TEST_F(ToolWindow, ClosingItHidesItAndTellsOnce) {
  auto* window = new TToolWindow(form);
  int closed = 0;
  window->OnClose = [&](TComponent*) { ++closed; };
  window->SetVisible(true);
  // The event alone must hide both the component and its peer, as nothing here calls
  // SetVisible(false).
  window->HandlePeerEvent({.Kind = TPeerEventKind::Closed});
  EXPECT_FALSE(window->Visible());
  EXPECT_FALSE(HeadlessPeer(*window).Visible);
  EXPECT_EQ(closed, 1);
  window->HandlePeerEvent({.Kind = TPeerEventKind::Closed});  // hidden already
  EXPECT_EQ(closed, 1);
}

TEST_F(ToolWindow, GoesWithItsOwner) {
  {
    TForm owner;
    auto* window = new TToolWindow(owner);
    new TButton(window);
    EXPECT_EQ(Headless().LivePeers.size(), 4u);  // the two forms, the window, the button
  }
  // Leaving the block destroys owner, and the window and button made with plain new go with it: 4
  // peers less 3 leave the fixture's form.
  EXPECT_EQ(Headless().LivePeers.size(), 1u);
}

TEST_F(MathView, PassesOnlyNewLinesToItsPeer) {
  auto* window = new TToolWindow(form);
  auto* view = new TMathView(window);
  // The fraction run has empty text and two nested run lists, −3 over 4.
  const std::vector<TMathLine> lines = {{{{TRunKind::Text, "x = ", {}, {}},
                                          {TRunKind::Fraction,
                                           {},
                                           {{TRunKind::Text, "−3", {}, {}}},
                                           {{TRunKind::Text, "4", {}, {}}}}},
                                         "ｘ＝マイナス4分の3"}};
  view->SetLines(lines);
  EXPECT_EQ(HeadlessPeer(*view).Lines, lines);
  // Emptied by hand so that a second delivery would show: if SetLines passed equal lines on, the
  // peer's list would fill again.
  HeadlessPeer(*view).Lines.clear();
  view->SetLines(lines);
  EXPECT_TRUE(HeadlessPeer(*view).Lines.empty());
  EXPECT_EQ(view->Lines(), lines);
}

TEST_F(ImageDots, LieOverThePictureNotInIt) {
  auto* image = new TImage(&form);
  image->resize(40, 30);
  image->Canvas().Brush.Color = clWhite;
  image->Canvas().FillRect({0, 0, 40, 30});
  const TBitmap& picture = image->Picture();
  // A copy of the pixels, because picture is a reference and would show any change made to the
  // bitmap later.
  const std::vector<std::uint32_t> before(picture.Bits(),
                                          picture.Bits() + picture.Width() * picture.Height());
  // The second dot tests the corner: x 39 and y 29 are the last column and row of a 40 by 30
  // picture.
  const std::vector<TDot> dots = {{10, 12, clBlue, "頂点 (−3/4, −17/8)"}, {39, 29, clRed, "g"}};
  image->SetDots(dots);
  EXPECT_EQ(HeadlessPeer(*image).Dots, dots);
  EXPECT_EQ(image->Dots(), dots);
  EXPECT_EQ(std::vector<std::uint32_t>(picture.Bits(),
                                       picture.Bits() + picture.Width() * picture.Height()),
            before);
  image->SetDots({});
  EXPECT_TRUE(HeadlessPeer(*image).Dots.empty());
}

}  // namespace
