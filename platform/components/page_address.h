#pragma once

#include <optional>
#include <string>

// The address the program was opened with, and the one it shows: on the
// page its own address, whose fragment carries the graph; on the desktop
// its one argument, and the address where the page is hosted if known.

// The link the program was opened with; empty: none.
std::string StartLink();
// The address a link to the page begins with, without a fragment; none
// where it is not known.
std::optional<std::string> SiteAddress();
// The page's address now ends in '#' and fragment, with no new history
// entry; nothing where no address is shown.
void ReplaceAddressFragment(const std::string& fragment);
