// The tool window, the math view and the image's dots as Qt shows them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <vector>

#include "platform/components/application.h"
#include "platform/components/button.h"
#include "platform/components/form.h"
#include "platform/components/image.h"
#include "platform/components/math_view.h"
#include "platform/components/tool_window.h"
#include "platform/qt/qt_widget_set.h"
#include "platform/qt/qt_zoom.h"

namespace {

// Shows a form and its tool window as live Qt widgets and checks what Qt then reports: window
// type, position, size, key delivery and painted pixels. The fixture builds the application, then
// the form from it, then the tool window on that form, and the members must stay declared in that
// order because each initializer uses an earlier one. Tests act through the components and look
// through the widgets behind them. The fixture shows nothing itself, so a test shows what it needs
// and waits for Qt to expose it.
class QtToolWindow : public ::testing::Test {
 protected:
  QtToolWindow() {
    form.SetClientSize(400, 300);
    window->SetCaption("式と値");
    window->SetBounds(0, 0, 240, 160);
  }
  // The zoom factor is not part of the fixture, so it has to be put back or a test that changes it
  // would alter the sizes the next one measures.
  ~QtToolWindow() override { qt_zoom::SetFactor(1); }

  QWidget& Main() const { return QtWidgetOf(form); }
  QWidget& Tool() const { return QtWidgetOf(*window); }

  int argc = 0;
  TApplication application{argc, nullptr};
  TForm& form = application.CreateForm<TForm>();
  TToolWindow* window = new TToolWindow(form);
};

// The rows of the image with any pixel darker than mid grey.
int InkRows(const QImage& image) {
  int rows = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        // Stopping at the first dark pixel counts a row once, however much ink it holds.
        ++rows;
        break;
      }
  return rows;
}

TEST_F(QtToolWindow, IsAToolWindowOfTheFormThatDoesNotBlockIt) {
  auto* button = new TButton(&form);
  button->SetBounds(10, 10, 100, 30);
  int clicks = 0;
  button->OnClick = [&](TComponent*) { ++clicks; };
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
  window->SetVisible(true);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Tool()));
  // A widget with a parent is normally embedded in it; here both must hold, a window of its own
  // and the form's widget as parent.
  EXPECT_TRUE(Tool().isWindow());
  EXPECT_EQ(Tool().windowType(), Qt::Tool);
  EXPECT_EQ(Tool().parentWidget(), &Main());
  EXPECT_EQ(Tool().windowModality(), Qt::NonModal);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(Tool().windowTitle(), QString::fromUtf8("式と値"));
  // The form still takes its input while the tool window is shown.
  QTest::mouseClick(&QtWidgetOf(*button), Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(QtToolWindow, ClosingHidesItAndItReopensWhereTheUserPutIt) {
  int closed = 0;
  window->OnClose = [&](TComponent*) { ++closed; };
  form.Show();
  window->SetVisible(true);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Tool()));
  Tool().move(Tool().pos() + QPoint(37, 21));
  // Read back rather than computed, as the window system may not place the window exactly where it
  // was asked to.
  const QPoint placed = Tool().pos();
  QWidget* widget = &Tool();
  EXPECT_TRUE(widget->close());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(window->Visible());
  EXPECT_EQ(&Tool(), widget);  // hidden, not destroyed
  window->SetVisible(true);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Tool()));
  EXPECT_EQ(Tool().pos(), placed);
}

TEST_F(QtToolWindow, GrowsWithTheZoomAndItsAccessKeyWorksInTheForm) {
  int pressed = 0;
  window->SetAccessKey('V');
  window->OnAccessKey = [&](TComponent*) { ++pressed; };
  form.Show();
  QApplication::setActiveWindow(&Main());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Main()));
  // The tool window has not been shown yet, so this also proves that its key works while it is
  // hidden. Shortcuts need an active window, hence the wait above.
  QTest::keyClick(Main().windowHandle(), Qt::Key_V, Qt::AltModifier);
  EXPECT_EQ(pressed, 1);
  window->SetVisible(true);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Tool()));
  EXPECT_EQ(Tool().size(), QSize(240, 160));
  // The open window is resized at once, with no new SetBounds: 240 x 160 at factor 2 becomes 480 x
  // 320.
  qt_zoom::SetFactor(2);
  EXPECT_EQ(Tool().size(), QSize(480, 320));
}

