// The Qt side of the platform: what counts as a click, the error guard,
// alignment, tags, access keys, tab order, the timer and the fonts.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/components/application.h"
#include "platform/components/button.h"
#include "platform/components/edit.h"
#include "platform/components/form.h"
#include "platform/components/form_builder.h"
#include "platform/components/label.h"
#include "platform/components/panel.h"
#include "platform/components/timer.h"
#include "platform/core/errors.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_widget_set.h"

namespace {

// An application beside the test's QApplication, whose error reports are
// collected instead of shown, and one form to put controls on.
class PlatformQt : public ::testing::Test {
 protected:
  // The message is stored before onReport runs, so the callback already finds the current report
  // counted in reports.
  PlatformQt() {
    application.SetErrorHook([this](const std::string& message) {
      reports.push_back(message);
      if (onReport) onReport();
    });
    form.SetClientSize(400, 300);
  }

  QWidget& Window() const { return QtWidgetOf(form); }

  // Key input needs an active window. A failed ASSERT leaves just this helper, not the test that
  // called it.
  void ShowActive() {
    form.Show();
    QApplication::setActiveWindow(&Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }

  // Mouse input goes through the window, so Qt routes it to the widget under
  // the pointer and turns a quick second press into a double-click.
  QPoint InWindow(const TControl& control, QPoint local) const {
    // Tests give points relative to a control; mouse events sent to the window need them relative
    // to the window.
    return QtWidgetOf(control).mapTo(&Window(), local);
  }
  void Click(const TControl& control, QPoint at) {
    QTest::mouseClick(Window().windowHandle(), Qt::LeftButton, {}, InWindow(control, at));
  }
  void DoubleClick(const TControl& control, QPoint at) {
    QTest::mouseDClick(Window().windowHandle(), Qt::LeftButton, {}, InWindow(control, at));
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Window().windowHandle(), key, modifiers);
  }

