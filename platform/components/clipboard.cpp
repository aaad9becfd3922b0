/*
 * Forwards pictures and text for the clipboard to the widget set, with the caller's refusal texts
 * unchanged.
 */
#include "platform/components/clipboard.h"

#include "platform/components/widget_set.h"

void CopyPictureToClipboard(const TBitmap& picture, const TRefusalTexts& refused) {
  WidgetSet().Files().CopyPicture(picture, refused);
}

void CopyTextToClipboard(const std::string& text, const TRefusalTexts& refused) {
  WidgetSet().Files().CopyText(text, refused);
}
