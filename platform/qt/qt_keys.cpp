#include "platform/qt/qt_keys.h"

namespace {

std::optional<TKey> KeyOf(int qtKey) {
  // Qt's codes for digits and upper-case letters are those characters.
  if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
    return static_cast<TKey>(qtKey);
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
    return static_cast<TKey>(static_cast<int>(TKey::F1) + (qtKey - Qt::Key_F1));
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return TKey::Enter;
    case Qt::Key_Escape:
      return TKey::Escape;
    case Qt::Key_Menu:
      return TKey::Menu;
    case Qt::Key_Left:
      return TKey::Left;
    case Qt::Key_Right:
      return TKey::Right;
    case Qt::Key_Up:
      return TKey::Up;
    case Qt::Key_Down:
      return TKey::Down;
    case Qt::Key_Home:
      return TKey::Home;
    case Qt::Key_End:
      return TKey::End;
    case Qt::Key_PageUp:
      return TKey::PageUp;
    case Qt::Key_PageDown:
      return TKey::PageDown;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<TKeyPress> KeyPressOf(const QKeyEvent& event) {
  const std::optional<TKey> key = KeyOf(event.key());
  if (!key) return std::nullopt;
  const Qt::KeyboardModifiers held = event.modifiers();
  return TKeyPress{.Key = *key,
                   .Shift = (held & Qt::ShiftModifier) != 0,
                   .Ctrl = (held & Qt::ControlModifier) != 0,
                   .Alt = (held & (Qt::AltModifier | Qt::MetaModifier)) != 0};
}

QKeySequence KeySequenceOf(const TKeyPress& key) {
  Qt::KeyboardModifiers modifiers;
  if (key.Shift) modifiers |= Qt::ShiftModifier;
  if (key.Ctrl) modifiers |= Qt::ControlModifier;
  if (key.Alt) modifiers |= Qt::AltModifier;
  const int code = static_cast<int>(key.Key);
  Qt::Key qtKey = static_cast<Qt::Key>(code);
  if (key.Key >= TKey::F1 && key.Key <= TKey::F12)
    qtKey = static_cast<Qt::Key>(Qt::Key_F1 + (code - static_cast<int>(TKey::F1)));
  return QKeySequence(QKeyCombination(modifiers, qtKey));
}
