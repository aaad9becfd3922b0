/*
 * Both accessors return the one widget set, built on first use.
 */
#include "platform/web/web_widget_set.h"

#include "platform/web/dom.h"

TCapabilities TWebWidgetSet::Capabilities() const {
  // The page is asked afresh each call.
  return {.SaveFiles = true, .FullScreen = zw_full_screen_enabled() != 0};
}

TWebWidgetSet& WebWidgetSet() {
  static TWebWidgetSet set;
  return set;
}

TWidgetSet& WidgetSet() { return WebWidgetSet(); }