// With the tool window active, its access key works there too: once.
TEST_F(QtToolWindow, ItsAccessKeyWorksInItselfOnceWhenActive) {
  int pressed = 0;
  window->SetAccessKey('V');
  window->OnAccessKey = [&](TComponent*) { ++pressed; };
  new TButton(window);
  form.Show();
  window->SetVisible(true);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Tool()));
  QApplication::setActiveWindow(&Tool());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Tool()));
  QTest::keyClick(Tool().windowHandle(), Qt::Key_V, Qt::AltModifier);
  // The key is reachable from the form as well, so handling it in both windows would give 2 here.
  EXPECT_EQ(pressed, 1);
}

TEST_F(QtToolWindow, AMathViewStacksAFraction) {
  auto* view = new TMathView(window);
  view->SetBounds(0, 0, 240, 160);
  view->SetFont(TFont{.Name = "MS UI Gothic", .Height = -16});
  const TMathRun text{TRunKind::Text, "x = 3", {}, {}};
  // The first list of runs goes above the bar and the second below it; a root uses just the first
  // list.
  const TMathRun fraction{
      TRunKind::Fraction, {}, {{TRunKind::Text, "−3", {}, {}}}, {{TRunKind::Text, "4", {}, {}}}};
  const TMathRun root{TRunKind::Root, {}, {{TRunKind::Text, "17", {}, {}}}, {}};
  view->SetLines({{{text}, "ｘ＝3"}, {{fraction}, "マイナス4分の3"}, {{root}, "ルート17"}});
  window->SetVisible(true);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Tool()));
  QList<QWidget*> lines;
  // Only widgets with an accessible name count as lines; the indexes below rely on them coming in
  // the order given to SetLines.
  for (QWidget* child : QtWidgetOf(*view).findChildren<QWidget*>())
    if (!child->accessibleName().isEmpty()) lines.push_back(child);
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[1]->accessibleName(), QString::fromUtf8("マイナス4分の3"));
  // Inside the focus frame a focused line has.
  const auto ink = [](QWidget* line) {
    return InkRows(line->grab().toImage().copy(line->rect().adjusted(1, 1, -1, -1)));
  };
  const int textRows = ink(lines[0]);
  const int fractionRows = ink(lines[1]);
  const int rootRows = ink(lines[2]);
  // Keeps the comparisons below from passing on blank text. If the text has 10 rows of ink, the
  // fraction needs more than 2 * 10 * 8 / 10 = 16.
  EXPECT_GT(textRows, 4);
  // Two lines of digits with a bar between them.
  EXPECT_GT(fractionRows, 2 * textRows * 8 / 10);
  // The bar above the digits adds rows of ink.
  EXPECT_GT(rootRows, textRows);
}

TEST_F(QtToolWindow, DotsArePaintedOverThePictureAndALabelShowsOnHover) {
  auto* image = new TImage(&form);
  image->SetBounds(0, 0, 200, 150);
  image->Canvas().Brush.Color = clWhite;
  image->Canvas().FillRect({0, 0, 200, 150});
  const TBitmap& picture = image->Picture();
  // A copy, because Bits() points into the picture's own pixels and would show a change on both
  // sides of the comparison.
  const std::vector<std::uint32_t> before(picture.Bits(),
                                          picture.Bits() + picture.Width() * picture.Height());
  image->SetDots({{50, 60, clBlue, "頂点 (−3/4, −17/8)"}});
  form.Show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Main()));
  QWidget& widget = QtWidgetOf(*image);
  const QImage plain = widget.grab().toImage();
  EXPECT_EQ(plain.pixelColor(50, 60), QColor(0, 0, 255));
  EXPECT_EQ(plain.pixelColor(150, 60), QColor(255, 255, 255));
  // The bitmap itself stays as drawn.
  EXPECT_EQ(std::vector<std::uint32_t>(picture.Bits(),
                                       picture.Bits() + picture.Width() * picture.Height()),
            before);
  // One pixel right and down of the dot's centre, so the hover has to tolerate a near miss.
  QMouseEvent move(QEvent::MouseMove, QPointF(51, 61), widget.mapToGlobal(QPointF(51, 61)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // sendEvent returns after the widget has handled the move, so the next grab already includes the
  // label.
  QApplication::sendEvent(&widget, &move);
  const QImage labelled = widget.grab().toImage();
  // Both crops take the same area, starting 8 pixels right of the dot's centre and ending just
  // above its row, so only newly drawn ink can raise the count.
  EXPECT_GT(InkRows(labelled.copy(58, 0, 140, 60)), InkRows(plain.copy(58, 0, 140, 60)));
}

}  // namespace
