// What a screen reader is told about the window's controls, read through
// Qt's accessibility interface, and how it follows the curves' state.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMenu>
#include <QString>
#include <QTest>
#include <QWidget>
#include <utility>

#include "platform/qt/qt_widget_set.h"
#include "tests/window_fixture.h"

namespace {

QString Text(QWidget* widget, QAccessible::Text which) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(which) : QStringLiteral("<no interface>");
}
QString Name(QWidget* widget) { return Text(widget, QAccessible::Name); }
QAccessibleActionInterface* Actions(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->actionInterface() : nullptr;
}
QString Description(QWidget* widget) { return Text(widget, QAccessible::Description); }
// The same for a control, read from the Qt widget that shows it.
QString Name(const TControl* control) { return Name(&QtWidgetOf(*control)); }
QAccessibleActionInterface* Actions(const TControl* control) {
  return Actions(&QtWidgetOf(*control));
}
QString Description(const TControl* control) { return Description(&QtWidgetOf(*control)); }

const QString kNameF = QStringLiteral("関数ｆ(ｘ)＝ａｘの２乗＋ｂｘ＋ｃ、青の曲線");
const QString kNameG = QStringLiteral("関数ｇ(ｘ)＝１／ｆ(ｘ)、赤の曲線");
const QString kNameH = QStringLiteral("関数ｈ(ｘ)＝±√ｆ(ｘ)、緑の曲線");
const QString kHidden = QStringLiteral("（非表示）");

using Accessibility = MainWindow;

TEST_F(Accessibility, EveryControlHasAJapaneseNameAndSaysWhatItDoes) {
  struct Expected {
    const TControl* control;
    QString name;
    QString described;  // a part of the description; empty: none expected
  };
  const Expected expected[] = {
      {form->PanelMain, "操作バー", "係数欄をダブルクリックすると自動的に変化します"},
      {form->ButtonJikkou, "実行", "描き直します"},
      {form->ButtonClose, "終了", "終了します"},
      {form->ButtonStop, "停止", "自動変化を止めます"},
      {form->PanelTitle, "関数名パネル", "ｆの係数欄"},
      {form->PanelFX, kNameF, "クリックすると青の曲線ｆを描くか描かないかを切り替えます"},
      {form->PanelGX, kNameG, "クリックすると赤の曲線ｇを描くか描かないかを切り替えます"},
      {form->PanelHX, kNameH, "クリックすると緑の曲線ｈを描くか描かないかを切り替えます"},
      {form->EditAF, "係数ａ", "ｘ²の係数。ダブルクリックするか、Ctrl+Enterキーを押すと"},
      {form->EditBF, "係数ｂ", "ｘの係数。ダブルクリックするか、Ctrl+Enterキーを押すと"},
      {form->EditCF, "係数ｃ", "定数項。ダブルクリックするか、Ctrl+Enterキーを押すと"},
      {form->LabelFX2, "２乗", "指数"},
      {form->LabelHXLine, "根号の横線", ""},
      {plane, "座標平面", "１目盛り１の格子と座標軸だけが描かれています。"},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.control->Name());
    EXPECT_EQ(Name(e.control), e.name);
    if (e.described.isEmpty())
      EXPECT_EQ(Description(e.control), "");
    else
      EXPECT_TRUE(Description(e.control).contains(e.described))
          << Description(e.control).toStdString();
  }
  EXPECT_EQ(Name(&QtMenuOf(*form->PopupMenuPlane)), "座標平面のメニュー");
  QWidget& window = QtWidgetOf(*form);
  EXPECT_EQ(Name(&window), window.windowTitle());
  // Nothing in the window is left for a screen reader to call by its class.
  for (QWidget* widget : window.findChildren<QWidget*>())
    EXPECT_FALSE(Name(widget).isEmpty()) << widget->metaObject()->className();
}