  // Members are destroyed in reverse order: the form goes first, while the application and the
  // objects its error hook writes to still exist.
  int argc = 0;
  TApplication application{argc, nullptr};
  std::vector<std::string> reports;
  std::function<void()> onReport;
  TForm form;
};

TEST_F(PlatformQt, OnlyAPressAndReleaseOnThePanelsOwnSurfaceIsAClick) {
  // The owner passed to the constructor frees the control, so the tests have no delete for what
  // they create with new.
  auto* panel = new TPanel(&form);
  panel->SetBounds(10, 10, 300, 100);
  auto* edit = new TEdit(panel);
  edit->SetBounds(10, 10, 60, 21);
  auto* label = new TLabel(panel);
  label->SetCaption("2");
  label->SetBounds(100, 10, 20, 20);
  int panelClicks = 0;
  int editDoubleClicks = 0;
  panel->OnClick = [&](TComponent*) { ++panelClicks; };
  edit->OnDblClick = [&](TComponent*) { ++editDoubleClicks; };
  ShowActive();

  // (200, 60) is on the panel but clear of the edit, which ends at x = 70, and of the label, which
  // ends at x = 120. (5, 5) lies inside either child.
  const QPoint bare(200, 60);
  const QPoint inChild(5, 5);
  struct Case {
    const char* what;
    std::function<void()> act;
    int panelClicks;
    int editDoubleClicks;
  };
  // The expected numbers are clicks of the panel, then double-clicks of the edit. A double-click
  // on the panel counts as one click, because its second press arrives as a double-click; input on
  // a child must not reach the panel's handler.
  const Case cases[] = {
      {"click on the panel", [&] { Click(*panel, bare); }, 1, 0},
      {"double-click on the panel", [&] { DoubleClick(*panel, bare); }, 1, 0},
      {"click on its edit", [&] { Click(*edit, inChild); }, 0, 0},
      {"double-click on its edit", [&] { DoubleClick(*edit, inChild); }, 0, 1},
      {"click on its label", [&] { Click(*label, inChild); }, 0, 0},
      {"double-click on its label", [&] { DoubleClick(*label, inChild); }, 0, 0},
      {"press on the panel, release outside it",
       [&] {
         QTest::mousePress(Window().windowHandle(), Qt::LeftButton, {}, InWindow(*panel, bare));
         // (350, 250) is in window coordinates: still inside the 400 x 300 form, but beyond the
         // panel, whose right and bottom edges are at 310 and 110.
         QTest::mouseRelease(Window().windowHandle(), Qt::LeftButton, {}, {350, 250});
       },
       0, 0},
      {"right click on the panel",
       [&] {
         QTest::mouseClick(Window().windowHandle(), Qt::RightButton, {}, InWindow(*panel, bare));
       },
       0, 0},
  };
  for (const Case& c : cases) {
    // Both counters restart, so a case is judged by its own input alone.
    panelClicks = editDoubleClicks = 0;
    c.act();
    EXPECT_EQ(panelClicks, c.panelClicks) << c.what;
    EXPECT_EQ(editDoubleClicks, c.editDoubleClicks) << c.what;
  }
}

TEST_F(PlatformQt, AnErrorLeavingAHandlerIsReportedOnceAndTheProgramGoesOn) {
  auto* button = new TButton(&form);
  button->SetBounds(10, 10, 75, 25);
  ShowActive();

  struct Case {
    std::function<void()> raise;
    std::string message;
  };
  // Two of the platform's own errors and a plain standard exception: the guard has to pass on the
  // text of either kind unchanged.
  const Case cases[] = {
      {[] { throw RangeError(); }, "範囲チェックエラー"},
      {[] { throw OverflowError(); }, "浮動小数点オーバーフロー"},
      {[] { throw std::runtime_error("壊れた"); }, "壊れた"},
  };
  for (const Case& c : cases) {
    reports.clear();
    int done = 0;  // work before the error, which stays done
    button->OnClick = [&](TComponent*) {
      ++done;
      c.raise();
    };
    Click(*button, {10, 10});
    // The second click shows that the button still works after an error. Two clicks must give two
    // runs of the handler and two reports, no more.
    Click(*button, {10, 10});
    EXPECT_EQ(done, 2);
    EXPECT_EQ(reports, (std::vector<std::string>{c.message, c.message}));
  }
}

TEST_F(PlatformQt, AnErrorInOnCreateIsReported) {
  form.OnCreate = [](TComponent*) { throw RangeError(); };
  // Called directly, without a guard in the test: an exception that got out of DoCreate would fail
  // the test instead of landing in reports.
  form.DoCreate();
  EXPECT_EQ(reports, std::vector<std::string>{"範囲チェックエラー"});
}

TEST_F(PlatformQt, AlignedControlsTakeTheirEdgesByKindThenInDeclarationOrder) {
  auto* panel = new TPanel(&form);
  panel->SetBounds(0, 0, 100, 80);
  struct Child {
    TAlign align;
    QRect declared;
    QRect at100x80;   // inside the 1-pixel bevel: 1, 1, 98, 78
    QRect at200x100;  // after the panel grew
  };
  // Top and bottom controls are served first, although a left one is declared before them. In the
  // 98 x 78 interior the tops take 20 and 7 rows and the bottom 5, leaving 78 - 32 = 46 rows from
  // y = 28. Left and right then take 10 and 4 columns, and the client gets 98 - 14 = 84 from x =
  // 11.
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
    // The declared bounds are set before the alignment, which keeps just the thickness from them:
    // an alTop child declared 5 x 20 stays 20 high but becomes 98 wide.
    child->SetBounds(c.declared.x(), c.declared.y(), c.declared.width(), c.declared.height());
    child->SetAlign(c.align);
    made.push_back(child);
  }
  for (std::size_t i = 0; i < made.size(); ++i)
    EXPECT_EQ(QtWidgetOf(*made[i]).geometry(), children[i].at100x80) << i;
  // Resizing the parent alone must lay the children out again. The strips keep their thickness and
  // the client takes the gain: 198 - 14 = 184 wide, 98 - 32 = 66 high.
  panel->SetBounds(0, 0, 200, 100);
  for (std::size_t i = 0; i < made.size(); ++i)
    EXPECT_EQ(QtWidgetOf(*made[i]).geometry(), children[i].at200x100) << i;
}

