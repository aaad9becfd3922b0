#pragma once

#include <filesystem>

#include "platform/components/file_service.h"

class TQtDialogs;

// Pictures saved as PNG through Qt's image writer, and Qt's clipboard.
class TQtFiles final : public TFileService {
 public:
  explicit TQtFiles(TQtDialogs& dialogs) : dialogs_(dialogs) {}

  void SavePicture(TForm& owner, const TBitmap& picture,
                   const TSaveDialogOptions& options) override;
  // Qt's clipboard takes both at once: it never refuses.
  void CopyPicture(const TBitmap& picture, const TRefusalTexts& refused) override;
  void CopyText(const std::string& text, const TRefusalTexts& refused) override;

 private:
  TQtDialogs& dialogs_;
};

// Writes picture to file as PNG, through Qt's image writer. The file
// appears under its name only when complete; a failure throws
// FileWriteError naming it.
void SavePicture(const TBitmap& picture, const std::filesystem::path& file);
