#pragma once

#include <QKeyEvent>
#include <QKeySequence>
#include <functional>
#include <optional>

#include "platform/components/key.h"

class QShortcut;
class QWidget;

// The generic key of a Qt key event, with its modifiers; none for a key
// that has no generic code (the components and the window answer none
// such).
std::optional<TKeyPress> KeyPressOf(const QKeyEvent& event);

// Qt's code for a generic key (Return for Enter).
Qt::Key QtKeyOf(TKey key);

// The key sequence of a generic key press.
QKeySequence KeySequenceOf(const TKeyPress& key);

// The shortcut of an access key (AccessKeyPress(key)) in owner's window,
// a child of owner: pressed runs once per press while owner is enabled and
// shown and its window active.
QShortcut* MakeAccessKeyShortcut(QWidget& owner, char key, std::function<void()> pressed);