TEST_F(PlatformQt, AHandlerSharedByControlsTellsThemApartByTag) {
  std::vector<std::pair<int, TPanel*>> seen;
  // The sender arrives as a TComponent, which is enough for its Tag; the cast shows that it is the
  // clicked panel itself.
  const TNotifyEvent shared = [&](TComponent* sender) {
    seen.emplace_back(sender->Tag, dynamic_cast<TPanel*>(sender));
  };
  auto* first = new TPanel(&form);
  first->SetBounds(0, 0, 100, 40);
  first->Tag = 1;
  auto* second = new TPanel(&form);
  second->SetBounds(100, 0, 100, 40);
  second->Tag = 2;
  first->OnClick = second->OnClick = shared;
  ShowActive();
  // The second panel is clicked first, so the recorded order follows the clicks and not the order
  // of creation.
  Click(*second, {50, 20});
  Click(*first, {50, 20});
  EXPECT_EQ(seen, (std::vector<std::pair<int, TPanel*>>{{2, second}, {1, first}}));
}

TEST_F(PlatformQt, AccessKeysAndEnterPressEnabledButtonsAtOnce) {
  auto* go = new TButton(&form);
  go->SetCaption("実行 (&G)");
  go->SetBounds(10, 10, 75, 25);
  auto* stop = new TButton(&form);
  stop->SetCaption("停止 (&S)");
  stop->SetBounds(100, 10, 75, 25);
  // Disabled for the table of cases, so that Alt+S must do nothing there.
  stop->SetEnabled(false);
  int goPresses = 0;
  int stopPresses = 0;
  go->OnClick = [&](TComponent*) { ++goPresses; };
  stop->OnClick = [&](TComponent*) { ++stopPresses; };
  // Enter is expected to press the button that has the focus, so the focus is put on this one
  // before the keys are sent.
  QtWidgetOf(*go).setFocus();
  ShowActive();

  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int goPresses;
    int stopPresses;
  };
  // The numbers are presses of the first and of the second button. Return and the keypad's Enter
  // are different keys in Qt, so both are tried; G without Alt must not act as an access key.
  const Case cases[] = {
      {Qt::Key_G, Qt::AltModifier, 1, 0},     {Qt::Key_S, Qt::AltModifier, 0, 0},
      {Qt::Key_Return, Qt::NoModifier, 1, 0}, {Qt::Key_Enter, Qt::KeypadModifier, 1, 0},
      {Qt::Key_G, Qt::NoModifier, 0, 0},
  };
  for (const Case& c : cases) {
    goPresses = stopPresses = 0;
    Key(c.key, c.modifiers);
    // Checked straight after the key, with no wait in between: the press may not be put off to a
    // later event.
    EXPECT_EQ(goPresses, c.goPresses) << c.key;
    EXPECT_EQ(stopPresses, c.stopPresses) << c.key;
  }
  // The same key now works, so it was the disabled state that stopped it above and not a missing
  // shortcut.
  stop->SetEnabled(true);
  Key(Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(stopPresses, 1);
}

