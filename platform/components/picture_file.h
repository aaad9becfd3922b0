#pragma once

#include "platform/components/dialog_service.h"
#include "platform/core/bitmap.h"

class TForm;

// Saves picture as PNG: through the save dialog the options describe (its
// suggested name in the user's Pictures folder), or on the page as a
// download of that name. Nothing when the user cancels; a file that cannot
// be written is a FileWriteError naming it.
void SavePictureAs(TForm& owner, const TBitmap& picture, const TSaveDialogOptions& options);
