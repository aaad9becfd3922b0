// The components' own rules, on the headless widget set: what counts as a
// click, the handler guard, alignment, access keys, the form builder, the
// timer, inherited colours, popup menus and sliced work. Every widget set
// shows these rules; none of them decides them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/components/application.h"
#include "platform/components/button.h"
#include "platform/components/edit.h"
#include "platform/components/form.h"
#include "platform/components/form_builder.h"
#include "platform/components/image.h"
#include "platform/components/label.h"
#include "platform/components/menu_item.h"
#include "platform/components/panel.h"
#include "platform/components/popup_menu.h"
#include "platform/components/sliced_work.h"
#include "platform/components/timer.h"
#include "platform/core/errors.h"
#include "platform/headless/headless_widget_set.h"

namespace {

using Kind = TPeerEventKind;

// The raw input a peer passes up for the left button unless named.
const TPeerEvent kDown{.Kind = Kind::MouseDown};
const TPeerEvent kUp{.Kind = Kind::MouseUp};
// The second press of a double-click, for a platform that marks it with a count. kDoubleClick is
// the other way of reporting it, and the click table mixes both, since a control has to come to
// one click with either of them or with the two together.
const TPeerEvent kSecondDown{.Kind = Kind::MouseDown, .Count = 2};
// OnSelf is false when the event reaches the control but the pointer is not on the control itself:
// over a child for a press, or somewhere else for a release. The click rule needs both halves with
// OnSelf left at its default.
const TPeerEvent kDownOnChild{.Kind = Kind::MouseDown, .OnSelf = false};
const TPeerEvent kUpElsewhere{.Kind = Kind::MouseUp, .OnSelf = false};
const TPeerEvent kRightDown{.Kind = Kind::MouseDown, .Button = TMouseButton::Right};
const TPeerEvent kRightUp{.Kind = Kind::MouseUp, .Button = TMouseButton::Right};
const TPeerEvent kMiddleDown{.Kind = Kind::MouseDown, .Button = TMouseButton::Middle};
const TPeerEvent kMiddleUp{.Kind = Kind::MouseUp, .Button = TMouseButton::Middle};
const TPeerEvent kDoubleClick{.Kind = Kind::DoubleClick};
const TPeerEvent kRightDoubleClick{.Kind = Kind::DoubleClick, .Button = TMouseButton::Right};
const TPeerEvent kPress{.Kind = Kind::Press};
const TPeerEvent kActivate{.Kind = Kind::Activate};

// Looks the timer up by address in the headless widget set's list of running timers. This tells
// what the widget set was asked to run, which can differ from Enabled(): a timer with interval 0
// is expected to be missing from the list.
bool IsStarted(const TTimer* timer) {
  const auto& started = Headless().StartedTimers;
  return std::find(started.begin(), started.end(), timer) != started.end();
}

// Each case replays raw peer events into one control and compares the senders its handler
// received. The table pins down that a press and a release on the panel itself pair up once, and
// that the second half of a double-click adds no further click, however the platform reports it.
TEST(Clicks, OnlyWhatThePlatformCallsAClickRunsTheHandler) {
  enum class Target { Panel, Button, Edit };
  using enum Target;
  struct Case {
    const char* what;
    Target target;
    bool enabled;
    std::vector<TPeerEvent> events;
    // Expected calls of whichever handler the target carries: OnClick for the panel and the
    // button, OnDblClick for the edit. That is why a double-click on the edit counts as 1 and a
    // single click on it as 0.
    int clicks;
  };
  // Take "plain press, DoubleClick": the first kDown and kUp make one click, the next kDown could
  // start another, and kDoubleClick has to call it off so that the last kUp adds nothing. The
  // total stays 1. A panel that ignored DoubleClick would give 2 here.
  const Case cases[] = {
      {"press and release on the panel", Panel, true, {kDown, kUp}, 1},
      {"double-click, second press counted 2", Panel, true, {kDown, kUp, kSecondDown, kUp}, 1},
      {"double-click as DoubleClick", Panel, true, {kDown, kUp, kDoubleClick, kUp}, 1},
      {"double-click, both ways", Panel, true, {kDown, kUp, kSecondDown, kUp, kDoubleClick}, 1},
      {"plain press, DoubleClick", Panel, true, {kDown, kUp, kDown, kDoubleClick, kUp}, 1},
      {"release off the panel", Panel, true, {kDown, kUpElsewhere}, 0},
      {"press on a child, release on the panel", Panel, true, {kDownOnChild, kUp}, 0},
      {"release without a press", Panel, true, {kUp}, 0},
      {"one press, two releases", Panel, true, {kDown, kUp, kUp}, 1},
      {"right button", Panel, true, {kRightDown, kRightUp}, 0},
      {"right release while the left is down", Panel, true, {kDown, kRightUp, kUpElsewhere}, 0},
      {"middle button", Panel, true, {kMiddleDown, kMiddleUp}, 0},
      {"disabled panel", Panel, false, {kDown, kUp}, 0},
      {"access key or press action", Panel, true, {kPress}, 1},
      {"press action on a disabled panel", Panel, false, {kPress}, 0},
      {"button activated", Button, true, {kActivate}, 1},
      {"disabled button activated", Button, false, {kActivate}, 0},
      // The button's own peer decides what a click is and says Activate.
      {"mouse alone on a button", Button, true, {kDown, kUp}, 0},
      {"double-click on the edit", Edit, true, {kDown, kUp, kDoubleClick, kUp}, 1},
      {"right double-click on the edit", Edit, true, {kRightDoubleClick}, 0},
      {"double-click on a disabled edit", Edit, false, {kDoubleClick}, 0},
      {"single click on the edit", Edit, true, {kDown, kUp}, 0},
  };
  int argc = 0;
  TApplication application{argc, nullptr};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh controls: a press left over from the last case counts for nothing.
    TForm form;
    auto* panel = new TPanel(&form);
    auto* button = new TButton(&form);
    auto* edit = new TEdit(&form);
    std::vector<TComponent*> senders;
    const TNotifyEvent record = [&](TComponent* sender) { senders.push_back(sender); };
    panel->OnClick = button->OnClick = edit->OnDblClick = record;
    // The casts are needed because TPanel*, TButton* and TEdit* have no common type of their own
    // for the conditional operator. Each branch has to be brought to TControl* first.
    TControl* target = c.target == Panel    ? static_cast<TControl*>(panel)
                       : c.target == Button ? static_cast<TControl*>(button)
                                            : static_cast<TControl*>(edit);
    target->SetEnabled(c.enabled);
    for (const TPeerEvent& event : c.events) target->HandlePeerEvent(event);
    // Builds a vector of c.clicks copies of target, so one comparison checks both the number of
    // calls and the Sender of each. With 0 clicks the expected vector is empty.
    EXPECT_EQ(senders, std::vector<TComponent*>(c.clicks, target));
  }
}

