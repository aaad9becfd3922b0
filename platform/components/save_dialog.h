#pragma once

#include <filesystem>
#include <functional>

#include "platform/components/dialog_service.h"

class TForm;

// Asks where to save a file, modal to owner, in Japanese, asking before it
// replaces a file. The suggested name starts in the user's Pictures folder
// (the home folder if there is none). chosen runs with the file the user
// chose, at once or as an event of its own once the dialog has closed, and
// not at all when the user cancels (TDialogService::ExecuteSaveDialog). Only
// where the widget set can save files (TCapabilities::SaveFiles).
void ExecuteSaveDialog(TForm& owner, const TSaveDialogOptions& options,
                       std::function<void(const std::filesystem::path&)> chosen);
