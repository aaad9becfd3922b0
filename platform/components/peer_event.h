#pragma once

#include "platform/components/key.h"

// Raw input and native happenings a peer passes up to its component
// (TControl::HandlePeerEvent).
enum class TPeerEventKind {
  MouseDown,          // a mouse button went down; Count 2: the second press of a double-click
  MouseUp,            // it came up; OnSelf: over the control itself
  DoubleClick,        // the native double-click, after the control's own handling of it
  Activate,           // the native control's own activation (a button's click by mouse or key)
  Press,              // a panel's or image's access key, or assistive technology's press action
  ContextMenu,        // a request for a context menu at X, Y
  Resized,            // the platform gave the control a new size, X x Y (a window the user resized)
  PictureShown,       // the image's bitmap is on the screen as it is now
  KeyDown,            // a key went down while the control had the focus
  TextChanged,        // an edit's: the user changed its text (typed, pasted, an input method's)
  ZoomChanged,        // a form's: Ratio device pixels now show one design pixel
  FullScreenChanged,  // a form's: it fills the screen now (X 1) or no longer (X 0)
  Closed              // a tool window's: the user closed it, and it is hidden
};

enum class TMouseButton { Left, Right, Middle };

struct TPeerEvent {
  TPeerEventKind Kind;
  TMouseButton Button = TMouseButton::Left;
  int X = 0;
  int Y = 0;
  int Count = 1;
  bool OnSelf = true;     // on the control's own surface, not on a child of it
  TKey Key = TKey::None;  // KeyDown's key
  bool Ctrl = false;      // KeyDown: Ctrl was held
  bool Shift = false;     // KeyDown: Shift was held
  bool Alt = false;       // KeyDown: Alt (or Meta) was held
  double Ratio = 1;       // ZoomChanged's, as the platform reports it
};
