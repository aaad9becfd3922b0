// The graph's link in the window: opened once the window is shown, kept in
// the address after each Execute and Stop, copied and shown as a QR code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/errors.h"
#include "platform/headless/headless_widget_set.h"
#include "tests/window_fixture.h"
#include "window/coefficient_link_text.h"
#include "window/safe_str_to_float.h"

namespace {

// Runs the form on a headless widget set that records posted work, address fragments, copied texts
// and picture dialogs for the tests to read. Open stores the link and site and creates the form,
// which only posts the work of applying a link; Shown runs that work. Tests check the untouched
// window between the two calls and the graph, edits and address after them. The fixture clears the
// set's records before each test, and its link and site again afterwards.
constexpr char kSite[] = "https://school.example/zahyou/";
constexpr char kUnreadable[] = "リンクを読み取れませんでした。";

// The window opened with a link (and, with a site, knowing where the page is
// hosted), before and after the work it posted has run.
class LinkedWindow : public CollectedReports {
 protected:
  LinkedWindow() {
    THeadlessWidgetSet& set = Headless();
    set.Posted.clear();
    set.Fragments.clear();
    set.CopiedTexts.clear();
    set.PictureDialogs.clear();
    set.Site.reset();
    set.StartLinkText.clear();
  }
  ~LinkedWindow() override {
    Headless().StartLinkText.clear();
    Headless().Site.reset();
  }

  void Open(const std::string& link, std::optional<std::string> site = {}) {
    Headless().StartLinkText = link;
    Headless().Site = std::move(site);
    form = &application.CreateForm<TFormZahyou>();
    plane = dynamic_cast<TZahyoukei2*>(form->FindComponent("Plane"));
    startPixels = Pixels();
  }
  // The window is on the screen: what it posted runs.
  void Shown() {
    while (Headless().RunPosted()) {
    }
    Headless().ShowPictures();
  }
  Texts EditTexts() const {
    return {form->EditAF->Text(), form->EditBF->Text(), form->EditCF->Text()};
  }
  std::vector<std::uint32_t> Pixels() const {
    const TBitmap& b = plane->Picture();
    return {b.Bits(), b.Bits() + b.Width() * b.Height()};
  }
  std::vector<bool> HiddenFlags() const {
    return {plane->Hidden[1], plane->Hidden[2], plane->Hidden[3]};
  }
  std::string LastFragment() const {
    return Headless().Fragments.empty() ? "(none)" : Headless().Fragments.back();
  }
  // No animation, the plane as it opened and the address left alone.
  void ExpectNothingStarted() const {
    EXPECT_FALSE(form->Timer->Enabled());
    EXPECT_EQ(Pixels(), startPixels);
    EXPECT_TRUE(Headless().Fragments.empty());
  }

  TFormZahyou* form = nullptr;
  TZahyoukei2* plane = nullptr;
  std::vector<std::uint32_t> startPixels;
};

TEST_F(LinkedWindow, OpensTheGraphAsExecuteWouldOnceShown) {
  Open(std::string(kSite) + "#a=2&b=-1&c=0.5&hide=g");
  // The first paint is the window as it starts.
  EXPECT_EQ(EditTexts(), Texts({"1.000", "1.000", "1.000"}));
  EXPECT_EQ(Headless().Posted.size(), 1u);
  Shown();
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(EditTexts(), Texts({" 2.00", "-1.00", " 0.50"}));
  EXPECT_EQ(plane->Coef[1], 2);
  EXPECT_EQ(plane->Coef[2], -1);
  EXPECT_EQ(plane->Coef[3], 0.5);
  EXPECT_EQ(HiddenFlags(), std::vector<bool>({false, true, false}));
  EXPECT_EQ(form->PanelGX->FontColor(), clSilver);
  EXPECT_EQ(form->PanelFX->FontColor(), clBlue);
  EXPECT_NE(Pixels(), startPixels);
  EXPECT_FALSE(form->Timer->Enabled());
  EXPECT_EQ(Headless().Fragments, std::vector<std::string>({"a=2&b=-1&c=0.5&hide=g"}));
}

TEST_F(LinkedWindow, ABareFragmentStartsTheAnimationAsADoubleClickWould) {
  Open("c=-3&hide=f,h&anim=c");
  Shown();
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(form->Timer->Enabled());
  EXPECT_TRUE(form->ButtonStop->Enabled());
  EXPECT_EQ(plane->AnimIndex, 3);
  EXPECT_EQ(EditTexts(), Texts({" 1.00", " 1.00", "-3.00"}));
  EXPECT_EQ(HiddenFlags(), std::vector<bool>({true, false, true}));
  EXPECT_EQ(form->LabelHXLine->Color(), clSilver);
  EXPECT_EQ(LastFragment(), "a=1&b=1&c=-3&hide=f,h&anim=c");
  // The first tick goes on from -3, upwards.
  Headless().FireTimers();
  EXPECT_EQ(form->EditCF->Text(), "-2.92");
}

TEST_F(LinkedWindow, AnUnreadableLinkGivesOneReportAndTheWindowAsItStarts) {
  const std::string hundredOne(101, '1');
  for (const std::string& link : std::vector<std::string>{
           "#a=" + std::string(1999, '1'), "#a=" + hundredOne, "#hide=" + hundredOne, "#a=%",
           "#a=%4", "#a=%zz&b=2", "#a=%FF", "#anim=a&b=%E3%81"}) {
    SCOPED_TRACE(link);
    reports.clear();
    Headless().Fragments.clear();
    Open(std::string(kSite) + link);
    Shown();
    EXPECT_EQ(reports, std::vector<std::string>({kUnreadable}));
    EXPECT_EQ(EditTexts(), Texts({"1.000", "1.000", "1.000"}));
    EXPECT_EQ(HiddenFlags(), std::vector<bool>({false, false, false}));
    ExpectNothingStarted();
  }
}

TEST_F(LinkedWindow, ANumberBeyondADoubleIsReportedOnceAndNothingStarts) {
  Open("a=2&b=1e400&c=3&anim=a");
  Shown();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], OverflowError().Message());
  EXPECT_EQ(plane->Coef[1], 2);  // read before the error, as Execute reads
  EXPECT_EQ(EditTexts(), Texts({"2", "1e400", "3"}));
  ExpectNothingStarted();
}

