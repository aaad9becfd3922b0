#pragma once

#include <filesystem>
#include <string>

#include "platform/core/bitmap.h"

class TForm;

// Writes picture to file as PNG, through Qt's image writer. The file
// appears under its name only when complete; a failure throws
// FileWriteError naming it.
void SavePicture(const TBitmap& picture, const std::filesystem::path& file);

// Asks where to save picture (the save dialog, starting at defaultName in
// the user's Pictures folder) and saves it there as PNG; nothing when the
// user cancels.
void SavePictureAs(TForm& owner, const TBitmap& picture, const std::string& defaultName);
