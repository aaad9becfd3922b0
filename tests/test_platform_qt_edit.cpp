// The Qt edit's change notification: the user's changes only, and a
// rewrite from its handler that leaves the cursor where the user typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <string>
#include <vector>

#include "platform/components/application.h"
#include "platform/components/edit.h"
#include "platform/components/form.h"
#include "platform/qt/qt_widget_set.h"

namespace {

class QtEdit : public ::testing::Test {
 protected:
  QtEdit() {
    form.SetClientSize(200, 100);
    edit = new TEdit(&form);
    edit->SetBounds(10, 10, 120, 21);
    edit->OnChange = [this](TComponent* sender) {
      changes.push_back(edit->Text());
      // The handler's own rewrite: each 'x' becomes a 'y', one for one.
      std::string text = edit->Text();
      for (char& c : text)
        if (c == 'x') c = 'y';
      static_cast<TEdit*>(sender)->SetText(text);
    };
    form.Show();
    QApplication::setActiveWindow(&QtWidgetOf(form));
    EXPECT_TRUE(QTest::qWaitForWindowActive(&QtWidgetOf(form)));
    Line().setFocus();
  }

  QLineEdit& Line() const { return static_cast<QLineEdit&>(QtWidgetOf(*edit)); }

  int argc = 0;
  TApplication application{argc, nullptr};
  TForm form;
  TEdit* edit = nullptr;
  std::vector<std::string> changes;
};

TEST_F(QtEdit, TypingPastingAndAnInputMethodChangeTheTextButSetTextDoesNot) {
  edit->SetText("1.000");
  EXPECT_TRUE(changes.empty());

  QTest::keyClicks(&Line(), "2");
  EXPECT_EQ(changes, std::vector<std::string>({"1.0002"}));

  QInputMethodEvent composing("１", {});  // still composing: no change yet
  QApplication::sendEvent(&Line(), &composing);
  EXPECT_EQ(changes.size(), 1u);
  QInputMethodEvent commit;
  commit.setCommitString("１");
  QApplication::sendEvent(&Line(), &commit);
  EXPECT_EQ(changes.back(), "1.0002１");

  Line().selectAll();
  QGuiApplication::clipboard()->setText("-3");
  QTest::keySequence(&Line(), QKeySequence::Paste);
  EXPECT_EQ(changes.back(), "-3");
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(QtEdit, ARewriteFromTheHandlerKeepsTheCursor) {
  edit->SetText("1234");
  EXPECT_EQ(Line().cursorPosition(), 4);  // SetText elsewhere: at the end
  Line().setCursorPosition(2);
  QTest::keyClicks(&Line(), "x");
  EXPECT_EQ(edit->Text(), "12y34");
  EXPECT_EQ(Line().cursorPosition(), 3);
  QTest::keyClicks(&Line(), "5");
  EXPECT_EQ(edit->Text(), "12y534");
}

}  // namespace
