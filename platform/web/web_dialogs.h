#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/components/dialog_service.h"
#include "platform/web/web_file_saves.h"
#include "platform/web/web_progress_dialogs.h"

class TWebRefusals;

// The page's dialogs (dialog_library.js): the modal error report, the save
// dialog for a file the program writes itself (TWebFileSaves), progress
// beside the window (TWebProgressDialogs), and a picture at the screen's own
// pixels. None of them blocks: each answers later, as an event of its own.
class TWebDialogs final : public TDialogService {
 public:
  explicit TWebDialogs(TWebRefusals& refusals) : refusals_(refusals) {}

  void ShowError(TForm* owner, const std::string& title, const std::string& message,
                 std::function<void()> closed) override;
  void ExecuteSaveDialog(TForm& owner, const TSaveDialogOptions& options,
                         std::function<void(const std::filesystem::path&)> chosen) override;
  void StartProgress(TForm& owner, TProgress progress) override;
  void ShowPictureDialog(TForm& owner, const TBitmap& picture,
                         const TPictureDialogTexts& texts) override;

  // An event handler or a slice of work has returned: files complete go to
  // the browser (TWebFileSaves::Settle).
  void Settle();

  // The page's answers: the error report closed, with every report it
  // carried; the browser's save dialog chose a file or closed; a progress
  // dialog's turn for a slice, or its cancel button.
  void ReportClosed();
  void SaveChosen(int save, const std::string& name);
  void SaveClosed(int save);
  void ProgressStep(int id);
  void ProgressCancelled(int id);

 private:
  TWebRefusals& refusals_;
  // The reports the open dialog carries: a second one while it is open
  // only changes its message.
  std::vector<std::function<void()>> openReports_;
  TWebFileSaves saves_;
  TWebProgressDialogs progress_{[this] { Settle(); }};
};
