#pragma once

#include <QKeyEvent>
#include <QKeySequence>
#include <optional>

#include "platform/components/key.h"

// The generic key of a Qt key event, with its modifiers; none for a key
// that has no generic code (the components and the window answer none
// such).
std::optional<TKeyPress> KeyPressOf(const QKeyEvent& event);

// The key sequence of a press of a letter, digit or function key with its
// modifiers: AccessKeyPress(key) for an access key's shortcut.
QKeySequence KeySequenceOf(const TKeyPress& key);
