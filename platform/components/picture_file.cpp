/*
 * Hands the picture to the widget set, which does the asking and saving.
 */
#include "platform/components/picture_file.h"

#include "platform/components/widget_set.h"

void SavePictureAs(TForm& owner, const TBitmap& picture, const std::string& defaultName) {
  WidgetSet().SavePicture(owner, picture, defaultName);
}
