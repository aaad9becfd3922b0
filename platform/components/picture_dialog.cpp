/*
 * Both functions pass straight to the widget set, which knows the screen and runs the dialog;
 * nothing is kept here.
 */
#include "platform/components/picture_dialog.h"

#include "platform/components/widget_set.h"

int ShorterScreenSide(TForm& owner) { return WidgetSet().ShorterScreenSide(owner); }

void ShowPictureDialog(TForm& owner, const std::string& title, const TBitmap& picture,
                       const std::string& text) {
  WidgetSet().ShowPictureDialog(owner, title, picture, text);
}
