#pragma once

#include <string>

#include "platform/core/bitmap.h"

// Puts picture on the clipboard as an image: exactly its pixels, at its
// size, for other programs to paste. The platform copies the pixels first:
// the picture may go on changing. A platform that cannot raises an AppError
// at once, or reports it once afterwards.
void CopyPictureToClipboard(const TBitmap& picture);

// Puts text on the clipboard, as the platform's text. A platform that cannot
// raises an AppError at once, or reports it once afterwards.
void CopyTextToClipboard(const std::string& text);
