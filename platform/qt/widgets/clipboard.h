#pragma once

#include "platform/core/bitmap.h"

// Puts picture on the system clipboard as an image: exactly its pixels, at
// its size. Other programs can paste it as PNG or as a bitmap.
void CopyPictureToClipboard(const TBitmap& picture);
