// Qt's key events as the generic keys the components and the window get.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/qt/qt_keys.h"

namespace {

// Checks the translation between Qt key events and generic key presses, and the Alt sequences
// built from access keys. Each table row goes forward through KeyPressOf with its modifiers, then
// back through QtKeyOf, which takes the key code alone, so modifiers are not part of the return
// trip. A key with no generic code gives an empty result.
TEST(QtKeys, EventsBecomeGenericKeysWithTheirModifiersAndBack) {
  const struct {
    Qt::Key qt;
    Qt::KeyboardModifiers held;
    TKeyPress key;
  } cases[] = {
      {Qt::Key_Return, Qt::NoModifier, {.Key = TKey::Enter}},
      {Qt::Key_Enter, Qt::ControlModifier, {.Key = TKey::Enter, .Ctrl = true}},
      {Qt::Key_Escape, Qt::NoModifier, {.Key = TKey::Escape}},
      {Qt::Key_Menu, Qt::NoModifier, {.Key = TKey::Menu}},
      {Qt::Key_F10, Qt::ShiftModifier, {.Key = TKey::F10, .Shift = true}},
      {Qt::Key_F11, Qt::NoModifier, {.Key = TKey::F11}},
      {Qt::Key_Left, Qt::ShiftModifier, {.Key = TKey::Left, .Shift = true}},
      {Qt::Key_End, Qt::NoModifier, {.Key = TKey::End}},
      {Qt::Key_PageDown, Qt::NoModifier, {.Key = TKey::PageDown}},
      {Qt::Key_H, Qt::AltModifier, {.Key = TKey::H, .Alt = true}},
      {Qt::Key_T, Qt::MetaModifier, {.Key = TKey::T, .Alt = true}},  // Meta counts as Alt
      {Qt::Key_7, Qt::NoModifier, {.Key = TKey::Digit7}},
  };
  for (const auto& c : cases) {
    const QKeyEvent event(QEvent::KeyPress, c.qt, c.held);
    const auto key = KeyPressOf(event);
    // Must stop the test on failure, since the lines below dereference the result.
    ASSERT_TRUE(key.has_value()) << c.qt;
    EXPECT_EQ(key->Key, c.key.Key) << c.qt;
    EXPECT_EQ(key->Shift, c.key.Shift) << c.qt;
    EXPECT_EQ(key->Ctrl, c.key.Ctrl) << c.qt;
    EXPECT_EQ(key->Alt, c.key.Alt) << c.qt;
    // Return and Enter both become TKey::Enter, so the way back can yield just one of them.
    if (c.qt != Qt::Key_Enter) {  // the keypad's Enter is typed as Return
      EXPECT_EQ(QtKeyOf(key->Key), c.qt) << c.qt;
    }
  }
  // Keys without a generic code are not passed up.
  EXPECT_FALSE(KeyPressOf(QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier)));
  EXPECT_FALSE(KeyPressOf(QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier)));
}

TEST(QtKeys, AnAccessKeyIsAltWithItsCharacter) {
  EXPECT_EQ(KeySequenceOf(AccessKeyPress('T')), QKeySequence(QStringLiteral("Alt+T")));
  EXPECT_EQ(KeySequenceOf(AccessKeyPress('1')), QKeySequence(QStringLiteral("Alt+1")));
  // Lower case finds the same key as upper case; a character without a key gives None.
  EXPECT_EQ(CharacterKey('t'), TKey::T);
  EXPECT_EQ(CharacterKey('#'), TKey::None);
}

}  // namespace
