#pragma once

#include <string>

#include "platform/components/file_service.h"

class TWebRefusals;

// Files and the clipboard in the page (file_library.js): a picture saved
// as a PNG through the browser's save dialog, or downloaded where it has
// none; a picture or a text written to the clipboard. Each starts inside
// the user's click or key, which is what lets a page do it; the browser may
// refuse later, and the page then reports the caller's texts (TWebRefusals).
class TWebFiles final : public TFileService {
 public:
  explicit TWebFiles(TWebRefusals& refusals) : refusals_(refusals) {}

  void SavePicture(TForm& owner, const TBitmap& picture,
                   const TSaveDialogOptions& options) override;
  void CopyPicture(const TBitmap& picture, const TRefusalTexts& refused) override;
  void CopyText(const std::string& text, const TRefusalTexts& refused) override;

 private:
  TWebRefusals& refusals_;
};