TEST_F(LinkedWindow, TextIsOnlyText) {
  Open("a=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E&b=abc");
  Shown();
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(EditTexts(), Texts({" 0.00", " 0.00", " 1.00"}));
  EXPECT_EQ(LastFragment(), "a=0&b=0&c=1");
}

TEST_F(LinkedWindow, NoLinkOrAnEmptyOneOpensTheWindowAsItStarts) {
  for (const std::string& link : std::vector<std::string>{
           "", std::string(kSite), std::string(kSite) + "#", "#hide=", "#x=1&zoom=2"}) {
    SCOPED_TRACE(link);
    Open(link);
    // Unlike a link with something to apply, these post nothing; an empty hide and unknown keys
    // count as no link.
    EXPECT_TRUE(Headless().Posted.empty());
    Shown();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(EditTexts(), Texts({"1.000", "1.000", "1.000"}));
    EXPECT_TRUE(Headless().Fragments.empty());
  }
}

TEST_F(LinkedWindow, TheAddressFollowsEachExecuteAndStop) {
  Open("");
  form->EditAF->SetText("1.234");
  form->EditCF->SetText("-2");
  form->PanelFXClick(form->PanelHX);
  application.HandleEvent(form->ButtonJikkou->OnClick, form->ButtonJikkou);
  // The value drawn, not the edit's two places.
  EXPECT_EQ(LastFragment(), "a=1.234&b=1&c=-2&hide=h");
  // A toggle alone waits for the next repaint, as the picture does.
  form->PanelFXClick(form->PanelHX);
  EXPECT_EQ(LastFragment(), "a=1.234&b=1&c=-2&hide=h");
  // Execute while b runs, then Stop: the animation in the address, then not.
  application.HandleEvent(form->EditBF->OnDblClick, form->EditBF);
  Headless().FireTimers();
  const std::size_t beforeExecute = Headless().Fragments.size();
  application.HandleEvent(form->ButtonJikkou->OnClick, form->ButtonJikkou);
  EXPECT_EQ(Headless().Fragments.size(), beforeExecute + 1);
  EXPECT_EQ(LastFragment(), "a=1.23&b=1.05&c=-2&anim=b");
  Headless().FireTimers();
  Headless().FireTimers();
  application.HandleEvent(form->ButtonStop->OnClick, form->ButtonStop);
  // b as the last tick left it, which the edit shows as 1.14.
  EXPECT_EQ(form->EditBF->Text(), " 1.14");
  EXPECT_EQ(LastFragment(), "a=1.23&b=1.1436515138991168&c=-2");
  EXPECT_EQ(SafeStrToFloat("1.1436515138991168", "."), plane->Coef[2]);
}