// Runs four kinds of exception through two ways of reporting, the widget set's error list and the
// application's hook. In each of the eight combinations the button fails twice, then succeeds, and
// then the form's OnCreate fails, so the report count should go 2, 2, 3.
TEST(HandlerGuard, AnErrorLeavingAHandlerIsReportedOnceAndTheProgramGoesOn) {
  struct Raise {
    const char* what;
    std::function<void()> raise;
    std::string message;
  };
  // The rows differ in where the text comes from: RangeError brings its own default message,
  // AppError and std::runtime_error carry the one they were given, and a thrown int has none, so a
  // fixed sentence is expected in its place.
  const Raise raises[] = {
      {"an AppError", [] { throw RangeError(); }, "範囲チェックエラー"},
      {"the program's own AppError", [] { throw AppError("係数が大きすぎます"); },
       "係数が大きすぎます"},
      {"a std::exception", [] { throw std::runtime_error("壊れた"); }, "壊れた"},
      {"anything else", [] { throw 42; }, "不明なエラーが発生しました。"},
  };
  for (const bool hooked : {false, true}) {
    for (const Raise& r : raises) {
      SCOPED_TRACE(std::string(r.what) + (hooked ? ", to the hook" : ", to the widget set"));
      int argc = 0;
      TApplication application{argc, nullptr};
      std::vector<std::string> hookReports;
      std::vector<bool> openInHook;
      if (hooked) {
        // The hook notes ReportOpen() while it runs. The report has to count as open for just that
        // time: true inside the hook, false again once HandlePeerEvent has returned.
        application.SetErrorHook([&](const std::string& message) {
          hookReports.push_back(message);
          openInHook.push_back(application.ReportOpen());
        });
      }
      // Binds to the live list without copying it, so reports added later show up in the checks
      // below. The exact comparisons also rely on Headless().Errors being empty at this point in
      // each round, which is why the application is made inside the loop.
      const std::vector<std::string>& reports = hooked ? hookReports : Headless().Errors;
      TForm form;
      auto* button = new TButton(&form);
      auto* label = new TLabel(&form);
      int runs = 0;
      bool failing = true;
      button->OnClick = [&](TComponent* sender) {
        EXPECT_EQ(sender, button);
        // The caption changes before the exception is raised. After two failing runs the label
        // must read "実行 2", which shows that the guard reports the error but rolls nothing back.
        label->SetCaption("実行 " + std::to_string(++runs));
        if (failing) r.raise();
      };

      button->HandlePeerEvent(kActivate);
      // The second activation shows that an error neither detaches the handler nor leaves the
      // button unable to respond.
      button->HandlePeerEvent(kActivate);
      EXPECT_EQ(runs, 2);
      // What the handler did before the error stays done.
      EXPECT_EQ(HeadlessPeer(*label).Text_, "実行 2");
      EXPECT_EQ(reports, (std::vector<std::string>{r.message, r.message}));
      EXPECT_FALSE(application.ReportOpen());
      if (hooked) {
        EXPECT_EQ(openInHook, (std::vector<bool>{true, true}));
        EXPECT_TRUE(Headless().Errors.empty());  // the hook replaces the report
      }

      // The handler captured this flag by reference, so the same handler now returns normally. A
      // third run with still two reports shows that a report belongs to an error and not to a
      // call.
      failing = false;
      button->HandlePeerEvent(kActivate);
      EXPECT_EQ(runs, 3);
      EXPECT_EQ(reports.size(), 2u);

      // OnCreate is called by the form and not by an input event, yet it must go through the same
      // guard. The three expected messages are the two from the button and this one.
      form.OnCreate = [&](TComponent*) { r.raise(); };
      form.DoCreate();
      EXPECT_EQ(reports, (std::vector<std::string>(3, r.message)));
      EXPECT_FALSE(application.ReportOpen());
    }
  }
}

