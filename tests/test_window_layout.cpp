// The main window at start: layout at the design size, the plane between the
// bars, first focus, keyboard commands, resizing and Close.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "plane/zahyoukei2.h"
#include "platform/qt/qt_widget_set.h"
#include "tests/collected_reports.h"
#include "window/form_zahyou.h"

namespace {

// Holds the form and its plane for each test. The constructor only creates them; a test that needs
// focus, key presses or a visible window must call ShowActive first.
class WindowLayout : public CollectedReports {
 protected:
  WindowLayout() {
    form = &application.CreateForm<TFormZahyou>();
    // The lookup is by component name, and the cast yields nullptr if the component found is not a
    // TZahyoukei2.
    plane = dynamic_cast<TZahyoukei2*>(form->FindComponent("Plane"));
  }

  // The real Qt window and the widget that shows a control.
  QWidget& Window() const { return QtWidgetOf(*form); }
  static QWidget& Widget(const TControl* control) { return QtWidgetOf(*control); }

  // Keys and focus need an active window, so this waits until Qt reports it. A failed ASSERT here
  // leaves only this helper, and the calling test goes on.
  void ShowActive() {
    form->Show();
    QApplication::setActiveWindow(&Window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }
  // The key is sent to the native window, not to a chosen widget, so Qt itself picks the focused
  // widget or a matching shortcut.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Window().windowHandle(), key, modifiers);
  }

  TFormZahyou* form = nullptr;
  TZahyoukei2* plane = nullptr;
};

// The window is never shown here: sizes, positions and the first drawing are already in place
// after creation.
TEST_F(WindowLayout, StartsAtTheDesignSizeWithThePlaneBetweenTheBars) {
  ASSERT_NE(plane, nullptr);
  EXPECT_EQ(Window().windowTitle(), "　２次関数およびその逆数と平方根のグラフ");
  EXPECT_EQ(Window().size(), QSize(854, 602));

  struct Placed {
    const TControl* control;
    QRect bounds;  // in the parent's coordinates
  };
  // The bars and the plane fill the height: 41 + 520 + 41 = 602. The three curve panels adjoin: 1
  // + 364 = 365, 365 + 256 = 621, and 621 + 232 = 853 leaves one pixel at the right edge.
  const Placed placed[] = {
      {form->PanelMain, {0, 561, 854, 41}},  {form->ButtonJikkou, {280, 8, 75, 25}},
      {form->ButtonClose, {783, 8, 75, 25}}, {form->ButtonStop, {362, 8, 75, 25}},
      {form->PanelTitle, {0, 0, 854, 41}},   {form->PanelFX, {1, 1, 364, 39}},
      {form->PanelGX, {365, 1, 256, 39}},    {form->EditAF, {104, 11, 45, 21}},
      {form->EditBF, {196, 11, 45, 21}},     {form->EditCF, {280, 11, 45, 21}},
      {form->LabelFX2, {167, 6, 8, 13}},     {form->PanelHX, {621, 1, 232, 39}},
      {form->LabelHXLine, {136, 11, 64, 1}}, {plane, {0, 41, 854, 520}},
  };
  for (const Placed& p : placed)
    EXPECT_EQ(Widget(p.control).geometry(), p.bounds) << p.control->Name();

  // The first drawing made the bitmap at the plane's size, centred on it.
  EXPECT_EQ(plane->Picture().Width(), 854);
  EXPECT_EQ(plane->Picture().Height(), 520);
  // Half the bitmap each way: 854 / 2 = 427 and 520 / 2 = 260.
  EXPECT_EQ(plane->OriginX, 427);
  EXPECT_EQ(plane->OriginY, 260);
  EXPECT_EQ(plane->Scale, 50);
  // No curve yet: the coefficients are 0 while the edits read 1.000.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(plane->Coef[i], 0.0);
    EXPECT_FALSE(plane->Hidden[i]);
  }
  for (const TEdit* edit : {form->EditAF, form->EditBF, form->EditCF})
    EXPECT_EQ(edit->Text(), "1.000");
  EXPECT_FALSE(form->ButtonStop->Enabled());
  EXPECT_FALSE(form->Timer->Enabled());
  EXPECT_TRUE(reports.empty());
}

TEST_F(WindowLayout, ShowsItsColoursWhereTheyBelong) {
  ShowActive();
  const QImage shot = Window().grab().toImage();
  struct Pixel {
    QPoint at;  // in the window
    QColor colour;
    const char* what;
  };
  // Window points are sums of the parents' offsets. LabelHXLine starts at x = 621 + 136 = 757 and
  // y = 1 + 11 = 12, so (780, 12) lies on it. Plane points add the 41 pixels of the top bar.
  const Pixel pixels[] = {
      {{10, 590}, QColor(255, 204, 255), "PanelMain's own colour"},
      {{10, 30}, QColor(255, 238, 255), "PanelFX's own colour"},
      {{0, 0}, Qt::white, "the light edge of PanelTitle's raised bevel"},
      {{780, 12}, QColor(0, 255, 0), "LabelHXLine, the bar of the root sign"},
      {{427, 41 + 260}, Qt::black, "the axes crossing at the middle of the plane"},
      {{427 + 25, 41 + 260 - 25}, Qt::white, "the plane's white surface"},
  };
  // Comparing names compares only the red, green and blue values.
  for (const Pixel& p : pixels) EXPECT_EQ(shot.pixelColor(p.at).name(), p.colour.name()) << p.what;
}

