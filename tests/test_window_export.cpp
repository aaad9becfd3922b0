// The plane's context menu: the picture copied and saved as PNG, and the
// animation saved as a GIF behind a progress dialog, through Qt's own
// dialogs, without touching what the window shows or does.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/file_write_error.h"
#include "platform/qt/qt_widget_set.h"
#include "tests/gif_player.h"
#include "tests/when_modal.h"
#include "tests/window_fixture.h"
#include "window/animation_recording.h"

namespace {

namespace fs = std::filesystem;

// The Latin words in a dialog's texts beyond the file types it names.
std::string EnglishWords(const QWidget& dialog) {
  QStringList texts{dialog.windowTitle()};
  for (const QLabel* label : dialog.findChildren<QLabel*>())
    if (label->isVisible()) texts << label->text();
  for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
    if (button->isVisible()) texts << button->text();
  static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
  static const QStringList kFileTypes = {"PNG", "png", "GIF", "gif"};
  std::string found;
  for (const QString& text : texts)
    for (const QRegularExpressionMatch& m : word.globalMatch(text))
      if (!kFileTypes.contains(m.captured())) found += text.toStdString() + "; ";
  return found;
}

std::vector<TColor> PixelsOf(const QImage& image) {
  std::vector<TColor> pixels;
  for (int row = 0; row < image.height(); ++row)
    for (int col = 0; col < image.width(); ++col) {
      const QRgb rgb = image.pixel(col, row);
      pixels.push_back(RGBColor(qRed(rgb), qGreen(rgb), qBlue(rgb)));
    }
  return pixels;
}

class Export : public MainWindow {
 protected:
  Export() {
    // The user's Pictures folder, where the save dialogs start.
    oldHome_ = qgetenv("HOME");
    qputenv("HOME", QByteArray::fromStdString(home.Path().string()));
    fs::create_directory(Pictures());
    ShowActive();
  }
  ~Export() override { qputenv("HOME", oldHome_); }

  fs::path Pictures() const { return home.Path() / "Pictures"; }

  QWidget& Window() const { return QtWidgetOf(*form); }

  // Right-clicks the plane, through the window as the user does, and
  // returns the menu that opens.
  QMenu* OpenMenu(QPoint at = {100, 100}) {
    QTest::mouseClick(Window().windowHandle(), Qt::RightButton, {},
                      QtWidgetOf(*plane).mapTo(&Window(), at));
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }
  // Chooses an item of the plane's menu by its access key, as a user does;
  // the item runs once the menu has closed.
  void Choose(char key) {
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, key);
    QCoreApplication::processEvents();
  }
  // Chooses Save in the file dialog with the name typed into it.
  static void SaveAs(QFileDialog& dialog, const fs::path& file) {
    dialog.selectFile(QString::fromStdString(file.string()));
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
  }
  QProgressDialog* Progress() const { return Window().findChild<QProgressDialog*>(); }

  gif_player::TempFolder home;

 private:
  QByteArray oldHome_;
};

