#pragma once

#include <optional>
#include <string>

#include "platform/components/shell_service.h"

// The page around the program (page_library.js): its address, whose
// fragment carries what the program opens with, the viewport's size and the
// browser's language.
class TWebShell final : public TShellService {
 public:
  // The page's address when it has a fragment.
  std::string StartLink() override;
  // Its own address without the fragment.
  std::optional<std::string> SiteAddress() override;
  // history.replaceState: Back leaves the page, as before.
  void ReplaceFragment(const std::string& fragment) override;
  // The viewport's, in device pixels.
  int ShorterScreenSide(TForm& owner) override;
  // From the browser's language, asked once.
  std::string DecimalSeparator() override;

 private:
  std::optional<std::string> separator_;
};
