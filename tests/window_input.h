#pragma once

#include <string>

#include "platform/components/control.h"
#include "platform/components/form.h"

// The user's input, through the widget set the test is linked with: real
// mouse events in a Qt window (qt_window_input.cpp), or the raw events a
// peer would pass up (headless_window_input.cpp). (x, y) is in the
// control's own coordinates; the default lies on a panel's own surface,
// away from its children.
void ShowActive(TForm& form);
void Click(TForm& form, const TControl& control, int x = 5, int y = 5);
void DoubleClick(TForm& form, const TControl& control, int x = 5, int y = 5);
// Gives control the focus and presses key there (Ctrl with it, or not).
void PressKey(TForm& form, const TControl& control, TKey key, bool ctrl = false);
// Presses key where the focus is (with Shift, or not), as the audio trace's
// keys are pressed on the plane.
void PressFocusedKey(TForm& form, TKey key, bool shift = false);
// Alt with key (an upper-case letter or a digit), wherever the focus is.
void PressAltKey(TForm& form, char key);
// Text put into an edit at the end of what it shows, as an input method
// commits it (headless: the text and the change a peer passes up).
void CommitText(TForm& form, const TControl& edit, const std::string& text);
// Text pasted from the clipboard over everything the edit shows.
void PasteText(TForm& form, const TControl& edit, const std::string& text);
// The text on the clipboard now.
std::string ClipboardText();
// What the form had a screen reader say last; empty before anything.
std::string LastAnnouncement(TForm& form);
// Lets the widget set handle what is pending (paints, queued events).
void ProcessEvents();
