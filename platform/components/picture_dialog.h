#pragma once

#include "platform/components/dialog_service.h"
#include "platform/core/bitmap.h"

class TForm;

// The shorter side of the screen (on the page: the viewport) that owner is
// shown on, in device pixels: what a picture meant to fill much of it is
// drawn for.
int ShorterScreenSide(TForm& owner);

// A modal dialog over owner with texts' title, picture shown exactly at
// device pixels, texts' text below it for the user to select, and a button
// with texts' caption that closes it (Escape closes it too). The platform
// copies the picture before this returns.
void ShowPictureDialog(TForm& owner, const TBitmap& picture, const TPictureDialogTexts& texts);
