// The Qt side of the platform: a panel's caption as drawn, and the classic
// Japanese fonts.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <string>

#include "platform/components/form.h"
#include "platform/components/panel.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_widget_set.h"
#include "platform_qt_fixture.h"

namespace {

// A panel's caption as QPainter::drawText draws it on every paint, on the
// panel's colour; the panel itself draws a layout it keeps.
class DrawnCaption : public QWidget {
 public:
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
    const int horizontal =
        like_.Alignment() == TAlignment::taLeftJustify ? Qt::AlignLeft : Qt::AlignHCenter;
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
      // The f panel at the window's zoom of 1.25: under a screen's
      // fractional scaling (panel_captions_at_scale_1.5) its glyphs fall
      // between device pixels.
      {"ｆ(ｘ)＝　　　ｘ ＋　　　ｘ＋　　　",
       TAlignment::taCenter,
       {"ＭＳ ゴシック", -20, true, clBlue},
       {455, 49}},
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
    panel->SetCaption("仮");
    panel->SetBounds(0, 0, 50, 20);
    panel->SetColor(RGBColor(255, 238, 255));
    drawn.grab();  // laid out for the first caption, size and font
    panel->SetCaption(c.caption);
    panel->SetAlignment(c.alignment);
    panel->SetFont(c.font);
    panel->SetBounds(0, 0, c.size.width(), c.size.height());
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
    const QFontInfo resolved(font);
    EXPECT_EQ(resolved.family(), c.family) << c.family.toStdString();
    EXPECT_EQ(resolved.pixelSize(), -c.font.Height) << c.family.toStdString();
    EXPECT_EQ(resolved.bold(), c.font.Bold) << c.family.toStdString();
  }
}

}  // namespace