TEST_F(Export, RightClickOnThePlaneOpensTheMenuWhereThePointerIs) {
  QMenu* menu = OpenMenu({120, 80});
  ASSERT_NE(menu, nullptr);
  QStringList texts;
  for (const QAction* action : menu->actions()) texts << action->text();
  EXPECT_EQ(texts,
            QStringList({"画像をコピー(&C)", "画像を保存(&S)...", "アニメーションを保存(&A)...",
                         "全画面表示(&F)", "音で聞く(&T)", "式と値を表示(&V)", "リンクをコピー(&L)",
                         "QRコードを表示(&Q)..."}));
  // The link's items only where the page's address is known (ZAHYOU_SITE_URL).
  EXPECT_FALSE(menu->actions()[6]->isVisible());
  EXPECT_FALSE(menu->actions()[7]->isVisible());
  EXPECT_EQ(menu, &QtMenuOf(*form->PopupMenuPlane));
  EXPECT_EQ(menu->pos(), QtWidgetOf(*plane).mapToGlobal(QPoint(120, 80)));
  QTest::keyClick(menu, Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(reports.empty());
}

TEST_F(Export, CopyPutsThePlanesPixelsOnTheClipboard) {
  TypeAndExecute("1", "1", "1");
  const WindowState before = State();
  QGuiApplication::clipboard()->clear();

  Choose('C');
  const QImage copied = QGuiApplication::clipboard()->image();
  ASSERT_EQ(copied.size(), QSize(854, 520));
  EXPECT_EQ(PixelsOf(copied), gif_player::Pixels(plane->Picture()));
  EXPECT_EQ(State(), before);
}

TEST_F(Export, SaveWritesThePictureAsPngWhereTheJapaneseDialogSays) {
  TypeAndExecute("-1", "0", "4");
  const WindowState before = State();
  std::string startsAt;
  std::string english = "(no dialog)";
  WhenModal<QFileDialog> save([&](QFileDialog& dialog) {
    startsAt = dialog.selectedFiles().value(0).toStdString();
    english = EnglishWords(dialog);
    SaveAs(dialog, Pictures() / "graph");  // the extension comes with the type
  });
  Choose('S');

  EXPECT_EQ(startsAt, (Pictures() / "zahyou.png").string());
  EXPECT_EQ(english, "");
  const QImage saved(QString::fromStdString((Pictures() / "graph.png").string()), "png");
  ASSERT_FALSE(saved.isNull());
  EXPECT_EQ(PixelsOf(saved), gif_player::Pixels(plane->Picture()));
  EXPECT_EQ(State(), before);
  EXPECT_TRUE(reports.empty());
}

TEST_F(Export, CancellingTheSaveDialogWritesNothing) {
  for (const char item : {'S', 'A'}) {
    WhenModal<QFileDialog> save([](QFileDialog& dialog) { dialog.reject(); });
    Choose(item);
    EXPECT_TRUE(save.Shown()) << item;
  }
  EXPECT_EQ(Progress(), nullptr);
  QCoreApplication::processEvents();
  EXPECT_TRUE(fs::is_empty(Pictures()));
  EXPECT_TRUE(reports.empty());
}

TEST_F(Export, APictureThatCannotBeWrittenIsAFileWriteErrorAndNoFile) {
  const fs::path missing = home.Path() / "missing" / "zahyou.png";
  try {
    SavePicture(plane->Picture(), missing);
    FAIL() << "saved into a missing folder";
  } catch (const FileWriteError& error) {
    EXPECT_NE(error.Message().find(missing.string()), std::string::npos) << error.Message();
  }
  EXPECT_FALSE(fs::exists(missing.parent_path()));
}

// The animation of b runs on while its cycle is recorded from what the
// edits show, a slice at a time.
TEST_F(Export, SavingTheAnimationRecordsOneCycleFromTheEditsWhileTheWindowGoesOn) {
  TypeCoefficients("1", "1", "1");
  DoubleClick(form->EditBF, 10, 10);
  ASSERT_TRUE(form->Timer->Enabled());
  ASSERT_EQ(plane->AnimIndex, 2);
  // The ticks pause while Save is chosen, so the test knows what the edit
  // shows when the recording starts, and go on afterwards.
  std::string showsAtStart;
  WhenModal<QFileDialog> save([&](QFileDialog& dialog) {
    EXPECT_EQ(dialog.selectedFiles().value(0).toStdString(), (Pictures() / "zahyou.gif").string());
    EXPECT_EQ(EnglishWords(dialog), "");
    form->Timer->SetEnabled(false);
    showsAtStart = form->EditBF->Text();
    SaveAs(dialog, Pictures() / "zahyou.gif");
  });
  Choose('A');
  form->Timer->SetEnabled(true);
  const fs::path target = Pictures() / "zahyou.gif";
  ASSERT_NE(Progress(), nullptr);
  EXPECT_EQ(Progress()->labelText().toStdString(), "アニメーションを保存しています");
  EXPECT_EQ(EnglishWords(*Progress()), "");
  EXPECT_TRUE(Progress()->findChild<QPushButton*>()->text().contains("キャンセル"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Progress() == nullptr; }, 20000));
  EXPECT_TRUE(form->Timer->Enabled());
  EXPECT_NE(form->EditBF->Text(), showsAtStart) << "the window's animation stood still";
  EXPECT_TRUE(reports.empty());

  const std::array<double, 3> start = {1, std::stod(showsAtStart), 1};
  const gif_player::TempFolder folder;
  TAnimationRecording expected(*plane, start, 2, folder.Path() / "expected.gif");
  while (expected.Record(100)) {
  }
  expected.Commit();
  EXPECT_TRUE(gif_player::Play(target).pictures ==
              gif_player::Play(folder.Path() / "expected.gif").pictures);
}

TEST_F(Export, CancelLeavesNoFileAndTheWindowAsItWas) {
  TypeAndExecute("2", "-1", "0.5");
  const WindowState before = State();
  WhenModal<QFileDialog> save([&](QFileDialog& dialog) { SaveAs(dialog, Pictures() / "a.gif"); });
  Choose('A');
  QProgressDialog* progress = Progress();
  ASSERT_NE(progress, nullptr);
  // Wide enough for its whole title beside the frame's buttons.
  EXPECT_EQ(progress->windowTitle(), QStringLiteral("アニメーションを保存"));
  EXPECT_GT(progress->minimumWidth(),
            QFontMetrics(QApplication::font()).horizontalAdvance(progress->windowTitle()) + 100);
  QCoreApplication::processEvents();  // a slice or two
  ASSERT_LT(progress->value(), progress->maximum());
  QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Progress() == nullptr; }, 5000));
  EXPECT_TRUE(fs::is_empty(Pictures()));
  EXPECT_EQ(State(), before);
  EXPECT_TRUE(reports.empty());
}

// a = 10^8 takes f beyond 32-bit pixels while c swings: the first frame
// fails, is reported once, and leaves no file.
TEST_F(Export, AFrameThatFailsIsReportedOnceAndLeavesNoFile) {
  TypeCoefficients("100000000", "0", "0");
  plane->AnimIndex = 3;
  WhenModal<QFileDialog> save([&](QFileDialog& dialog) { SaveAs(dialog, Pictures() / "a.gif"); });
  Choose('A');
  ASSERT_TRUE(QTest::qWaitFor([&] { return Progress() == nullptr; }, 5000));
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find((Pictures() / "a.gif").string()), std::string::npos) << reports[0];
  EXPECT_TRUE(fs::is_empty(Pictures()));
}

}  // namespace
