#pragma once

#include <string>

#include "platform/components/refusal_texts.h"
#include "platform/core/bitmap.h"

// Puts picture on the clipboard as an image: exactly its pixels, at its
// size, for other programs to paste. The platform copies the pixels first:
// the picture may go on changing. A platform that cannot raises an AppError
// at once, or reports it once afterwards in refused's words.
void CopyPictureToClipboard(const TBitmap& picture, const TRefusalTexts& refused);

// Puts text on the clipboard, as the platform's text; refused as above.
void CopyTextToClipboard(const std::string& text, const TRefusalTexts& refused);
