#pragma once

#include <optional>
#include <string>

class TForm;

// What surrounds the program: the page it is on, or the desktop it runs on.
class TShellService {
 public:
  virtual ~TShellService() = default;

  // The link the program was opened with: the page's own address, or the
  // desktop's one argument (a link or a bare fragment); empty: none.
  virtual std::string StartLink() = 0;
  // Where the page is hosted: the address a link to it begins with, without
  // a fragment; none where it is not known (then no link is handed out).
  virtual std::optional<std::string> SiteAddress() = 0;
  // The address the page shows now has fragment (without '#') as its
  // fragment, with no new history entry; the desktop shows no address.
  virtual void ReplaceFragment(const std::string& fragment) = 0;
  // The shorter side of the screen (the page: the viewport) that owner is
  // on, in device pixels.
  virtual int ShorterScreenSide(TForm& owner) = 0;
  // The user's decimal separator, UTF-8.
  virtual std::string DecimalSeparator() = 0;
  // The desktop's name for the program: its menu entry and icon. Nothing
  // where the platform names the program itself (the page's manifest).
  virtual void SetAppId(const std::string& /*id*/) {}
};
