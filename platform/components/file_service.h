#pragma once

#include <string>

#include "platform/components/refusal_texts.h"
#include "platform/core/bitmap.h"

class TForm;
struct TSaveDialogOptions;

// Files and the clipboard.
class TFileService {
 public:
  virtual ~TFileService() = default;

  // The picture, exactly its pixels at its size, saved as PNG where the
  // user says in the save dialog (on the page through the browser's, or as
  // a download where it has none). Nothing when the user cancels; a file
  // that cannot be written is a FileWriteError naming it.
  virtual void SavePicture(TForm& owner, const TBitmap& picture,
                           const TSaveDialogOptions& options) = 0;
  // The picture, or text, on the clipboard. A platform that cannot raises
  // an AppError at once, or reports it once afterwards (refused's texts).
  virtual void CopyPicture(const TBitmap& picture, const TRefusalTexts& refused) = 0;
  virtual void CopyText(const std::string& text, const TRefusalTexts& refused) = 0;
};
