/*
 * Passes the program's address questions to the widget set's shell service and keeps no copy of
 * the answers.
 */
#include "platform/components/page_address.h"

#include "platform/components/widget_set.h"

std::string StartLink() { return WidgetSet().Shell().StartLink(); }

std::optional<std::string> SiteAddress() { return WidgetSet().Shell().SiteAddress(); }

void ReplaceAddressFragment(const std::string& fragment) {
  WidgetSet().Shell().ReplaceFragment(fragment);
}
