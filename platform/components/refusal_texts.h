#pragma once

#include <string>

// What the program says when the platform refuses something after the
// handler that asked has returned (the page's browser may refuse a write to
// the clipboard or a save): the first line, then the reason.
struct TRefusalTexts {
  std::string Failed;        // what could not be done
  std::string NotAllowed;    // the user or the platform's settings forbid it
  std::string NotSupported;  // the platform cannot do it at all
  std::string NotAccepted;   // it was tried and failed
};