// Each panel is a toggle button to Qt: checked while its curve is shown,
// and its name says when a change waits for the next repaint.
TEST_F(Accessibility, EachPanelIsAToggleThatSaysItsState) {
  const auto checked = [](const TControl* control) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&QtWidgetOf(*control));
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_TRUE(accessible->state().checkable);
    return bool(accessible->state().checked);
  };
  ShowActive();
  EXPECT_TRUE(checked(form->PanelGX));
  Click(form->PanelGX);
  EXPECT_FALSE(checked(form->PanelGX));
  EXPECT_EQ(Name(form->PanelGX), kNameG + QStringLiteral("（次の描画から非表示）"));
  EXPECT_EQ(Name(form->PanelFX), kNameF);
  EXPECT_TRUE(checked(form->PanelFX));
  Click(form->ButtonJikkou);
  EXPECT_EQ(Name(form->PanelGX), kNameG + kHidden);

  Click(form->PanelFX);
  Click(form->PanelHX);
  Click(form->ButtonJikkou);
  EXPECT_EQ(Name(form->PanelFX), kNameF + kHidden);
  EXPECT_EQ(Name(form->PanelHX), kNameH + kHidden);
  EXPECT_FALSE(checked(form->PanelHX));
  EXPECT_TRUE(Description(form->PanelFX).contains("切り替えます"));
}

// The plane is last in the tab chain, and there the menu key and Shift+F10
// open its menu, as a right-click does.
TEST_F(Accessibility, TheKeyboardReachesThePlaneAndItsMenu) {
  ShowActive();
  QWidget& last = QtWidgetOf(*form->EditCF);
  last.setFocus();
  QTest::keyClick(&last, Qt::Key_Tab);
  ASSERT_TRUE(plane->Focused());
  QMenu& menu = QtMenuOf(*form->PopupMenuPlane);
  for (const auto& [key, modifiers] :
       {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
    QTest::keyClick(&QtWidgetOf(*plane), key, modifiers);
    EXPECT_TRUE(menu.isVisible()) << key;
    menu.close();
  }
}

// The plane's words reach a screen reader through Qt's accessibility
// interface. (Qt sends the description-changed event itself, to a listening
// screen reader; the offscreen platform has none, so no event is seen here.)
TEST_F(Accessibility, ThePlanesWordsReachScreenReadersThroughQtsInterface) {
  const auto saidByQt = [&] { return Description(plane).toStdString(); };
  ShowActive();
  EXPECT_EQ(Name(plane), "座標平面");
  EXPECT_EQ(saidByQt(), "１目盛り１の格子と座標軸だけが描かれています。");

  Click(form->ButtonJikkou);
  EXPECT_EQ(saidByQt(), plane->AccessibleDescription());
  EXPECT_TRUE(Description(plane).contains(QStringLiteral("青の曲線ｆ(ｘ)は下に凸の放物線")));

  DoubleClick(form->EditAF);
  EXPECT_TRUE(Description(plane).contains(QStringLiteral("係数ａが")));
  Click(form->ButtonStop);
  EXPECT_EQ(saidByQt(), plane->AccessibleDescription());
  EXPECT_TRUE(Description(plane).contains(QStringLiteral("頂点は")));
  EXPECT_TRUE(reports.empty());
}

// The panels take no focus, so screen readers and switch devices toggle the
// curves through the panels' press action, and hear of the access keys.
TEST_F(Accessibility, EachFunctionPanelsPressActionTogglesItsCurveAsAClickDoes) {
  struct Case {
    TPanel* panel;
    QString name;
    TColor shown;
    QString key;
  };
  const Case cases[] = {
      {form->PanelFX, kNameF, clBlue, "Alt+1"},
      {form->PanelGX, kNameG, clRed, "Alt+2"},
      {form->PanelHX, kNameH, clLime, "Alt+3"},
  };
  const QString press = QAccessibleActionInterface::pressAction();
  ShowActive();
  Click(form->ButtonJikkou);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel->Name());
    EXPECT_FALSE(c.panel->TakesFocus());
    QAccessibleActionInterface* actions = Actions(c.panel);
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(press));
    EXPECT_EQ(actions->keyBindingsForAction(press), QStringList{c.key});
    EXPECT_TRUE(Description(c.panel).contains(c.key + "キーでも切り替えられます"));

    actions->doAction(press);
    EXPECT_TRUE(plane->Hidden[c.panel->Tag]);
    EXPECT_EQ(c.panel->FontColor(), clSilver);
    Click(form->ButtonJikkou);
    EXPECT_EQ(Name(c.panel), c.name + kHidden);
    EXPECT_FALSE(PlaneShows(c.shown));

    actions->doAction(press);
    EXPECT_FALSE(plane->Hidden[c.panel->Tag]);
    EXPECT_EQ(c.panel->FontColor(), c.shown);
    Click(form->ButtonJikkou);
    EXPECT_EQ(Name(c.panel), c.name);
    EXPECT_TRUE(PlaneShows(c.shown));
  }
  // The panels that only hold others do nothing when pressed.
  for (TPanel* holder : {form->PanelMain, form->PanelTitle})
    EXPECT_FALSE(Actions(holder)->actionNames().contains(press)) << holder->Name();
  EXPECT_TRUE(reports.empty());
}