// Lays out one set of children three times: with Hidden hidden, after the form grows, and with
// Hidden shown again. Top and bottom edges are taken off first over the full width, then left and
// right between them, and the client gets the rest.
TEST(Alignment, EdgesGoByKindThenInTheOrderMadeAndFollowTheFormsSize) {
  using Box = std::array<int, 4>;  // left, top, width, height
  constexpr int kForm = -1;
  struct Child {
    const char* name;
    // Used as an index into the vector of panels already made, so a parent's row has to stand
    // before its children's. The two inner rows name Client as 7; inserting a row above it means
    // changing that number.
    int parent;  // index of an earlier child, or kForm
    TAlign align;
    // The bounds before alignment. An edge keeps only its thickness from here, the height for top
    // and bottom, the width for left and right. Top1 is made 5 x 10 and ends up 200 x 10.
    Box made;
    // 200 x 120 with Hidden hidden; resized to 300 x 200; Hidden shown
    // again. None: where a hidden control stands is nobody's business.
    std::array<std::optional<Box>, 3> at;
  };
  // In the first phase Top1 and Top2 take 10 + 5 = 15 from the top and Bottom 15 from below,
  // leaving 120 - 30 = 90 in height. Left1 and Left2 take 30 and Right 30, so Client is 140 wide.
  // Inside its bevel InnerTop is 140 - 2 = 138 wide and InnerClient 90 - 2 - 4 = 84 high. Showing
  // Hidden again moves everything under it down by 50.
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
  int argc = 0;
  TApplication application{argc, nullptr};
  TForm form;
  form.SetClientSize(200, 120);
  std::vector<TPanel*> made;
  for (const Child& c : children) {
    auto* child = new TPanel(c.parent == kForm ? static_cast<TControl*>(&form) : made[c.parent]);
    // The bounds come before SetAlign, so the control already has the thickness that its edge is
    // to keep when alignment takes over.
    child->SetBounds(c.made[0], c.made[1], c.made[2], c.made[3]);
    child->SetAlign(c.align);
    made.push_back(child);
  }
  // Index 2 is the row named Hidden, so this has to follow any change in the order of the rows.
  TPanel* hidden = made[2];
  const auto check = [&](std::size_t phase) {
    for (std::size_t i = 0; i < made.size(); ++i) {
      const std::optional<Box>& expected = children[i].at[phase];
      if (!expected) continue;
      const TPanel& child = *made[i];
      // The peer's rectangle is compared as well as the control's, since a layout that updated
      // only the control's own numbers would leave the widget on the screen where it was.
      const THeadlessPeer& peer = HeadlessPeer(child);
      EXPECT_EQ((Box{child.Left(), child.Top(), child.Width(), child.Height()}), *expected)
          << children[i].name << " in phase " << phase;
      EXPECT_EQ((Box{peer.Left, peer.Top, peer.Width, peer.Height}), *expected)
          << children[i].name << "'s peer in phase " << phase;
    }
  };

  // All the children were made visible, so hiding this one has to lay the form out again and give
  // back its 50 pixels: Top2 is expected at 10 and not at 60.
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

// Covers where a key comes from (the caption's '&' or SetAccessKey), who may receive it, and when
// keys are held back. Both entry points are used: AccessKey on the application and PressAccessKey
// on a control, which searches only inside that control.
TEST(AccessKeys, PressTheFirstEnabledVisibleControlWithTheKey) {
  int argc = 0;
  TApplication application{argc, nullptr};
  // The form is made through the application here because application.AccessKey is given only a
  // key and has to find the form for itself.
  TForm& form = application.CreateForm<TForm>();
  std::vector<TComponent*> pressed;
  const TNotifyEvent record = [&](TComponent* sender) { pressed.push_back(sender); };
  const auto button = [&](TControl* parent, const char* caption) {
    auto* made = new TButton(parent);
    made->SetCaption(caption);
    made->OnClick = record;
    return made;
  };
  auto* go = button(&form, "実行 (&G)");
  // The lower-case letter is deliberate: the key 'S' has to find it, so the case of the letter in
  // a caption does not matter.
  auto* stop = button(&form, "停止 (&s)");
  auto* panel = new TPanel(&form);
  panel->SetAccessKey('7');
  panel->OnClick = record;
  auto* disabledParent = new TPanel(&form);
  disabledParent->SetEnabled(false);
  // This button is enabled itself, but its parent is not, and that alone must keep 'D' from
  // reaching it. Enabling the parent later makes the same button answer.
  auto* inside = button(disabledParent, "&Disabled parent");
  button(&form, "&Hidden")->SetVisible(false);
  // Shares 'K' with the button made after it. The search must pass over this disabled one and go
  // on to Keep, not stop at the first match.
  button(&form, "&Kill")->SetEnabled(false);
  auto* keep = button(&form, "&Keep");
  button(&form, "A&&B");  // a plain ampersand, no key

  EXPECT_EQ(HeadlessPeer(*go).Text_, "実行 (G)");
  EXPECT_EQ(HeadlessPeer(*panel).AccessKey, '7');
  const struct {
    char key;
    TComponent* pressed;
  } cases[] = {
      {'G', go},      {'S', stop}, {'7', panel},   {'D', nullptr},
      {'H', nullptr}, {'K', keep}, {'B', nullptr}, {'X', nullptr},
  };
  for (const auto& c : cases) {
    pressed.clear();
    EXPECT_EQ(application.AccessKey(c.key), c.pressed != nullptr) << c.key;
    EXPECT_EQ(pressed, c.pressed ? std::vector<TComponent*>{c.pressed} : std::vector<TComponent*>{})
        << c.key;
  }
  EXPECT_FALSE(disabledParent->PressAccessKey('D'));
  disabledParent->SetEnabled(true);
  pressed.clear();
  EXPECT_TRUE(disabledParent->PressAccessKey('D'));
  EXPECT_FALSE(panel->PressAccessKey('G'));  // not in the panel
  EXPECT_EQ(pressed, std::vector<TComponent*>{inside});

  // While a report is open the keys go to the report, not to the form.
  bool open = false;
  // Starts as true so that the check for false below also fails if the hook never runs. For the
  // same reason open starts as false.
  bool takenDuringReport = true;
  application.SetErrorHook([&](const std::string&) {
    open = application.ReportOpen();
    takenDuringReport = application.AccessKey('7');
  });
  // Gives 'G' a handler that fails, which is how the test gets a report opened from inside a key
  // press. The key still counts as taken, because AccessKey answers for finding a control and not
  // for how its handler ended.
  go->OnClick = [](TComponent*) { throw RangeError(); };
  pressed.clear();
  EXPECT_TRUE(application.AccessKey('G'));
  EXPECT_TRUE(open);
  EXPECT_FALSE(takenDuringReport);
  EXPECT_TRUE(pressed.empty());
  // The same key that was refused from inside the hook works again now, so closing the report has
  // to lift the block.
  EXPECT_TRUE(application.AccessKey('7'));
  EXPECT_EQ(pressed, std::vector<TComponent*>{panel});
}

// A form whose description binds its fields and methods.
class TTestForm : public TForm {
 public:
  // The component pointers stay null until BuildForm fills them through the Field() entries of the
  // description. Late has no field, so it can be reached only by name.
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

  // Each handler appends its own name and its Sender, so a test can tell a wrong handler from a
  // right one called with the wrong sender.
  std::vector<std::pair<std::string, TComponent*>> Calls;
  void Created(TComponent* Sender) { Calls.emplace_back("Created", Sender); }
  void Clicked(TComponent* Sender) { Calls.emplace_back("Clicked", Sender); }
  void DoubleClicked(TComponent* Sender) { Calls.emplace_back("DoubleClicked", Sender); }
  void Ticked(TComponent* Sender) { Calls.emplace_back("Ticked", Sender); }
};

// A row without a Parent sits on the form itself, and a Parent is the name of a row further up.
// TabOrder counts among the children of one parent, so the value 0 appears several times.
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

  // Copies the pointers as they are now, so the list has to be built after BuildForm; before it
  // they would all be null.
  const std::vector<std::pair<TComponent*, std::string>> fields = {
      {form.Early, "Early"}, {form.Note, "Note"}, {form.A, "A"}, {form.B, "B"},
      {form.C, "C"},         {form.D, "D"},       {form.Z, "Z"}, {form.Clock, "Clock"},
      {form.Menu, "Menu"},   {form.Copy, "Copy"},
  };
  for (const auto& [field, name] : fields) {
    // ASSERT leaves the test on a null pointer, which keeps the lines below from calling Name()
    // through it.
    ASSERT_NE(field, nullptr) << name;
    EXPECT_EQ(field->Name(), name);
    EXPECT_EQ(form.FindComponent(name), field) << name;
  }
  EXPECT_EQ(form.A->Parent(), form.Early);
  EXPECT_EQ(form.Menu->Items(), std::vector<TMenuItem*>{form.Copy});

  // Panels and labels take no focus; their children do, in their place.
  const std::vector<TControlPeer*> chain = {&form.A->Peer(), &form.B->Peer(), &form.C->Peer(),
                                            &form.D->Peer(), &form.Z->Peer()};
  // On the form the order is Early (0), Late (1), Z (2). Early contributes Note and A, both 0,
  // then B; Late contributes C and D, both 0, as declared. Leaving out the panels and the label
  // gives A, B, C, D, Z. A stable order for equal numbers is what keeps C before D.
  EXPECT_EQ(HeadlessPeer(form).TabOrder, chain);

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
    // Cleared before each event so that the comparison demands exactly one call; a handler bound
    // twice would show up as a second entry.
    form.Calls.clear();
    e.act();
    EXPECT_EQ(form.Calls, (std::vector<std::pair<std::string, TComponent*>>{e.call})) << e.what;
  }
}

