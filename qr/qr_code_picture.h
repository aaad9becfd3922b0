#pragma once

#include <memory>
#include <string>

#include "platform/core/bitmap.h"

// The QR code of a text as a picture, drawn the same in every edition:
// error correction level M, black modules on white, a quiet zone of four
// modules, each module a square of whole pixels, so a screen that shows the
// picture at its device pixels shows it crisp.

// Pixels per module for a code of modules modules a side (its quiet zone
// included): the fewest that make the picture at least 60 % of
// shorterSide, at least one.
int QrModulePixels(int modules, int shorterSide);

// The code of text, at least 60 % of shorterSide (device pixels) wide and
// high. An AppError when the text is too long for a QR code.
std::unique_ptr<TBitmap> QrCodePicture(const std::string& text, int shorterSide);
