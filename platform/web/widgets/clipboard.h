#pragma once

#include "platform/core/bitmap.h"

// Puts picture on the clipboard as a PNG image, exactly its pixels at its
// size, through the browser's asynchronous clipboard. Called from the
// handler of the user's click or key, which is what lets the page write
// there. A browser without that clipboard raises an AppError; one that
// refuses the write is reported afterwards, once, in the error report.
void CopyPictureToClipboard(const TBitmap& picture);