// A panel takes no focus; Alt with its access key and the accessible press
// action reach it instead, each as one click through the handler guard.
TEST_F(PlatformQt, APanelsAccessKeyAndPressActionClickItWhileItIsEnabled) {
  auto* panel = new TPanel(&form);
  panel->SetBounds(10, 10, 200, 40);
  panel->SetAccessKey('7');
  auto* other = new TPanel(&form);  // no key, no handler
  other->SetBounds(10, 60, 200, 40);
  std::vector<TComponent*> senders;
  bool failing = false;
  panel->OnClick = [&](TComponent* sender) {
    senders.push_back(sender);
    if (failing) throw RangeError();
  };
  ShowActive();
  const QString press = QAccessibleActionInterface::pressAction();
  // Looks the interface up on each use, so the answers reflect the panel's state at that moment.
  const auto actions = [](TPanel* p) {
    return QAccessible::queryAccessibleInterface(&QtWidgetOf(*p))->actionInterface();
  };
  EXPECT_EQ(actions(panel)->keyBindingsForAction(press), QStringList{"Alt+7"});
  // Without a click handler the panel must not offer a press action to assistive tools.
  EXPECT_FALSE(actions(other)->actionNames().contains(press));

  struct Way {
    const char* what;
    std::function<void()> press;
  };
  // Both ways go through the same steps below, so the keyboard and the accessible action are held
  // to the same behaviour.
  const Way ways[] = {
      {"Alt+7", [&] { Key(Qt::Key_7, Qt::AltModifier); }},
      {"press action", [&] { actions(panel)->doAction(press); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    senders.clear();
    reports.clear();
    way.press();
    EXPECT_EQ(senders, std::vector<TComponent*>{panel});

    // The handler records its sender before it throws, so this press counts as the second click
    // and also leaves one report.
    failing = true;
    way.press();
    failing = false;
    EXPECT_EQ(senders.size(), 2u);
    EXPECT_EQ(reports, std::vector<std::string>{"範囲チェックエラー"});

    // While disabled the panel withdraws the action, and a press by either way must leave the
    // count at 2, even when doAction is called regardless.
    panel->SetEnabled(false);
    EXPECT_FALSE(actions(panel)->actionNames().contains(press));
    way.press();
    EXPECT_EQ(senders.size(), 2u);
    panel->SetEnabled(true);
    EXPECT_TRUE(actions(panel)->actionNames().contains(press));
  }
  // Other digits, and the digit without Alt, press nothing.
  senders.clear();
  Key(Qt::Key_8, Qt::AltModifier);
  Key(Qt::Key_7);
  EXPECT_TRUE(senders.empty());
  // Key 0 takes the access key away, so the digit that worked before now does nothing.
  panel->SetAccessKey(0);
  Key(Qt::Key_7, Qt::AltModifier);
  EXPECT_TRUE(senders.empty());
}

TEST_F(PlatformQt, FocusFollowsTheTabOrdersDepthFirstAndSkipsPanels) {
  TFormDescription description{.Caption = "tab", .ClientWidth = 300, .ClientHeight = 200};
  using K = TControlKind;
  // Declared out of order on purpose: the panel with TabOrder 1 comes before the one with 0, and b
  // before a. Following TabOrder inside each panel in turn gives a, b, c.
  description.Controls = {
      {.Name = "Late", .Kind = K::Panel, .Bounds = TBounds{0, 100, 300, 50}, .TabOrder = 1},
      {.Name = "c",
       .Kind = K::Button,
       .Parent = "Late",
       .Bounds = TBounds{5, 5, 60, 25},
       .TabOrder = 0},
      {.Name = "Early", .Kind = K::Panel, .Bounds = TBounds{0, 0, 300, 50}, .TabOrder = 0},
      {.Name = "b",
       .Kind = K::Edit,
       .Parent = "Early",
       .Bounds = TBounds{70, 5, 60, 21},
       .TabOrder = 1},
      {.Name = "a",
       .Kind = K::Button,
       .Parent = "Early",
       .Bounds = TBounds{5, 5, 60, 25},
       .TabOrder = 0},
  };
  BuildForm(form, description);
  ShowActive();
  // The focus is checked before Tab is sent, so the first a is the focus on showing the form, and
  // the last one shows that Tab wraps round.
  for (const char* expected : {"a", "b", "c", "a"}) {
    EXPECT_EQ(QApplication::focusWidget(), Window().findChild<QWidget*>(expected)) << expected;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
}

// A form with a method that any row can name for any event.
class HandlerForm : public TForm {
 public:
  void Happened(TComponent* /*sender*/) {}
};

TEST_F(PlatformQt, ADescriptionTheBuilderCannotHonourIsAProgrammingError) {
  using K = TControlKind;
  // A valid handler of the form's class, so a row that names it is refused for the event it is
  // attached to and not for the method.
  const THandler happened = Handler(&HandlerForm::Happened);
  // Each row holds one mistake: an unknown parent, an event its kind of control does not have, or
  // an unacceptable access key.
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
    // A new form for each row, so nothing left by a refused build can affect the next one.
    HandlerForm scratch;
    const TFormDescription description{.Caption = "x", .Controls = {control}};
    EXPECT_THROW(BuildForm(scratch, description), std::logic_error) << control.Name;
  }
}

TEST_F(PlatformQt, TimerTicksAreSkippedWhileAReportIsOpenAndGoOnAfterIt) {
  TTimer timer(nullptr);
  // At 1 ms the clock is soon due, but its own ticks need a running event loop. Until the wait at
  // the end, the ticks are those sent by hand.
  timer.SetInterval(1);
  int ticks = 0;
  timer.OnTimer = [&](TComponent*) {
    ++ticks;
    throw RangeError();
  };
  QTimer& clock = QtTimerOf(timer);
  ASSERT_TRUE(clock.isActive());
  // sendEvent delivers at once, so the handler and its report are finished when tick returns. The
  // event must carry the clock's current timer id, or QTimer would not take it as its own.
  const auto tick = [&clock] {
    QTimerEvent event(clock.timerId());
    QCoreApplication::sendEvent(&clock, &event);
  };
  onReport = [&] {
    EXPECT_TRUE(application.ReportOpen());
    // Sends a second tick from inside the first report. The size check limits this to the first
    // report, so a tick that was not skipped could not recurse without end.
    if (reports.size() == 1) tick();  // arrives while the report is shown
  };

  tick();
  // Still 1 although two ticks were sent: the one that came during the report was dropped, not
  // kept for later.
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(reports.size(), 1u);
  EXPECT_FALSE(application.ReportOpen());

  onReport = nullptr;
  tick();
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(reports.size(), 2u);
  // And it runs by itself, still enabled after the errors.
  EXPECT_TRUE(timer.Enabled());
  // Two ticks were sent by hand, so reaching 4 takes at least two from the clock itself.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 4; }));
}

// A panel's caption as QPainter::drawText draws it on every paint, on the
// panel's colour; the panel itself draws a layout it keeps.
class DrawnCaption : public QWidget {
 public:
  // Margins, geometry and font are copied here, so the panel must have its final ones by now.
  // Colours, caption and alignment are read at each paint through the references, so the panel
  // must outlive this widget.
  DrawnCaption(QWidget* parent, const TPanel& like)
      : QWidget(parent), like_(like), likeWidget_(QtWidgetOf(like)) {
    setContentsMargins(likeWidget_.contentsMargins());
    setGeometry(likeWidget_.geometry());
    setFont(likeWidget_.font());
  }

 protected:
  void paintEvent(QPaintEvent* /*event*/) override {
    QPainter painter(this);
    painter.fillRect(rect(), likeWidget_.palette().color(QPalette::Window));
    painter.setPen(likeWidget_.palette().color(QPalette::WindowText));
    // Left is told apart from the rest; another alignment would be drawn centred.
    const int horizontal =
        like_.Alignment() == TAlignment::taLeftJustify ? Qt::AlignLeft : Qt::AlignHCenter;
    // TextSingleLine makes drawText treat a tab as a space, and without a mnemonic flag the '&' is
    // drawn as a plain character. The caption with "(&G)" and a tab depends on both.
    painter.drawText(contentsRect(), horizontal | Qt::AlignVCenter | Qt::TextSingleLine,
                     QString::fromStdString(like_.Caption()));
  }

 private:
  const TPanel& like_;
  const QWidget& likeWidget_;
};

TEST_F(PlatformQt, APanelDrawsItsCaptionPixelForPixelAsDrawTextDoes) {
  struct Case {
    std::string caption;
    TAlignment alignment;
    TFont font;
    QSize size;
  };
  const TFont gothic{"ＭＳ ゴシック", -16, true, clBlue};
  const TFont mincho{"ＭＳ Ｐ明朝", -12, false, clNavy};
  const Case cases[] = {
      // Trailing ideographic spaces, centred: the window's f panel.
      {"ｆ(ｘ)＝　　　ｘ ＋　　　ｘ＋　　　", TAlignment::taCenter, gothic, {364, 39}},
      {"ｈ(ｘ)＝±√ｆ(ｘ)", TAlignment::taCenter, gothic, {232, 39}},
      {"　　係数欄 x² = 1.00 (&G)\tend", TAlignment::taLeftJustify, mincho, {300, 41}},
      // Wider than the panel, so cut off at its edges.
      {"ｇ(ｘ)＝１／ｆ(ｘ)", TAlignment::taCenter, gothic, {90, 20}},
      {"関数名パネルをクリックすると描画するかしないか切り替えます",
       TAlignment::taLeftJustify,
       mincho,
       {200, 41}},
  };
  for (const Case& c : cases) {
    // Only its owner frees a component, so each case's panel goes with a form of its own.
    TForm host;
    auto* panel = new TPanel(&host);
    QWidget& drawn = QtWidgetOf(*panel);
    // The panel is painted once with another caption, font and size, so a kept layout that was not
    // renewed by the setters below would show as a difference.
    panel->SetCaption("仮");
    panel->SetBounds(0, 0, 50, 20);
    panel->SetColor(RGBColor(255, 238, 255));
    drawn.grab();  // laid out for the first caption, size and font
    panel->SetCaption(c.caption);
    panel->SetAlignment(c.alignment);
    panel->SetFont(c.font);
    panel->SetBounds(0, 0, c.size.width(), c.size.height());
    // Made after the last setter, because it copies the panel's geometry and font, and declared
    // after host, so it is destroyed before the panel it refers to.
    DrawnCaption reference(nullptr, *panel);
    // Inside the bevel: the bevel itself is no text.
    const QRect inside = drawn.contentsRect();
    for (int paint = 0; paint < 2; ++paint) {  // the first paint lays out, the second reuses
      EXPECT_EQ(drawn.grab(inside).toImage(), reference.grab(inside).toImage())
          << c.caption << ", paint " << paint;
    }
  }
}

TEST(Fonts, ClassicJapaneseFontsMapToInstalledFacesAtTheirPixelHeight) {
  struct Case {
    TFont font;
    QString family;
  };
  const Case cases[] = {
      {{"ＭＳ Ｐゴシック", -12, false, clBlack}, "IPAPGothic"},
      {{"ＭＳ Ｐ明朝", -12, false, clNavy}, "IPAPMincho"},
      {{"ＭＳ ゴシック", -16, true, clBlue}, "IPAGothic"},
  };
  for (const Case& c : cases) {
    const QFont font = ToQFont(c.font);
    // QFontInfo tells which face is really used, not which was asked for, so the test fails where
    // the expected font is not installed.
    const QFontInfo resolved(font);
    EXPECT_EQ(resolved.family(), c.family) << c.family.toStdString();
    // A negative Height is a height in pixels: -12 must resolve to 12.
    EXPECT_EQ(resolved.pixelSize(), -c.font.Height) << c.family.toStdString();
    EXPECT_EQ(resolved.bold(), c.font.Bold) << c.family.toStdString();
  }
}

}  // namespace
