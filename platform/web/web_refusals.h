#pragma once

#include <string>

#include "platform/components/refusal_texts.h"

// What the page says when the browser refuses a write to the clipboard or a
// save, at once or after the handler that asked has returned: the texts the
// caller gave with the latest request of each kind, and the cause the page
// found (dom_codes.h).
class TWebRefusals {
 public:
  enum class TKind { PictureCopy, TextCopy, Save };

  void Keep(TKind kind, const TRefusalTexts& texts);
  // The report for a copy that could not start or was refused later.
  std::string CopyMessage(TKind kind, int cause) const;
  // The file's error for a save of name that the browser refused.
  std::string SaveMessage(const std::string& name, int cause) const;

 private:
  const TRefusalTexts& Texts(TKind kind) const;

  TRefusalTexts pictureCopy_;
  TRefusalTexts textCopy_;
  TRefusalTexts save_;
};
