// The Qt side of the platform: aligned controls' edges, and descriptions the
// form builder refuses.
#include <gtest/gtest.h>

#include <QRect>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "platform/components/form_builder.h"
#include "platform/components/panel.h"
#include "platform_qt_fixture.h"

namespace {

TEST_F(PlatformQt, AlignedControlsTakeTheirEdgesByKindThenInDeclarationOrder) {
  auto* panel = new TPanel(&form);
  panel->SetBounds(0, 0, 100, 80);
  struct Child {
    TAlign align;
    QRect declared;
    QRect at100x80;   // inside the 1-pixel bevel: 1, 1, 98, 78
    QRect at200x100;  // after the panel grew
  };
  const Child children[] = {
      {TAlign::alLeft, {0, 0, 10, 5}, {1, 28, 10, 46}, {1, 28, 10, 66}},
      {TAlign::alTop, {0, 0, 5, 20}, {1, 1, 98, 20}, {1, 1, 198, 20}},
      {TAlign::alBottom, {0, 0, 5, 5}, {1, 74, 98, 5}, {1, 94, 198, 5}},
      {TAlign::alTop, {0, 0, 5, 7}, {1, 21, 98, 7}, {1, 21, 198, 7}},
      {TAlign::alRight, {0, 0, 4, 5}, {95, 28, 4, 46}, {195, 28, 4, 66}},
      {TAlign::alClient, {0, 0, 5, 5}, {11, 28, 84, 46}, {11, 28, 184, 66}},
      {TAlign::alNone, {50, 50, 3, 3}, {50, 50, 3, 3}, {50, 50, 3, 3}},
  };
  std::vector<TPanel*> made;
  for (const Child& c : children) {
    auto* child = new TPanel(panel);
    child->SetBounds(c.declared.x(), c.declared.y(), c.declared.width(), c.declared.height());
    child->SetAlign(c.align);
    made.push_back(child);
  }
  for (std::size_t i = 0; i < made.size(); ++i)
    EXPECT_EQ(QtWidgetOf(*made[i]).geometry(), children[i].at100x80) << i;
  panel->SetBounds(0, 0, 200, 100);
  for (std::size_t i = 0; i < made.size(); ++i)
    EXPECT_EQ(QtWidgetOf(*made[i]).geometry(), children[i].at200x100) << i;
}

// A form with a method that any row can name for any event.
class HandlerForm : public TForm {
 public:
  void Happened(TComponent* /*sender*/) {}
};

TEST_F(PlatformQt, ADescriptionTheBuilderCannotHonourIsAProgrammingError) {
  using K = TControlKind;
  const THandler happened = Handler(&HandlerForm::Happened);
  const TControlDescription wrong[] = {
      {.Name = "orphan", .Kind = K::Button, .Parent = "Nowhere"},
      {.Name = "button", .Kind = K::Button, .OnDblClick = happened},
      {.Name = "label", .Kind = K::Label, .OnClick = happened},
      {.Name = "panel", .Kind = K::Panel, .OnTimer = happened},
      // A button's access key is the '&' in its caption.
      {.Name = "keyed", .Kind = K::Button, .Caption = "&Go", .AccessKey = 'G'},
      // The page passes keys on in upper case.
      {.Name = "lower", .Kind = K::Panel, .AccessKey = 'a'},
  };
  for (const TControlDescription& control : wrong) {
    HandlerForm scratch;
    const TFormDescription description{.Caption = "x", .Controls = {control}};
    EXPECT_THROW(BuildForm(scratch, description), std::logic_error) << control.Name;
  }
}

}  // namespace
