// A control's rules: alignment, colours inherited from the parent, and
// only real changes reaching the peer.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/application.h"
#include "platform/components/edit.h"
#include "platform/components/form.h"
#include "platform/components/panel.h"
#include "platform/headless/headless_widget_set.h"
#include "tests/component_events.h"
#include "tests/headless_form.h"

namespace {

using namespace component_events;

// Drives real controls on a headless form and compares what they report with what their peers
// hold. The alignment test builds a tree of panels from a table, then hides, resizes and shows
// again, checking every expected box after each phase. The colour test walks one chain of form,
// panel and edit through steps that build on each other. The last test counts the updates that
// reach a peer when the same value is set twice. In all three, later checks depend on the state
// left by earlier ones, so the order of rows and steps matters.
class Alignment : public HeadlessForm {};
class Inheritance : public HeadlessForm {};
class ChangesOnly : public HeadlessForm {};

TEST_F(Alignment, EdgesGoByKindThenInTheOrderMadeAndFollowTheFormsSize) {
  using Box = std::array<int, 4>;  // left, top, width, height
  constexpr int kForm = -1;
  struct Child {
    const char* name;
    int parent;  // index of an earlier child, or kForm
    TAlign align;
    // Only the thickness across the docked edge survives alignment: Left1 is made 20 x 5 and keeps
    // its width of 20, while its height comes from the space left over. Unaligned keeps its whole
    // box.
    Box made;
    // 200 x 120 with Hidden hidden; resized to 300 x 200; Hidden shown
    // again. None: where a hidden control stands is nobody's business.
    std::array<std::optional<Box>, 3> at;
  };
  // Tops and bottoms take their strips first, then lefts and rights, then the client. In phase 0
  // the height left is 120 - 10 - 5 - 15 = 90 and Client's width is 200 - 20 - 10 - 30 = 140.
  // Showing Hidden takes 50 more from the top: it lands between Top1 and Top2 because it was made
  // between them, so Top2 moves from 10 to 60 and the middle starts at 65 instead of 15.
  const Child children[] = {
      {"Left1",
       kForm,
       TAlign::alLeft,
       {0, 0, 20, 5},
       {Box{0, 15, 20, 90}, Box{0, 15, 20, 170}, Box{0, 65, 20, 120}}},
      {"Top1",
       kForm,
       TAlign::alTop,
       {0, 0, 5, 10},
       {Box{0, 0, 200, 10}, Box{0, 0, 300, 10}, Box{0, 0, 300, 10}}},
      {"Hidden",
       kForm,
       TAlign::alTop,
       {0, 0, 7, 50},
       {std::nullopt, std::nullopt, Box{0, 10, 300, 50}}},
      {"Bottom",
       kForm,
       TAlign::alBottom,
       {0, 0, 5, 15},
       {Box{0, 105, 200, 15}, Box{0, 185, 300, 15}, Box{0, 185, 300, 15}}},
      {"Top2",
       kForm,
       TAlign::alTop,
       {0, 0, 5, 5},
       {Box{0, 10, 200, 5}, Box{0, 10, 300, 5}, Box{0, 60, 300, 5}}},
      {"Right",
       kForm,
       TAlign::alRight,
       {0, 0, 30, 5},
       {Box{170, 15, 30, 90}, Box{270, 15, 30, 170}, Box{270, 65, 30, 120}}},
      {"Left2",
       kForm,
       TAlign::alLeft,
       {0, 0, 10, 5},
       {Box{20, 15, 10, 90}, Box{20, 15, 10, 170}, Box{20, 65, 10, 120}}},
      {"Client",
       kForm,
       TAlign::alClient,
       {0, 0, 5, 5},
       {Box{30, 15, 140, 90}, Box{30, 15, 240, 170}, Box{30, 65, 240, 120}}},
      // Inside Client's one-pixel bevel.
      {"InnerTop",
       7,
       TAlign::alTop,
       {0, 0, 5, 4},
       {Box{1, 1, 138, 4}, Box{1, 1, 238, 4}, Box{1, 1, 238, 4}}},
      {"InnerClient",
       7,
       TAlign::alClient,
       {0, 0, 5, 5},
       {Box{1, 5, 138, 84}, Box{1, 5, 238, 164}, Box{1, 5, 238, 114}}},
      {"Unaligned",
       kForm,
       TAlign::alNone,
       {5, 5, 3, 3},
       {Box{5, 5, 3, 3}, Box{5, 5, 3, 3}, Box{5, 5, 3, 3}}},
  };
  form.SetClientSize(200, 120);
  std::vector<TPanel*> made;
  for (const Child& c : children) {
    // A parent index looks up a panel already made, so a row may only name an earlier row. The
    // inner rows use 7, Client's position in the table; inserting a row above Client means
    // changing that number.
    auto* child = new TPanel(c.parent == kForm ? static_cast<TControl*>(&form) : made[c.parent]);
    child->SetBounds(c.made[0], c.made[1], c.made[2], c.made[3]);
    // Bounds are set before the alignment so that the thickness to keep is already there when the
    // control is docked.
    child->SetAlign(c.align);
    made.push_back(child);
  }
  // Row 2 of the table is Hidden; this index must follow it if rows move.
  TPanel* hidden = made[2];
  const auto check = [&](std::size_t phase) {
    for (std::size_t i = 0; i < made.size(); ++i) {
      const std::optional<Box>& expected = children[i].at[phase];
      if (!expected) continue;
      const TPanel& child = *made[i];
      const THeadlessPeer& peer = HeadlessPeer(child);
      EXPECT_EQ((Box{child.Left(), child.Top(), child.Width(), child.Height()}), *expected)
          << children[i].name << " in phase " << phase;
      // The peer is compared separately, so a layout that updated the control but never told its
      // peer would fail here.
      EXPECT_EQ((Box{peer.Left, peer.Top, peer.Width, peer.Height}), *expected)
          << children[i].name << "'s peer in phase " << phase;
    }
  };

  // Every panel was visible while it was being aligned, so phase 0 also proves that hiding one
  // gives its strip back to the others.
  hidden->SetVisible(false);
  check(0);
  // As the user resizes the window.
  EXPECT_TRUE(form.HandlePeerEvent({.Kind = Kind::Resized, .X = 300, .Y = 200}));
  EXPECT_EQ(form.ClientWidth(), 300);
  EXPECT_EQ(form.ClientHeight(), 200);
  check(1);
  hidden->SetVisible(true);
  check(2);
}

TEST_F(Inheritance, ColoursComeFromTheParentUntilAControlHasItsOwn) {
  using Colors = std::array<TColor, 3>;                     // form, panel, edit
  using PeerColors = std::array<std::optional<TColor>, 2>;  // panel's, edit's peer
  // Three levels, form, panel and edit, so that the edit can inherit through the panel as well as
  // from it.
  auto* panel = new TPanel(&form);
  auto* edit = new TEdit(panel);
  const struct {
    const char* what;
    // Each step acts on what the earlier ones left behind, so the expected colours are the running
    // total and the rows cannot be reordered.
    std::function<void()> act;
    Colors colors;
    Colors fontColors;
    PeerColors peerColors;  // none: the parent's shows through
  } steps[] = {
      {"nothing set", [] {}, {clBtnFace, clBtnFace, clBtnFace}, {clBlack, clBlack, clBlack}, {}},
      {"the form's colour and font",
       [&] {
         form.SetColor(clSilver);
         form.SetFont({"ＭＳ Ｐゴシック", -12, false, clNavy});
       },
       {clSilver, clSilver, clSilver},
       {clNavy, clNavy, clNavy},
       {}},
      {"the panel's colour",
       [&] { panel->SetColor(clRed); },
       {clSilver, clRed, clRed},
       {clNavy, clNavy, clNavy},
       {clRed, std::nullopt}},
      {"the panel's font colour",
       [&] { panel->SetFontColor(clWhite); },
       {clSilver, clRed, clRed},
       {clNavy, clWhite, clWhite},
       {clRed, std::nullopt}},
      {"the edit's own",
       [&] {
         edit->SetColor(clWhite);
         edit->SetFont({"ＭＳ ゴシック", -13, true, clBlue});
       },
       {clSilver, clRed, clWhite},
       {clNavy, clWhite, clBlue},
       {clRed, clWhite}},
      {"the form changes again",
       [&] {
         form.SetColor(clGray);
         form.SetFont({"ＭＳ Ｐ明朝", -12, false, clLime});
       },
       {clGray, clRed, clWhite},
       {clLime, clWhite, clBlue},
       {clRed, clWhite}},
  };
  for (const auto& s : steps) {
    s.act();
    EXPECT_EQ((Colors{form.Color(), panel->Color(), edit->Color()}), s.colors) << s.what;
    EXPECT_EQ((Colors{form.FontColor(), panel->FontColor(), edit->FontColor()}), s.fontColors)
        << s.what;
    // An inherited colour is reported by Color() but is not pushed to the peer: after the form
    // turns silver the panel answers clSilver while its peer still holds none.
    EXPECT_EQ((PeerColors{HeadlessPeer(*panel).Color, HeadlessPeer(*edit).Color}), s.peerColors)
        << s.what;
  }
}

TEST_F(ChangesOnly, AccessibleDescriptionsAndEditTextsReachThePeerOnlyOnAChange) {
  auto* panel = new TPanel(&form);
  THeadlessPeer& panelPeer = HeadlessPeer(*panel);
  // Each change is announced by a screen reader.
  const struct {
    std::string description;
    // A running total, not the count for one step: a repeated description leaves it at 1, and
    // clearing the text counts as a change like any other.
    int changes;
  } steps[] = {{"", 0}, {"説明", 1}, {"説明", 1}, {"別の説明", 2}, {"", 3}, {"", 3}};
  for (const auto& s : steps) {
    panel->SetAccessibleDescription(s.description);
    EXPECT_EQ(panelPeer.DescriptionChanges, s.changes) << s.description;
    EXPECT_EQ(panelPeer.AccessibleDescription, s.description);
  }

  // An edit compares with what it shows now, which the user may have typed.
  auto* edit = new TEdit(&form);
  THeadlessPeer& editPeer = HeadlessPeer(*edit);
  edit->SetText(" 1.00");
  EXPECT_EQ(editPeer.Text_, " 1.00");
  // Writing straight to the peer stands for the user typing; the control is not told.
  editPeer.Text_ = "2";
  EXPECT_EQ(edit->Text(), "2");
  // The same text as the last SetText, yet it must go through. Comparing with the last text set,
  // rather than the peer's current one, would skip it and leave "2" showing.
  edit->SetText(" 1.00");
  EXPECT_EQ(editPeer.Text_, " 1.00");
}

}  // namespace
