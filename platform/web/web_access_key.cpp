#include "platform/web/web_access_key.h"

#include <emscripten.h>

#include <string>

#include "platform/components/application.h"
#include "platform/web/dom.h"

// Alt with a letter or digit anywhere on the page (zw_listen_access_keys).
// Taken: a control pressed, and the browser's own meaning of the key is
// cancelled.
extern "C" EMSCRIPTEN_KEEPALIVE int zw_access_key(int key) {
  const bool taken =
      TApplication::Exists() && TApplication::Instance().AccessKey(static_cast<char>(key));
  return taken ? 1 : 0;
}

void ShowAccessKey(int element, char key) {
  if (key == 0) {
    zw_remove_attribute(element, "aria-keyshortcuts");
  } else {
    const std::string shortcut = std::string("Alt+") + key;
    zw_set_attribute(element, "aria-keyshortcuts", shortcut.c_str());
  }
}
