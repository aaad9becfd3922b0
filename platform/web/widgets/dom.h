#pragma once

// The browser's side of the web widget set: a handful of functions written
// in JavaScript (dom_library.js) that make and change the page's elements.
// An element is known to C++ by a small integer handle; 0 is no element.
// Texts cross as UTF-8.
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
void zw_set_disabled(int element, int disabled);
void zw_set_tab_index(int element, int index);
void zw_focus(int element);
// Delivers the element's mouse (and tapped) presses, releases, clicks and
// double-clicks to zw_event.
void zw_listen(int element);
// Delivers Alt with a letter or digit, anywhere on the page, to
// zw_access_key.
void zw_listen_access_keys();
// Shows width x height pixels of R, G, B, A bytes at pixels on a canvas,
// sizing its backing store to them first.
void zw_put_image(int element, const void* pixels, int width, int height);
// Calls zw_timer_fired(timer, generation) once, after delay milliseconds.
void zw_set_timeout(int timer, int generation, double delay);
void zw_set_title(const char* title);
// The modal error report; zw_report_closed follows when it is closed.
void zw_show_error(const char* title, const char* message);
// Tries to close the page; where a script may not, shows that the program
// has ended over the disabled form.
void zw_end_program(int form, const char* message);
// The user's decimal separator, from the browser's language; malloc'ed.
char* zw_decimal_separator();
// Marks the page ready for the ones who wait for it (tests, scripts).
void zw_set_ready();
}
