/*
 * Hands the picture and the save options to the widget set's file service.
 */
#include "platform/components/picture_file.h"

#include "platform/components/widget_set.h"

void SavePictureAs(TForm& owner, const TBitmap& picture, const TSaveDialogOptions& options) {
  WidgetSet().Files().SavePicture(owner, picture, options);
}
