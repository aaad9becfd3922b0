// The page's input, passed up to the controls: the events zw_listen,
// zw_listen_keys and zw_listen_context_menu (pointer_library.js,
// keyboard_library.js, menu_library.js) hear on a control's element, as the
// peer events its component answers.
#include <emscripten.h>

#include <optional>
#include <utility>

#include "platform/components/control.h"
#include "platform/components/widget_set.h"
#include "platform/web/dom_codes.h"
#include "platform/web/web_peers.h"

namespace {

// The key of zw_key's code (dom_codes.h), or none.
std::optional<TKey> KeyOf(int code) {
  static constexpr std::pair<int, TKey> kKeys[] = {
      {kZwKeyEnter, TKey::Enter},   {kZwKeyMenu, TKey::Menu}, {kZwKeyF11, TKey::F11},
      {kZwKeyEscape, TKey::Escape}, {kZwKeyLeft, TKey::Left}, {kZwKeyRight, TKey::Right},
      {kZwKeyUp, TKey::Up},         {kZwKeyDown, TKey::Down}, {kZwKeyHome, TKey::Home},
      {kZwKeyEnd, TKey::End},       {kZwKeyH, TKey::H},
  };
  for (const auto& [each, key] : kKeys)
    if (each == code) return key;
  return std::nullopt;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zw_event(int element, int kind, int detail, int onSelf) {
  TWebControlPeer* peer = WebPeerOf(element);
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
    default:
      return;
  }
  peer->Control().HandlePeerEvent(event);
}

extern "C" EMSCRIPTEN_KEEPALIVE int zw_key(int element, int code, int modifiers) {
  TWebControlPeer* peer = WebPeerOf(element);
  if (peer == nullptr) return 0;
  const std::optional<TKey> key = KeyOf(code);
  if (!key) return 0;
  const TPeerEvent event{.Kind = TPeerEventKind::KeyDown,
                         .Key = *key,
                         .Ctrl = (modifiers & kZwCtrl) != 0,
                         .Shift = (modifiers & kZwShift) != 0};
  return peer->Control().HandlePeerEvent(event) ? 1 : 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE int zw_context_menu(int element, int x, int y) {
  TWebControlPeer* peer = WebPeerOf(element);
  if (peer == nullptr) return 0;
  // Taken: a menu of the control's own opened (or stays shut while it is
  // disabled), and the browser's stays shut.
  const bool taken =
      peer->Control().HandlePeerEvent({.Kind = TPeerEventKind::ContextMenu, .X = x, .Y = y});
  return taken ? 1 : 0;
}
