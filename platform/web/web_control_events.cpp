// The page's input, passed up to the controls: the events zw_listen,
// zw_listen_keys and zw_listen_context_menu (pointer_library.js,
// keyboard_library.js, menu_library.js) hear on a control's element, as the
// peer events its component answers.
#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/components/control.h"
#include "platform/components/key.h"
#include "platform/components/peer_event.h"
#include "platform/web/dom_codes.h"
#include "platform/web/web_element.h"

namespace {

// The key the browser names: "KeyA" … "KeyZ" and "Digit0" … "Digit9" by
// their place on the keyboard, the others by the UI Events names; None for
// one the components have no code for.
TKey KeyNamed(std::string_view name) {
  if (name.size() == 4 && name.starts_with("Key")) return CharacterKey(name[3]);
  if (name.size() == 6 && name.starts_with("Digit")) return CharacterKey(name[5]);
  static constexpr std::pair<std::string_view, TKey> kNamed[] = {
      {"Enter", TKey::Enter},
      {"Escape", TKey::Escape},
      {"ContextMenu", TKey::Menu},
      {"ArrowLeft", TKey::Left},
      {"ArrowRight", TKey::Right},
      {"ArrowUp", TKey::Up},
      {"ArrowDown", TKey::Down},
      {"Home", TKey::Home},
      {"End", TKey::End},
      {"PageUp", TKey::PageUp},
      {"PageDown", TKey::PageDown},
      {"F1", TKey::F1},
      {"F2", TKey::F2},
      {"F3", TKey::F3},
      {"F4", TKey::F4},
      {"F5", TKey::F5},
      {"F6", TKey::F6},
      {"F7", TKey::F7},
      {"F8", TKey::F8},
      {"F9", TKey::F9},
      {"F10", TKey::F10},
      {"F11", TKey::F11},
      {"F12", TKey::F12},
  };
  for (const auto& [each, key] : kNamed)
    if (each == name) return key;
  return TKey::None;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zw_event(int element, int kind, int detail, int onSelf) {
  TWebElement* peer = WebElementOf(element);
  if (peer == nullptr) return;
  TPeerEvent event{.Kind = TPeerEventKind::Activate};
  switch (kind) {
    case kZwPress:
      // detail counts the clicks: 2 is the second press of a double-click.
      event = {.Kind = TPeerEventKind::MouseDown, .Count = detail, .OnSelf = onSelf != 0};
      break;
    case kZwRelease:
      event = {.Kind = TPeerEventKind::MouseUp, .OnSelf = onSelf != 0};
      break;
    case kZwClick:
      // The browser's own click: a press and release over the element, a
      // tap, Enter or Space on a button; never on a disabled one.
      break;
    case kZwDoubleClick:
      event = {.Kind = TPeerEventKind::DoubleClick};
      break;
    case kZwPressAction:
      event = {.Kind = TPeerEventKind::Press};
      break;
    case kZwTextChanged:
      event = {.Kind = TPeerEventKind::TextChanged};
      break;
    case kZwClosed:
      event = {.Kind = TPeerEventKind::Closed};
      break;
    default:
      return;
  }
  peer->Control().HandlePeerEvent(event);
}

// name is malloc'ed, for this to free.
extern "C" EMSCRIPTEN_KEEPALIVE int zw_key(int element, char* name, int modifiers) {
  const std::unique_ptr<char, decltype(&std::free)> owned(name, &std::free);
  TWebElement* peer = WebElementOf(element);
  const TKey key = owned ? KeyNamed(owned.get()) : TKey::None;
  if (peer == nullptr || key == TKey::None) return 0;
  const TPeerEvent event{.Kind = TPeerEventKind::KeyDown,
                         .Key = key,
                         .Ctrl = (modifiers & kZwCtrl) != 0,
                         .Shift = (modifiers & kZwShift) != 0,
                         .Alt = (modifiers & kZwAlt) != 0};
  return peer->Control().HandlePeerEvent(event) ? 1 : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE int zw_context_menu(int element, int x, int y) {
  TWebElement* peer = WebElementOf(element);
  if (peer == nullptr) return 0;
  // Taken: a menu of the control's own opened (or stays shut while it is
  // disabled), and the browser's stays shut.
  const bool taken =
      peer->Control().HandlePeerEvent({.Kind = TPeerEventKind::ContextMenu, .X = x, .Y = y});
  return taken ? 1 : 0;
}

// Whether a right press on the element is to leave the focus where it is,
// as the desktop's does for a control with a menu of its own.
extern "C" EMSCRIPTEN_KEEPALIVE int zw_has_menu(int element) {
  const TWebElement* peer = WebElementOf(element);
  return peer != nullptr && peer->Control().PopupMenu() != nullptr ? 1 : 0;
}