// While the trace is on, the plane is a slider whose value is the point, so
// that screen readers leave the arrows to it; outside it, a described
// graphic. (Qt sends the value-changed event itself, to a listening screen
// reader; the offscreen platform has none.)
TEST_F(Accessibility, WhileTracingThePlaneIsASliderThatSaysThePointAsItsValue) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&QtWidgetOf(*plane));
  ShowActive();
  EXPECT_EQ(accessible->role(), QAccessible::Graphic);
  EXPECT_EQ(accessible->text(QAccessible::Value), "");
  TypeAndExecute("1", "0", "-1");
  PressAltKey(*form, 'T');
  ProcessEvents();
  EXPECT_EQ(accessible->role(), QAccessible::Slider);
  EXPECT_EQ(accessible->text(QAccessible::Value).toStdString(), plane->AccessibleDescription());
  PressFocusedKey(*form, TKey::Right);
  ProcessEvents();
  EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("ｆ：ｘ＝0.10、ｙ＝-0.99"));
  EXPECT_EQ(Description(plane), QStringLiteral("ｆ：ｘ＝0.10、ｙ＝-0.99"));
  // Where it stands between the plane's edges, for those that read numbers.
  QAccessibleValueInterface* value = accessible->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toDouble(), 0.1);
  EXPECT_EQ(value->minimumValue().toDouble(), -plane->XMax);
  EXPECT_EQ(value->maximumValue().toDouble(), plane->XMax);
  PressFocusedKey(*form, TKey::Escape);
  ProcessEvents();
  EXPECT_EQ(accessible->role(), QAccessible::Graphic);
  EXPECT_EQ(accessible->text(QAccessible::Value), "");
  EXPECT_EQ(accessible->valueInterface(), nullptr);
  EXPECT_TRUE(reports.empty());
}

// The switch's words go to assistive technology from the window, wherever
// the focus is. (Where Qt can announce, from 6.8 on, it also says them
// politely.)
TEST_F(Accessibility, ACurvesSwitchIsAnnouncedFromTheWindow) {
  ShowActive();
  form->EditAF->SetFocus();
  PressAltKey(*form, '2');
  ProcessEvents();
  const QString words = QStringLiteral("ｇを隠します。次の実行から反映します。");
  int found = 0;
  for (QWidget* widget : QtWidgetOf(*form).findChildren<QWidget*>())
    if (Description(widget) == words) ++found;
  EXPECT_EQ(found, 1);
  EXPECT_TRUE(form->EditAF->Focused());
}

// The root's bar and the exponent only draw a part of the formulas that the
// panels' names read: assistive technology is not given them to read.
TEST_F(Accessibility, TheRootsBarAndTheExponentAreLeftOutForScreenReaders) {
  ShowActive();
  const struct {
    const TPanel* panel;
    const TLabel* label;
  } cases[] = {{form->PanelFX, form->LabelFX2}, {form->PanelHX, form->LabelHXLine}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label->Name());
    EXPECT_TRUE(c.label->HiddenFromAssistiveTechnology());
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(&QtWidgetOf(*c.panel));
    QAccessibleInterface* label = QAccessible::queryAccessibleInterface(&QtWidgetOf(*c.label));
    EXPECT_EQ(panel->indexOfChild(label), -1);
    for (int i = 0; i < panel->childCount(); ++i) {
      ASSERT_NE(panel->child(i), nullptr);
      EXPECT_NE(panel->child(i)->object(), label->object());
      EXPECT_EQ(panel->indexOfChild(panel->child(i)), i);
    }
  }
  // The edits on f's panel are still there, between the words of its name.
  QAccessibleInterface* f = QAccessible::queryAccessibleInterface(&QtWidgetOf(*form->PanelFX));
  EXPECT_EQ(f->childCount(), 3);
  EXPECT_EQ(Name(form->PanelFX), QStringLiteral("関数ｆ(ｘ)＝ａｘの２乗＋ｂｘ＋ｃ、青の曲線"));
}

}  // namespace
