// The page's input, passed up to the controls: the events zw_listen,
// zw_listen_keys and zw_listen_context_menu (dom_library.js,
// keyboard_library.js) hear on a control's element, as the peer events its
// component answers.
#include <emscripten.h>

#include "platform/components/control.h"
#include "platform/components/widget_set.h"
#include "platform/web/web_peers.h"

namespace {

// What zw_event's kind says happened (see zw_listen).
constexpr int kPress = 1;
constexpr int kRelease = 2;
constexpr int kClick = 3;
constexpr int kDoubleClick = 4;
constexpr int kPressAction = 5;  // assistive technology's press of a switch
constexpr int kTextChanged = 6;  // the user changed an edit's text

// What zw_key's kind says was pressed (see zw_listen_keys).
constexpr int kEnterKey = 1;
constexpr int kMenuKey = 2;
constexpr int kF11Key = 3;
constexpr int kEscapeKey = 4;
// The audio trace's, from kTraceKeys on, in TKey's order from Left to H.
constexpr int kTraceKeys = 5;
constexpr int kTraceKeyCount = 7;
// zw_key's modifiers.
constexpr int kCtrl = 1;
constexpr int kShift = 2;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zw_event(int element, int kind, int detail, int onSelf) {
  TWebControlPeer* peer = WebPeerOf(element);
  if (peer == nullptr) return;
  TPeerEvent event{.Kind = TPeerEventKind::Activate};
  switch (kind) {
    case kPress:
      // detail counts the clicks: 2 is the second press of a double-click.
      event = {.Kind = TPeerEventKind::MouseDown, .Count = detail, .OnSelf = onSelf != 0};
      break;
    case kRelease:
      event = {.Kind = TPeerEventKind::MouseUp, .OnSelf = onSelf != 0};
      break;
    case kClick:
      // The browser's own click: a press and release over the element, a
      // tap, Enter or Space on a button; never on a disabled one.
      break;
    case kDoubleClick:
      event = {.Kind = TPeerEventKind::DoubleClick};
      break;
    case kPressAction:
      event = {.Kind = TPeerEventKind::Press};
      break;
    case kTextChanged:
      event = {.Kind = TPeerEventKind::TextChanged};
      break;
    default:
      return;
  }
  peer->Control().HandlePeerEvent(event);
}

extern "C" EMSCRIPTEN_KEEPALIVE int zw_key(int element, int kind, int modifiers) {
  TWebControlPeer* peer = WebPeerOf(element);
  if (peer == nullptr) return 0;
  TKey key = TKey::Enter;
  switch (kind) {
    case kEnterKey:
      break;
    case kMenuKey:
      key = TKey::Menu;
      break;
    case kF11Key:
      key = TKey::F11;
      break;
    case kEscapeKey:
      key = TKey::Escape;
      break;
    default:
      if (kind < kTraceKeys || kind >= kTraceKeys + kTraceKeyCount) return 0;
      key = static_cast<TKey>(static_cast<int>(TKey::Left) + kind - kTraceKeys);
  }
  const TPeerEvent event{.Kind = TPeerEventKind::KeyDown,
                         .Key = key,
                         .Ctrl = (modifiers & kCtrl) != 0,
                         .Shift = (modifiers & kShift) != 0};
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
