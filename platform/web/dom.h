#pragma once

#include "platform/web/dom_codes.h"

// The browser's side of the web widget set: small functions written in
// JavaScript (dom_library.js and the libraries it names) that make and
// change the page's elements. An element is known to C++ by a small integer
// handle; 0 is no element. Texts cross as UTF-8, codes as dom_codes.h
// declares them.

extern "C" {

// Makes an element of that tag inside parent (0: the page's #Screen) and
// returns its handle.
int zw_create(const char* tag, int parent);
void zw_destroy(int element);
void zw_set_style(int element, const char* property, const char* value);
void zw_set_attribute(int element, const char* name, const char* value);
void zw_remove_attribute(int element, const char* name);
void zw_set_class(int element, const char* name);
void zw_set_text(int element, const char* text);
// A button's caption with its access key underlined (key may be empty).
void zw_set_button_caption(int element, const char* before, const char* key, const char* after);
// An edit's text; zw_value's result is malloc'ed, for the caller to free.
char* zw_value(int element);
void zw_set_value(int element, const char* text);
// The user's changes of an edit's text, typed or pasted, an input method's
// once it commits: zw_event's kZwTextChanged.
void zw_listen_text(int element);
void zw_set_disabled(int element, int disabled);
void zw_set_tab_index(int element, int index);
// Puts element next in the form's tab order (the first of a new order when
// first is 1) by the document's order: it, and each of its ancestors up to
// the form, moved after the one put there before it; taking the focus by
// Tab, without a positive tabindex.
void zw_put_in_tab_order(int form, int element, int first);
void zw_focus(int element);
// Delivers the element's mouse (and tapped) presses, releases, clicks and
// double-clicks to zw_event.
void zw_listen(int element);
// Delivers every key that goes down on the element, with Ctrl, Shift and
// Alt, to zw_key (keyboard_library.js): letters and digits by their codes
// ("KeyH", "Digit1"), the others by their names ("Enter", "ArrowLeft");
// where that says the control took it, the browser does nothing of its own
// with it.
void zw_listen_keys(int element);
// Fits the form, width x height design pixels, to the viewport both ways
// (zoom_library.js): at once, and in the next frame after any change of the
// viewport or of the screen's density, calls zw_zoom(form, CSS pixels per
// design pixel, device pixels per CSS pixel) when either changed, then puts
// the window's corner on a whole device pixel.
void zw_listen_zoom(int form, int width, int height);
// Puts the element's box on the whole device pixel it is nearest to, in
// every engine, now and after every new fit (zoom_library.js): its left and
// top are the page's from then on, until the next call.
void zw_keep_on_device_pixels(int element);
// The Fullscreen API (full_screen_library.js): whether the browser has it;
// asking the page's element into full screen (on) or out; and delivering
// its changes to zw_full_screen_changed(form, on), F11 anywhere on the page
// and Escape to zw_key as the form's.
int zw_full_screen_enabled();
void zw_set_full_screen(int on);
void zw_listen_full_screen(int form);
// Whether the element has the focus.
int zw_has_focus(int element);
// Makes caption, inside panel, the panel's switch for assistive
// technology: role "switch", and its press (a click without a pointer)
// delivered to zw_event as the panel's press (kZwPressAction).
void zw_make_switch(int panel, int caption);
// Delivers Alt with a letter or digit, anywhere on the page, to
// zw_access_key.
void zw_listen_access_keys();
// Delivers the element's requests for a context menu (a right-click, a long
// press, the menu key) to zw_context_menu, at the point in the element's own
// CSS pixels; where that says a menu took it, the browser's menu stays shut.
// A right press no longer moves the focus where zw_has_menu says the control
// has a menu.
void zw_listen_context_menu(int element);
// Makes element a popup menu of the items (role "menuitem") inside it: the
// keys, the pointer, and the ways it closes. Choosing an enabled item closes
// the menu, then calls zw_menu_item_chosen with the item's handle.
void zw_listen_menu(int element);
// Opens the menu with its corner at (x, y) in its parent's CSS pixels, or
// beside it where there is no room, inside the parent's box; the first shown
// item takes the focus, and closing gives it back.
void zw_popup_menu(int element, int x, int y);
// Starts writing width x height pixels of R, G, B, A bytes to the clipboard
// as a PNG; the pixels are copied before it returns. kZwCopyStarted, or why
// it could not start; if the browser refuses the write later,
// zw_copy_failed(cause) follows.
int zw_copy_image(const void* pixels, int width, int height);
// Starts writing text to the clipboard: kZwCopyStarted, or why it could
// not start; if the browser refuses the write later,
// zw_copy_text_failed(cause) follows.
int zw_copy_text(const char* text);
// Saves width x height pixels of R, G, B, A bytes as a PNG file: through
// the browser's save dialog, suggesting name and naming the file's type
// description, where there is one (closing it saves nothing), or else as a
// download named name. The pixels are copied
// before it returns. If the browser cannot make the PNG or refuses the
// write, zw_save_failed follows with the file's name, malloc'ed for it to
// free, and why.
void zw_save_image(const void* pixels, int width, int height, const char* name,
                   const char* description);
// Opens the browser's save dialog for save, suggesting name, a file of the
// type mime and extension described by description, and returns 1; then
// zw_save_chosen(save, the name the user gave) or zw_save_closed(save)
// follows (a dialog the browser would not open: zw_save_closed, then
// zw_save_failed). Returns 0 where the browser has no such dialog: the file
// is to be downloaded.
int zw_save_dialog(int save, const char* name, const char* description, const char* mime,
                   const char* extension);
// Writes length bytes at bytes, copied before it returns, to the file chosen
// for save, or downloads them as name where none was; then forgets save. A
// write the browser refuses: zw_save_failed.
void zw_deliver_file(int save, const void* bytes, int length, const char* name, const char* mime);
// Forgets save without writing: a file the browser's dialog made for it,
// still empty, goes.
void zw_drop_save(int save);
// The progress dialog id: its title, what it says, a bar to total that
// zw_set_progress moves, and a button of that text which (as Escape) calls
// zw_progress_cancelled(id). zw_schedule_progress_step calls
// zw_progress_step(id) as a task of its own, soon.
void zw_show_progress(int id, const char* title, const char* label, int total,
                      const char* cancelText);
void zw_set_progress(int id, int done);
void zw_close_progress(int id);
void zw_schedule_progress_step(int id);
// Makes element a tool window of the page (tool_library.js): a box of its
// own over the page with a title bar to drag it by and a close button that
// calls zw_event(element, kZwClosed); closeText names that button.
void zw_make_tool(int element, const char* closeText);
void zw_set_tool_title(int element, const char* title);
// Shows or hides it; the first time beside form's box, right or left, where
// the viewport has room, otherwise over that box's top right corner, top pixels down; from
// then on where the user dragged it, kept inside the viewport.
void zw_show_tool(int element, int shown, int form, int top);
// The dots over a canvas, never drawn into it (dots_library.js): one a line
// of text, "x	y	colour	label", x and y in the bitmap's pixels; radius in
// them too, edge the outline's CSS length. Each shows its label beside it
// while the pointer rests on it or after a tap on it.
void zw_show_dots(int canvas, const char* dots, double radius, const char* edge);
void zw_remove_dots(int canvas);
// Sets the element's content to html, which the widget set made.
void zw_set_html(int element, const char* html);
// Shows width x height pixels of R, G, B, A bytes at pixels on a canvas,
// sizing its backing store to them first.
void zw_put_image(int element, const void* pixels, int width, int height);
// Calls zw_timer_fired(timer, generation) once, after delay milliseconds.
void zw_set_timeout(int timer, int generation, double delay);
// Calls zw_run_posted once, after the page's next paint.
void zw_post();
void zw_set_title(const char* title);
// The modal error report; zw_report_closed follows when it is closed.
void zw_show_error(const char* title, const char* message);
// A modal dialog of that title with width x height pixels of R, G, B, A
// bytes, copied before it returns, at one device pixel each, the text
// beneath them, and a button of closeText that closes it.
void zw_show_picture_dialog(const void* pixels, int width, int height, const char* title,
                            const char* text, const char* closeText);
// The page's address when it has a fragment, else empty; the address
// without its fragment; malloc'ed. A new fragment in place of the address's,
// with no new entry in the history.
char* zw_start_link();
char* zw_site_address();
void zw_replace_fragment(const char* fragment);
// The viewport's shorter side in device pixels.
int zw_shorter_side();
// Tries to close the page; where a script may not, shows that the program
// has ended over the disabled form.
void zw_end_program(int form, const char* message);
// The user's decimal separator, from the browser's language; malloc'ed.
char* zw_decimal_separator();
// A User Timing mark named name, for profiles of the page's start.
void zw_mark(const char* name);
// Marks the page ready for the ones who wait for it (tests, scripts).
void zw_set_ready();

// The audio trace (sound_library.js): plays frames of interleaved stereo
// samples at rate in place of what plays, and says whether the browser
// could (1) or has no sound output (0); stops what plays.
int zw_play_sound(const float* samples, int frames, int rate);
void zw_stop_sound();
// The marker over an image's canvas (marker_library.js): shown or not, its
// centre (x, y) and radius in the bitmap's pixels, the CSS widths of its
// ring and of the dark outline on each side of it, the ring's CSS colour;
// removed with the image.
void zw_show_marker(int element, int shown, int x, int y, double radius, const char* ring,
                    const char* outline, const char* color);
void zw_remove_marker(int element);
}
