#pragma once

#include <filesystem>
#include <optional>

#include "platform/components/widget_set.h"

class TForm;

// Asks where to save a file, modal to owner, in Japanese, asking before it
// replaces a file. The suggested name starts in the user's Pictures folder
// (the home folder if there is none). Nothing, when the user cancels. Only
// where the widget set can save files (TCapabilities::SaveFiles).
std::optional<std::filesystem::path> ExecuteSaveDialog(TForm& owner,
                                                       const TSaveDialogOptions& options);