TEST_F(LinkedWindow, TheMenuHandsTheLinkOnOnlyWhereTheSiteIsKnown) {
  Open("");
  EXPECT_FALSE(form->MenuCopyLink->Visible());
  EXPECT_FALSE(form->MenuShowQrCode->Visible());
  // The other items are there as before.
  EXPECT_TRUE(form->MenuCopyPicture->Visible());

  Open("#a=2&hide=g", kSite);
  EXPECT_TRUE(form->MenuCopyLink->Visible());
  EXPECT_TRUE(form->MenuShowQrCode->Visible());
  Shown();
  const std::string link = std::string(kSite) + "#a=2&b=1&c=1&hide=g";
  form->MenuCopyLink->Click();
  EXPECT_EQ(Headless().CopiedTexts, std::vector<std::string>({link}));

  Headless().ScreenSide = 700;
  form->MenuShowQrCode->Click();
  ASSERT_EQ(Headless().PictureDialogs.size(), 1u);
  const auto& dialog = Headless().PictureDialogs[0];
  EXPECT_EQ(dialog.Title, "QRコード");
  EXPECT_EQ(dialog.Text, link);
  EXPECT_EQ(dialog.Width, dialog.Height);
  EXPECT_GE(dialog.Width * 10, 700 * 6);
  EXPECT_TRUE(reports.empty());
}

// The link draws what was drawn: every digit of each coefficient, however
// few the edits show.
TEST_F(LinkedWindow, TheCopiedLinkCarriesTheCoefficientsDrawn) {
  const struct {
    std::string Opened;
    Texts Edits;
    std::string Copied;
  } cases[] = {
      {"#a=0.125&b=0.333&c=1", {" 0.13", " 0.33", " 1.00"}, "#a=0.125&b=0.333&c=1"},
      {"#a=1e-300&b=0&c=0", {" 0.00", " 0.00", " 0.00"}, "#a=1e-300&b=0&c=0"},
      {"#a=%200.1%20&b=-2.50&c=+0003", {" 0.10", "-2.50", " 3.00"}, "#a=0.1&b=-2.5&c=3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Opened);
    Headless().CopiedTexts.clear();
    Open(kSite + c.Opened, kSite);
    Shown();
    EXPECT_EQ(EditTexts(), c.Edits);
    form->MenuCopyLink->Click();
    EXPECT_EQ(Headless().CopiedTexts, std::vector<std::string>({kSite + c.Copied}));
    EXPECT_TRUE(reports.empty());
  }
}

// While the animation runs, the copy and the QR code carry the graph being
// drawn: its coefficients now, its hidden curves and the coefficient that
// moves. The address is not rewritten on every tick.
TEST_F(LinkedWindow, DuringTheAnimationTheLinkCarriesTheGraphBeingDrawn) {
  Open("", kSite);
  Shown();
  application.HandleEvent(form->ButtonJikkou->OnClick, form->ButtonJikkou);
  const std::size_t fragments = Headless().Fragments.size();
  PressKey(*form, *form->EditCF, TKey::Enter, true);  // Ctrl+Enter: c moves
  Headless().FireTimers();
  PressAltKey(*form, '2');
  Headless().FireTimers();
  Headless().FireTimers();
  ASSERT_TRUE(form->Timer->Enabled());
  const std::string c = graph_link::CoefficientText(plane->Coef[3]);
  EXPECT_EQ(SafeStrToFloat(c, "."), plane->Coef[3]);
  EXPECT_NE(plane->Coef[3], 1);
  const std::string link = std::string(kSite) + "#a=1&b=1&c=" + c + "&hide=g&anim=c";
  form->MenuCopyLink->Click();
  EXPECT_EQ(Headless().CopiedTexts, std::vector<std::string>({link}));
  form->MenuShowQrCode->Click();
  ASSERT_EQ(Headless().PictureDialogs.size(), 1u);
  EXPECT_EQ(Headless().PictureDialogs[0].Text, link);
  EXPECT_EQ(Headless().Fragments.size(), fragments);
  // At Stop, the graph it stopped at, in the address too.
  application.HandleEvent(form->ButtonStop->OnClick, form->ButtonStop);
  EXPECT_EQ(LastFragment(), "a=1&b=1&c=" + c + "&hide=g");
  form->MenuCopyLink->Click();
  EXPECT_EQ(Headless().CopiedTexts.back(), std::string(kSite) + "#" + LastFragment());
  EXPECT_TRUE(reports.empty());
}

// A link typed or shared with the input method's characters draws the
// numbers they look like.
TEST_F(LinkedWindow, FullWidthNumbersInALinkBecomeAscii) {
  Open("#a=%EF%BC%91%EF%BC%92&b=%E2%88%92%EF%BC%90%EF%BC%8E%EF%BC%95&c=%EF%BC%8B%EF%BC%94");
  Shown();
  EXPECT_TRUE(reports.empty());
  EXPECT_EQ(plane->Coef[1], 12);
  EXPECT_EQ(plane->Coef[2], -0.5);
  EXPECT_EQ(plane->Coef[3], 4);
  EXPECT_EQ(EditTexts(), Texts({"12.00", "-0.50", " 4.00"}));
  EXPECT_EQ(LastFragment(), "a=12&b=-0.5&c=4");
}

}  // namespace
