#pragma once

#include <string>

#include "platform/core/bitmap.h"

class TForm;

// Saves picture as PNG: through the save dialog, starting at defaultName in
// the user's Pictures folder, or on the page as a download of that name.
// Nothing when the user cancels; a file that cannot be written is a
// FileWriteError naming it.
void SavePictureAs(TForm& owner, const TBitmap& picture, const std::string& defaultName);