TEST(BuildForm, ADescriptionItCannotHonourThrows) {
  using K = TControlKind;
  const THandler click = Handler(&TTestForm::Clicked);
  // Every row set has one mistake that the builder must refuse instead of ignoring: a parent not
  // yet declared or of the wrong kind, a handler for an event the control lacks, or an access key
  // given where or how it may not be. Where the mistake needs a valid control beside it, the set
  // has two rows.
  const struct {
    const char* what;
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
  };
  int argc = 0;
  TApplication application{argc, nullptr};
  for (const auto& w : wrong) {
    // A new form for each case, so that controls made before the exception cannot affect the next
    // description.
    TTestForm scratch;
    // The commas inside the braces do not split the macro's arguments because they stand within
    // the parentheses of the BuildForm call.
    EXPECT_THROW(BuildForm(scratch, {.Caption = "x", .Controls = w.rows}), std::logic_error)
        << w.what;
  }

  // Field() accepts a pointer to a member of another control type, so a mismatch comes out only
  // when the form is built. It is a std::bad_cast, which is not a std::logic_error, hence the
  // separate table.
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

TEST(Timer, ATickWaitsOutAnOpenReportAndTheTimerRunsOnAfterErrors) {
  int argc = 0;
  TApplication application{argc, nullptr};
  TForm form;
  auto* timer = new TTimer(&form);
  timer->SetInterval(10);
  int ticks = 0;
  timer->OnTimer = [&](TComponent* sender) {
    EXPECT_EQ(sender, timer);
    ++ticks;
    // Fails on each tick, so one handler tests two rules: the report it opens holds further ticks
    // back, and the error does not stop the timer.
    throw RangeError();
  };
  std::vector<std::string> reports;
  application.SetErrorHook([&](const std::string& message) {
    reports.push_back(message);
    // Ticks that come while the report is shown.
    Headless().FireTimers();
    // Calls the timer directly, past the widget set, so the timer itself has to refuse while a
    // report is open. If either of these ticks got through, the handler would throw again inside
    // its own report.
    timer->Fire();
  });

  Headless().FireTimers();
  // One tick, although three came: the two during the report are dropped and not saved up for
  // later. The next FireTimers therefore brings the count to just 2.
  EXPECT_EQ(ticks, 1);
  Headless().FireTimers();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(reports, (std::vector<std::string>(2, "範囲チェックエラー")));
  EXPECT_TRUE(timer->Enabled());
  EXPECT_TRUE(IsStarted(timer));
}

TEST(Timer, OnlyAnEnabledTimerWithAnIntervalRuns) {
  const struct {
    const char* what;
    std::function<void(TTimer&)> set;
    bool runs;
  } cases[] = {
      {"as made", [](TTimer&) {}, true},
      {"disabled", [](TTimer& t) { t.SetEnabled(false); }, false},
      {"disabled, then enabled",
       [](TTimer& t) {
         t.SetEnabled(false);
         t.SetEnabled(true);
       },
       true},
      {"disabled, then a new interval",
       [](TTimer& t) {
         t.SetEnabled(false);
         // A new interval has to be stored without starting the timer again, since it is still
         // disabled.
         t.SetInterval(5);
       },
       false},
      {"no interval", [](TTimer& t) { t.SetInterval(0); }, false},
  };
  int argc = 0;
  TApplication application{argc, nullptr};
  for (const auto& c : cases) {
    {
      // The form lives in an inner block so that it is destroyed before the last check, which then
      // shows that freeing the form also takes its timer off the widget set's list.
      TForm form;
      auto* timer = new TTimer(&form);
      int ticks = 0;
      timer->OnTimer = [&](TComponent*) { ++ticks; };
      c.set(*timer);
      EXPECT_EQ(IsStarted(timer), c.runs) << c.what;
      Headless().FireTimers();
      // Fire() on a disabled timer must do nothing. An enabled one is left out here because
      // another call could add a second tick where exactly one is expected.
      if (!timer->Enabled()) timer->Fire();  // a tick already under way
      EXPECT_EQ(ticks, c.runs ? 1 : 0) << c.what;
    }
    EXPECT_TRUE(Headless().StartedTimers.empty()) << c.what << ", freed";
  }
}

TEST(Inheritance, ColoursComeFromTheParentUntilAControlHasItsOwn) {
  using Colors = std::array<TColor, 3>;                     // form, panel, edit
  using PeerColors = std::array<std::optional<TColor>, 2>;  // panel's, edit's peer
  int argc = 0;
  TApplication application{argc, nullptr};
  TForm form;
  auto* panel = new TPanel(&form);
  auto* edit = new TEdit(panel);
  // The steps build on each other: each starts from the colours the earlier ones left, so their
  // order matters.
  const struct {
    const char* what;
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
         // Only the form itself changes. The panel has its own colour and font colour by now, and
         // so has the edit, so a new value on the form must not overwrite them.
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
    EXPECT_EQ((PeerColors{HeadlessPeer(*panel).Color, HeadlessPeer(*edit).Color}), s.peerColors)
        << s.what;
  }
}

TEST(ChangesOnly, AccessibleDescriptionsAndEditTextsReachThePeerOnlyOnAChange) {
  int argc = 0;
  TApplication application{argc, nullptr};
  TForm form;
  auto* panel = new TPanel(&form);
  THeadlessPeer& panelPeer = HeadlessPeer(*panel);
  // Each change is announced by a screen reader.
  const struct {
    std::string description;
    // A running total since the panel was made, not the number for one step. Setting the empty
    // text first counts 0 because the description is empty already; clearing it later counts as a
    // change.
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
  // Writes to the peer past SetText, as typing would. An edit that compared with the last text it
  // was given would take the next SetText(" 1.00") for no change and leave "2" standing.
  editPeer.Text_ = "2";
  EXPECT_EQ(edit->Text(), "2");
  edit->SetText(" 1.00");
  EXPECT_EQ(editPeer.Text_, " 1.00");
}

TEST(PopupMenu, AControlWithAMenuTakesTheRequestAndItemsRunWhileEnabledAndVisible) {
  int argc = 0;
  TApplication application{argc, nullptr};
  TForm form;
  auto* menu = new TPopupMenu(&form);
  menu->SetName("PictureMenu");
  TMenuItem* copy = menu->AddItem();
  copy->SetName("MenuCopy");
  copy->SetCaption("画像をコピー(&C)");
  TMenuItem* save = menu->AddItem();
  save->SetName("MenuSave");
  EXPECT_EQ(form.FindComponent("PictureMenu"), menu);
  EXPECT_EQ(form.FindComponent("MenuCopy"), copy);
  EXPECT_EQ(form.FindComponent("MenuSave"), save);
  EXPECT_EQ(form.FindComponent("MenuNone"), nullptr);

  const TPeerEvent request{.Kind = Kind::ContextMenu, .X = 10, .Y = 5};
  // The rule is tested on five kinds of control, so that each kind, the label and image included,
  // passes the request through the same handling.
  const std::pair<const char*, TControl*> controls[] = {
      {"panel", new TPanel(&form)}, {"button", new TButton(&form)}, {"edit", new TEdit(&form)},
      {"label", new TLabel(&form)}, {"image", new TImage(&form)},
  };
  for (const auto& [kind, control] : controls) {
    EXPECT_FALSE(control->HandlePeerEvent(request)) << kind;  // the platform's own menu
    control->SetPopupMenu(menu);
    EXPECT_TRUE(HeadlessPeer(*control).HasPopupMenu) << kind;
    EXPECT_TRUE(control->HandlePeerEvent(request)) << kind;
    // Disabled, it opens none, but the platform's stays shut too.
    control->SetEnabled(false);
    EXPECT_TRUE(control->HandlePeerEvent(request)) << kind;
    // The control is still disabled here, so the change from true to false in the last check comes
    // from removing the menu alone.
    control->SetPopupMenu(nullptr);
    EXPECT_FALSE(HeadlessPeer(*control).HasPopupMenu) << kind;
    EXPECT_FALSE(control->HandlePeerEvent(request)) << kind;
  }

  const struct {
    bool enabled;
    bool visible;
    bool runs;
  } cases[] = {
      {true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
  for (const auto& c : cases) {
    std::vector<TComponent*> senders;
    // Set again in each round because the handler refers to that round's own senders vector.
    copy->OnClick = [&](TComponent* sender) { senders.push_back(sender); };
    copy->SetEnabled(c.enabled);
    copy->SetVisible(c.visible);
    copy->Click();
    EXPECT_EQ(senders, c.runs ? std::vector<TComponent*>{copy} : std::vector<TComponent*>{})
        << "enabled " << c.enabled << ", visible " << c.visible;
  }
}

// The bitmap has the control's size in device pixels: design size times
// the zoom, rounded to whole pixels, made on the first drawing and kept
// until the zoom changes.
TEST(Image, TheBitmapHasTheControlsSizeAtTheZoom) {
  // ratio and zoom differ where the reported value is out of bounds: 7 is held to 4, 0.1 is raised
  // to 0.25, and 0 and -2 count as 1. At 0.25 the width 854 gives 213.5, rounded to 214, and 520
  // gives 130.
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
    // The peer has to point at the image's own bitmap and not at a copy, or later drawing would
    // not reach what it shows.
    EXPECT_EQ(&bitmap, static_cast<THeadlessPeer&>(image.Peer()).Picture) << c.ratio;
  }
}

TEST(Image, ANewZoomReplacesTheBitmapWithAWhiteOneAndResizingDoesNot) {
  TImage image;
  image.resize(40, 30);
  auto& peer = static_cast<THeadlessPeer&>(image.Peer());
  image.Canvas().Brush.Color = clRed;
  image.Canvas().FillRect({0, 0, 40, 30});
  // Shows the red picture first, so that the count taken further down starts with nothing left
  // waiting to be shown.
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
  // Taken only after SetZoom, because the new zoom replaces the bitmap and a reference from before
  // would not be to this one.
  const TBitmap& bitmap = image.Picture();
  EXPECT_EQ(bitmap.Width(), 80);
  EXPECT_EQ(bitmap.Height(), 60);
  EXPECT_EQ(bitmap.Pixel(0, 0), clWhite);
  EXPECT_EQ(bitmap.Pixel(79, 59), clWhite);
}

// Drives the work by hand through the headless progress and checks four endings: done, failed in a
// slice, failed in Finish, cancelled. Whatever the ending, the progress must be gone and the
// closures freed, and Finish runs only when all the slices went through.
TEST(SlicedWork, RunsSliceBySliceThenFinishesOnceAndIsFreedWhenItEnds) {
  const struct {
    const char* what;
    int total;
    int failingSlice;  // 0: none
    bool failingFinish;
    int cancelAfter;  // slices before Cancel; 0: none
    std::vector<std::string> log;
    std::size_t errors;
  } cases[] = {
      {"to the end", 3, 0, false, 0, {"1", "2", "3", "finish"}, 0},
      {"an error in a slice", 3, 2, false, 0, {"1", "2"}, 1},
      {"an error in Finish", 2, 0, true, 0, {"1", "2", "finish"}, 1},
      {"cancelled", 3, 0, false, 1, {"1"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int argc = 0;
    TApplication application{argc, nullptr};
    TForm form;
    std::vector<std::string> log;
    auto held = std::make_shared<int>(0);
    // The weak pointer is taken before the shared one is moved into the Slice closure. From then
    // on the test holds no owning reference, so the pointer expires exactly when the last copy of
    // that closure is destroyed.
    const std::weak_ptr<int> work = held;
    StartSlicedWork(form, {.Title = "保存",
                           .Label = "保存しています",
                           .Total = c.total,
                           .Slice =
                               [&log, &c, held = std::move(held)] {
                                 const int done = ++*held;
                                 // Logged before the exception, so a failing slice still appears:
                                 // with failingSlice 2 the log ends at "2". The returned value is
                                 // the amount done so far, and the work is complete when it
                                 // reaches Total.
                                 log.push_back(std::to_string(done));
                                 if (done == c.failingSlice) throw RangeError();
                                 return done;
                               },
                           .Finish =
                               [&] {
                                 log.push_back("finish");
                                 if (c.failingFinish) throw std::runtime_error("書けません");
                               }});
    EXPECT_TRUE(log.empty());  // nothing runs before the event loop steps it
    int slices = 0;
    // Steps until StepProgress reports the end, or until the cancel point; with cancelAfter 1 that
    // is after one slice. The bound of 10 turns work that never ends into a failed check and not a
    // test that hangs.
    while ((c.cancelAfter == 0 || slices < c.cancelAfter) && slices < 10 &&
           Headless().StepProgress())
      ++slices;
    if (c.cancelAfter != 0) Headless().CancelProgress();
    EXPECT_EQ(log, c.log);
    EXPECT_EQ(Headless().Errors.size(), c.errors);
    // No progress may be left open after any ending, an error included, and the expired pointer
    // below shows that the work was freed while the form still exists.
    EXPECT_TRUE(Headless().Progress.empty());
    EXPECT_TRUE(work.expired());
  }
}

}  // namespace
