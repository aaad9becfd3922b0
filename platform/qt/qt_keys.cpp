#include "platform/qt/qt_keys.h"

#include <QShortcut>
#include <QWidget>
#include <array>
#include <utility>

namespace {

// The named keys and Qt's codes for them; Qt's codes for digits and
// upper-case letters are those characters, as the generic keys' are.
constexpr std::array<std::pair<TKey, Qt::Key>, 12> kNamedKeys{{
    {TKey::Enter, Qt::Key_Return},
    {TKey::Escape, Qt::Key_Escape},
    {TKey::Menu, Qt::Key_Menu},
    {TKey::Left, Qt::Key_Left},
    {TKey::Right, Qt::Key_Right},
    {TKey::Up, Qt::Key_Up},
    {TKey::Down, Qt::Key_Down},
    {TKey::Home, Qt::Key_Home},
    {TKey::End, Qt::Key_End},
    {TKey::PageUp, Qt::Key_PageUp},
    {TKey::PageDown, Qt::Key_PageDown},
    {TKey::Enter, Qt::Key_Enter},  // the keypad's
}};

constexpr int kFunctionKeys = 12;

bool IsCharacterKey(int code) {
  return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
}

std::optional<TKey> KeyOf(int qtKey) {
  if (IsCharacterKey(qtKey)) return static_cast<TKey>(qtKey);
  if (qtKey >= Qt::Key_F1 && qtKey < Qt::Key_F1 + kFunctionKeys)
    return static_cast<TKey>(static_cast<int>(TKey::F1) + (qtKey - Qt::Key_F1));
  for (const auto& [key, code] : kNamedKeys)
    if (code == qtKey) return key;
  return std::nullopt;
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

Qt::Key QtKeyOf(TKey key) {
  const int code = static_cast<int>(key);
  if (IsCharacterKey(code)) return static_cast<Qt::Key>(code);
  const int function = code - static_cast<int>(TKey::F1);
  if (function >= 0 && function < kFunctionKeys) return static_cast<Qt::Key>(Qt::Key_F1 + function);
  for (const auto& [named, qtKey] : kNamedKeys)
    if (named == key) return qtKey;
  return Qt::Key_unknown;
}

QKeySequence KeySequenceOf(const TKeyPress& key) {
  Qt::KeyboardModifiers modifiers;
  if (key.Shift) modifiers |= Qt::ShiftModifier;
  if (key.Ctrl) modifiers |= Qt::ControlModifier;
  if (key.Alt) modifiers |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(modifiers, QtKeyOf(key.Key)));
}

QShortcut* MakeAccessKeyShortcut(QWidget& owner, char key, std::function<void()> pressed) {
  auto* shortcut = new QShortcut(KeySequenceOf(AccessKeyPress(key)), &owner);
  // A shortcut of the window: Qt passes it over while the owner is disabled
  // or hidden, or another window (an error report) is active.
  shortcut->setContext(Qt::WindowShortcut);
  // Holding the keys down presses once, not again and again.
  shortcut->setAutoRepeat(false);
  QObject::connect(shortcut, &QShortcut::activated, &owner, std::move(pressed));
  return shortcut;
}
