#pragma once

// A key as the keyboard names it, whatever the program makes of it: the
// widget sets pass these up with the modifiers held, the components answer
// the few their rules give (Enter, the menu key, F11, Escape), and the window
// decides what the others mean.
enum class TKey : int {
  None = 0,
  // The keys of the digits and letters have those characters' codes
  // (CharacterKey).
  Digit0 = '0',
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  A = 'A',
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Enter = 0x100,  // Return or the keypad's Enter
  Escape,
  Menu,  // the context menu key
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  PageUp,
  PageDown,
  F1 = 0x120,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12
};

// The key of a letter (either case) or a digit; None for any other
// character.
constexpr TKey CharacterKey(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const bool named = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  return named ? static_cast<TKey>(c) : TKey::None;
}

// A key that went down, with the modifiers held (Meta counts as Alt).
struct TKeyPress {
  TKey Key = TKey::None;
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
};

// The menu key, or Shift+F10: what opens a control's popup menu.
constexpr bool IsMenuKey(const TKeyPress& key) {
  return key.Key == TKey::Menu || (key.Key == TKey::F10 && key.Shift);
}

// An access key (a digit or an upper-case letter) is pressed as Alt with it,
// in every widget set.
constexpr TKeyPress AccessKeyPress(char key) {
  return {.Key = CharacterKey(key), .Shift = false, .Ctrl = false, .Alt = true};
}
