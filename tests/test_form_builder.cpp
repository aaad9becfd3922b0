// A form built from its description.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/components/application.h"
#include "platform/components/button.h"
#include "platform/components/edit.h"
#include "platform/components/form.h"
#include "platform/components/form_builder.h"
#include "platform/components/label.h"
#include "platform/components/menu_item.h"
#include "platform/components/panel.h"
#include "platform/components/popup_menu.h"
#include "platform/components/timer.h"
#include "platform/headless/headless_widget_set.h"
#include "tests/component_events.h"

namespace {

using namespace component_events;

// Checks how a table of control descriptions becomes a live form. The form class here offers typed
// fields to be filled in and handlers that log their name and sender. One test builds a complete
// description, then follows it through: fields, names, parents, focus order, and finally each
// event to its handler. The other feeds in rows that must be refused, separating descriptions that
// make no sense from fields of the wrong type, because the two raise different exceptions.
class TTestForm : public TForm {
 public:
  // The fields start as null, so a field that is still null after building was never bound.
  TPanel* Early = nullptr;
  TLabel* Note = nullptr;
  TButton* A = nullptr;
  TEdit* B = nullptr;
  TButton* C = nullptr;
  TButton* D = nullptr;
  TButton* Z = nullptr;
  TTimer* Clock = nullptr;
  TPopupMenu* Menu = nullptr;
  TMenuItem* Copy = nullptr;

