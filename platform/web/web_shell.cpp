#include "platform/web/web_shell.h"

#include <cstdlib>
#include <memory>

#include "platform/web/dom.h"

namespace {

// A string the page made (malloc'ed), freed.
std::string Owned(char* text) {
  const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
  return owned ? std::string(owned.get()) : std::string();
}

}  // namespace

std::string TWebShell::StartLink() { return Owned(zw_start_link()); }

std::optional<std::string> TWebShell::SiteAddress() { return Owned(zw_site_address()); }

void TWebShell::ReplaceFragment(const std::string& fragment) {
  zw_replace_fragment(fragment.c_str());
}

int TWebShell::ShorterScreenSide(TForm& /*owner*/) { return zw_shorter_side(); }

std::string TWebShell::DecimalSeparator() {
  // The language does not change while the page runs.
  if (!separator_) {
    const std::unique_ptr<char, decltype(&std::free)> text(zw_decimal_separator(), &std::free);
    separator_ = text ? std::string(text.get()) : std::string(".");
  }
  return *separator_;
}
