/*
 * Forwards to the widget set: the screen measure comes from its shell service, the dialog from its
 * dialog service.
 */
#include "platform/components/picture_dialog.h"

#include "platform/components/widget_set.h"

int ShorterScreenSide(TForm& owner) { return WidgetSet().Shell().ShorterScreenSide(owner); }

void ShowPictureDialog(TForm& owner, const TBitmap& picture, const TPictureDialogTexts& texts) {
  WidgetSet().Dialogs().ShowPictureDialog(owner, picture, texts);
}
