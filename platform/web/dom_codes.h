#pragma once

// The numbers the page's JavaScript and the web widget set pass each other,
// written once: the build hands every one of them to the page's libraries
// too, where {{{ kZwName }}} stands for its value (CMakeLists.txt), so a
// name either side misspells does not build. Each is declared alone on its
// line, as an inline int constant with a decimal value.

// Why the page could not put something on the clipboard (zw_copy_image,
// zw_copy_text, zw_copy_failed) or save a file (zw_save_failed).
inline constexpr int kZwCopyStarted = 0;
inline constexpr int kZwNotAllowed = 1;   // the browser does not permit it
inline constexpr int kZwUnsupported = 2;  // no clipboard for this here
inline constexpr int kZwRefused = 3;      // anything else
inline constexpr int kZwNoMemory = 4;     // no memory to make the file
inline constexpr int kZwNoSpace = 5;      // the browser's or the disk's quota is full

// What zw_event says happened on an element (zw_listen, zw_make_switch).
inline constexpr int kZwPress = 1;
inline constexpr int kZwRelease = 2;
inline constexpr int kZwClick = 3;
inline constexpr int kZwDoubleClick = 4;
inline constexpr int kZwPressAction = 5;  // assistive technology's press of a switch
inline constexpr int kZwTextChanged = 6;  // the user changed an edit's text (zw_listen_text)
inline constexpr int kZwClosed = 7;       // the user closed a tool window (zw_make_tool)

// zw_key's modifiers, one bit each.
inline constexpr int kZwCtrl = 1;
inline constexpr int kZwShift = 2;
inline constexpr int kZwAlt = 4;  // or Meta
