#pragma once

#include <string>

#include "platform/core/bitmap.h"

class TForm;

// The shorter side of the screen (on the page: the viewport) that owner is
// shown on, in device pixels: what a picture meant to fill much of it is
// drawn for.
int ShorterScreenSide(TForm& owner);

// A modal dialog over owner titled title, with picture shown exactly at
// device pixels, text below it for the user to select, and 閉じる (Escape
// closes it too). The platform copies the picture before this returns.
void ShowPictureDialog(TForm& owner, const std::string& title, const TBitmap& picture,
                       const std::string& text);
