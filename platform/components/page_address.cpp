/*
 * These functions hold no state; each forwards straight to the widget set the program is linked
 * with.
 */
#include "platform/components/page_address.h"

#include "platform/components/widget_set.h"

std::string StartLink() { return WidgetSet().StartLink(); }

std::optional<std::string> SiteAddress() { return WidgetSet().SiteAddress(); }

void ReplaceAddressFragment(const std::string& fragment) { WidgetSet().ReplaceFragment(fragment); }