TEST_F(WindowLayout, EnterAtStartRunsExecuteFromTheFirstFocusedButton) {
  ShowActive();
  EXPECT_EQ(QApplication::focusWidget(), &Widget(form->ButtonJikkou));
  // Execute has run if the coefficients go from 0 to 1 and the edits are rewritten from 1.000 to
  // two places.
  Key(Qt::Key_Return);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(plane->Coef[i], 1.0) << i;
  EXPECT_EQ(form->EditAF->Text(), " 1.00");
  EXPECT_TRUE(reports.empty());
}

TEST_F(WindowLayout, AltSAtStartDoesNothingSinceStopIsDisabled) {
  int stops = 0;
  // The counter replaces the form's own Stop handler, so a click only counts and the button's
  // state stays as the test sets it.
  form->ButtonStop->OnClick = [&](TComponent*) { ++stops; };
  ShowActive();
  Key(Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(stops, 0);
  EXPECT_EQ(QApplication::focusWidget(), &Widget(form->ButtonJikkou));
  // The same key reaches Stop once it is enabled.
  form->ButtonStop->SetEnabled(true);
  Key(Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(stops, 1);
}

TEST_F(WindowLayout, ResizingMovesTheBarsButLeavesThePlotWhereItWas) {
  ShowActive();
  Window().resize(1000, 700);
  // The bottom bar keeps its height of 41 and moves to 700 - 41 = 659; PanelHX takes up the extra
  // width, 1000 - 1 - 621 = 378.
  EXPECT_EQ(Widget(form->PanelMain).geometry(), QRect(0, 659, 1000, 41));
  EXPECT_EQ(Widget(form->PanelHX).geometry(), QRect(621, 1, 378, 39));
  EXPECT_EQ(Widget(plane).geometry(), QRect(0, 41, 1000, 618));
  EXPECT_EQ(plane->Picture().Width(), 854);
  EXPECT_EQ(plane->Picture().Height(), 520);
  EXPECT_EQ(plane->OriginX, 427);
  EXPECT_EQ(plane->OriginY, 260);
}

TEST_F(WindowLayout, WhereThePlaneOutgrowsItsBitmapTheWindowsColourShows) {
  ShowActive();
  Window().resize(1000, 700);
  const QImage shot = Window().grab().toImage();
  const auto colour = [&](int x, int y) { return shot.pixelColor(x, y).name().toStdString(); };
  // Window points right of and below the 854 x 520 bitmap, in clBtnFace.
  EXPECT_EQ(colour(900, 300), "#f0f0f0");
  // Row 600 of the plane is below the bitmap's 520 rows but within the plane's 618; the next point
  // is the plane's last pixel.
  EXPECT_EQ(colour(400, 41 + 600), "#f0f0f0");
  EXPECT_EQ(colour(999, 41 + 617), "#f0f0f0");
}

TEST_F(WindowLayout, APlaneOfOddSizeGetsItsOriginByTruncatedHalves) {
  // The plane gets 603 - 82 = 521 rows, so the halves 427.5 and 260.5 become 427 and 260.
  form->SetClientSize(855, 603);
  form->CreatePlane();
  // The new plane is the form's newest control.
  const auto* odd = dynamic_cast<TZahyoukei2*>(form->Controls().back());
  ASSERT_NE(odd, nullptr);
  ASSERT_NE(odd, plane);
  EXPECT_EQ(Widget(odd).size(), QSize(855, 521));
  EXPECT_EQ(odd->OriginX, 427);
  EXPECT_EQ(odd->OriginY, 260);
}

// The ways the user closes the window. Closing the main window ends the
// program, which takes no events after that: each way gets a window of its
// own.
struct Closing {
  const char* name;
  void (*close)(QWidget& window, const TFormZahyou& form);
  // GoogleTest finds this by argument lookup and prints the name instead of the raw bytes.
  friend void PrintTo(const Closing& closing, std::ostream* out) { *out << closing.name; }
};
const Closing kClosings[] = {
    {"CloseButton",
     [](QWidget& /*window*/, const TFormZahyou& form) {
       // The point is in the button's own coordinates, inside its 75 x 25 area.
       QTest::mouseClick(&QtWidgetOf(*form.ButtonClose), Qt::LeftButton, {}, {20, 12});
     }},
    {"AltX",
     [](QWidget& window, const TFormZahyou& /*form*/) {
       // Sent through the window, so the shortcut has to find its button.
       QTest::keyClick(window.windowHandle(), Qt::Key_X, Qt::AltModifier);
     }},
};

class WindowClosing : public WindowLayout, public ::testing::WithParamInterface<Closing> {};

TEST_P(WindowClosing, CloseButtonAndAltXCloseTheWindow) {
  ShowActive();
  ASSERT_TRUE(Window().isVisible());
  GetParam().close(Window(), *form);
  EXPECT_FALSE(Window().isVisible()) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(WindowLayout, WindowClosing, ::testing::ValuesIn(kClosings),
                         [](const ::testing::TestParamInfo<Closing>& info) {
                           // The name becomes the end of the test's name, so it must be unique and
                           // contain only letters, digits or underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
