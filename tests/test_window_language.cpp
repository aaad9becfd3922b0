// The texts Qt itself supplies, in what the window opens: the edits' context
// menu and the error box speak Japanese, in the IPA face, whatever the
// user's language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <string>
#include <vector>

#include "platform/qt/qt_widget_set.h"
#include "tests/english_words.h"
#include "tests/when_modal.h"
#include "tests/window_fixture.h"

namespace {

// Runs of Latin letters that Japanese texts use as they are: the OK of
// Japanese dialogs and the names of modifier keys in shortcuts (Ctrl+Z).
const QStringList kNotEnglish = {"OK", "Ctrl", "Shift", "Alt"};

std::string Listed(const QStringList& texts) { return texts.join(" | ").toStdString(); }

// Every entry of a menu and its submenus, a shortcut after a tab.
void MenuTexts(const QMenu& menu, QStringList& texts) {
  for (const QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    texts << action->text() + '\t' + action->shortcut().toString(QKeySequence::NativeText);
    if (const QMenu* sub = action->menu()) MenuTexts(*sub, texts);
  }
}

// The face Qt really draws the widget's text with.
std::string Face(const QWidget& widget) { return QFontInfo(widget.font()).family().toStdString(); }

constexpr const char* kJapaneseFace = "IPAPGothic";

using QtsOwnTexts = MainWindow;

TEST_F(QtsOwnTexts, AnEditsContextMenuIsJapanese) {
  ShowActive();
  // Through the window, as the user's right-click comes.
  QWidget& window = QtWidgetOf(*form);
  QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                    QtWidgetOf(*form->EditBF).mapTo(&window, QPoint(10, 10)));
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "no context menu";
  QStringList texts;
  MenuTexts(*menu, texts);
  menu->close();

  // Undo, Redo, Cut, Copy, Paste, Delete, Select All at least.
  ASSERT_GE(texts.size(), 7) << Listed(texts);
  EXPECT_TRUE(texts.join("").contains(QStringLiteral("すべてを選択"))) << Listed(texts);
  EXPECT_EQ(EnglishWords(texts, kNotEnglish), "");
  EXPECT_EQ(Face(*menu), kJapaneseFace);
}

TEST_F(QtsOwnTexts, TheErrorBoxIsJapanese) {
  application.SetErrorHook(nullptr);  // the real box
  ShowActive();
  TypeCoefficients("3", "1e400", "5");
  QStringList texts;
  std::vector<std::string> faces;
  // The box runs its own loop; it is read and closed from inside it.
  WhenModal<QMessageBox> reader([&](QMessageBox& box) {
    texts << box.windowTitle();
    for (const QLabel* label : box.findChildren<QLabel*>()) {
      texts << label->text();
      if (!label->text().isEmpty()) faces.push_back(Face(*label));
    }
    for (const QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
      texts << button->text();
      if (button->isVisible()) faces.push_back(Face(*button));
    }
    box.accept();
  });
  Click(form->ButtonJikkou);

  ASSERT_TRUE(reader.Shown());
  EXPECT_TRUE(texts.contains(QStringLiteral("浮動小数点オーバーフロー"))) << Listed(texts);
  EXPECT_EQ(EnglishWords(texts, kNotEnglish), "");
  // The message and OK.
  EXPECT_EQ(faces, std::vector<std::string>(2, kJapaneseFace));
}

}  // namespace
