// Qt's own widgets in Japanese whatever the environment: the locale they
// take by default, and the save dialog's words, sizes and dates, while the
// user's own locale still gives the decimal separator.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <string>

#include "platform/components/application.h"
#include "platform/components/form.h"
#include "platform/components/widget_set.h"
#include "platform/qt/qt_widget_set.h"
#include "tests/english_words.h"
#include "tests/when_modal.h"

namespace {

// The Latin words the dialog shows as they are: the program's own filter,
// "PNG 画像 (*.png)", and OK.
const QStringList kNotEnglish = {"PNG", "png", "OK"};

class QtLocale : public ::testing::Test {
 protected:
  int argc = 0;
  TApplication application{argc, nullptr};
  TForm form;
};

TEST_F(QtLocale, QtsWidgetsTakeJapaneseButTheSeparatorStaysTheUsers) {
  EXPECT_EQ(QLocale().language(), QLocale::Japanese);
  EXPECT_EQ(QLocale().toString(QDate(2026, 12, 18), QLocale::ShortFormat), "2026/12/18");
  EXPECT_EQ(WidgetSet().Shell().DecimalSeparator(), QLocale::system().decimalPoint().toStdString());
}

TEST_F(QtLocale, TheSaveDialogWritesJapaneseWordsSizesAndDates) {
  // A folder of known contents: a folder and a small file of a known date.
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("図")));
  QFile file(dir.filePath(QStringLiteral("絵.png")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(100, 'x'));
  file.flush();  // before the date: writing would set it anew
  const QDateTime modified(QDate(2026, 12, 18), QTime(9, 30));
  ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
  file.close();

  form.Show();
  QStringList words;
  QString folderType, fileSize, fileDate;
  // The dialog runs its own loop; it is read and closed from inside it.
  WhenModal<QFileDialog> reader([&](QFileDialog& dialog) {
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setDirectory(dir.path());
    auto* view = dialog.findChild<QTreeView*>();
    ASSERT_NE(view, nullptr);
    QAbstractItemModel& model = *view->model();
    auto row = [&](const QString& name) {
      for (int r = 0; r < model.rowCount(view->rootIndex()); ++r)
        if (model.index(r, 0, view->rootIndex()).data().toString() == name) return r;
      return -1;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] {
      return row(QStringLiteral("図")) >= 0 && row(QStringLiteral("絵.png")) >= 0 &&
             !model.index(row(QStringLiteral("絵.png")), 3, view->rootIndex())
                  .data()
                  .toString()
                  .isEmpty();
    }));
    const QModelIndex root = view->rootIndex();
    folderType = model.index(row(QStringLiteral("図")), 2, root).data().toString();
    fileSize = model.index(row(QStringLiteral("絵.png")), 1, root).data().toString();
    fileDate = model.index(row(QStringLiteral("絵.png")), 3, root).data().toString();
    for (int c = 0; c < model.columnCount(root); ++c)
      words << model.headerData(c, Qt::Horizontal).toString();
    for (int r = 0; r < model.rowCount(root); ++r)
      for (int c = 1; c < model.columnCount(root); ++c)
        words << model.index(r, c, root).data().toString();
    for (const QLabel* label : dialog.findChildren<QLabel*>()) words << label->text();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
      if (button->isVisible()) words << button->text() << button->toolTip();
    dialog.reject();
  });
  WidgetSet().Dialogs().ExecuteSaveDialog(
      form,
      {.Title = "画像を保存",
       .FileName = "graph.png",
       .FileKind = "PNG 画像",
       .Extension = "png",
       .Refusal = {}},
      [](const std::filesystem::path&) { FAIL() << "nothing is chosen"; });

  ASSERT_TRUE(reader.Shown());
  EXPECT_EQ(folderType.toStdString(), "フォルダ");
  EXPECT_EQ(fileSize.toStdString(), "100 バイト");
  EXPECT_EQ(fileDate.toStdString(), "2026/12/18 9:30");
  EXPECT_EQ(EnglishWords(words, kNotEnglish), "") << words.join(" | ").toStdString();
}

}  // namespace