  // The handler's name is logged beside the sender because Clicked is shared by a button, a panel
  // and a menu item: the sender tells which of them called, the name tells which handler was
  // bound.
  std::vector<std::pair<std::string, TComponent*>> Calls;
  void Created(TComponent* Sender) { Calls.emplace_back("Created", Sender); }
  void Clicked(TComponent* Sender) { Calls.emplace_back("Clicked", Sender); }
  void DoubleClicked(TComponent* Sender) { Calls.emplace_back("DoubleClicked", Sender); }
  void Ticked(TComponent* Sender) { Calls.emplace_back("Ticked", Sender); }
};

// A tree of two panels, with A, B and a label in Early and C and D in Late, plus Z directly on the
// form. The rows are deliberately out of tab order, but a parent always comes before its children.
// At form level the order is Early 0, Late 1, Z 2; the children are sorted within their own panel,
// so equal numbers in different panels do not compete.
TFormDescription TestDescription() {
  using K = TControlKind;
  return {
      .Name = "TestForm",
      .Caption = "tab",
      .ClientWidth = 300,
      .ClientHeight = 200,
      .OnCreate = Handler(&TTestForm::Created),
      .Controls =
          {
              // Declared out of tab order, so the chain must sort them.
              {.Name = "Late", .Kind = K::Panel, .Bounds = TBounds{0, 100, 300, 50}, .TabOrder = 1},
              {.Name = "C",
               .Kind = K::Button,
               .Field = Field(&TTestForm::C),
               .Parent = "Late",
               .TabOrder = 0},
              {.Name = "Z", .Kind = K::Button, .Field = Field(&TTestForm::Z), .TabOrder = 2},
              {.Name = "Early",
               .Kind = K::Panel,
               .Field = Field(&TTestForm::Early),
               .TabOrder = 0,
               .OnClick = Handler(&TTestForm::Clicked),
               .AccessKey = '1'},
              {.Name = "B",
               .Kind = K::Edit,
               .Field = Field(&TTestForm::B),
               .Parent = "Early",
               .TabOrder = 1,
               .OnDblClick = Handler(&TTestForm::DoubleClicked)},
              {.Name = "Note",
               .Kind = K::Label,
               .Field = Field(&TTestForm::Note),
               .Parent = "Early",
               .TabOrder = 0},
              {.Name = "A",
               .Kind = K::Button,
               .Field = Field(&TTestForm::A),
               .Parent = "Early",
               .TabOrder = 0,
               .OnClick = Handler(&TTestForm::Clicked)},
              // The same place as C: the one declared first goes first.
              {.Name = "D",
               .Kind = K::Button,
               .Field = Field(&TTestForm::D),
               .Parent = "Late",
               .TabOrder = 0},
              {.Name = "Clock",
               .Kind = K::Timer,
               .Field = Field(&TTestForm::Clock),
               .Interval = 10,
               .OnTimer = Handler(&TTestForm::Ticked)},
              {.Name = "Menu", .Kind = K::PopupMenu, .Field = Field(&TTestForm::Menu)},
              {.Name = "Copy",
               .Kind = K::MenuItem,
               .Field = Field(&TTestForm::Copy),
               .Parent = "Menu",
               .Caption = "コピー(&C)",
               .OnClick = Handler(&TTestForm::Clicked)},
          },
  };
}

TEST(BuildForm, BindsFieldsAndHandlersAndChainsTheFocusDepthFirst) {
  int argc = 0;
  TApplication application{argc, nullptr};
  TTestForm form;
  BuildForm(form, TestDescription());

  // The fields are read here, so this table must come after BuildForm; taken earlier it would hold
  // only nulls.
  const std::vector<std::pair<TComponent*, std::string>> fields = {
      {form.Early, "Early"}, {form.Note, "Note"}, {form.A, "A"}, {form.B, "B"},
      {form.C, "C"},         {form.D, "D"},       {form.Z, "Z"}, {form.Clock, "Clock"},
      {form.Menu, "Menu"},   {form.Copy, "Copy"},
  };
  for (const auto& [field, name] : fields) {
    // An assertion that stops the test, since the next line dereferences the field.
    ASSERT_NE(field, nullptr) << name;
    EXPECT_EQ(field->Name(), name);
    // Finding the component by name must give the very object in the field, not another one with
    // the same name.
    EXPECT_EQ(form.FindComponent(name), field) << name;
  }
  EXPECT_EQ(form.A->Parent(), form.Early);
  // A menu item's parent is the menu, and it shows up in the menu's items rather than among the
  // form's controls in the focus chain.
  EXPECT_EQ(form.Menu->Items(), std::vector<TMenuItem*>{form.Copy});

  // Panels and labels take no focus; their children do, in their place.
  const std::vector<TControlPeer*> chain = {&form.A->Peer(), &form.B->Peer(), &form.C->Peer(),
                                            &form.D->Peer(), &form.Z->Peer()};
  EXPECT_EQ(HeadlessPeer(form).TabOrder, chain);

  // Each way in is triggered as the platform would do it, by a peer event, a key, a timer or a
  // menu click, so the whole path from event to handler is covered.
  const struct {
    const char* what;
    std::function<void()> act;
    std::pair<std::string, TComponent*> call;
  } events[] = {
      {"OnCreate", [&] { form.DoCreate(); }, {"Created", &form}},
      {"button", [&] { form.A->HandlePeerEvent(kActivate); }, {"Clicked", form.A}},
      {"panel's access key", [&] { form.PressAccessKey('1'); }, {"Clicked", form.Early}},
      {"edit", [&] { form.B->HandlePeerEvent(kDoubleClick); }, {"DoubleClicked", form.B}},
      {"timer", [] { Headless().FireTimers(); }, {"Ticked", form.Clock}},
      {"menu item", [&] { form.Copy->Click(); }, {"Clicked", form.Copy}},
  };
  for (const auto& e : events) {
    // Cleared before each event, so the comparison below demands exactly one call and nothing left
    // from the one before.
    form.Calls.clear();
    e.act();
    EXPECT_EQ(form.Calls, (std::vector<std::pair<std::string, TComponent*>>{e.call})) << e.what;
  }
}

TEST(BuildForm, ADescriptionItCannotHonourThrows) {
  using K = TControlKind;
  // The handler itself is a valid one. Rows that use it are wrong only in the event they attach it
  // to.
  const THandler click = Handler(&TTestForm::Clicked);
  const struct {
    const char* what;
    // Some faults need a valid row beside the wrong one, such as a menu for the menu item whose
    // event is wrong, so each case holds a whole list of rows.
    std::vector<TControlDescription> rows;
  } wrong[] = {
      {"unknown parent", {{.Name = "orphan", .Kind = K::Button, .Parent = "Nowhere"}}},
      {"parent declared after",
       {{.Name = "early", .Kind = K::Button, .Parent = "Later"},
        {.Name = "Later", .Kind = K::Panel}}},
      {"button's OnDblClick", {{.Name = "b", .Kind = K::Button, .OnDblClick = click}}},
      {"edit's OnClick", {{.Name = "e", .Kind = K::Edit, .OnClick = click}}},
      {"label's OnClick", {{.Name = "l", .Kind = K::Label, .OnClick = click}}},
      {"panel's OnDblClick", {{.Name = "p", .Kind = K::Panel, .OnDblClick = click}}},
      {"panel's OnTimer", {{.Name = "p", .Kind = K::Panel, .OnTimer = click}}},
      {"timer's OnClick", {{.Name = "t", .Kind = K::Timer, .OnClick = click}}},
      {"popup menu's OnClick", {{.Name = "m", .Kind = K::PopupMenu, .OnClick = click}}},
      {"menu item's OnDblClick",
       {{.Name = "m", .Kind = K::PopupMenu},
        {.Name = "i", .Kind = K::MenuItem, .Parent = "m", .OnDblClick = click}}},
      {"menu item outside a menu",
       {{.Name = "p", .Kind = K::Panel}, {.Name = "i", .Kind = K::MenuItem, .Parent = "p"}}},
      // A button's access key is the '&' in its caption.
      {"button's access key", {{.Name = "b", .Kind = K::Button, .AccessKey = 'G'}}},
      {"lower-case access key", {{.Name = "p", .Kind = K::Panel, .AccessKey = 'a'}}},
      // Only what merely draws may be left out for assistive technology.
      {"hidden button", {{.Name = "b", .Kind = K::Button, .HiddenFromAssistiveTechnology = true}}},
  };
  int argc = 0;
  TApplication application{argc, nullptr};
  for (const auto& w : wrong) {
    // A fresh form for each row, so controls left by a build that threw halfway cannot affect the
    // next. It has to be a TTestForm because the handlers and fields in the rows are members of
    // that class.
    TTestForm scratch;
    EXPECT_THROW(BuildForm(scratch, {.Caption = "x", .Controls = w.rows}), std::logic_error)
        << w.what;
  }

  // Here the description is sound in itself and only the type of the bound field disagrees with
  // the kind of control. That shows up as std::bad_cast, which is not a std::logic_error, so these
  // rows cannot join the table above.
  const struct {
    const char* what;
    TControlDescription row;
  } misbound[] = {
      {"panel into a button's field",
       {.Name = "p", .Kind = K::Panel, .Field = Field(&TTestForm::A)}},
      {"timer into a button's field",
       {.Name = "t", .Kind = K::Timer, .Field = Field(&TTestForm::Z)}},
  };
  for (const auto& m : misbound) {
    TTestForm scratch;
    EXPECT_THROW(BuildForm(scratch, {.Caption = "x", .Controls = {m.row}}), std::bad_cast)
        << m.what;
  }
}

}  // namespace
