#pragma once

#include <string>

#include "platform/core/bitmap.h"

class TForm;

// Saves picture as a PNG named defaultName the browser's way: as a
// download, to where the browser puts them or where the user then says.
// A page has no save dialog of its own; the owner is the desktop's. A
// picture the browser cannot encode is reported afterwards as a file that
// could not be written.
void SavePictureAs(TForm& owner, const TBitmap& picture, const std::string& defaultName);
