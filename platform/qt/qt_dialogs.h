#pragma once

#include "platform/components/dialog_service.h"

// Qt's message box, file dialog and progress dialog, and a dialog of the
// program's own that shows a picture at the screen's own pixels.
class TQtDialogs final : public TDialogService {
 public:
  void ShowError(TForm* owner, const std::string& title, const std::string& message,
                 std::function<void()> closed) override;
  // Qt's own dialog (not the desktop's), in the Pictures folder.
  void ExecuteSaveDialog(TForm& owner, const TSaveDialogOptions& options,
                         std::function<void(const std::filesystem::path&)> chosen) override;
  void StartProgress(TForm& owner, TProgress progress) override;
  void ShowPictureDialog(TForm& owner, const TBitmap& picture,
                         const TPictureDialogTexts& texts) override;
};
