#pragma once

#include "platform/components/shell_service.h"

// The desktop around the program: its one argument, the site the page is
// hosted at (the environment's ZAHYOU_SITE_URL, or the one it was built
// with), the screen, the locale and the desktop's app id.
class TQtShell final : public TShellService {
 public:
  std::string StartLink() override { return startLink_; }
  std::optional<std::string> SiteAddress() override;
  // The desktop shows no address: nothing to replace.
  void ReplaceFragment(const std::string& /*fragment*/) override {}
  int ShorterScreenSide(TForm& owner) override;
  // Qt reads the locale from the environment (LC_ALL, LC_NUMERIC, LANG).
  std::string DecimalSeparator() override;
  // Wayland's app id; X11 desktops go by the executable's name in
  // StartupWMClass.
  void SetAppId(const std::string& id) override;

  // What Qt leaves of the program's arguments: its one, a link; also for
  // tests, whose QApplication has arguments of its own.
  void SetStartLink(const std::string& link) { startLink_ = link; }

 private:
  std::string startLink_;
};
